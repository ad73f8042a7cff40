// Where the benchmarks find the data folder (KORMAK_DATA, else "data" beside the program), and the
// program's second role as the game started by the start-up benchmark.
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path BenchDataDir() {
  if (const char* env = std::getenv("KORMAK_DATA")) return std::filesystem::absolute(env);
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

// The switch that makes the benchmark program the game itself, run from its start to its first
// painted menu; it then prints the desktop's size ("1024x768") and ends.
inline constexpr const char* FirstMenuPaintSwitch = "--first-menu-paint";
int RunGameToFirstMenuPaint();
