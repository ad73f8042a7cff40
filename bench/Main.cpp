// Entry of the benchmark program: runs every benchmark registered in bench/*.cpp.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The screens live until the process ends, as in the game; skip tearing down Qt under them.
  std::fflush(nullptr);
  std::_Exit(0);
}
