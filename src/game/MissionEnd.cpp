// The mission-end test: whether the goal is reached or the mission is lost.
#include "game/MissionEnd.h"

#include "game/Catalogue.h"
#include "game/OwnedUnits.h"
#include "state/Codes.h"

#include <cstdint>

namespace {

int StationsOfType(word type) {
  int n = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0 && Stations[r].Type == type) ++n;
  return n;
}

}  // namespace

void CheckMissionEnd(word lostItem, byte actionKind) {
  // A decided mission stays decided: a loss is never turned into a win afterwards.
  if (Game.MissionResult != MissionResult::Open) return;

  bool won = false;
  switch (Game.GoalType) {
    case Stored(GoalType::Profit): won = int64_t(AgencyProfit(Live)) >= int64_t(Game.GoalAmount) * 1000; break;
    case Stored(GoalType::Eliminate): won = lostItem != 0 && lostItem == Game.GoalTarget; break;
    case Stored(GoalType::Stations): won = StationsOfType(Game.GoalTarget) >= Game.GoalAmount; break;
    case Stored(GoalType::RobBank):
      won = Game.GoalTarget == Game.CurrentCountry && actionKind == MissionAct::BankRobbed;
      break;
    case Stored(GoalType::Deadline): won = Game.Day > Game.DeadlineDay; break;
    case Stored(GoalType::Coup):
      won = Game.GoalTarget == Game.CurrentCountry && actionKind == MissionAct::CoupDone;
      break;
    default: break;
  }
  if (won) {
    Game.MissionResult = Stored(MissionResult::Won);
    return;
  }
  if (Game.GoalType != GoalType::Profit && Game.Day > Game.DeadlineDay)
    Game.MissionResult = Stored(MissionResult::Lost);
  if (lostItem != 0 && lostItem == OwnedUnits[0].Item) Game.MissionResult = Stored(MissionResult::Lost);
  if (IsCargoPlaneItem(lostItem) && !HasSpareCargoPlane(Live)) Game.MissionResult = Stored(MissionResult::Lost);
}
