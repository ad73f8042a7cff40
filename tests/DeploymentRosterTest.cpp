// Which owned units may fight, the roster strip's places and scrolling, and deploying a unit.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "combat/DeploymentRoster.h"
#include "combat/Encounters.h"

namespace {

// Each test starts from an agency without units, hands it the ones it needs with Own, sets the
// encounter's fields and then calls BuildCombatRoster, which refills the strip in camp. The strip
// holds slot numbers of owned units, so a test that adds or removes units builds it again before
// reading it.
class RosterTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Slots count from 1; slot 0 is left alone, and an Item of 0 marks a slot that is already
    // empty.
    for (int s = 1; s <= MaxOwnedUnits; ++s)
      if (camp.ownedUnits[s].Item != 0) RemoveOwnedUnit(camp, static_cast<word>(s));
  }
  // Reads the strip in its own order, from place 1 to rosterCount, so a comparison checks the
  // order of the units as well as which are listed.
  std::vector<word> RosterSlots() const {
    std::vector<word> listed;
    for (int k = 1; k <= camp.rosterCount; ++k) listed.push_back(camp.rosterStrip[k].Slot);
    return listed;
  }
};

TEST_F(RosterTest, EligibilityByCombatType) {
  const byte secretary = Own(FindItem(camp, 4, 1, 1)), lawyer = Own(FindItem(camp, 4, 3, 2)), soldier = Own(FindItem(camp, 5, 5, 3)),
             fighter = Own(FindItem(camp, 3, 5, 5));
  // Rows give the slots expected for a combat type, in the order the units were acquired. Type 4,
  // for example, takes the secretary, the soldier and the fighter but passes over the lawyer.
  struct {
    byte type;
    std::vector<word> listed;
  } table[] = {{1, {}}, {2, {secretary, lawyer}}, {3, {soldier, fighter}}, {4, {secretary, soldier, fighter}},
               {5, {fighter}}};
  // The same four units serve every row, so each build has to replace the list before it: three
  // entries for type 4, then the fighter alone for type 5.
  for (const auto& row : table) {
    camp.encounter.CombatType = row.type;
    BuildCombatRoster(camp);
    EXPECT_EQ(RosterSlots(), row.listed) << "combat type " << int(row.type);
    EXPECT_EQ(camp.encounter.UsableUnitCount, row.listed.size());
  }
}

TEST_F(RosterTest, AStationBattleTakesTheUnitsKeptThere) {
  const word soldier = FindItem(camp, 5, 5, 3);
  Own(soldier);
  // Three equal soldiers differ just in where they are kept: nowhere in particular, in country 7
  // and in country 8. The battle is at the station in 7, so the other two stay off the strip.
  const byte kept = Own(soldier, 7);
  Own(soldier, 8);
  camp.encounter.AtStation = 1;
  camp.encounter.Country = 7;
  BuildCombatRoster(camp);
  EXPECT_EQ(RosterSlots(), std::vector<word>{kept});
}

TEST_F(RosterTest, AnAirBattleTakesACargoPlaneOnlyWhenItIsASpare) {
  camp.encounter.CombatType = 5;
  const word plane = FindItem(camp, 3, 2, 5);
  const byte first = Own(plane);
  BuildCombatRoster(camp);
  // A lone plane is the best cargo plane itself, so there is no spare to list.
  EXPECT_EQ(camp.rosterCount, 0);
  const byte second = Own(plane);
  BuildCombatRoster(camp);
  ASSERT_EQ(camp.rosterCount, 1);
  // The two planes are equal, so the expected slot is worked out from whichever one BestCargoPlane
  // picks.
  EXPECT_EQ(camp.rosterStrip[1].Slot, first == BestCargoPlane(camp) ? second : first);
}

TEST_F(RosterTest, TheStripHoldsSixtyUnits) {
  camp.encounter.CombatType = 5;
  const word fighter = FindItem(camp, 3, 5, 5);
  for (int i = 0; i < 70; ++i) Own(fighter);
  BuildCombatRoster(camp);
  EXPECT_EQ(camp.rosterCount, MaxRosterEntries);
  EXPECT_EQ(camp.encounter.UsableUnitCount, MaxRosterEntries);
  // SetUp emptied the slots, so the fighters fill them from 1 without gaps and place 60 holds slot
  // 60. The last ten of the 70 are dropped.
  EXPECT_EQ(camp.rosterStrip[60].Slot, 60);
}

TEST_F(RosterTest, PlacesAndScrolling) {
  const word soldier = FindItem(camp, 5, 5, 3);
  for (int i = 0; i < 6; ++i) Own(soldier);
  BuildCombatRoster(camp);
  camp.rosterScroll = 0;
  EXPECT_EQ(RosterSlotX(1), 15);
  // Places lie 104 pixels apart: 15 + 2 * 104 = 223.
  EXPECT_EQ(RosterSlotX(3), 223);
  EXPECT_EQ(RosterUnitAt(camp, 32, 478), camp.rosterStrip[1].Slot);
  EXPECT_EQ(RosterUnitAt(camp, 32 + 74, 478 + 74), camp.rosterStrip[1].Slot);  // both edges belong to the place
  // A place answers to the mouse from x = 32 to 106. Pixel 107 falls in the gap before the next
  // place, which begins at 136.
  EXPECT_EQ(RosterUnitAt(camp, 32 + 75, 500), 0);
  EXPECT_EQ(RosterUnitAt(camp, 32 + 104, 500), camp.rosterStrip[2].Slot);
  int steps = 0;
  // Six units need two steps, so four are in view at a time. After them the first place shows
  // strip entry 3.
  while (CanScrollRosterOn(camp)) {
    ++camp.rosterScroll;
    ASSERT_LE(++steps, 10) << "the roster scrolls on without end";
  }
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(RosterUnitAt(camp, 32, 500), camp.rosterStrip[3].Slot);
  EXPECT_TRUE(CanScrollRosterBack(camp));

  // Two units remain, which fit without scrolling. The scroll position is set back by hand before
  // the strip is asked again.
  for (int s = 3; s <= 6; ++s) RemoveOwnedUnit(camp, static_cast<word>(s));
  BuildCombatRoster(camp);
  camp.rosterScroll = 0;
  EXPECT_FALSE(CanScrollRosterOn(camp));
  EXPECT_FALSE(CanScrollRosterBack(camp));
  EXPECT_EQ(RosterUnitAt(camp, 32 + 2 * 104, 500), 0);  // an empty place starts no drag
}

TEST_F(RosterTest, ADeployedUnitBringsItsRankAndItsCurrentStrength) {
  const word soldier = FindItem(camp, 5, 5, 3), escort = FindItem(camp, 4, 1, 1);
  const byte s = Own(soldier), e = Own(escort);
  camp.ownedUnits[s].Experience = 45;
  camp.ownedUnits[s].Rank = 2;
  camp.ownedUnits[s].Skills[3] = 1;  // weakened in an earlier battle; the roster follows the catalogue
  camp.ownedUnits[e].Skills[1] = 6;
  camp.encounter.CombatType = 3;
  BuildCombatRoster(camp);
  // The escort is missing here because combat type 3 doesn't take it.
  ASSERT_EQ(RosterSlots(), std::vector<word>{s});
  DeployRosterUnit(camp, s, 0, 2);
  const TBattleField& f = Field(camp, {1, 0, 2});
  EXPECT_EQ(f.Item, soldier);
  EXPECT_EQ(f.Strength, 1);
  EXPECT_EQ(f.Rank, 2);
  // The unit's 45 points of experience stay with the owned unit; on the field it starts from 0,
  // while its rank of 2 is carried over.
  EXPECT_EQ(f.Experience, 0);
  EXPECT_EQ(f.Owner, OwnerPlayer);
  EXPECT_EQ(f.Slot, s);
  // The entry is blanked, not taken out, so the places after it would not shift.
  EXPECT_EQ(camp.rosterStrip[1].Slot, 0);
  // One tile is redrawn, named by the three field indices 1, 0, 2.
  EXPECT_EQ(view.Calls, (std::vector<std::string>{"tile 102"}));
  camp.encounter.CombatType = 4;
  // The strip was built for type 3 and doesn't hold the escort, yet it can be deployed by its
  // owned slot.
  DeployRosterUnit(camp, e, 1, 1);
  EXPECT_EQ(Field(camp, {1, 1, 1}).Strength, 6);  // a Secretary fights with its Convert strength
  camp.ownedUnits[s].Skills[4] = -2;
  EXPECT_EQ(FieldStrengthOf(camp, s), 0);  // a negative strength counts as none
  FinishDeployment(camp);
  EXPECT_EQ(camp.game.CombatPhase, 1020);
}

// Otherwise a unit would enter a Legal or Urban roster by its Convert strength and fight with its other one.
TEST_F(RosterTest, OnlySecretariesAndEscortsHaveAConvertStrength) {
  // Entry 0 of the catalogue carries the number of the last entry in its Id; the cap keeps the
  // loop inside the array.
  for (int id = 1; id <= std::min<int>(camp.catalogue[0].Id, MaxCatalogue); ++id) {
    const TItem& it = camp.catalogue[id];
    // The characters never fight on the board: they are the player's HQ.
    if (it.Id == 0 || id <= camp.heroCount || (it.Category == 4 && (it.Kind == 1 || it.Kind == 2))) continue;
    // Zero and below both count as no strength, so either passes.
    EXPECT_LE(it.Skills[1], 0) << id << " " << it.Name.Str();
  }
}

}  // namespace
