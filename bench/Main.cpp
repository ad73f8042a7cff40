// Entry of the benchmark program: runs every benchmark registered in bench/*.cpp, or the game to
// its first painted menu for the start-up benchmark.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchData.h"
#include "Ratios.h"
#include "platform/QtDialogs.h"
#include "screens/Played.h"

int main(int argc, char** argv) {
  InstallQtAdapters();
  // The campaign the benchmarks build and draw.
  static Campaign campaign;
  SetPlayed(&campaign);
  if (argc == 2 && std::strcmp(argv[1], FirstMenuPaintSwitch) == 0) return RunGameToFirstMenuPaint();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  // The screens live until the process ends, as in the game; skip tearing down Qt under them.
  std::fflush(nullptr);
  std::_Exit(0);
}
