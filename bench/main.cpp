// Entry of the benchmark program: runs every benchmark registered in bench/*.cpp.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
