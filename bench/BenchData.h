// Where the benchmarks find the data folder: KORMAK_DATA, else "data" beside the program.
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path BenchDataDir() {
  if (const char* env = std::getenv("KORMAK_DATA")) return std::filesystem::absolute(env);
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}
