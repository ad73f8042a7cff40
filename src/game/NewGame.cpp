// New-game reset and the clearing of tables, each from its fixed template.
#include "game/NewGame.h"
#include "game/Catalogue.h"
#include "game/Countries.h"

#include "game/StationRecords.h"

namespace {

TGameState GameTemplate() {
  TGameState g;
  g.Day = 1;
  g.MapMode = 1;
  g.Welcome = 1;
  return g;
}

void ClearItemList(TItem (&list)[MaxListEntries + 1]) {
  for (auto& e : list) e = EmptyItem();
}

}  // namespace

void NewGameReset() {
  Game = GameTemplate();
  Encounter = TEncounter{};  // all zero but Turn 1
  Game.Speed = 1;
  Game.Day = 1;
  Game.Hour = 0;
  Game.Minute = 0;
}

void ClearCargoAndStations() {
  ClearItemList(CargoItems);
  for (int r = 1; r <= MaxStations; ++r) ClearStation(Live, static_cast<byte>(r));
}

void ClearMarketList() { ClearItemList(MarketOffers); }

void ClearFilteredMarketList() { ClearItemList(CategoryOffers); }

void ClearAgencyUnits() {
  for (auto& u : OwnedUnits) u = TAgencyUnit{};
}

void ClearEnemyGroups() {
  for (auto& g : EnemyGroups) {
    g.Code = 0;
    g.Leader = 0;
    g.Country = 0;
    g.Aggressive = 0;
    g.UnitCountry = 0;
    for (auto& r : g.Rows) r = TEnemyGroupRow{};
  }
}

void ClearMissionLog() {
  for (auto& e : MissionLog) {
    e.Kind = 0;
    e.Value = 0;
  }
}

void ResetWorld() {
  Settings.GameRunning = 0;
  NewGameReset();
  InitItemCatalogue();
  DeriveItemValues();
  ResetCountryStatus(Live);
  RandomizeCountryDrift(Live);
  PlaceUniqueItems();
  ClearCargoAndStations();
  ClearMarketList();
  ClearFilteredMarketList();
  ClearAgencyUnits();
  ClearEnemyGroups();
  ClearMissionLog();
}
