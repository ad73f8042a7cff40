// Cost of one full paint of the battle screen with a unit on every one of the 18 fields.
#include "BenchData.h"
#include "screens/Played.h"
#include "Ratios.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "combat/BattleBoard.h"
#include "screens/BattleScreen.h"
#include "screens/UnitTile.h"
#include "game/GameState.h"
#include "shell/MissionStart.h"
#include "app/StartupChain.h"

namespace {

// One world and one battle screen for the whole run, in the data folder the build writes.
BattleScreen* BenchBattleScreen() {
  static BattleScreen* screen = nullptr;
  if (screen) return screen;
  BuildBenchWorld();
  screen = new BattleScreen;
  return screen;
}

void BM_PaintBattleScreen_18Units(benchmark::State& state) {
  BattleScreen* screen = BenchBattleScreen();
  Played().encounter = TEncounter{};
  Played().encounter.CombatType = 4;
  Played().encounter.CombatCode = 42;
  Played().encounter.Country = Played().game.CurrentCountry;
  Played().encounter.Sides[1].HQ = 10;
  Played().encounter.Sides[2].HQ = 10;
  Played().game.CombatPhase = 1020;
  ClearBattleBoard(Played());
  word item = 0;
  for (int id = 1; id <= MaxCatalogue && !item; ++id)
    if (Played().catalogue[id].Category == 5 && Played().catalogue[id].Skills[4] > 0) item = static_cast<word>(id);
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        TBattleField& f = Field(Played(), TFieldPos{s, c, r});
        f.Item = item;
        f.Strength = 5;
        f.Owner = s == 1 ? OwnerPlayer : OwnerComputer;
        f.Slot = s == 1 ? 0 : 241;
      }
  KeepUnitPortraits(true);  // as the screen does while its battle runs
  screen->FormPaint();  // the first paint also takes the empty fields' pictures
  for (auto _ : state) {
    screen->FormPaint();
    benchmark::ClobberMemory();
  }
  // The yardstick: one QPainter::drawImage of a whole 800 x 600 picture onto another.
  QImage picture(800, 600, QImage::Format_RGB32), target(800, 600, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  target.fill(Qt::black);
  const TTurns t = InTurns([screen] { screen->FormPaint(); benchmark::ClobberMemory(); },
                           [&] {
                             QPainter p(&target);
                             p.drawImage(0, 0, picture);
                             p.end();
                             benchmark::ClobberMemory();
                           },
                           21, 10);
  state.counters["drawImage_us"] = t.Yardstick * 1e6;
  state.counters["x_drawImage"] = t.Ratio();
  ReportRatio("battle screen repaint, 18 units / drawImage", t.Ratio(), 4.0);
}

}  // namespace

BENCHMARK(BM_PaintBattleScreen_18Units)->Unit(benchmark::kMillisecond);
