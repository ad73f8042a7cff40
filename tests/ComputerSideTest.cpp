// The computer side on the board: its force list, experience, formations and repositioning.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BattleFixture.h"
#include "combat/ComputerSide.h"

namespace {

class PlacementTest : public BattleTest {
 protected:
  // Counts the computer's units by the owner of each field, over columns 0 to 2 and rows 1 to 3.
  // Columns start at 0 but rows at 1.
  int UnitsOnSide(byte side) const {
    int n = 0;
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) n += camp.battleFields[side][c][r].Owner == OwnerComputer;
    return n;
  }
  // Writes one row of the encounter's force list and takes the category from the catalogue, so it
  // always matches the item. A second call with the same row replaces the first.
  void Force(word item, byte count, int row = 1) {
    camp.encounter.ForceRows[row] = TForceRow{camp.catalogue[item].Category, count, item};
  }
};

TEST_F(PlacementTest, EveryFormationOptionPlacesItsUnitCount) {
  for (int i = 1; i <= 9; ++i) {
    const TFormation& f = Formations()[i];
    EXPECT_EQ(f.Units, i);
    for (int o = 1; o <= 9; ++o) {
      // A zero front mask marks an unused option, so every option that is checked has at least one
      // unit in the front column.
      if (f.Options[o][0] == 0) continue;
      int count = 0;
      for (int c = 0; c <= 2; ++c)
        for (word m = f.Options[o][c]; m != 0; m /= 10) {
          EXPECT_LE(m % 10, 1) << "record " << i << " option " << o;
          count += m % 10;
        }
      EXPECT_EQ(count, i) << "record " << i << " option " << o;
    }
  }
  EXPECT_EQ(Formations()[10].Units, 0);
  // The options of each unit count: the row masks of the front, middle and back column (a digit per
  // row, 1 = a unit there), options separated by a slash.
  const char* const options[10] = {
      "",
      "010 000 000",  // 1
      "101 000 000 / 110 000 000",  // 2
      "111 000 000 / 010 101 000",  // 3
      "111 010 000 / 010 111 000 / 111 000 010",  // 4
      "111 101 000 / 101 111 000 / 111 000 101",  // 5
      "111 111 000 / 111 010 101 / 010 101 111",  // 6
      "111 101 101 / 010 111 111 / 111 101 101",  // 7
      "111 101 111 / 111 111 101",  // 8
      "111 111 111",  // 9
  };
  for (int i = 1; i <= 9; ++i) {
    std::string got;
    for (int o = 1; o <= 9; ++o) {
      if (Formations()[i].Options[o][0] == 0) continue;
      if (!got.empty()) got += " / ";
      char mask[32];
      // The masks are plain numbers, so the padding restores the leading zeros: 10 is printed as
      // 010, with its unit in the middle row.
      std::snprintf(mask, sizeof mask, "%03d %03d %03d", Formations()[i].Options[o][0], Formations()[i].Options[o][1],
                    Formations()[i].Options[o][2]);
      got += mask;
    }
    EXPECT_EQ(got, options[i]) << i << " units";
  }
}

TEST_F(PlacementTest, NineUnitsFillTheHalfFirstRowInFront) {
  const word a = FindItem(camp, 3, 4, 3), b = FindItem(camp, 2, 5, 3);
  // The three rows add up to nine units, and nine units have a single formation, 111 111 111. The
  // result therefore doesn't depend on the clock.
  Force(a, 3, 1);
  Force(b, 3, 2);
  Force(a, 3, 3);
  PlaceComputerSide(camp);
  EXPECT_EQ(camp.computerForce.Count, 9);
  EXPECT_EQ(UnitsOnSide(2), 9);
  for (byte r = 1; r <= 3; ++r) {
    EXPECT_EQ(camp.battleFields[2][0][r].Item, a);
    EXPECT_EQ(camp.battleFields[2][1][r].Item, b);
  }
  EXPECT_EQ(view.Count("tile 2"), 9);
}

TEST_F(PlacementTest, TwoUnitsStandInTheFrontColumn) {
  const word soldier = FindItem(camp, 5, 5, 3);
  Force(soldier, 2);
  bool rows13 = false, rows12 = false;
  // Two units have two formations, 101 and 110. Moving the clock changes the draw, and the loop
  // ends once both have been seen or after 40 tries. The board is cleared each time so that
  // earlier units aren't counted. Row 1 is taken in both formations, so only rows 2 and 3 tell
  // them apart.
  for (int i = 0; i < 40 && !(rows13 && rows12); ++i) {
    ClearBattleBoard(camp);
    clock.Ticks += 997;
    PlaceComputerSide(camp);
    ASSERT_EQ(UnitsOnSide(2), 2);
    ASSERT_EQ(camp.battleFields[2][0][1].Item, soldier);
    rows13 |= camp.battleFields[2][0][3].Item == soldier;
    rows12 |= camp.battleFields[2][0][2].Item == soldier;
  }
  EXPECT_TRUE(rows13);
  EXPECT_TRUE(rows12);
}

TEST_F(PlacementTest, AnEmptyForcePlacesNothingAndALargeOneItsFirstNine) {
  PlaceComputerSide(camp);
  EXPECT_EQ(UnitsOnSide(2), 0);
  const word soldier = FindItem(camp, 5, 5, 3);
  // The rows ask for 5 + 5 + 2 = 12 units, three more than the side has fields, and the force
  // count must also read 9.
  Force(soldier, 5, 1);
  Force(soldier, 5, 2);
  Force(soldier, 2, 3);
  PlaceComputerSide(camp);
  EXPECT_EQ(camp.computerForce.Count, 9);
  EXPECT_EQ(UnitsOnSide(2), 9);
}

TEST_F(PlacementTest, AComputerUnitsFieldTakesStrengthExperienceAndRank) {
  const word secretary = FindItem(camp, 4, 1, 1), soldier = FindItem(camp, 5, 5, 3);
  // The combat type picks the soldier's strength, Skills[4], while the secretary is expected to
  // use Skills[1] under the same type.
  camp.encounter.CombatType = 4;
  PlaceComputerUnit(camp, secretary, 45, 2, 0, 1);
  const TBattleField& f = camp.battleFields[2][0][1];
  EXPECT_EQ(f.Strength, camp.catalogue[secretary].Skills[1]);  // its Convert strength
  EXPECT_EQ(f.Experience, 45);
  EXPECT_EQ(f.Rank, 2);
  EXPECT_EQ(f.Slot, 242);
  EXPECT_EQ(f.Owner, OwnerComputer);
  PlaceComputerUnit(camp, soldier, 0, 2, 1, 1);
  EXPECT_EQ(camp.battleFields[2][1][1].Strength, camp.catalogue[soldier].Skills[4]);
}

TEST_F(PlacementTest, ExperienceByCountryLevels) {
  const word soldier = FindItem(camp, 5, 5, 3);
  camp.countries[1].ForceLevels[1] = 3;
  camp.countries[1].ForceLevels[2] = 5;
  camp.countries[1].ForceLevels[3] = 3;
  // The expected values fit 12 times a level, plus half the day rounded down, plus the draw. The
  // first row is 36 + 3 - 24 = 15. With code 301, 12 - 24 falls below zero and becomes 1, while 12
  // - 12 stays 0. With code 31, day 70 gives 60 + 35 + 25 = 120, and days 72 and 200 both end at
  // 121.
  struct {
    word code;
    int day;
    int draw;  // RandomRange(1, 51) - 25
    int n;
    int experience;
  } table[] = {{45, 7, -24, 1, 15}, {31, 200, 25, 1, 121}, {43, 0, -24, 2, 12}, {37, 2, 0, 2, 25},
               {301, 0, -24, 1, 1}, {21, 0, -12, 3, 24},
               // The edges: 0 stays 0, 120 stays 120, only above that it becomes 121.
               {301, 0, -12, 1, 0}, {31, 70, 25, 1, 120}, {31, 72, 25, 1, 121}};
  for (const auto& row : table) {
    camp.encounter.Code = row.code;
    camp.game.Day = static_cast<word>(row.day);
    // Sets the clock so that the coming draw is the one the row names; a draw of -24 needs a
    // random value of 1. The first argument varies with the unit number and the item, so it has to
    // change along with the arguments of the call below.
    TicksForOwnDraw(101u * row.n + 2u * soldier, 1, 51, [&](int v) { return v - 25 == row.draw; });
    EXPECT_EQ(ComputerUnitExperience(camp, soldier, 1, static_cast<byte>(row.n)), row.experience) << row.code;
  }
}

// ---- repositioning ----

class RepositioningTest : public BattleTest {
 protected:
  word soldier = 0;
  void SetUp() override {
    // The base set-up has to run first, because the item is looked up in the camp.
    BattleTest::SetUp();
    soldier = FindItem(camp, 5, 5, 3);
  }
  void Player(TFieldPos f, byte strength) { Put(f, soldier, strength, OwnerPlayer, 1); }
  void Computer(TFieldPos f, byte strength) { Put(f, soldier, strength, OwnerComputer); }
};

TEST_F(RepositioningTest, OnePlayerUnitDrawsOneComputerUnit) {
  // Positions read side, column, row, and the view writes the same three digits, so 211 is side 2,
  // column 1, row 1. The stronger unit, 7 against 5, goes to the front field in the player's row
  // 3, and the other stays put.
  Player({1, 0, 3}, 9);
  Computer({2, 1, 1}, 7);
  Computer({2, 2, 2}, 5);
  RepositionComputerUnits(camp);
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"move 211 446,281 step 25"}));
  EXPECT_EQ(Field(camp, {2, 0, 3}).Strength, 7);
  EXPECT_EQ(Field(camp, {2, 0, 3}).Moved, 1);
  EXPECT_EQ(Field(camp, {2, 2, 2}).Strength, 5);
}

TEST_F(RepositioningTest, PowersCloserThanTwoStayWhereTheyAre) {
  Player({1, 0, 2}, 9);
  Computer({2, 1, 1}, 7);
  Computer({2, 0, 2}, 6);
  RepositionComputerUnits(camp);
  EXPECT_TRUE(view.Calls.empty());
  // The gap grows from 7 - 6 = 1 to 7 - 5 = 2, which is enough for an exchange. Both fields are
  // then marked as moved, not just the stronger unit's.
  Field(camp, {2, 0, 2}).Strength = 5;
  RepositionComputerUnits(camp);
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"swap 211 202"}));
  EXPECT_EQ(Field(camp, {2, 0, 2}).Strength, 7);
  EXPECT_EQ(Field(camp, {2, 0, 2}).Moved, 1);
  EXPECT_EQ(Field(camp, {2, 1, 1}).Moved, 1);
}

// The sources are where the units stood before the first move: after an exchange the strongest unit
// stands where the second one stood, and moves on from there to an empty front field.
TEST_F(RepositioningTest, AUnitMayMoveTwice) {
  Player({1, 0, 1}, 9);
  Player({1, 0, 2}, 8);
  Computer({2, 0, 1}, 5);
  Computer({2, 1, 1}, 12);
  // The 12 first changes places with the 5 in front. The second source is still 201, where the 12
  // now stands, so the same unit goes on to row 2. Row 1 in front ends up empty, and the 5 stays
  // in the middle column.
  RepositionComputerUnits(camp);
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"swap 211 201", "move 201 420,156 step 25"}));
  EXPECT_EQ(Field(camp, {2, 0, 2}).Strength, 12);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Item, 0);
  EXPECT_EQ(Field(camp, {2, 1, 1}).Strength, 5);
}

}  // namespace
