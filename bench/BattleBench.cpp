// Cost of one half-turn on a full board of nine units against nine, with no screen and the fake clock.
#include "BenchData.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "combat/BattleBoard.h"
#include "combat/ComputerSide.h"
#include "combat/Turns.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "platform/Clock.h"
#include "app/StartupChain.h"

namespace {

FakeClock benchClock;

word FirstUnit(byte category, byte kind) {
  for (int id = 41; id <= std::min<int>(Catalogue[0].Id, MaxCatalogue); ++id)
    if (Catalogue[id].Category == category && Catalogue[id].Kind == kind && Catalogue[id].Unique == 0 &&
        Catalogue[id].Skills[3] > 0)
      return static_cast<word>(id);
  return 0;
}

// The world once, then nine owned soldiers on the player's half and nine on the computer's.
struct TFullBoard {
  TBattleBoard Board;
  TAgencyUnit Units[251];
  TEncounter Battle;
  TGameState State;
  TMissionLogEntry Log[MaxMissionLog + 1];

  TFullBoard() {
    static int argc = 1;
    static char name[] = "kormak_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    std::filesystem::current_path(BenchDataDir());
    SetClock(&benchClock);
    InitSettingsColours();
    RunStartupChain();
    Settings.ReleaseMode = 1;
    Game.Day = 1;
    Encounter = TEncounter{};
    Encounter.Code = 31;
    Encounter.CombatType = 3;
    Encounter.Country = 1;
    Encounter.Sides[1].HQ = 60;
    Encounter.Sides[2].HQ = 60;
    ClearBattleBoard(Live);
    const word soldier = FirstUnit(5, 5);
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        const byte slot = AddOwnedUnit(Live, soldier, 0, 0);
        OwnedUnits[slot].Skills[3] = 8;
        TBattleField& p = Live.battleFields[SidePlayer][c][r];
        p.Item = soldier;
        p.Strength = 8;
        p.Owner = OwnerPlayer;
        p.Slot = slot;
        PlaceComputerUnit(Live, soldier, static_cast<byte>(10 * r + c), SideComputer, c, r);
      }
    Board = Live.battleFields;
    std::memcpy(Units, OwnedUnits, sizeof Units);
    Battle = Encounter;
    State = Game;
    std::memcpy(Log, MissionLog, sizeof Log);
  }
  void Restore() {
    Live.battleFields = Board;
    std::memcpy(OwnedUnits, Units, sizeof Units);
    Encounter = Battle;
    Game = State;
    std::memcpy(MissionLog, Log, sizeof Log);
  }
};

TFullBoard& FullBoard() {
  static TFullBoard board;
  return board;
}

void HalfTurnOnAFullBoard(benchmark::State& state, byte side) {
  TFullBoard& board = FullBoard();
  SetClock(&benchClock);
  for (auto _ : state) {
    state.PauseTiming();
    board.Restore();
    state.ResumeTiming();
    if (side == SideComputer) RepositionComputerUnits(Live);
    PlayHalfTurn(Live, side);
    benchmark::DoNotOptimize(Live.battleFields);
  }
  SetClock(nullptr);
}

void BM_PlayerHalfTurnNineAgainstNine(benchmark::State& state) { HalfTurnOnAFullBoard(state, SidePlayer); }
void BM_ComputerHalfTurnNineAgainstNine(benchmark::State& state) { HalfTurnOnAFullBoard(state, SideComputer); }

BENCHMARK(BM_PlayerHalfTurnNineAgainstNine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerHalfTurnNineAgainstNine)->Unit(benchmark::kMicrosecond);

}  // namespace
