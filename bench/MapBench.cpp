// Cost of one map redraw (fills, legend, overlays, copy to the screen) in the world view and each
// continent view, beside one plain copy of the map picture measured in the same run.
#include "BenchData.h"
#include "screens/Played.h"
#include "Ratios.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/GameState.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MapScreen.h"
#include "app/StartupChain.h"

namespace {

// One world and one map screen for the whole run, in the data folder the build writes.
MapScreen* BenchMapScreen() {
  static MapScreen* map = nullptr;
  if (map) return map;
  BuildBenchWorld();
  map = new MapScreen;
  map->MapBitmap = std::make_unique<TBitmap>(600, 552);
  return map;
}

// One plain copy of the map picture, row by row into a picture of the same size: the yardstick.
struct TPlainCopy {
  const QImage& from;
  QImage to;
  explicit TPlainCopy(const TBitmap& picture) : from(picture.Picture()), to(from.size(), from.format()) {}
  void operator()() {
    for (int y = 0; y < from.height(); ++y)
      std::memcpy(to.scanLine(y), from.constScanLine(y), static_cast<std::size_t>(from.bytesPerLine()));
    benchmark::DoNotOptimize(to.constBits());
    benchmark::ClobberMemory();
  }
};

const char* ViewName(int view) {
  static const char* names[] = {"", "Europe", "N.America", "S.America", "Middle East", "Asia", "Africa"};
  return view == 10 ? "world" : names[view];
}

// Redraws of one view and colouring, then redraws and plain copies in turns: "copy_us" is the copy
// and "x_copy" how many such copies one redraw costs.
void DrawMapIn(benchmark::State& state, int view, int mode) {
  MapScreen* map = BenchMapScreen();
  Played().game.MapView = static_cast<byte>(view);
  Played().game.MapMode = static_cast<byte>(mode);
  map->LoadMapPicture(view);
  for (auto _ : state) {
    map->DrawMap(0);
    benchmark::ClobberMemory();
  }
  TPlainCopy copy(*map->MapBitmap);
  const TTurns t = InTurns([map] { map->DrawMap(0); }, [&copy] { copy(); }, 21, 20);
  state.counters["copy_us"] = t.Yardstick * 1e6;
  state.counters["x_copy"] = t.Ratio();
  ReportRatio(std::string("DrawMap ") + ViewName(view) + ", mode " + std::to_string(mode) + " / copy", t.Ratio(),
              view == 10 ? 1.3 : 2.0);
}

// Redraws after a day's change: each one finds one more country in a new colour to fill again.
void DrawMapAfterChangesIn(benchmark::State& state, int view, int mode) {
  MapScreen* map = BenchMapScreen();
  Played().game.MapView = static_cast<byte>(view);
  Played().game.MapMode = static_cast<byte>(mode);
  map->LoadMapPicture(view);
  std::vector<int> shown;
  for (int c = 1; c <= Played().game.CountryCount; ++c)
    if (view == 10 || Played().countries[c].Continent == view) shown.push_back(c);
  std::size_t next = 0;
  auto changed = [&] {
    TCountry& c = Played().countries[shown[next++ % shown.size()]];
    c.Status = static_cast<byte>((c.Status + 1) % 6);
    map->DrawMap(0);
    benchmark::ClobberMemory();
  };
  for (auto _ : state) changed();
  TPlainCopy copy(*map->MapBitmap);
  const TTurns t = InTurns(changed, [&copy] { copy(); }, 21, 20);
  state.counters["copy_us"] = t.Yardstick * 1e6;
  state.counters["x_copy"] = t.Ratio();
}

void BM_MapPictureCopy(benchmark::State& state) {
  MapScreen* map = BenchMapScreen();
  map->LoadMapPicture(10);
  const QImage& from = map->MapBitmap->Picture();
  QImage to(from.size(), from.format());
  for (auto _ : state) {
    for (int y = 0; y < from.height(); ++y)
      std::memcpy(to.scanLine(y), from.constScanLine(y), static_cast<std::size_t>(from.bytesPerLine()));
    benchmark::DoNotOptimize(to.constBits());
    benchmark::ClobberMemory();
  }
}

// The continents in their order: Europe, N.America, S.America, Middle East, Asia, Africa.
void BM_DrawMap_World(benchmark::State& s) { DrawMapIn(s, 10, static_cast<int>(s.range(0))); }
void BM_DrawMap_Continent(benchmark::State& s) {
  DrawMapIn(s, static_cast<int>(s.range(0)), static_cast<int>(s.range(1)));
}

void BM_DrawMap_AfterAChange(benchmark::State& s) { DrawMapAfterChangesIn(s, static_cast<int>(s.range(0)), 1); }

}  // namespace

BENCHMARK(BM_MapPictureCopy)->Unit(benchmark::kMicrosecond);
// Modes: 1 Standard, 2 Detail, 101/102 My Status over them.
BENCHMARK(BM_DrawMap_World)->ArgName("mode")->Arg(1)->Arg(2)->Arg(101)->Arg(102)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMap_Continent)
    ->ArgNames({"view", "mode"})
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 2, 101, 102}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMap_AfterAChange)->ArgName("view")->Arg(10)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);
