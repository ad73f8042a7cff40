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

int LogCount() { return std::clamp<int>(MissionLog[0].Value, 0, MaxMissionLog); }

int32_t ItemPrice(word id) { return id >= 1 && id <= MaxCatalogue ? Catalogue[id].Price : 0; }

bool Won() { return Game.MissionResult == MissionResult::Won; }

}  // namespace

TMissionFigures ComputeMissionFigures() {
  TMissionFigures f;
  f.Initial = Game.StartingCapital;
  f.Cash = Game.Cash;
  const int cargo = std::clamp<int>(CargoItems[0].Id, 0, MaxListEntries);
  for (int i = 1; i <= cargo; ++i) f.Cargo += static_cast<int64_t>(CargoItems[i].Price) * CargoItems[i].Quantity;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) f.Stations += StationPrice(Live, Stations[r].Country, Stations[r].Type, 0);
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (OwnedUnits[s].Item != 0) f.Units += OwnedUnits[s].Value;
  f.Profit = AgencyProfit(Live);
  for (int e = 1, n = LogCount(); e <= n; ++e) {
    if (MissionLog[e].Kind != LogDestroyedUnit) continue;
    ++f.DestroyedCount;
    if (f.DestroyedCount <= MaxDestroyedCounted) f.Destroyed += ItemPrice(MissionLog[e].Value);
  }
  return f;
}

int32_t HoursPlayed() { return (static_cast<int32_t>(Game.Day) - 1) * 24 + Game.Hour; }

int32_t MissionTimeTerm() {
  const int32_t h = HoursPlayed();
  if (Game.GoalType == GoalType::Profit) return -3 * h;
  return std::max<int32_t>(0, 5 * (24 * static_cast<int32_t>(Game.DeadlineDay) - h));
}

int32_t ComputeMissionScore(int tag) {
  const TMissionFigures f = ComputeMissionFigures();
  int64_t score = f.Profit / 10000 + f.Destroyed / 100000;
  if (tag == 0 && Won()) score += MissionTimeTerm();
  return Saturate32(score);
}

std::string MissionTimeText(int tag) {
  if (tag != 0 || !Won()) return std::string();
  const int32_t t = MissionTimeTerm();
  if (Game.GoalType == GoalType::Profit) return "- (Time Penalty)" + std::to_string(std::abs(t));
  return "+(Time Bonus:)" + std::to_string(t);
}

std::string MissionTimeLine(byte goalType, word deadlineDay) {
  switch (goalType) {
    case 1: return "As soon as possible.";
    case 2: case 4: case 5: case 6: return std::to_string(deadlineDay) + " days.";
    default: return std::string();
  }
}

std::string MissionEndTitle(int tag) {
  if (tag == 1) return "STATISTICS";
  if (Game.MissionResult == MissionResult::Won)
    return Game.GoalType == GoalType::Deadline ? "END OF MISSION" : "VICTORY";
  if (Game.MissionResult == MissionResult::Lost) return "DEFEAT";
  return std::string();
}

// ---------------------------------------------------------------- the screen
