// The figures the benchmarks hold against their goals: each says how many times its yardstick,
// measured in the same run, it costs; the program prints them all in one table at its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Keeps the latest ratio of a figure (a benchmark may run more than once to settle its count).
void ReportRatio(const std::string& figure, double ratio, double goal);
// The table of every figure reported, with its goal and whether it is met; false if one is not.
bool PrintRatios();

double Median(std::vector<double> v);

struct TTurns {
  double Work = 0, Yardstick = 0;  // the median seconds of one call of each
  double Ratio() const { return Yardstick > 0 ? Work / Yardstick : 0; }
};
// Times the work and its yardstick in turns, so that a busy machine weighs on both alike: rounds
// of a batch of calls of each, and the median of the rounds.
TTurns InTurns(const std::function<void()>& work, const std::function<void()>& yardstick, int rounds, int batch);
