// Where the benchmarks find the data folder (KORMAK_DATA, else "data" beside the program), and the
// program's second role as the game started by the start-up benchmark.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/GameState.h"
#include "shell/MissionStart.h"
#include "app/StartupChain.h"
#include "screens/Played.h"

inline std::filesystem::path BenchDataDir() {
  if (const char* env = std::getenv("KORMAK_DATA")) return std::filesystem::absolute(env);
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

// The application (offscreen) once per run, then the world built afresh in the data folder the build
// writes, with mission 2 started: what the screen benchmarks draw.
inline void BuildBenchWorld() {
  static std::unique_ptr<QApplication> app;
  static int argc = 1;
  static char name[] = "kormak_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  std::filesystem::current_path(BenchDataDir());
  InitSettingsColours();
  RunStartupChain(Played());
  StartScenario(Played(), 2);
}
