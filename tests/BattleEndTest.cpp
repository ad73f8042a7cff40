// The end of a battle: units sold for want of room, and the Converted marks cleared.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "combat/BattleEnd.h"
#include "game/StationRecords.h"
#include "game/Texts.h"

namespace {

// Checks which owned units are sold when a battle ends with more of them than the station or the
// cargo hold can take, and where a defensive group goes at the turn limit. SaleTest begins with no
// owned units and 1000 in cash. Its tests add units, mark some as Converted, choose a station by
// AtStation and Country or the hold by FreeCargo, and run the sale directly or through the end of
// a battle. A slot whose Item is 0 has been sold, and the recorder's message lines tell what the
// player was shown.
class SaleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Empties the slots the new world comes with, so that Own fills them from slot 1 on; the first
    // test below counts on slots 1 and 2.
    for (int s = 1; s <= MaxOwnedUnits; ++s)
      if (camp.ownedUnits[s].Item != 0) RemoveOwnedUnit(camp, static_cast<word>(s));
    camp.game.Cash = 1000;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const auto& c : view.Calls)
      if (c.rfind("message ", 0) == 0) m.push_back(c.substr(8));
    return m;
  }
};

TEST_F(SaleTest, ACellSellsTheConvertedUnitItHasNoRoomFor) {
  const byte country = 7;
  camp.countries[country].StationType = 1;  // a Cell: room for two
  // The tests with a Cell rely on this capacity, so the test stops here if the station data say
  // otherwise.
  ASSERT_EQ(camp.stationTypes[1].Capacity, 2);
  const word soldier = FindItem(camp, 5, 5, 3), police = FindItem(camp, 5, 3, 3);
  Own(soldier, country);
  Own(soldier, country);
  // The third unit in a place for two. It is the only one marked, so it has to go and the two
  // soldiers stay.
  const byte converted = Own(police, country);
  camp.ownedUnits[converted].Converted = 1;
  camp.encounter.AtStation = 1;
  camp.encounter.Country = country;
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.ownedUnits[converted].Item, 0);
  EXPECT_EQ(camp.ownedUnits[1].Item, soldier);
  EXPECT_EQ(camp.ownedUnits[2].Item, soldier);
  const TItem& it = camp.catalogue[police];
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No free capacity for:" + it.Name.Str() + LineBreak + "in " +
                                                  camp.countries[country].Name.Str() + " " + camp.stationTypes[1].Name.Str() +
                                                  LineBreak + "Unit sold for " + FormatMoney(it.Price)}));
  // The unit brings its full catalogue price.
  EXPECT_EQ(camp.game.Cash, 1000 + it.Price);
}

TEST_F(SaleTest, ASaleForWantOfRoomStopsAtTheHighestCash) {
  const byte country = 7;
  camp.countries[country].StationType = 1;  // a Cell: room for two
  const word soldier = FindItem(camp, 5, 5, 3), police = FindItem(camp, 5, 3, 3);
  Own(soldier, country);
  Own(soldier, country);
  camp.ownedUnits[Own(police, country)].Converted = 1;
  camp.encounter.AtStation = 1;
  camp.encounter.Country = country;
  // One below the highest value, so a price of 2 or more would overflow a plain addition; the sum
  // is held at INT32_MAX instead.
  camp.game.Cash = INT32_MAX - 1;
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.game.Cash, INT32_MAX);
}

TEST_F(SaleTest, TwoConvertedUnitsWithNoRoomAreBothSoldInSlotOrder) {
  const byte country = 7;
  camp.countries[country].StationType = 1;
  const word soldier = FindItem(camp, 5, 5, 3), police = FindItem(camp, 5, 3, 3);
  Own(soldier, country);
  // Declarators are initialised from left to right, so a gets the lower slot. Four units in a
  // place for two leave two too many, exactly the two marked ones.
  const byte a = Own(police, country), b = Own(soldier, country);
  Own(soldier, country);
  camp.ownedUnits[a].Converted = 1;
  camp.ownedUnits[b].Converted = 1;
  camp.encounter.AtStation = 1;
  camp.encounter.Country = country;
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.ownedUnits[a].Item, 0);
  EXPECT_EQ(camp.ownedUnits[b].Item, 0);
  const std::vector<std::string> m = Messages();
  // Stops the test before m[0] and m[1] are read from a shorter list.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find(camp.catalogue[police].Name.Str()), std::string::npos);
  EXPECT_NE(m[1].find(camp.catalogue[soldier].Name.Str()), std::string::npos);
}

TEST_F(SaleTest, AwayTheConvertedUnitGoesFirstAndMarksAreCleared) {
  const word soldier = FindItem(camp, 5, 5, 3), tank = FindItem(camp, 2, 6, 3);
  const byte keep = Own(tank), converted = Own(soldier);
  camp.ownedUnits[converted].Converted = 1;
  // AtStation is 0 here, so the hold decides: below 0 it is overloaded. The tank has the lower
  // slot, yet the marked soldier is sold and that one sale is enough.
  camp.game.FreeCargo = -10;
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.ownedUnits[converted].Item, 0);
  EXPECT_EQ(camp.ownedUnits[keep].Item, tank);
  EXPECT_EQ(Messages().size(), 1u);
  // The marks go from every slot, sold or kept, so they do not count again after the next battle.
  for (int s = 1; s <= MaxOwnedUnits; ++s) EXPECT_EQ(camp.ownedUnits[s].Converted, 0);
}

TEST_F(SaleTest, TheSaleRunsWhenABattleEndsAndWhenItReachesTheTurnLimit) {
  const word soldier = FindItem(camp, 5, 5, 3);
  // The player's HQ must stand, because at the limit an HQ of 0 makes the battle a lost one.
  camp.encounter.Sides[SidePlayer].HQ = 50;
  for (int way = 0; way < 2; ++way) {
    const byte converted = Own(soldier);
    camp.ownedUnits[converted].Converted = 1;
    camp.game.FreeCargo = -10;
    // Each way counts its own messages, so the lines of the first pass must go.
    view.Calls.clear();
    if (way == 0) {
      camp.encounter.Result = 0;
      EndBattleWithResult(camp);
    } else {
      ApplyTurnLimit(camp);
    }
    EXPECT_EQ(camp.ownedUnits[converted].Item, 0) << way;
    EXPECT_EQ(Messages().size(), 1u) << way;
    EXPECT_TRUE(view.Saw("close")) << way;
  }
}

TEST_F(SaleTest, RoomEnoughSellsNothingAndKeepsTheConvertedUnit) {
  const word soldier = FindItem(camp, 5, 5, 3);
  const byte converted = Own(soldier);
  camp.ownedUnits[converted].Converted = 1;
  // The boundary case: 0 means full but not overloaded, so nothing is sold, though the mark is
  // still cleared.
  camp.game.FreeCargo = 0;  // the hold exactly full
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.ownedUnits[converted].Item, soldier);
  EXPECT_EQ(camp.ownedUnits[converted].Converted, 0);
  EXPECT_TRUE(Messages().empty());
  // A Cell holding exactly its two units.
  const byte country = 7;
  camp.countries[country].StationType = 1;
  // The unit from the first half still travels at location 0 and does not count against the Cell,
  // which holds exactly these two.
  Own(soldier, country);
  const byte second = Own(soldier, country);
  camp.ownedUnits[second].Converted = 1;
  camp.encounter.AtStation = 1;
  camp.encounter.Country = country;
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.ownedUnits[second].Item, soldier);
  EXPECT_TRUE(Messages().empty());
}

// Selling aircraft frees no cargo space and selling a cargo plane takes its hold away: away from a
// station only units whose leaving frees room are sold, and when none is left the overload stays.
TEST_F(SaleTest, AwayOnlyUnitsThatFreeRoomAreSoldAndTheSaleEnds) {
  const word fighter = FindItem(camp, 3, 5, 5), plane = FindItem(camp, 3, 2, 5), soldier = FindItem(camp, 5, 5, 3);
  const byte f = Own(fighter), p1 = Own(plane), p2 = Own(plane), s = Own(soldier);
  // An overload no sale here can make good. The soldier has the last slot, so the sale has to pass
  // over the aircraft to reach it, and must then stop with the hold still below 0.
  camp.game.FreeCargo = -1000000;
  SellOverCapacityUnits(camp);
  EXPECT_EQ(camp.ownedUnits[f].Item, fighter);
  EXPECT_EQ(camp.ownedUnits[p1].Item, plane);
  EXPECT_EQ(camp.ownedUnits[p2].Item, plane);
  EXPECT_EQ(camp.ownedUnits[s].Item, 0);
  EXPECT_LT(camp.game.FreeCargo, 0);
  EXPECT_EQ(Messages().size(), 1u);
}

using TurnLimitTest = BattleTest;

TEST_F(TurnLimitTest, ADefensiveGroupWithNowhereToGoLeavesForNowhereNotStays) {
  const byte here = 10, g = 3;
  camp.enemyGroups[g] = TEnemyGroup{};
  camp.enemyGroups[g].Code = 31;
  camp.enemyGroups[g].Leader = 21;
  camp.enemyGroups[g].Country = here;
  camp.enemyGroups[g].Aggressive = 0;
  camp.encounter.Code = 303;
  camp.encounter.EnemyGroup = g;
  // Every other country holds a station.
  camp.game.CountryCount = here;
  // Gives stations 11 to 19 to countries 1 to 9. With CountryCount at 10 that leaves only the
  // country the group stands in, so there is nowhere to move and its Country becomes 0.
  for (byte c = 1; c < here; ++c) {
    camp.stations[10 + c].Country = c;
    camp.stations[10 + c].Type = 1;
  }
  ApplyTurnLimit(camp);
  EXPECT_TRUE(view.Saw("dialog 110"));
  EXPECT_EQ(camp.enemyGroups[g].Country, 0);
}

}  // namespace
