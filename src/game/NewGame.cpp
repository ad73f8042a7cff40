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

// Entry 0 is cleared with the rest: AgencyProfit reads its Id as the number of entries in the
// cargo list.
void ClearItemList(TItem (&list)[MaxListEntries + 1]) {
  for (auto& e : list) e = EmptyItem();
}

}  // namespace

// Replaces the whole game record, so a field not set here or in GameTemplate falls back to its
// TGameState default.
void NewGameReset(Campaign& c) {
  c.game = GameTemplate();
  c.encounter = TEncounter{};  // all zero but Turn 1
  c.game.Speed = 1;
  c.game.Day = 1;
  c.game.Hour = 0;
  c.game.Minute = 0;
}

void ClearCargoAndStations(Campaign& c) {
  ClearItemList(c.cargoItems);
  for (int r = 1; r <= MaxStations; ++r) ClearStation(c, static_cast<byte>(r));
}

void ClearMarketList(Campaign& c) { ClearItemList(c.marketOffers); }

// Writes the slots directly instead of going through RemoveOwnedUnit, so neither the cargo totals
// nor the catalogue holders are adjusted.
void ClearAgencyUnits(Campaign& c) {
  for (auto& u : c.ownedUnits) u = TAgencyUnit{};
}

void ClearEnemyGroups(Campaign& c) {
  // Fields are reset one by one because assigning a fresh record would also wipe HomeArea.
  for (auto& g : c.enemyGroups) {
    g.Code = 0;
    g.Leader = 0;
    g.Country = 0;
    g.Aggressive = 0;
    g.UnitCountry = 0;
    for (auto& r : g.Rows) r = TEnemyGroupRow{};
  }
}

void ClearMissionLog(Campaign& c) {
  for (auto& e : c.missionLog) {
    e.Kind = 0;
    e.Value = 0;
  }
}

void ResetWorld(Campaign& c) {
  Settings.GameRunning = 0;
  NewGameReset(c);
  InitItemCatalogue(c);
  DeriveItemValues(c);
  ResetCountryStatus(c);
  RandomizeCountryDrift(c);
  PlaceUniqueItems(c);
  ClearCargoAndStations(c);
  ClearMarketList(c);
  ClearAgencyUnits(c);
  ClearEnemyGroups(c);
  ClearMissionLog(c);
}
