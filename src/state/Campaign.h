// The campaign: every table of one game in play, from the catalogue and the countries to the agency's
// units, the mission and the battle in hand. The program's settings are not part of it.
#pragma once

#include "state/Records.h"

struct Campaign {
  TGameState game;
  TItem catalogue[MaxCatalogue + 1];
  TItem marketOffers[MaxListEntries + 1];
  TItem cargoItems[MaxListEntries + 1];
  TAgencyUnit ownedUnits[251];
  TCountry countries[MaxCountries + 1];
  Arr<TItemCategory, 1, 10> itemCategories;
  Arr<TStationType, 1, 5> stationTypes;
  Arr<TStation, 1, MaxStations> stations;
  Arr<TCountryGroup, 1, 20> countryGroups;
  Arr<TRankRange, 1, 5> rankRangeByLevel;
  Arr<TTender, 1, 10> tenders;
  Arr<TScenario, 1, MaxScenarios> scenarios;
  Arr<TStatusQuota, 1, 5> statusQuota;
  Arr<TEnemyGroup, 1, MaxEnemyGroups> enemyGroups;
  TEncounter encounter;
  TDayNewsEntry dayNews[MaxDayNews + 1];
  TEnemyMove enemyMoves[MaxEnemyMoves + 1];
  TMissionLogEntry missionLog[MaxMissionLog + 1];
  // The battle in hand: none of it is saved.
  TBattleBoard battleFields;
  TComputerForce computerForce;
  Arr<TRosterSlot, 1, MaxRosterEntries> rosterStrip;
  int rosterCount = 0;   // roster entries filled
  int rosterScroll = 0;  // roster entries scrolled past
  int scenarioCount = 0;  // set by the mission table: 34
  int heroCount = 0;      // set by the catalogue builders: 13
};

// The catalogue record of an item id, or nullptr outside the catalogue's range.
inline const TItem* FindCatalogueItem(const Campaign& c, int item) {
  return item >= 1 && item <= MaxCatalogue ? &c.catalogue[item] : nullptr;
}
