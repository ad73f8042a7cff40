// New-game reset and the clearing of tables, each from its fixed template.
#include "game/U30_INIC.h"

#include "game/U91_baza2.h"

namespace {

// Fields not named here keep the defaults of TGameState.
TGameState GameTemplate() {
  TGameState g;
  g.Day = 1;
  g.MapMode = 1;
  g.Welcome = 1;
  return g;
}

// Clears entry 0 as well, whose Id AgencyProfit reads as the number of cargo entries.
void ClearItemList(TItem (&list)[MaxListEntries + 1]) {
  for (auto& e : list) e = EmptyItem();
}

}  // namespace

void NewGameReset() {
  Game = GameTemplate();
  Encounter = TEncounter{};  // all zero but Turn 1
  // These assignments must come after the template replaces Game as a whole, or they would be
  // lost.
  Game.Speed = 1;
  Game.Day = 1;
  Game.Hour = 0;
  Game.Minute = 0;
}

void ClearCargoAndStations() {
  ClearItemList(CargoItems);
  // Records count from 1, because 0 stands for no station record.
  for (int r = 1; r <= MaxStations; ++r) ClearStation(static_cast<byte>(r));
}

void ClearMarketList() { ClearItemList(RZ); }

void ClearFilteredMarketList() { ClearItemList(RZT); }

void ClearAgencyUnits() {
  for (auto& u : MOPR) u = TAgencyUnit{};
}

void ClearEnemyGroups() {
  // Every group is emptied together with all its rows.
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
