// Cost of one half-turn on a full board of nine units against nine, with no screen and the fake clock.
#include "BenchData.h"
#include "screens/Played.h"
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

// Ids are tried upwards from 41 to the smaller of catalogue[0].Id and MaxCatalogue, so the lowest
// matching id wins; 0 means that none matches.
word FirstUnit(byte category, byte kind) {
  for (int id = 41; id <= std::min<int>(Played().catalogue[0].Id, MaxCatalogue); ++id)
    if (Played().catalogue[id].Category == category && Played().catalogue[id].Kind == kind && Played().catalogue[id].Unique == 0 &&
        Played().catalogue[id].Skills[3] > 0)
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
    // QApplication keeps references to argc and argv, so they are static and outlive this
    // constructor.
    static int argc = 1;
    static char name[] = "kormak_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    // The final 0 keeps a platform already set in the environment; Qt reads the variable while the
    // application is created.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    std::filesystem::current_path(BenchDataDir());
    SetClock(&benchClock);
    InitSettingsColours();
    RunStartupChain(Played());
    Settings.ReleaseMode = 1;
    Played().game.Day = 1;
    Played().encounter = TEncounter{};
    Played().encounter.Code = 31;
    Played().encounter.CombatType = 3;
    Played().encounter.Country = 1;
    Played().encounter.Sides[1].HQ = 60;
    Played().encounter.Sides[2].HQ = 60;
    ClearBattleBoard(Played());
    const word soldier = FirstUnit(5, 5);
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        // The slot ties the two records together: the field keeps the index of its ownedUnits
        // entry, and both hold the same 8.
        const byte slot = AddOwnedUnit(Played(), soldier, 0, 0);
        Played().ownedUnits[slot].Skills[3] = 8;
        TBattleField& p = Played().battleFields[SidePlayer][c][r];
        p.Item = soldier;
        p.Strength = 8;
        p.Owner = OwnerPlayer;
        p.Slot = slot;
        // 10 * r + c gives each of the nine a number of its own, from 10 to 32: r = 2 with c = 1
        // gives 21.
        PlaceComputerUnit(Played(), soldier, static_cast<byte>(10 * r + c), SideComputer, c, r);
      }
    // Copied only now, with both sides placed, so that Restore brings back the full board and not
    // an empty one.
    Board = Played().battleFields;
    std::memcpy(Units, Played().ownedUnits, sizeof Units);
    Battle = Played().encounter;
    State = Played().game;
    std::memcpy(Log, Played().missionLog, sizeof Log);
  }
  // Only these five parts go back; whatever else a half-turn changes stays changed for the next
  // iteration.
  void Restore() {
    Played().battleFields = Board;
    std::memcpy(Played().ownedUnits, Units, sizeof Units);
    Played().encounter = Battle;
    Played().game = State;
    std::memcpy(Played().missionLog, Log, sizeof Log);
  }
};

TFullBoard& FullBoard() {
  static TFullBoard board;
  return board;
}

void HalfTurnOnAFullBoard(benchmark::State& state, byte side) {
  TFullBoard& board = FullBoard();
  // The constructor sets this clock only when the board is first built, and the end of each run
  // takes it away, so a later run must set it again.
  SetClock(&benchClock);
  for (auto _ : state) {
    state.PauseTiming();
    board.Restore();
    state.ResumeTiming();
    // Inside the timed part, so the computer's figure includes repositioning as well as the
    // half-turn.
    if (side == SideComputer) RepositionComputerUnits(Played());
    PlayHalfTurn(Played(), side);
    benchmark::DoNotOptimize(Played().battleFields);
  }
  SetClock(nullptr);
}

void BM_PlayerHalfTurnNineAgainstNine(benchmark::State& state) { HalfTurnOnAFullBoard(state, SidePlayer); }
void BM_ComputerHalfTurnNineAgainstNine(benchmark::State& state) { HalfTurnOnAFullBoard(state, SideComputer); }

BENCHMARK(BM_PlayerHalfTurnNineAgainstNine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerHalfTurnNineAgainstNine)->Unit(benchmark::kMicrosecond);

}  // namespace
