// The board's geometry and moves, and the order of a battle's turns.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "combat/BattleBoard.h"
#include "combat/BattleEnd.h"
#include "combat/Hits.h"
#include "combat/Turns.h"
#include "game/EnemyGroups.h"

namespace {

// Checks where the fields lie, how units move and swap, the path each side walks, and what half
// turns and whole turns do. The tests fill fields of the fixture's campaign with Put, call the
// rules directly, and then read both the campaign and the lines the recorder gathered in
// view.Calls. Those lines name a field by side, column and row, so 201 is side 2, column 0, row 1.
// Several tests compare the whole list, so the order in which the rules call the view is part of
// what is fixed here.
TEST_F(BattleTest, GeometryPutsEachFieldInItsPlace) {
  // Columns are 111 pixels apart and rows 125. Column 0 is the front on both sides, so side 1
  // counts leftwards (278, 167, 56) and side 2 rightwards from 446. The middle row stands 26
  // pixels nearer the centre: 304 against 278, and 420 against 446.
  struct {
    TFieldPos f;
    int x, y;
  } table[] = {{{1, 2, 1}, 56, 31},   {{1, 1, 1}, 167, 31}, {{1, 0, 1}, 278, 31}, {{1, 0, 2}, 304, 156},
               {{1, 2, 3}, 56, 281},  {{2, 0, 1}, 446, 31}, {{2, 0, 2}, 420, 156}, {{2, 2, 2}, 642, 156},
               {{2, 2, 3}, 668, 281}};
  for (const auto& row : table) {
    EXPECT_EQ(Field(camp, row.f).X, row.x) << BoardRecorder::Pos(row.f);
    EXPECT_EQ(Field(camp, row.f).Y, row.y) << BoardRecorder::Pos(row.f);
    EXPECT_EQ(Field(camp, row.f).Owner, OwnerNone);
    EXPECT_EQ(Field(camp, row.f).Colour, row.f.Side == 1 ? ColourBlue : ColourRed);
  }
}

// A field at 56,31 has border lines at x 56 and x 130, so only 57 to 129 count as inside. A point
// on a border or in the gap between the halves gives the empty position.
TEST_F(BattleTest, FieldAtLeavesOutTheBorders) {
  EXPECT_EQ(FieldAt(camp, 57, 32), (TFieldPos{1, 2, 1}));
  EXPECT_EQ(FieldAt(camp, 56 + 73, 31 + 73), (TFieldPos{1, 2, 1}));
  EXPECT_EQ(FieldAt(camp, 56, 40), TFieldPos{});
  EXPECT_EQ(FieldAt(camp, 56 + 74, 40), TFieldPos{});
  EXPECT_EQ(FieldAt(camp, 669, 282), (TFieldPos{2, 2, 3}));
  EXPECT_EQ(FieldAt(camp, 400, 300), TFieldPos{});
}

TEST_F(BattleTest, MovesAndSwapsCarryTheirData) {
  const word soldier = FindItem(camp, 5, 5, 3);
  // Slot 7 is only a marker that lets the test follow the unit from field to field; no owned unit
  // is made for it.
  Put({1, 0, 1}, soldier, 4, OwnerPlayer, 7);
  MoveFieldUnit(camp, {1, 0, 1}, {2, 0, 1});  // onto a red field: both become the mover's colour
  EXPECT_EQ(Field(camp, {2, 0, 1}).Item, soldier);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Slot, 7);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Colour, ColourBlue);
  EXPECT_EQ(Field(camp, {1, 0, 1}).Owner, OwnerNone);
  EXPECT_EQ(Field(camp, {1, 0, 1}).Colour, ColourBlue);

  // Unlike MoveFieldUnit, this carries the unit without recolouring, so field 211 stays red under
  // a player's unit.
  AnimateFieldMove(camp, {2, 0, 1}, {2, 1, 1});  // colours stay
  EXPECT_EQ(Field(camp, {2, 1, 1}).Item, soldier);
  EXPECT_EQ(Field(camp, {2, 1, 1}).Colour, ColourRed);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Colour, ColourBlue);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Item, 0);

  // With the empty position as target the tile slides to x 800 in its own row, but the field keeps
  // its unit; this call does not clear it.
  AnimateFieldMove(camp, {2, 1, 1}, TFieldPos{});  // leaving the board changes nothing
  EXPECT_EQ(Field(camp, {2, 1, 1}).Item, soldier);
  EXPECT_EQ(view.Calls.back(), "move 211 800,31 step 40");

  Put({1, 1, 3}, soldier, 2, OwnerComputer);
  // Put leaves the colour alone, so it is set by hand. Both fields are now red, and a swap that
  // coloured fields by their new owner would turn 113 blue.
  Field(camp, {1, 1, 3}).Colour = ColourRed;
  SwapFieldUnits(camp, {2, 1, 1}, {1, 1, 3});
  EXPECT_EQ(Field(camp, {1, 1, 3}).Slot, 7);
  EXPECT_EQ(Field(camp, {1, 1, 3}).Colour, ColourRed);
  EXPECT_EQ(Field(camp, {2, 1, 1}).Owner, OwnerComputer);
  EXPECT_EQ(Field(camp, {2, 1, 1}).Colour, ColourRed);
  EXPECT_EQ(view.Calls.back(), "swap 211 113");
}

TEST_F(BattleTest, EachSideWalksItsWayToTheOpponentsHQ) {
  // The player's path runs through columns 2, 1, 0 of side 1, then 0, 1, 2 of side 2, and ends at
  // HQColumn. The computer walks the same path backwards.
  struct {
    TFieldPos from;
    byte acting;
    byte side, column;
  } table[] = {{{1, 2, 1}, 1, 1, 1}, {{1, 0, 1}, 1, 2, 0}, {{2, 2, 1}, 1, 2, HQColumn},
               {{2, 2, 1}, 2, 2, 1}, {{2, 0, 1}, 2, 1, 0}, {{1, 1, 1}, 2, 1, 2}, {{1, 2, 1}, 2, 1, HQColumn}};
  for (const auto& row : table) {
    const TNextField n = NextFieldOf(camp, row.from.Side, row.from.Column, row.from.Row, row.acting);
    EXPECT_EQ(n.Side, row.side) << BoardRecorder::Pos(row.from) << " for " << int(row.acting);
    EXPECT_EQ(n.Column, row.column) << BoardRecorder::Pos(row.from) << " for " << int(row.acting);
    EXPECT_FALSE(n.Occupied);
  }
  const word soldier = FindItem(camp, 5, 5, 3);
  // The player has two units in row 2. The one further along the path, on 212, is the row's
  // attacker, and the field ahead of it, 222, is occupied by the computer.
  Put({1, 2, 2}, soldier, 3, OwnerPlayer);
  Put({2, 1, 2}, soldier, 3, OwnerPlayer);
  Put({2, 2, 2}, soldier, 3, OwnerComputer);
  EXPECT_EQ(FindRowAttacker(camp, 2, SidePlayer), (TFieldPos{2, 1, 2}));
  EXPECT_EQ(FindRowAttacker(camp, 2, SideComputer), (TFieldPos{2, 2, 2}));
  EXPECT_EQ(FindRowAttacker(camp, 1, SidePlayer), TFieldPos{});
  EXPECT_TRUE(NextFieldOf(camp, 2, 1, 2, SidePlayer).Occupied);
}

TEST_F(BattleTest, ALoneUnitWalksFiveHalfTurnsAndHitsTheHQInTheSixth) {
  const word soldier = FindItem(camp, 5, 5, 3);
  const byte slot = Own(soldier);
  Put({1, 2, 1}, soldier, 3, OwnerPlayer, slot);
  camp.encounter.Sides[1].HQ = 50;
  camp.encounter.Sides[2].HQ = 50;
  // From 121 the five steps lead over 111, 101, 201 and 211 to 221, the last field before the
  // opponent's HQ.
  for (int h = 1; h <= 5; ++h) PlayHalfTurn(camp, SidePlayer);
  EXPECT_EQ(Field(camp, {2, 2, 1}).Item, soldier);
  EXPECT_EQ(Field(camp, {2, 2, 1}).Colour, ColourBlue);
  // Drops the lines of the walk, so that the list below holds the sixth half turn alone.
  view.Calls.clear();
  camp.ownedUnits[slot].Experience = 39;
  camp.ownedUnits[slot].Rank = 1;
  PlayHalfTurn(camp, SidePlayer);
  EXPECT_EQ(Field(camp, {2, 2, 1}).Item, soldier);  // it stays on its field
  EXPECT_EQ(camp.ownedUnits[slot].Experience, 40);
  EXPECT_EQ(camp.ownedUnits[slot].Rank, 1);  // an HQ hit leaves the rank as it was
  const std::vector<std::string> expected = {"approach 221 667,160", "sound " + std::to_string(soldier),
                                             "hq hit 2 set 3 60 ms 90 ms", "hq value 2", "return 221"};
  EXPECT_EQ(view.Calls, expected);
}

TEST_F(BattleTest, AHitWithRetreatAConversionAndAnHQHitShowInOrder) {
  const word soldier = FindItem(camp, 5, 5, 3), secretary = FindItem(camp, 4, 1, 1), target = FindItem(camp, 5, 3, 3);
  const byte s1 = Own(soldier), s2 = Own(secretary);
  // Rows are played from 1 to 3, which gives the order of the expected lines. Rows 1 and 3 share
  // one owned unit, since the test looks only at the board.
  Put({1, 0, 1}, soldier, 30, OwnerPlayer, s1);
  Put({2, 0, 1}, target, 2, OwnerComputer);  // row 1: hit, retreat to column 1
  Put({1, 0, 2}, secretary, 10, OwnerPlayer, s2);
  Put({2, 0, 2}, target, 1, OwnerComputer);  // row 2: conversion
  Put({2, 2, 3}, soldier, 5, OwnerPlayer, s1);  // row 3: HQ hit
  camp.encounter.Sides[1].HQ = 50;
  camp.encounter.Sides[2].HQ = 50;
  PlayHalfTurn(camp, SidePlayer);
  const std::string t = std::to_string(target), s = std::to_string(soldier), c = std::to_string(secretary);
  // An attacker stops one tile, 74 pixels, left of its target: 446 - 74 = 372 in row 1 and 420 -
  // 74 = 346 in row 2. The HQ is approached at 667,160 whatever the row.
  const std::vector<std::string> expected = {
      "approach 101 372,31", "sound " + s, "hit 201 set 3 100 ms", "tile 201", "move 201 557,31 step 25",
      "advance 101 201",
      "approach 102 346,156", "sound " + c, "conversion 202 90 ms", "return 102",
      "approach 223 667,160", "sound " + s, "hq hit 2 set 3 60 ms 90 ms", "hq value 2", "return 223"};
  std::vector<std::string> seen;
  for (const auto& call : view.Calls)
    if (call.rfind("tile 202", 0) != 0) seen.push_back(call);  // a successful conversion redraws the target
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(Field(camp, {2, 1, 1}).Item, target);
  // The target survives with 1 of its 2 points and falls back one column, which frees 201 for the
  // soldier to advance.
  EXPECT_EQ(Field(camp, {2, 1, 1}).Strength, 1);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Item, soldier);
  EXPECT_EQ(Field(camp, {1, 0, 2}).Item, secretary);  // the Secretary stays where it stood
}

TEST_F(BattleTest, ComputerHitsOnPlayerUnitsReachTheOwnedUnit) {
  const word soldier = FindItem(camp, 5, 5, 3);
  const byte slot = Own(soldier);
  // The owned unit starts with the same 10 as its field, so that a loss booked in only one of the
  // two places would show.
  camp.ownedUnits[slot].Skills[3] = 10;
  Put({1, 0, 1}, soldier, 10, OwnerPlayer, slot);
  Put({2, 0, 1}, soldier, 10, OwnerComputer);
  camp.encounter.Sides[1].HQ = 50;
  camp.encounter.Sides[2].HQ = 50;
  TicksForRuntimeDraw(100, [](int v) { return v == 50; });  // diff 0: a loss of 1
  PlayHalfTurn(camp, SidePlayer);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Strength, 9);
  EXPECT_EQ(camp.ownedUnits[slot].Skills[3], 10);  // the player's attack takes nothing from the attacker
  // The clock is set again right before the second half turn, because the search looks at the
  // first draw after seeding only.
  TicksForRuntimeDraw(100, [](int v) { return v == 0; });  // 9 against 10: a loss of 1
  PlayHalfTurn(camp, SideComputer);
  EXPECT_EQ(Field(camp, {1, 0, 1}).Strength, 9);
  EXPECT_EQ(camp.ownedUnits[slot].Skills[3], 9);
}

// ---- whole turns ----

class TurnTest : public BattleTest {
 protected:
  word soldier = 0;
  // The base SetUp must run first: it replaces the encounter with an empty one and would wipe
  // these values. With both HQs at 50, a test lowers just the one that is to fall.
  void SetUp() override {
    BattleTest::SetUp();
    soldier = FindItem(camp, 5, 5, 3);
    camp.encounter.Code = 31;
    camp.encounter.Sides[1].HQ = 50;
    camp.encounter.Sides[2].HQ = 50;
    camp.game.CombatPhase = 1020;
  }
  // Counts the day in, so that a difference holds across midnight: day 3 at 23:58 is 5758 and day
  // 4 at 0:03 is 5763, five minutes later.
  int Minutes() const { return camp.game.Day * 24 * 60 + camp.game.Hour * 60 + camp.game.Minute; }
};

TEST_F(TurnTest, AFirstHalfThatDecidesSkipsTheSecondAndTheCount) {
  camp.encounter.EnemyFirst = 1;
  camp.encounter.Sides[1].HQ = 1;
  Put({1, 2, 1}, soldier, 40, OwnerComputer);  // at the player's back: hits the HQ
  const int before = Minutes();
  PlayTurn(camp);
  EXPECT_EQ(camp.encounter.Sides[1].HQ, 0);
  EXPECT_EQ(camp.encounter.Result, 200);
  // A half turn takes 5 minutes and a full turn 10, so a difference of 5 shows that one half was
  // played.
  EXPECT_EQ(Minutes() - before, 5);  // the player's half was not played
  EXPECT_EQ(camp.encounter.Turn, 1);
  EXPECT_EQ(view.Calls.back(), "close");
  EXPECT_EQ(view.Count("dialog"), 0);
}

TEST_F(TurnTest, ABattleDecidedInTheTenthTurnShowsNoLimit) {
  camp.encounter.EnemyFirst = 1;
  // The computer's half comes first and has no units. The player's half then wins, and the count
  // still goes to 11, the value at which an undecided battle shows dialog 115.
  camp.encounter.Turn = 10;
  camp.encounter.Sides[2].HQ = 1;
  camp.encounter.Code = 43;
  camp.encounter.EnemyGroup = 1;  // a group: no repelled attack, the HQ is won
  camp.enemyGroups[1].Leader = soldier;
  const byte slot = Own(soldier);
  Put({2, 2, 1}, soldier, 40, OwnerPlayer, slot);
  PlayTurn(camp);
  EXPECT_EQ(camp.encounter.Result, 210);
  EXPECT_EQ(camp.encounter.Turn, 11);
  EXPECT_EQ(view.Count("dialog"), 0);
  EXPECT_EQ(view.Calls.back(), "close");
}

TEST_F(TurnTest, TheComputerRepositionsBeforeItsOwnHalf) {
  camp.encounter.EnemyFirst = 1;
  const byte slot = Own(soldier);
  Put({1, 0, 3}, soldier, 9, OwnerPlayer, slot);
  // The computer's stronger unit, 7 against 5, stands in row 1 and the player's unit in row 3. The
  // expected target 446,281 is field 203, the front of that row.
  Put({2, 1, 1}, soldier, 7, OwnerComputer);
  Put({2, 2, 2}, soldier, 5, OwnerComputer);
  PlayTurn(camp);
  ASSERT_FALSE(view.Calls.empty());
  // The strongest unit is drawn to the row of the player's unit before anything else happens.
  EXPECT_EQ(view.Calls.front(), "move 211 446,281 step 25");
}

TEST_F(TurnTest, TenTurnsThenTheLimit) {
  const int before = Minutes();
  // No unit is on the board, so these turns only move the clock and the count: nine turns take
  // Turn from 1 to 10.
  for (int t = 1; t <= 9; ++t) PlayTurn(camp);
  EXPECT_EQ(camp.encounter.Turn, 10);
  EXPECT_EQ(view.Count("close"), 0);
  PlayTurn(camp);
  EXPECT_EQ(camp.encounter.Turn, 11);
  EXPECT_EQ(Minutes() - before, 100);
  const std::vector<std::string> tail(view.Calls.end() - 2, view.Calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"dialog 115", "close"}));
}

TEST_F(TurnTest, AtTheLimitADefensiveGroupMovesOn) {
  camp.encounter.Code = 301;
  camp.encounter.EnemyGroup = 1;
  camp.enemyGroups[1].Leader = soldier;
  camp.enemyGroups[1].Aggressive = 0;
  camp.enemyGroups[1].Country = camp.encounter.Country;
  camp.encounter.Turn = 10;
  PlayTurn(camp);
  std::vector<std::string> dialogs;
  for (const auto& c : view.Calls)
    if (c.rfind("dialog", 0) == 0 || c == "close") dialogs.push_back(c);
  // The limit is told first, then dialog 110 for the group that moves on, and the screen closes
  // last.
  EXPECT_EQ(dialogs, (std::vector<std::string>{"dialog 115", "dialog 110", "close"}));
}

TEST_F(TurnTest, TheLimitWithTheHQGoneIsALostBattle) {
  camp.encounter.Turn = 10;
  // With an empty board no hit can bring the HQ down during the turn, so the result comes from the
  // check at the limit.
  camp.encounter.Sides[1].HQ = 0;
  PlayTurn(camp);
  EXPECT_EQ(camp.encounter.Result, 200);
  EXPECT_TRUE(view.Saw("dialog 115"));
  EXPECT_EQ(view.Calls.back(), "close");
}

TEST_F(TurnTest, APlayerHQHitRepelsAnAttackEvenWhenItWins) {
  camp.encounter.EnemyFirst = 1;
  camp.encounter.Sides[2].HQ = 1;
  const byte slot = Own(soldier);
  // EnemyGroup is 0 here, so the HQ hit counts as a repelled attack and gives 220, where the
  // battle against a group above gave 210.
  Put({2, 2, 1}, soldier, 40, OwnerPlayer, slot);
  Put({2, 0, 3}, soldier, 1, OwnerComputer);
  Put({2, 1, 3}, soldier, 1, OwnerComputer);
  PlayTurn(camp);
  EXPECT_EQ(camp.encounter.Sides[2].HQ, 0);
  EXPECT_EQ(camp.encounter.Result, 220);
  // Both computer units leave the board, wherever they stand by then.
  int leaving = 0;
  // A slide to x 800 at step 40 is a unit leaving the board. The start field is not compared,
  // because the computer's half has already moved the units.
  for (const auto& c : view.Calls)
    if (c.find("800,") != std::string::npos && c.ends_with("step 40")) ++leaving;
  EXPECT_EQ(leaving, 2);
}

}  // namespace
