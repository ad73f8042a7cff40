// Game-state records and global tables: definitions, the Settings colours and the empty list entry.
#include "game/GameState.h"

#include "game/Random.h"

// Gives the shared game tables their storage and puts them into known starting states. Other
// modules read and write these globals directly. ZeroAllTables sets them back to their
// default-constructed values and both counts to 0, so the catalogue and the missions have to be
// built again afterwards. It also wipes the colours held in Settings, which means
// InitSettingsColours must run after it, not before.
int ScenarioCount = 0;
int HeroCount = 0;

TGameState Game;
TSettings Settings;
TItem Catalogue[MaxCatalogue + 1];
TItem MarketOffers[MaxListEntries + 1];
TItem CategoryOffers[MaxListEntries + 1];
TItem CargoItems[MaxListEntries + 1];
TAgencyUnit OwnedUnits[251];
TCountry Countries[MaxCountries + 1];
Arr<TItemCategory, 1, 10> ItemCategories;
Arr<TStationType, 1, 5> StationTypes;
Arr<TStation, 1, MaxStations> Stations;
Arr<TCountryGroup, 1, 20> CountryGroups;
Arr<TRankRange, 1, 5> RankRangeByLevel;
Arr<TTender, 1, 10> Tenders;
Arr<TScenario, 1, MaxScenarios> Scenarios;
Arr<TStatusQuota, 1, 5> StatusQuota;
Arr<TEnemyGroup, 1, MaxEnemyGroups> EnemyGroups;
TEncounter Encounter;
TDayNewsEntry DayNews[MaxDayNews + 1];
TEnemyMove EnemyMoves[MaxEnemyMoves + 1];
TMissionLogEntry MissionLog[MaxMissionLog + 1];

// A default TItem has Rank 0, so an entry cleared with this function differs from one cleared by
// ZeroAllTables.
TItem EmptyItem() {
  TItem e;
  e.Rank = 1;
  return e;
}

void InitSettingsColours() {
  const TColor status[6] = {RGBColor(0, 128, 0),    RGBColor(201, 209, 46), RGBColor(192, 192, 192),
                            RGBColor(214, 113, 12), RGBColor(253, 131, 113), RGBColor(255, 0, 0)};
  const TColor statusText[6] = {RGBColor(255, 255, 0), clBlack, clBlack, clBlack, clBlack, RGBColor(255, 255, 0)};
  for (int i = 0; i <= 5; ++i) {
    Settings.StatusColours[i] = status[i];
    Settings.StatusTextColours[i] = statusText[i];
  }
  // This loop has to come before the assignments below: they replace levels 1, 3 and 5, while 2
  // and 4 keep the black set here.
  for (int i = 1; i <= 5; ++i) {
    Settings.RelationColours[i] = clBlack;
    Settings.RelationTextColours[i] = clBlack;
  }
  Settings.RelationColours[1] = RGBColor(65, 65, 65);
  Settings.RelationTextColours[1] = RGBColor(255, 0, 0);
  Settings.RelationColours[3] = RGBColor(147, 147, 147);
  Settings.RelationTextColours[3] = RGBColor(0, 255, 0);
  Settings.RelationColours[5] = RGBColor(224, 224, 224);
  Settings.RelationTextColours[5] = RGBColor(0, 0, 128);
}

void ZeroAllTables() {
  Game = TGameState{};
  // Takes the defaults of TSettings, so FontScale returns to 1.0 and not to 0.
  Settings = TSettings{};
  for (auto& i : Catalogue) i = TItem{};
  for (auto& i : MarketOffers) i = TItem{};
  for (auto& i : CategoryOffers) i = TItem{};
  for (auto& i : CargoItems) i = TItem{};
  for (auto& u : OwnedUnits) u = TAgencyUnit{};
  for (auto& c : Countries) c = TCountry{};
  ItemCategories = {};
  StationTypes = {};
  Stations = {};
  CountryGroups = {};
  RankRangeByLevel = {};
  Tenders = {};
  Scenarios = {};
  StatusQuota = {};
  EnemyGroups = {};
  Encounter = TEncounter{};
  for (auto& d : DayNews) d = TDayNewsEntry{};
  for (auto& m : EnemyMoves) m = TEnemyMove{};
  for (auto& m : MissionLog) m = TMissionLogEntry{};
  DataFolder.clear();
  ResetRandomGenerators();
  ScenarioCount = 0;
  HeroCount = 0;
}
