// A mission's figures at its end: capital, profit, destroyed units, the time term and the score.
#include "shell/MissionScore.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/OwnedUnits.h"
#include "game/StationRecords.h"
#include "game/Texts.h"
#include "state/Codes.h"
#include "state/Money.h"

namespace {

// Works out a mission's result from the campaign: the money figures, the time term, the score and
// the texts beside them. ComputeMissionFigures gathers the sums, and ComputeMissionScore turns
// profit and destroyed value into points, adding the time term for a won mission outside the
// statistics. The campaign is read and not changed, so the functions can be called in any order.
int LogCount(const Campaign& c) { return std::clamp<int>(c.missionLog[0].Value, 0, MaxMissionLog); }

int32_t ItemPrice(const Campaign& c, word id) { return id >= 1 && id <= MaxCatalogue ? c.catalogue[id].Price : 0; }

bool Won(const Campaign& c) { return c.game.MissionResult == MissionResult::Won; }

}  // namespace

TMissionFigures ComputeMissionFigures(const Campaign& c) {
  TMissionFigures f;
  f.Initial = c.game.StartingCapital;
  f.Cash = c.game.Cash;
  // Entry 0 holds the number of entries, so the goods begin at 1. The clamp keeps the loop inside
  // the list whatever that number says.
  const int cargo = std::clamp<int>(c.cargoItems[0].Id, 0, MaxListEntries);
  for (int i = 1; i <= cargo; ++i) f.Cargo += static_cast<int64_t>(c.cargoItems[i].Price) * c.cargoItems[i].Quantity;
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type != 0) f.Stations += StationPrice(c, c.stations[r].Country, c.stations[r].Type, 0);
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (c.ownedUnits[s].Item != 0) f.Units += c.ownedUnits[s].Value;
  f.Profit = AgencyProfit(c);
  for (int e = 1, n = LogCount(c); e <= n; ++e) {
    if (c.missionLog[e].Kind != LogDestroyedUnit) continue;
    ++f.DestroyedCount;
    // The count goes on past the limit while the money stops: 150 destroyed units give a count of
    // 150 but the prices of the first 141.
    if (f.DestroyedCount <= MaxDestroyedCounted) f.Destroyed += ItemPrice(c, c.missionLog[e].Value);
  }
  return f;
}

int32_t HoursPlayed(const Campaign& c) { return (static_cast<int32_t>(c.game.Day) - 1) * 24 + c.game.Hour; }

// Day 2, hour 6 is 30 hours, which costs a quick profit 90 points. With a deadline of 10 days and
// 192 hours played, 48 hours are left and earn 240.
int32_t MissionTimeTerm(const Campaign& c) {
  const int32_t h = HoursPlayed(c);
  if (c.game.GoalType == GoalType::Profit) return -3 * h;
  return std::max<int32_t>(0, 5 * (24 * static_cast<int32_t>(c.game.DeadlineDay) - h));
}

int32_t ComputeMissionScore(const Campaign& c, bool statistics) {
  const TMissionFigures f = ComputeMissionFigures(c);
  // Each division drops its own remainder: a profit of 259999 gives 25 and destroyed units worth
  // 3450000 give 34, together 59.
  int64_t score = f.Profit / 10000 + f.Destroyed / 100000;
  if (!statistics && Won(c)) score += MissionTimeTerm(c);
  return Saturate32(score);
}

std::string MissionTimeText(const Campaign& c, bool statistics) {
  if (statistics || !Won(c)) return std::string();
  const int32_t t = MissionTimeTerm(c);
  if (c.game.GoalType == GoalType::Profit) return "- (Time Penalty)" + std::to_string(std::abs(t));
  return "+(Time Bonus:)" + std::to_string(t);
}

std::string MissionTimeLine(byte goalType, word deadlineDay) {
  switch (goalType) {
    case 1: return "As soon as possible.";
    case 2: case 4: case 5: case 6: return std::to_string(deadlineDay) + " days.";
    default: return std::string();
  }
}

std::string MissionEndTitle(const Campaign& c, bool statistics) {
  if (statistics) return "STATISTICS";
  if (c.game.MissionResult == MissionResult::Won)
    return c.game.GoalType == GoalType::Deadline ? "END OF MISSION" : "VICTORY";
  if (c.game.MissionResult == MissionResult::Lost) return "DEFEAT";
  return std::string();
}

// ---------------------------------------------------------------- the screen
