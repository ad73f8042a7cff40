// The mission-end test: whether the goal is reached or the mission is lost.
#include "game/MissionEnd.h"

#include "game/OwnedUnits.h"

#include <cstdint>

namespace {

bool IsCargoPlane(word item) {
  return item >= 1 && item <= MaxCatalogue && Catalogue[item].Category == 3 && Catalogue[item].Kind == 2;
}

int StationsOfType(word type) {
  int n = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0 && Stations[r].Type == type) ++n;
  return n;
}

}  // namespace

void CheckMissionEnd(word lostItem, byte actionKind) {
  // A decided mission stays decided: a loss is never turned into a win afterwards.
  if (Game.MissionResult != 0) return;

  bool won = false;
  switch (Game.GoalType) {
    case 1: won = int64_t(AgencyProfit()) >= int64_t(Game.GoalAmount) * 1000; break;
    case 2: won = lostItem != 0 && lostItem == Game.GoalTarget; break;
    case 3: won = StationsOfType(Game.GoalTarget) >= Game.GoalAmount; break;
    case 4: won = Game.GoalTarget == Game.CurrentCountry && actionKind == 1; break;
    case 6: won = Game.Day > Game.DeadlineDay; break;
    case 7: won = Game.GoalTarget == Game.CurrentCountry && actionKind == 2; break;
    default: break;
  }
  if (won) {
    Game.MissionResult = 1;
    return;
  }
  if (Game.GoalType != 1 && Game.Day > Game.DeadlineDay) Game.MissionResult = -1;
  if (lostItem != 0 && lostItem == OwnedUnits[0].Item) Game.MissionResult = -1;
  if (IsCargoPlane(lostItem) && !HasSpareCargoPlane()) Game.MissionResult = -1;
}
