// A mission's figures at its end: capital, profit, destroyed units, the time term and the score.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// The agency's figures in whole dollars; sums are 64-bit, as a long game can pass 2^31.
struct TMissionFigures {
  int64_t Initial = 0;    // (IAC) the starting capital
  int64_t Cash = 0;       // (1)
  int64_t Cargo = 0;      // (2) price paid times pieces
  int64_t Stations = 0;   // (3)
  int64_t Units = 0;      // (4) slots 1..239, the character not counted
  int32_t Profit = 0;     // (5)
  int64_t Destroyed = 0;  // (6) the first 141 destroyed computer units
  int DestroyedCount = 0; // destroyed computer units in the log
};

// Destroyed units counted in (6); one more than the icons shown.
constexpr int MaxDestroyedCounted = 141;
constexpr int MaxBankIcons = 50;

// Mission-log kinds the screen reads.
constexpr byte LogDestroyedUnit = 1;
constexpr byte LogRobbedBank = 4;

TMissionFigures ComputeMissionFigures(const Campaign& c);
// Hours played: (Day - 1) x 24 + Hour.
int32_t HoursPlayed(const Campaign& c);
// The time term: 3 points off an hour for a quick profit, else 5 points for every hour left (never below 0).
int32_t MissionTimeTerm(const Campaign& c);
// The score: (5) div 10000 + (6) div 100000, plus the time term only for the end of a won mission, never
// for the statistics shown during play.
int32_t ComputeMissionScore(const Campaign& c, bool statistics);
// "- (Time Penalty)90", "+(Time Bonus:)240", or empty when no time term counts.
std::string MissionTimeText(const Campaign& c, bool statistics);
// The text under "Mission Time:" for a goal type; empty for those that have none.
std::string MissionTimeLine(byte goalType, word deadlineDay);
// The title the screen shows: for the statistics during play, or for the decided mission's end.
std::string MissionEndTitle(const Campaign& c, bool statistics);
