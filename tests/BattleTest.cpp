// A battle as one sequence without a window: the yield for each kind of encounter, the set-up, and
// whole battles played through to their end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "combat/Battle.h"
#include "combat/DeploymentRoster.h"
#include "combat/Encounters.h"
#include "game/RecordingView.h"
#include "game/StationRecords.h"
#include "game/Texts.h"

namespace {

constexpr byte Here = 10;
constexpr byte There = 20;
constexpr byte Group = 3;
constexpr byte StationRec = 4;

class BattleSequence : public WorldTest {
 protected:
  RecordingView view;

  void SetUp() override {
    WorldTest::SetUp();
    PrepareAgencyForBattle(Here, There);
    Game.TutorialMode = 0;
    Game.MissionResult = 0;
  }
  // The encounter as the set-up fills the fields the yield reads; aggressive -1 for no group.
  static void Prepare(word code, int aggressive = -1) {
    Encounter = TEncounter{};
    Encounter.Code = code;
    Encounter.Country = Here;
    Encounter.ContractMoney = 5000;
    if (code >= 202 && code <= 206) {
      Encounter.AtStation = 1;
      Encounter.Station = StationRec;
    }
    if (aggressive >= 0) {
      EnemyGroups[Group] = TEnemyGroup{};
      EnemyGroups[Group].Code = 41;
      EnemyGroups[Group].Leader = 21;
      EnemyGroups[Group].Country = Here;
      EnemyGroups[Group].Aggressive = static_cast<byte>(aggressive);
      Encounter.EnemyGroup = Group;
    }
  }
  static byte Strong(byte category, byte kind, byte type, sbyte strength) {
    const byte slot = AddOwnedUnit(Live, FindItem(category, kind, type), 0, 0);
    EXPECT_NE(slot, 0);
    OwnedUnits[slot].Skills[type] = strength;
    return slot;
  }
  std::vector<int> Coded() const {
    std::vector<int> codes;
    for (const ViewCall& c : view.Of(ViewCall::Coded)) codes.push_back(c.code);
    return codes;
  }
};

// ---------------------------------------------------------------- the yield

struct TYieldCase {
  word code;
  int aggressive;  // -1 no group
  bool pays;       // the tax or ransom is taken
  byte outcome;    // Game.EncounterOutcome afterwards
  bool groupMoves;
};

TEST_F(BattleSequence, AYieldPaysMovesTheGroupOnAndWritesTheOutcomeOfEachEncounter) {
  const TYieldCase cases[] = {
      {21, -1, true, 0, false},    // customs tax
      {43, -1, true, 0, false},    // criminals' ransom
      {202, -1, true, 0, false},   // the lawyers' tax at a station
      {206, -1, true, 0, false},   // the criminals' ransom at a station
      {203, -1, false, 0, false},  // the army at a station: avoided, nothing to pay
      {31, -1, false, 101, false}, {45, -1, false, 101, false}, {46, -1, false, 101, false},  // must leave
      {52, -1, false, 100, false}, {53, -1, false, 100, false}, {54, -1, false, 100, false},  // turned back
      {37, -1, false, 0, false}, {42, -1, false, 0, false}, {47, -1, false, 0, false},
      {48, -1, false, 0, false},                                                              // cancelled
      {301, 1, false, 101, false},  // an aggressive group in the country drives the agency out
      {304, 0, false, 0, true},     // a defensive one is let go and moves on
      {101, 0, false, 100, false},  // a group at a station: the agency turns back, the group stays
  };
  Stations[StationRec].Country = Here;
  Stations[StationRec].Type = 2;
  Countries[Here].StationIndex = StationRec;
  Countries[Here].StationType = 2;
  for (const TYieldCase& t : cases) {
    SCOPED_TRACE(t.code);
    Game.Cash = 1000;
    Game.EncounterOutcome = 77;  // whatever an earlier encounter left
    Prepare(t.code, t.aggressive);
    view.calls.clear();
    const YieldResult r = YieldEncounter(Live, view);
    EXPECT_EQ(Encounter.Result, 20);
    EXPECT_EQ(Game.Cash, t.pays ? -4000 : 1000) << "a payment may leave the cash below zero";
    EXPECT_EQ(r.paid, t.pays ? 5000 : 0);
    EXPECT_EQ(Game.EncounterOutcome, t.outcome);
    EXPECT_EQ(r.outcome, t.outcome);
    if (t.aggressive >= 0) {
      const byte at = EnemyGroups[Group].Country;
      EXPECT_EQ(at != Here, t.groupMoves);
      EXPECT_EQ(r.groupLeft, t.groupMoves);
      EXPECT_EQ(r.groupMovedTo, t.groupMoves ? at : 0);
      if (t.groupMoves) {
        EXPECT_EQ(Countries[at].StationIndex, 0) << "never where the agency has a station";
      }
    }
    EXPECT_TRUE(view.calls.empty()) << "a yield shows nothing itself";
  }
}

TEST_F(BattleSequence, AGroupLetGoWithNowhereToGoLeavesForNowhere) {
  // Every other country holds a station.
  Game.CountryCount = Here;
  for (byte c = 1; c < Here; ++c) {
    Stations[10 + c].Country = c;
    Stations[10 + c].Type = 1;
  }
  Prepare(304, 0);
  const YieldResult r = YieldEncounter(Live, view);
  EXPECT_TRUE(r.groupLeft);
  EXPECT_EQ(r.groupMovedTo, 0);
  EXPECT_EQ(EnemyGroups[Group].Country, 0);
  EXPECT_EQ(r.outcome, 0);
}

// ---------------------------------------------------------------- set-up and whole battles

TEST_F(BattleSequence, StartBattleLeavesTheBoardReadyForTheDeployment) {
  for (int i = 0; i < 3; ++i) Strong(5, 5, 4, 40);
  ASSERT_EQ(SetUpEncounter(Live, 42, Here, Here), 42);
  Live.rosterScroll = 3;
  Live.battleFields[1][0][1].Item = 77;  // left from an earlier battle
  StartBattle(Live);
  EXPECT_EQ(Game.CombatPhase, 1010);
  EXPECT_EQ(Live.rosterScroll, 0);
  EXPECT_EQ(Live.battleFields[1][0][1].Item, 0);
  int computer = 0;
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) computer += Live.battleFields[s][c][r].Owner == OwnerComputer;
  EXPECT_GE(computer, 1);
  EXPECT_EQ(Live.rosterCount, 3);  // the three fighters, not the character or the cargo plane
  EXPECT_EQ(Encounter.UsableUnitCount, 3);
}

TEST_F(BattleSequence, AWholeBankRobberyWonPaysTheLootAndClearsTheEncounter) {
  for (int i = 0; i < 6; ++i) Strong(5, 5, 4, 40);
  ASSERT_EQ(SetUpEncounter(Live, 42, Here, Here), 42);
  const int32_t loot = Encounter.ContractMoney;
  const int32_t cash = Game.Cash;
  ASSERT_GT(loot, 0);
  BattleView* before = &CurrentBattleView();
  const BattleOutcome out = AutoBattle(Live, view, BattleScript{false, 6});
  EXPECT_EQ(out.result, 210);
  EXPECT_EQ(out.outcome, 101);
  EXPECT_GE(out.turns, 1);
  EXPECT_LE(out.turns, 11);
  EXPECT_EQ(Game.Cash, cash + loot);
  EXPECT_EQ(view.Trace(), (std::vector<std::string>{"Tell You`ve robbed the bank for " + FormatMoney(loot)}));
  EXPECT_EQ(Encounter.Code, 0) << "nothing of the encounter is left";
  EXPECT_EQ(&CurrentBattleView(), before) << "the board in force before is back";
}

TEST_F(BattleSequence, AWholeBattleLostAwayLosesTheMissionWithItsDialog) {
  ASSERT_EQ(SetUpEncounter(Live, 31, Here, Here), 31);
  Encounter.Sides[1].HQ = 3;
  const BattleOutcome out = AutoBattle(Live, view, BattleScript{false, 0});
  EXPECT_EQ(out.result, 200);
  EXPECT_EQ(Game.MissionResult, -1);
  EXPECT_EQ(Coded(), std::vector<int>{201});
}

TEST_F(BattleSequence, AYieldedBattleIsSettledWithoutATurn) {
  ASSERT_EQ(SetUpEncounter(Live, 21, Here, There), 21);
  const int32_t tax = Encounter.ContractMoney;
  const int32_t cash = Game.Cash;
  const BattleOutcome out = AutoBattle(Live, view, BattleScript{true, 0});
  EXPECT_EQ(out.result, 20);
  EXPECT_EQ(out.turns, 0);
  EXPECT_EQ(out.yield.paid, tax);
  EXPECT_EQ(Game.Cash, cash - tax);
  EXPECT_EQ(Game.EncounterOutcome, 0);
  EXPECT_EQ(Encounter.Code, 0);
}

}  // namespace
