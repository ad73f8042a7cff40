// The campaign the tests play and the screens under test show, under the table names the tests use, and
// the fresh process state a test starts from.
#pragma once

#include "game/GameState.h"
#include "game/Random.h"
#include "platform/Paths.h"
#include "screens/Played.h"
#include "state/Campaign.h"

// The one campaign of the test program; its main makes it the one the screens show.
inline Campaign Live;

inline TGameState& Game = Live.game;
inline TItem (&Catalogue)[MaxCatalogue + 1] = Live.catalogue;
inline TItem (&MarketOffers)[MaxListEntries + 1] = Live.marketOffers;
inline TItem (&CargoItems)[MaxListEntries + 1] = Live.cargoItems;
inline TAgencyUnit (&OwnedUnits)[251] = Live.ownedUnits;
inline TCountry (&Countries)[MaxCountries + 1] = Live.countries;
inline Arr<TItemCategory, 1, 10>& ItemCategories = Live.itemCategories;
inline Arr<TStationType, 1, 5>& StationTypes = Live.stationTypes;
inline Arr<TStation, 1, MaxStations>& Stations = Live.stations;
inline Arr<TCountryGroup, 1, 20>& CountryGroups = Live.countryGroups;
inline Arr<TRankRange, 1, 5>& RankRangeByLevel = Live.rankRangeByLevel;
inline Arr<TTender, 1, 10>& Tenders = Live.tenders;
inline Arr<TScenario, 1, MaxScenarios>& Scenarios = Live.scenarios;
inline Arr<TStatusQuota, 1, 5>& StatusQuota = Live.statusQuota;
inline Arr<TEnemyGroup, 1, MaxEnemyGroups>& EnemyGroups = Live.enemyGroups;
inline TEncounter& Encounter = Live.encounter;
inline TDayNewsEntry (&DayNews)[MaxDayNews + 1] = Live.dayNews;
inline TEnemyMove (&EnemyMoves)[MaxEnemyMoves + 1] = Live.enemyMoves;
inline TMissionLogEntry (&MissionLog)[MaxMissionLog + 1] = Live.missionLog;
inline int& ScenarioCount = Live.scenarioCount;
inline int& HeroCount = Live.heroCount;

// A fresh campaign, settings, data folder and random generators, as at program start.
void ZeroAllTables();
// Every table of a campaign emptied, as before the world is built.
void EmptyCampaign(Campaign& c);
