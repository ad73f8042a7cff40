// Cost of one map redraw (fills, legend, overlays, copy to the screen) in the world view and a continent view.
#include "BenchData.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/GameState.h"
#include "shell/MissionChoice.h"
#include "world/MapScreen.h"
#include "shell/StartupChain.h"

namespace {

// One world and one map screen for the whole run, in the data folder the build writes.
MapScreen* BenchMapScreen() {
  static std::unique_ptr<QApplication> app;
  static MapScreen* map = nullptr;
  if (map) return map;
  static int argc = 1;
  static char name[] = "kormak_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  std::filesystem::current_path(BenchDataDir());
  InitSettingsColours();
  RunStartupChain();
  StartScenario(2);
  map = new MapScreen;
  map->MapBitmap = std::make_unique<TBitmap>(600, 552);
  map->MapComposite = std::make_unique<TBitmap>(600, 552);
  return map;
}

void DrawMapIn(benchmark::State& state, int view, int mode) {
  MapScreen* map = BenchMapScreen();
  Game.MapView = static_cast<byte>(view);
  Game.MapMode = static_cast<byte>(mode);
  map->LoadMapPicture(view);
  for (auto _ : state) {
    map->DrawMap(0);
    benchmark::ClobberMemory();
  }
}

void BM_DrawMap_World_Standard(benchmark::State& s) { DrawMapIn(s, 10, 1); }
void BM_DrawMap_World_Detail(benchmark::State& s) { DrawMapIn(s, 10, 2); }
void BM_DrawMap_World_MyStatus(benchmark::State& s) { DrawMapIn(s, 10, 101); }
void BM_DrawMap_Europe_Standard(benchmark::State& s) { DrawMapIn(s, 1, 1); }
void BM_DrawMap_Europe_Detail(benchmark::State& s) { DrawMapIn(s, 1, 2); }
void BM_DrawMap_Europe_MyStatus(benchmark::State& s) { DrawMapIn(s, 1, 102); }

}  // namespace

BENCHMARK(BM_DrawMap_World_Standard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMap_World_Detail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMap_World_MyStatus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMap_Europe_Standard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMap_Europe_Detail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMap_Europe_MyStatus)->Unit(benchmark::kMillisecond);
