// Entry of the benchmark program: runs every benchmark registered in bench/*.cpp.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchData.h"
#include "Ratios.h"
#include "platform/QtDialogs.h"
#include "screens/Played.h"

int main(int argc, char** argv) {
  InstallQtAdapters();
  // The campaign the benchmarks build and draw.
  static Campaign campaign;
  SetPlayed(&campaign);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  // The screens live until the process ends, as in the game; skip tearing down Qt under them.
  std::fflush(nullptr);
  std::_Exit(0);
}
