// The damage roll, attack outcomes, experience, the strength write-back and conversion.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "combat/Hits.h"

namespace {

// One roll with its draw fixed. Example: strength 10 with experience 50 gives A = 100 + 10 * 50
// div 10 = 150 against D = 100. The difference of 50 has base 4, the ratio of 150 takes one off,
// and draw 21 adds no bonus, so the loss is 3.
struct DamageCase {
  const char* what;
  // Strength and experience of the attacker, then of the defender.
  int sa, xa, sd, xd;
  int draw;  // the runtime draw Random(100), or -1 when the roll must not depend on one
  // Written as a positive number of points; RollDamage returns the same amount negated.
  int loss;
  // GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
  // instead of the raw bytes of the struct.
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }
};

// Joins the battle fixture with the parameter, so that a test body has both the campaign and its
// case.
class DamageRoll : public BattleTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageRoll, GivesTheLossOfItsBand) {
  const DamageCase& c = GetParam();
  // The draw hangs on the tick count, so the helper picks ticks whose Random(100) is the wanted
  // value. This must come before the roll.
  if (c.draw >= 0) TicksForRuntimeDraw(100, [&](int v) { return v == c.draw; });
  // Experience is passed as a full word, so the case with 256 + 15 reaches RollDamage as 271 and
  // is cut to its low byte, 15, in there.
  EXPECT_EQ(RollDamage(byte(c.sa), 0, word(c.xa), byte(c.sd), 0, word(c.xd)), -c.loss) << c.what;
}

// D = 100 (strength 10, experience 0) unless said otherwise; A = 10 Sa + Sa Xa div 10.
INSTANTIATE_TEST_SUITE_P(
    Bands, DamageRoll,
    ::testing::Values(DamageCase{"diff 0 draws 50", 10, 0, 10, 0, 50, 1}, DamageCase{"diff 0 draws 51", 10, 0, 10, 0, 51, 0},
                      DamageCase{"diff 15, no bonus", 10, 15, 10, 0, 21, 1},
                      DamageCase{"diff 15, bonus", 10, 15, 10, 0, 20, 2},
                      DamageCase{"diff 16 is base 2", 10, 16, 10, 0, 21, 2},
                      DamageCase{"diff 20 bonus at 33", 10, 20, 10, 0, 33, 3},
                      DamageCase{"diff 20 none at 34", 10, 20, 10, 0, 34, 2},
                      DamageCase{"ratio 149 outside the band", 10, 49, 10, 0, 34, 4},
                      DamageCase{"ratio 150 lowers the loss", 10, 50, 10, 0, 21, 3},
                      DamageCase{"ratio 300 lowers the loss", 10, 200, 10, 0, 21, 4},
                      DamageCase{"ratio 301 outside the band", 10, 201, 10, 0, 21, 5},
                      DamageCase{"diff 900 is base 5", 91, 0, 1, 0, 21, 5},
                      DamageCase{"diff above 900 is base 0", 100, 0, 1, 0, 21, 0},
                      DamageCase{"diff above 900 with a bonus", 100, 0, 1, 0, 20, 1},
                      DamageCase{"diff -900 draws 5", 1, 0, 91, 0, 5, 1},
                      DamageCase{"diff -900 draws 6", 1, 0, 91, 0, 6, 0},
                      DamageCase{"below -900 never loses", 1, 0, 100, 0, 0, 0},
                      DamageCase{"both values 0: no ratio step", 0, 0, 0, 0, 50, 1},
                      DamageCase{"defender 0 against 1", 1, 0, 0, 0, 21, 1},
                      DamageCase{"experience counts as its low byte", 10, 256 + 15, 10, 0, 21, 1},
                      DamageCase{"10 against 5: ratio 200", 10, 0, 5, 0, 21, 3},
                      // Every band edge; draw 34 gives no bonus point for any quotient.
                      DamageCase{"diff 9: no draw for a bonus", 10, 9, 10, 0, 0, 1},
                      DamageCase{"diff 30 is base 2", 10, 30, 10, 0, 34, 2},
                      DamageCase{"diff 31 is base 3", 10, 31, 10, 0, 34, 3},
                      DamageCase{"diff 30 bonus at 20", 10, 30, 10, 0, 20, 3},
                      DamageCase{"diff 45 is base 3", 10, 45, 10, 0, 34, 3},
                      DamageCase{"diff 46 is base 4", 10, 46, 10, 0, 34, 4},
                      DamageCase{"diff 40 bonus at 33", 10, 40, 10, 0, 33, 4},
                      DamageCase{"diff 60 is base 4, ratio 160", 10, 60, 10, 0, 34, 3},
                      DamageCase{"diff 61 is base 5, ratio 161", 10, 61, 10, 0, 34, 4},
                      DamageCase{"diff 70 bonus at 20, ratio 170", 10, 70, 10, 0, 20, 5},
                      DamageCase{"diff 80 bonus at 33, ratio 180", 10, 80, 10, 0, 33, 5},
                      // At or below 0 the chance of one point falls by bands of ten.
                      DamageCase{"diff -9 draws 50", 10, 0, 10, 9, 50, 1},
                      DamageCase{"diff -10 draws 50", 10, 0, 10, 10, 50, 0},
                      DamageCase{"diff -10 draws 40", 10, 0, 10, 10, 40, 1},
                      DamageCase{"diff -19 draws 40", 10, 0, 10, 19, 40, 1},
                      DamageCase{"diff -20 draws 40", 10, 0, 10, 20, 40, 0},
                      DamageCase{"diff -20 draws 30", 10, 0, 10, 20, 30, 1},
                      DamageCase{"diff -29 draws 30", 10, 0, 10, 29, 30, 1},
                      DamageCase{"diff -30 draws 30", 10, 0, 10, 30, 30, 0},
                      DamageCase{"diff -30 draws 15", 10, 0, 10, 30, 15, 1},
                      DamageCase{"diff -39 draws 15", 10, 0, 10, 39, 15, 1},
                      DamageCase{"diff -40 draws 15", 10, 0, 10, 40, 15, 0},
                      DamageCase{"diff -40 draws 5", 10, 0, 10, 40, 5, 1}));

// Field at column c of the computer's half, defender strength s before the hit, whether the retreat
// field is free; outcome and strength left. The attacker is strong enough to take 5 or 6 points.
struct AttackCase {
  // Columns 0 and 1 let a beaten defender with more than 1 point fall back if the retreat field is
  // free; in column 2 it is destroyed even then.
  byte column;
  // At most 3 in the table, below the smallest loss of 5, so no defender here survives on strength
  // alone.
  byte strength;
  bool retreatFree;
  byte outcome;
  // Read for a defender that is not destroyed; a destroyed one is checked for an emptied field
  // instead, so the 0 in those rows is a filler.
  byte left;
  friend void PrintTo(const AttackCase& c, std::ostream* os) {
    *os << "column " << int(c.column) << ", strength " << int(c.strength) << (c.retreatFree ? ", free" : ", blocked");
  }
};

class AttackOutcome : public BattleTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackOutcome, FollowsTheDefendersColumn) {
  const AttackCase& c = GetParam();
  const word soldier = FindItem(camp, 5, 5, 3);
  const TFieldPos a{1, 0, 1}, d{2, c.column, 1};
  // On strength alone 20 gives 200 against at most 30. The difference is then at least 170 and the
  // ratio above 300, so the base of 5 is not lowered and a bonus can make it 6. That is why no
  // draw is fixed.
  Put(a, soldier, 20, OwnerPlayer, 0);
  Put(d, soldier, c.strength, OwnerComputer);
  // Entry 0 of the log holds the number of entries, and the entries themselves start at 1. The
  // count is taken before the attack so that a new entry can be looked for at logged + 1.
  const word logged = camp.missionLog[0].Value;
  const TAttackResult r = ResolveAttack(camp, a, d, c.retreatFree);
  EXPECT_EQ(r.Outcome, c.outcome);
  EXPECT_GE(r.Damage, 5);
  if (c.outcome == OutcomeDestroyed) {
    EXPECT_EQ(Field(camp, d).Item, 0);
    EXPECT_EQ(Field(camp, d).Owner, OwnerNone);
    EXPECT_EQ(camp.missionLog[0].Value, logged + 1);
    EXPECT_EQ(camp.missionLog[logged + 1].Value, soldier);
    EXPECT_TRUE(view.Saw("empty " + BoardRecorder::Pos(d)));
  } else {
    // A retreating unit keeps 1 point although the loss was larger than its strength.
    // ResolveAttack does not move it: the unit is still in its old field on return.
    EXPECT_EQ(Field(camp, d).Strength, c.left);
    EXPECT_EQ(camp.missionLog[0].Value, logged);
    EXPECT_TRUE(view.Saw("tile " + BoardRecorder::Pos(d)));
  }
}

INSTANTIATE_TEST_SUITE_P(Columns, AttackOutcome,
                         ::testing::Values(AttackCase{0, 3, true, OutcomeRetreated, 1}, AttackCase{0, 3, false, OutcomeDestroyed, 0},
                                           AttackCase{1, 3, true, OutcomeRetreated, 1}, AttackCase{1, 2, false, OutcomeDestroyed, 0},
                                           AttackCase{1, 1, true, OutcomeDestroyed, 0}, AttackCase{2, 3, true, OutcomeDestroyed, 0}));

// Fixes the ordinary outcome: 10 against 10 with draw 50 loses 1 point and leaves 9, while draw 51
// would have lost nothing.
TEST_F(BattleTest, AStrongDefenderSurvivesWithWhatIsLeft) {
  const word soldier = FindItem(camp, 5, 5, 3);
  Put({1, 0, 1}, soldier, 10, OwnerPlayer);
  Put({2, 0, 1}, soldier, 10, OwnerComputer);
  TicksForRuntimeDraw(100, [](int v) { return v == 50; });  // diff 0: a loss of 1
  const TAttackResult r = ResolveAttack(camp, {1, 0, 1}, {2, 0, 1}, true);
  EXPECT_EQ(r.Outcome, OutcomeSurvived);
  EXPECT_EQ(r.Damage, 1);
  EXPECT_EQ(Field(camp, {2, 0, 1}).Strength, 9);
  // The calls are checked by position, so the sound has to come before the hit animation, with
  // nothing between them.
  EXPECT_EQ(view.Calls.front(), "sound " + std::to_string(soldier));
  EXPECT_EQ(view.Calls[1], "hit 201 set 3 100 ms");
}

// The computer attacks this time. Strength 1 in column 2 does not survive, even with the retreat
// field free, and the owned slot must be cleared along with the unit.
TEST_F(BattleTest, APlayerUnitDestroyedLeavesTheAgencyAfterTheMissionTest) {
  const word soldier = FindItem(camp, 5, 5, 3);
  const byte slot = Own(soldier);
  Put({1, 2, 1}, soldier, 1, OwnerPlayer, slot);
  Put({2, 0, 1}, soldier, 20, OwnerComputer);
  const word logged = camp.missionLog[0].Value;
  const TAttackResult r = ResolveAttack(camp, {2, 0, 1}, {1, 2, 1}, true);
  EXPECT_EQ(r.Outcome, OutcomeDestroyed);
  EXPECT_EQ(camp.ownedUnits[slot].Item, 0);
  EXPECT_EQ(camp.missionLog[0].Value, logged);  // the player's losses are not logged
}

// The mission test sees the plane still owned: losing one of two cargo planes loses nothing.
TEST_F(BattleTest, LosingASpareCargoPlaneIsTestedBeforeItLeaves) {
  camp.encounter.CombatType = 5;
  camp.game.GoalType = 1;
  camp.game.GoalAmount = 60000;
  camp.game.DeadlineDay = 200;
  const word plane = FindItem(camp, 3, 2, 5), fighter = FindItem(camp, 3, 5, 5);
  // The slot of the first plane is not needed; the plane just has to be owned, so that one remains
  // when the spare is shot down.
  Own(plane);
  const byte spare = Own(plane);
  Put({1, 2, 1}, plane, 1, OwnerPlayer, spare);
  Put({2, 0, 1}, fighter, 30, OwnerComputer);
  EXPECT_EQ(ResolveAttack(camp, {2, 0, 1}, {1, 2, 1}, true).Outcome, OutcomeDestroyed);
  EXPECT_EQ(camp.ownedUnits[spare].Item, 0);
  // Still 0, so the loss has not decided the mission, although the spare's slot is already empty
  // by now.
  EXPECT_EQ(camp.game.MissionResult, 0);
}

// The same attack with another item: the frame wait rises from the soldier's 100 ms to 141 ms. No
// draw is fixed, as the loss is not checked.
TEST_F(BattleTest, ALawyersHitWaitsLongerPerFrame) {
  const word lawyer = FindItem(camp, 4, 3, 2);
  Put({1, 0, 1}, lawyer, 5, OwnerPlayer);
  Put({2, 0, 1}, lawyer, 5, OwnerComputer);
  ResolveAttack(camp, {1, 0, 1}, {2, 0, 1}, true);
  EXPECT_EQ(view.Calls[1], "hit 201 set 1 141 ms");
}

// Feeds the same results to a player's unit and a computer's unit, because the two keep their
// experience in different places.
TEST_F(BattleTest, ExperienceByResult) {
  const word soldier = FindItem(camp, 5, 5, 3);
  const byte slot = Own(soldier);
  camp.ownedUnits[slot].Experience = 38;
  Put({1, 0, 1}, soldier, 5, OwnerPlayer, slot);
  Put({2, 0, 1}, soldier, 5, OwnerComputer, 0, 19);
  // A destroyed enemy is worth 3 points whatever the damage. Otherwise the points follow the
  // damage up to 2, so a damage of 6 still earns 2.
  struct {
    TAttackResult r;
    int points;
  } table[] = {{{OutcomeDestroyed, 1}, 3}, {{OutcomeSurvived, 0}, 0}, {{OutcomeSurvived, 1}, 1},
               {{OutcomeRetreated, 2}, 2}, {{OutcomeSurvived, 6}, 2}};
  // Both start one or two points below a multiple of 20, so the first row already raises the rank:
  // 38 + 3 = 41 gives rank 2, and 19 + 3 = 22 gives rank 1. The totals run on from row to row, to
  // 46 and 27 at the end.
  int player = 38, computer = 19;
  for (const auto& row : table) {
    GainExperience(camp, {1, 0, 1}, row.r);
    GainExperience(camp, {2, 0, 1}, row.r);
    player += row.points;
    computer += row.points;
    EXPECT_EQ(camp.ownedUnits[slot].Experience, player);
    EXPECT_EQ(camp.ownedUnits[slot].Rank, player / 20);
    EXPECT_EQ(Field(camp, {1, 0, 1}).Rank, player / 20);
    // The player's points are kept in the owned unit and just the rank is copied to the field. The
    // computer's unit has no owned record, so its field holds both.
    EXPECT_EQ(Field(camp, {1, 0, 1}).Experience, 0);
    EXPECT_EQ(Field(camp, {2, 0, 1}).Experience, computer);
    EXPECT_EQ(Field(camp, {2, 0, 1}).Rank, computer / 20);
  }
  // An empty field (a destroyed defender) credits nobody, the character in slot 0 least of all.
  const word character = camp.ownedUnits[0].Experience;
  GainExperience(camp, {2, 2, 3}, TAttackResult{OutcomeDestroyed, 3});
  EXPECT_EQ(camp.ownedUnits[0].Experience, character);
}

TEST_F(BattleTest, WriteBackGoesToConvertForSecretariesAndToTheCombatTypeOtherwise) {
  const word escort = FindItem(camp, 4, 1, 1), soldier = FindItem(camp, 5, 5, 3);
  const byte e = Own(escort), s = Own(soldier);
  // A copy, not a reference, since the write-back changes the record it is compared with.
  const TAgencyUnit escortBefore = camp.ownedUnits[e];
  // With combat type 4 the soldier's strength must land in Skills[4], while the secretary's goes
  // to Skills[1] and leaves her Skills[4] as it was.
  camp.encounter.CombatType = 4;
  Put({1, 0, 1}, escort, 1, OwnerPlayer, e);
  Put({1, 0, 2}, soldier, 2, OwnerPlayer, s);
  WriteBackStrength(camp, {1, 0, 1});
  WriteBackStrength(camp, {1, 0, 2});
  EXPECT_EQ(camp.ownedUnits[e].Skills[1], 1);
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(camp.ownedUnits[e].Skills[k], escortBefore.Skills[k]);
  EXPECT_EQ(camp.ownedUnits[s].Skills[4], 2);
}

// Pairs of a difference and its chance, taken at both ends of the bands so that a shifted edge
// shows. Unlike the damage roll, nothing changes past 900 or -900: 901 still gives 43 and -901
// still gives 8.
TEST(ConversionChance, Bands) {
  const int table[][2] = {{-5000, 8}, {-901, 8}, {-900, 8}, {-50, 8}, {-49, 11}, {-40, 11}, {-39, 14}, {-30, 14},
                          {-29, 16}, {-20, 16}, {-19, 18}, {-10, 18}, {-9, 20}, {-5, 20}, {-4, 23}, {5, 23},
                          {6, 26}, {10, 26}, {11, 29}, {20, 29}, {21, 32}, {30, 32}, {31, 35}, {40, 35},
                          {41, 39}, {50, 39}, {51, 43}, {900, 43}, {901, 43}};
  for (const auto& row : table) EXPECT_EQ(ConversionChance(row[0]), row[1]) << row[0];
}

TEST_F(BattleTest, ConversionSucceedsBelowTheChance) {
  const word soldier = FindItem(camp, 5, 5, 3);
  // The draw depends on the game's clock as well as on the ticks, so this sum goes to the helper
  // that picks them. Changing the day, hour or minute between here and the rolls would give other
  // draws.
  const uint32_t extra = camp.game.Day + camp.game.Hour + 7u * camp.game.Minute;
  // Equal sides differ by 0, which has a chance of 23. Draw 22 is below it and converts; draw 23
  // is not and fails.
  TicksForOwnDraw(extra, 1, 100, [](int n) { return n == 22; });
  EXPECT_TRUE(RollConversion(camp, 10, 0, 0, 10, 0, 0, soldier));
  TicksForOwnDraw(extra, 1, 100, [](int n) { return n == 23; });
  EXPECT_FALSE(RollConversion(camp, 10, 0, 0, 10, 0, 0, soldier));
  // An aircraft is never converted, whatever the draw.
  const word fighter = FindItem(camp, 3, 5);
  // Strength 100 against 1 is a difference of 990 with a chance of 43, so draw 1 would convert any
  // unit that can be converted.
  TicksForOwnDraw(extra, 1, 100, [](int n) { return n == 1; });
  EXPECT_FALSE(RollConversion(camp, 100, 0, 0, 1, 0, 0, fighter));
}

TEST_F(BattleTest, AConvertedUnitJoinsTheAgencyMarked) {
  const word soldier = FindItem(camp, 5, 5, 3);
  // A reference into the board: ApplyConversion changes the field in place, and the checks below
  // read the new owner, colour and slot through it.
  TBattleField& f = Put({2, 0, 2}, soldier, 4, OwnerComputer, 0, 45);
  f.Rank = 2;
  ASSERT_TRUE(ApplyConversion(camp, SidePlayer, {2, 0, 2}));
  const word slot = f.Slot;
  // Slot 0 is the character's, so a converted unit must get 1 or higher. The assertion also stops
  // the test before a wrong slot is looked up.
  ASSERT_GE(slot, 1);
  EXPECT_EQ(camp.ownedUnits[slot].Item, soldier);
  // The strength on the field, 4, becomes the skill of the new owned unit; experience and rank are
  // carried over as they were.
  EXPECT_EQ(camp.ownedUnits[slot].Skills[3], 4);
  EXPECT_EQ(camp.ownedUnits[slot].Experience, 45);
  EXPECT_EQ(camp.ownedUnits[slot].Rank, 2);
  EXPECT_EQ(camp.ownedUnits[slot].Converted, 1);
  EXPECT_EQ(f.Owner, OwnerPlayer);
  EXPECT_EQ(f.Colour, ColourBlue);
  // Away from a station the unit travels with the agency; at a station it stays there.
  EXPECT_EQ(camp.ownedUnits[slot].Location, 0);
  camp.encounter.AtStation = 1;
  Put({2, 0, 3}, soldier, 4, OwnerComputer);
  ASSERT_TRUE(ApplyConversion(camp, SidePlayer, {2, 0, 3}));
  EXPECT_EQ(camp.ownedUnits[Field(camp, {2, 0, 3}).Slot].Location, camp.encounter.Country);
}

TEST_F(BattleTest, AUnitTheComputerConvertsAtAStationLeavesTheAgency) {
  const word soldier = FindItem(camp, 5, 5, 3);
  camp.encounter.AtStation = 1;
  // The country as second argument puts the unit at the station there instead of with the
  // travelling agency, whose units have location 0.
  const byte slot = Own(soldier, camp.encounter.Country);
  // Taken after the unit is owned and before the conversion, so that any cargo space wrongly given
  // back would show.
  const int32_t free = camp.game.FreeCargo;
  TBattleField& f = Put({1, 0, 2}, soldier, 4, OwnerPlayer, slot);
  ASSERT_TRUE(ApplyConversion(camp, SideComputer, {1, 0, 2}));
  EXPECT_EQ(camp.ownedUnits[slot].Item, 0);
  EXPECT_EQ(camp.ownedUnits[slot].Location, 0);
  EXPECT_EQ(camp.game.FreeCargo, free);  // it never was in the cargo
  // The field must let go of the owned slot, which is empty now and may be given to another unit.
  EXPECT_EQ(f.Slot, 0);
  EXPECT_EQ(f.Owner, OwnerComputer);
  EXPECT_EQ(f.Colour, ColourRed);
}

TEST_F(BattleTest, AConversionWithEveryOwnedSlotTakenFailsAndKeepsTheCharacter) {
  const word soldier = FindItem(camp, 5, 5, 3);
  // Slots 1 to MaxOwnedUnits, the last included, are filled. Those the fixture already uses are
  // skipped, and slot 0 is left to the character.
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (camp.ownedUnits[s].Item == 0) Own(soldier, 5);
  const TAgencyUnit character = camp.ownedUnits[0];
  TBattleField& f = Put({2, 0, 2}, soldier, 4, OwnerComputer);
  // With no slot free the conversion must return false before it changes the owner. Going on with
  // slot 0 would write the soldier over the character, which the checks on Item and Converted
  // would reveal.
  EXPECT_FALSE(ApplyConversion(camp, SidePlayer, {2, 0, 2}));
  EXPECT_EQ(f.Owner, OwnerComputer);
  EXPECT_EQ(f.Slot, 240);
  EXPECT_EQ(camp.ownedUnits[0].Item, character.Item);
  EXPECT_EQ(camp.ownedUnits[0].Converted, 0);
}

}  // namespace
