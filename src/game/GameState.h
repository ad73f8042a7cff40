// The campaign in play and the settings: the one Campaign value, its tables under their old names, and
// the program's settings.
#pragma once

#include "state/Campaign.h"

// The campaign the program plays.
extern Campaign Live;

// Its tables under the names the rules and screens use.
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

// The program's settings: display, colours, version, release mode.
extern TSettings Settings;
// The market screen's list of the offers in its category.
extern TItem CategoryOffers[MaxListEntries + 1];

// Every field 0 but Rank 1: what a cleared list entry holds.
TItem EmptyItem();

// Fills the colour tables of Settings (module initialization of the game state).
void InitSettingsColours();

// A fresh campaign and settings, as at program start (tests use it to start from a clean process state).
void ZeroAllTables();

