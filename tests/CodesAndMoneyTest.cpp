// The named codes keep the numbers saved games and the catalogue hold, and the cash saturates at the
// limits of its saved field whichever rule changes it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/Catalogue.h"
#include "game/GameState.h"
#include "state/Codes.h"
#include "state/Money.h"

namespace {

// Each row sets an enumerator's stored number beside a literal written out by hand. Renumbering or
// reordering one of these enumerators therefore fails here, before old data is read with a new
// meaning.
TEST(Codes, KeepTheNumbersTheyAreStoredAs) {
  struct Case {
    int64_t code, stored;
  };
  const Case cases[] = {
      {Stored(ItemCategory::SmallArms), 1},        {Stored(ItemCategory::AirForce), 3},
      {Stored(ItemCategory::HardMercenary), 5},    {Stored(ItemCategory::Document), 7},
      {Stored(AirKind::CargoPlane), 2},            {Stored(AirKind::AttackHelicopter), 4},
      {Stored(MercenaryKind::Lawyer), 3},          {Stored(HardMercenaryKind::SpecialSoldier), 6},
      {Stored(HardMercenaryKind::PoliceVehicle), 9},
      {Stored(Holder::Nobody), 0},                 {Stored(Holder::Agency), 10},
      {Stored(Holder::AgencyFromComputer), 11},    {Stored(Holder::Computer), 100},
      {Stored(MissionResult::Won), 1},             {Stored(MissionResult::Lost), -1},
      {Stored(EncounterOutcome::TurnedBack), 100}, {Stored(EncounterOutcome::MustLeave), 101},
      {Stored(BattleResult::Avoided), 20},         {Stored(BattleResult::Lost), 200},
      {Stored(BattleResult::Won), 210},            {Stored(BattleResult::EnemyRetreated), 220},
      {Stored(FinishMode::Avoided), 4},            {Stored(RollMoment::OnArrival), 234},
      {Stored(FlightLeg::BackFromLate), 43},       {Stored(MissionAct::CoupDone), 2},
      {Stored(GoalType::Deadline), 6},             {Stored(GoalType::Coup), 7},
      {Stored(DialogCode::UnitSale), 10},          {Stored(DialogCode::PlaneCargoInUse), 15},
      {Stored(DialogCode::LastCargoPlane), 16},    {Stored(DialogCode::Repair), 20},
      {Stored(DialogCode::StationLost), 202},      {Stored(CombatPhase::Deploy), 1010},
      {Stored(CombatPhase::Fight), 1020},          {Stored(EncounterCode::Tax), 21},
      {Stored(EncounterCode::StationLast), 206},   {Stored(EncounterCode::GroupAttackLast), 304},
  };
  for (const Case& k : cases) EXPECT_EQ(k.code, k.stored);
}

TEST(Codes, AStoredFieldComparesWithItsCode) {
  // The field is signed, so it can hold the -1 of a lost mission. The comparisons take the raw
  // field and the enumerator directly, in either order, without a call to Stored.
  const sbyte lost = -1;
  EXPECT_TRUE(lost == MissionResult::Lost);
  EXPECT_FALSE(lost == MissionResult::Won);
  EXPECT_TRUE(MissionResult::Lost != sbyte{0});
  const byte kind = 5;
  // Range checks rest on the order of the stored numbers: 5 must lie between the two enumerators,
  // and SpecialSoldier is stored as 6.
  EXPECT_TRUE(kind >= HardMercenaryKind::SpecialPolice && kind <= HardMercenaryKind::SpecialSoldier);
  EXPECT_FALSE(kind < HardMercenaryKind::Soldier);
  const int32_t code = 202;
  EXPECT_TRUE(code == DialogCode::StationLost);
}

TEST(Codes, OnlyCategoryThreeKindTwoIsACargoPlane) {
  EXPECT_TRUE(IsCargoPlane(3, 2));
  // The sweep covers 88 pairs and skips only 3/2, so a rule that looked at the category or the
  // kind alone would fail on one of the other 87.
  for (int c = 0; c <= 7; ++c)
    for (int k = 0; k <= 10; ++k)
      if (c != 3 || k != 2) { EXPECT_FALSE(IsCargoPlane(static_cast<byte>(c), static_cast<byte>(k))) << c << "/" << k; }
  TItem plane;
  plane.Category = 3;
  plane.Kind = 2;
  EXPECT_TRUE(IsCargoPlane(plane));
  plane.Kind = 1;  // a transport helicopter
  EXPECT_FALSE(IsCargoPlane(plane));
}

TEST(Money, SaturatesAtTheLimitsOfTheSavedField) {
  struct Case {
    int32_t cash;
    // It is 64 bits wide so that a row can hold a change larger than the cash field. INT32_MAX -
    // 4294967295 is exactly INT32_MIN, so that row crosses the whole range without being cut.
    int64_t change;  // added; negative is paid
    int32_t after;
  };
  const Case cases[] = {
      {INT32_MAX, 1, INT32_MAX},
      {INT32_MAX - 5, 5, INT32_MAX},
      {INT32_MAX, INT64_C(10000000000), INT32_MAX},
      {INT32_MIN, -1, INT32_MIN},
      {INT32_MIN + 5, -10, INT32_MIN},
      {INT32_MAX, INT64_C(-4294967295), INT32_MIN},
      {-100, 50, -50},
      {0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.cash << " + " << k.change);
    TGameState g;
    g.Cash = k.cash;
    AddCash(g, k.change);
    EXPECT_EQ(g.Cash, k.after);
    // The cash is put back because AddCash has just changed it. Paying the negated change must end
    // on the same number: from INT32_MIN + 5, both adding -10 and paying 10 stop at INT32_MIN.
    g.Cash = k.cash;
    Pay(g, -k.change);
    EXPECT_EQ(g.Cash, k.after);
  }
  EXPECT_EQ(Saturate32(INT64_MAX), INT32_MAX);
  EXPECT_EQ(Saturate32(INT64_MIN), INT32_MIN);
  EXPECT_EQ(Saturate32(-7), -7);
}

TEST(Money, ExactCashIsEnoughAndOneDollarLessIsNot) {
  TGameState g;
  g.Cash = 500;
  EXPECT_TRUE(CanPay(g, 500));
  EXPECT_TRUE(CanPay(g, -3));
  EXPECT_FALSE(CanPay(g, 501));
  g.Cash = INT32_MAX;
  EXPECT_TRUE(CanPay(g, INT32_MAX));
  // This price is one above INT32_MAX. Narrowed to 32 bits it would turn negative and look
  // affordable, so the price has to stay 64 bits wide up to the comparison.
  EXPECT_FALSE(CanPay(g, INT64_C(2147483648)));
  g.Cash = -10;
  // A debt fails even a price of zero, since -10 is less than 0.
  EXPECT_FALSE(CanPay(g, 0));
}

}  // namespace
