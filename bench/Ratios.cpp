/*
 * Times a piece of work against a yardstick and gathers the resulting ratios for one closing
 * table. InTurns runs a batch of each per round and keeps the medians of the seconds per call.
 * ReportRatio files a ratio under its name in a map shared with PrintRatios, which lists the
 * figures sorted by name.
 */
#include "Ratios.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

struct TFigure {
  double Ratio, Goal;
};
std::map<std::string, TFigure>& Figures() {
  static std::map<std::string, TFigure> figures;
  return figures;
}

double SecondsOf(const std::function<void()>& f, int batch) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < batch; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / batch;
}

}  // namespace

void ReportRatio(const std::string& figure, double ratio, double goal) { Figures()[figure] = TFigure{ratio, goal}; }

bool PrintRatios() {
  if (Figures().empty()) return true;
  bool all = true;
  std::printf("\n%-52s %8s %8s\n", "figure (times its yardstick)", "ratio", "goal");
  for (const auto& [name, f] : Figures()) {
    // A ratio equal to its goal still passes.
    const bool met = f.Ratio <= f.Goal;
    all = all && met;
    std::printf("%-52s %8.2f %8.2f  %s\n", name.c_str(), f.Ratio, f.Goal, met ? "ok" : "OVER");
  }
  std::fflush(stdout);
  return all;
}

// Taken by value, so the sort leaves the caller's order alone; {4, 1, 3, 2} gives 2.5.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

TTurns InTurns(const std::function<void()>& work, const std::function<void()>& yardstick, int rounds, int batch) {
  std::vector<double> w, y;
  for (int r = 0; r < rounds; ++r) {
    w.push_back(SecondsOf(work, batch));
    y.push_back(SecondsOf(yardstick, batch));
  }
  return TTurns{Median(w), Median(y)};
}
