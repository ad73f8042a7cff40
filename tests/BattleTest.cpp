// A battle as one sequence without a window: the yield for each kind of encounter, the set-up, and
// whole battles played through to their end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestCampaign.h"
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

class BattleSequence : public CampaignTest {
 protected:
  RecordingView view{camp};

  void SetUp() override {
    CampaignTest::SetUp();
    PrepareAgencyForBattle(camp, Here, There);
    camp.game.TutorialMode = 0;
    camp.game.MissionResult = 0;
  }
  // The encounter as the set-up fills the fields the yield reads; aggressive -1 for no group.
  void Prepare(word code, int aggressive = -1) {
    camp.encounter = TEncounter{};
    camp.encounter.Code = code;
    camp.encounter.Country = Here;
    camp.encounter.ContractMoney = 5000;
    if (code >= 202 && code <= 206) {
      camp.encounter.AtStation = 1;
      camp.encounter.Station = StationRec;
    }
    if (aggressive >= 0) {
      camp.enemyGroups[Group] = TEnemyGroup{};
      camp.enemyGroups[Group].Code = 41;
      camp.enemyGroups[Group].Leader = 21;
      camp.enemyGroups[Group].Country = Here;
      camp.enemyGroups[Group].Aggressive = static_cast<byte>(aggressive);
      camp.encounter.EnemyGroup = Group;
    }
  }
  byte Strong(byte category, byte kind, byte type, sbyte strength) {
    const byte slot = AddOwnedUnit(camp, FindItem(camp, category, kind, type), 0, 0);
    EXPECT_NE(slot, 0);
    camp.ownedUnits[slot].Skills[type] = strength;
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
  camp.stations[StationRec].Country = Here;
  camp.stations[StationRec].Type = 2;
  camp.countries[Here].StationIndex = StationRec;
  camp.countries[Here].StationType = 2;
  for (const TYieldCase& t : cases) {
    SCOPED_TRACE(t.code);
    camp.game.Cash = 1000;
    camp.game.EncounterOutcome = 77;  // whatever an earlier encounter left
    Prepare(t.code, t.aggressive);
    view.calls.clear();
    const YieldResult r = YieldEncounter(camp, view);
    EXPECT_EQ(camp.encounter.Result, 20);
    EXPECT_EQ(camp.game.Cash, t.pays ? -4000 : 1000) << "a payment may leave the cash below zero";
    EXPECT_EQ(r.paid, t.pays ? 5000 : 0);
    EXPECT_EQ(camp.game.EncounterOutcome, t.outcome);
    EXPECT_EQ(r.outcome, t.outcome);
    if (t.aggressive >= 0) {
      const byte at = camp.enemyGroups[Group].Country;
      EXPECT_EQ(at != Here, t.groupMoves);
      EXPECT_EQ(r.groupLeft, t.groupMoves);
      EXPECT_EQ(r.groupMovedTo, t.groupMoves ? at : 0);
      if (t.groupMoves) {
        EXPECT_EQ(camp.countries[at].StationIndex, 0) << "never where the agency has a station";
      }
    }
    EXPECT_TRUE(view.calls.empty()) << "a yield shows nothing itself";
  }
}

TEST_F(BattleSequence, AGroupLetGoWithNowhereToGoLeavesForNowhere) {
  // Every other country holds a station.
  camp.game.CountryCount = Here;
  for (byte c = 1; c < Here; ++c) {
    camp.stations[10 + c].Country = c;
    camp.stations[10 + c].Type = 1;
  }
  Prepare(304, 0);
  const YieldResult r = YieldEncounter(camp, view);
  EXPECT_TRUE(r.groupLeft);
  EXPECT_EQ(r.groupMovedTo, 0);
  EXPECT_EQ(camp.enemyGroups[Group].Country, 0);
  EXPECT_EQ(r.outcome, 0);
}

// ---------------------------------------------------------------- set-up and whole battles

TEST_F(BattleSequence, StartBattleLeavesTheBoardReadyForTheDeployment) {
  for (int i = 0; i < 3; ++i) Strong(5, 5, 4, 40);
  ASSERT_EQ(SetUpEncounter(camp, 42, Here, Here), 42);
  camp.rosterScroll = 3;
  camp.battleFields[1][0][1].Item = 77;  // left from an earlier battle
  StartBattle(camp);
  EXPECT_EQ(camp.game.CombatPhase, 1010);
  EXPECT_EQ(camp.rosterScroll, 0);
  EXPECT_EQ(camp.battleFields[1][0][1].Item, 0);
  int computer = 0;
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) computer += camp.battleFields[s][c][r].Owner == OwnerComputer;
  EXPECT_GE(computer, 1);
  EXPECT_EQ(camp.rosterCount, 3);  // the three fighters, not the character or the cargo plane
  EXPECT_EQ(camp.encounter.UsableUnitCount, 3);
}

TEST_F(BattleSequence, AWholeBankRobberyWonPaysTheLootAndClearsTheEncounter) {
  for (int i = 0; i < 6; ++i) Strong(5, 5, 4, 40);
  ASSERT_EQ(SetUpEncounter(camp, 42, Here, Here), 42);
  const int32_t loot = camp.encounter.ContractMoney;
  const int32_t cash = camp.game.Cash;
  ASSERT_GT(loot, 0);
  BattleView* before = &CurrentBattleView();
  const BattleOutcome out = AutoBattle(camp, view, BattleScript{false, 6});
  EXPECT_EQ(out.result, 210);
  EXPECT_EQ(out.outcome, 101);
  EXPECT_GE(out.turns, 1);
  EXPECT_LE(out.turns, 11);
  EXPECT_EQ(camp.game.Cash, cash + loot);
  EXPECT_EQ(view.Trace(), (std::vector<std::string>{"Tell You`ve robbed the bank for " + FormatMoney(loot)}));
  EXPECT_EQ(camp.encounter.Code, 0) << "nothing of the encounter is left";
  EXPECT_EQ(&CurrentBattleView(), before) << "the board in force before is back";
}

TEST_F(BattleSequence, AWholeBattleLostAwayLosesTheMissionWithItsDialog) {
  ASSERT_EQ(SetUpEncounter(camp, 31, Here, Here), 31);
  camp.encounter.Sides[1].HQ = 3;
  const BattleOutcome out = AutoBattle(camp, view, BattleScript{false, 0});
  EXPECT_EQ(out.result, 200);
  EXPECT_EQ(camp.game.MissionResult, -1);
  EXPECT_EQ(Coded(), std::vector<int>{201});
}

TEST_F(BattleSequence, AYieldedBattleIsSettledWithoutATurn) {
  ASSERT_EQ(SetUpEncounter(camp, 21, Here, There), 21);
  const int32_t tax = camp.encounter.ContractMoney;
  const int32_t cash = camp.game.Cash;
  const BattleOutcome out = AutoBattle(camp, view, BattleScript{true, 0});
  EXPECT_EQ(out.result, 20);
  EXPECT_EQ(out.turns, 0);
  EXPECT_EQ(out.yield.paid, tax);
  EXPECT_EQ(camp.game.Cash, cash - tax);
  EXPECT_EQ(camp.game.EncounterOutcome, 0);
  EXPECT_EQ(camp.encounter.Code, 0);
}

}  // namespace
