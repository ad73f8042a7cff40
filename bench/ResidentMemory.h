// The resident memory of this process, read the same way by the game's benchmarks and the bare window.
#pragma once

#include <fstream>
#include <string>

// In kB; 0 when /proc cannot tell.
inline long ResidentKb() {
  std::ifstream in("/proc/self/status");
  std::string word;
  while (in >> word)
    if (word == "VmRSS:") {
      long kb = 0;
      in >> kb;
      return kb;
    }
  return 0;
}
