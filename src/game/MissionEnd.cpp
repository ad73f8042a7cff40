// The mission-end test: whether the goal is reached or the mission is lost.
#include "game/MissionEnd.h"

#include "game/Catalogue.h"
#include "game/OwnedUnits.h"
#include "state/Codes.h"

#include <cstdint>

namespace {

// Tests the mission's goal against the campaign's current state and records a win or a loss in the
// game record. A goal that is met ends the test at once; the loss rules run when it is not.
int StationsOfType(const Campaign& c, word type) {
  int n = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type != 0 && c.stations[r].Type == type) ++n;
  return n;
}

}  // namespace

void CheckMissionEnd(Campaign& c, word lostItem, byte actionKind) {
  // A decided mission stays decided: a loss is never turned into a win afterwards.
  if (c.game.MissionResult != MissionResult::Open) return;

  bool won = false;
  switch (c.game.GoalType) {
    // The goal amount counts thousands: 3300 needs a profit of at least 3,300,000.
    case Stored(GoalType::Profit): won = int64_t(AgencyProfit(c)) >= int64_t(c.game.GoalAmount) * 1000; break;
    case Stored(GoalType::Eliminate): won = lostItem != 0 && lostItem == c.game.GoalTarget; break;
    case Stored(GoalType::Stations): won = StationsOfType(c, c.game.GoalTarget) >= c.game.GoalAmount; break;
    case Stored(GoalType::RobBank):
      won = c.game.GoalTarget == c.game.CurrentCountry && actionKind == MissionAct::BankRobbed;
      break;
    // Outlasting the deadline is the goal here: with DeadlineDay 5 the win comes on day 6.
    case Stored(GoalType::Deadline): won = c.game.Day > c.game.DeadlineDay; break;
    case Stored(GoalType::Coup):
      won = c.game.GoalTarget == c.game.CurrentCountry && actionKind == MissionAct::CoupDone;
      break;
    default: break;
  }
  // Returning before the loss rules lets a target destroyed after the deadline still count as a
  // win.
  if (won) {
    c.game.MissionResult = Stored(MissionResult::Won);
    return;
  }
  if (c.game.GoalType != GoalType::Profit && c.game.Day > c.game.DeadlineDay)
    c.game.MissionResult = Stored(MissionResult::Lost);
  if (lostItem != 0 && lostItem == c.ownedUnits[0].Item) c.game.MissionResult = Stored(MissionResult::Lost);
  if (IsCargoPlaneItem(c, lostItem) && !HasSpareCargoPlane(c)) c.game.MissionResult = Stored(MissionResult::Lost);
}
