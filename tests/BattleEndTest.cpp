// The end of a battle: units sold for want of room, and the Converted marks cleared.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "combat/BattleEnd.h"
#include "game/StationRecords.h"
#include "game/Texts.h"

namespace {

class SaleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    for (int s = 1; s <= MaxOwnedUnits; ++s)
      if (OwnedUnits[s].Item != 0) RemoveOwnedUnit(Live, static_cast<word>(s));
    Game.Cash = 1000;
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
  Countries[country].StationType = 1;  // a Cell: room for two
  ASSERT_EQ(StationTypes[1].Capacity, 2);
  const word soldier = FindItem(5, 5, 3), police = FindItem(5, 3, 3);
  Own(soldier, country);
  Own(soldier, country);
  const byte converted = Own(police, country);
  OwnedUnits[converted].Converted = 1;
  Encounter.AtStation = 1;
  Encounter.Country = country;
  SellOverCapacityUnits(Live);
  EXPECT_EQ(OwnedUnits[converted].Item, 0);
  EXPECT_EQ(OwnedUnits[1].Item, soldier);
  EXPECT_EQ(OwnedUnits[2].Item, soldier);
  const TItem& it = Catalogue[police];
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No free capacity for:" + it.Name.Str() + LineBreak + "in " +
                                                  Countries[country].Name.Str() + " " + StationTypes[1].Name.Str() +
                                                  LineBreak + "Unit sold for " + FormatMoney(it.Price)}));
  EXPECT_EQ(Game.Cash, 1000 + it.Price);
}

TEST_F(SaleTest, ASaleForWantOfRoomStopsAtTheHighestCash) {
  const byte country = 7;
  Countries[country].StationType = 1;  // a Cell: room for two
  const word soldier = FindItem(5, 5, 3), police = FindItem(5, 3, 3);
  Own(soldier, country);
  Own(soldier, country);
  OwnedUnits[Own(police, country)].Converted = 1;
  Encounter.AtStation = 1;
  Encounter.Country = country;
  Game.Cash = INT32_MAX - 1;
  SellOverCapacityUnits(Live);
  EXPECT_EQ(Game.Cash, INT32_MAX);
}

TEST_F(SaleTest, TwoConvertedUnitsWithNoRoomAreBothSoldInSlotOrder) {
  const byte country = 7;
  Countries[country].StationType = 1;
  const word soldier = FindItem(5, 5, 3), police = FindItem(5, 3, 3);
  Own(soldier, country);
  const byte a = Own(police, country), b = Own(soldier, country);
  Own(soldier, country);
  OwnedUnits[a].Converted = 1;
  OwnedUnits[b].Converted = 1;
  Encounter.AtStation = 1;
  Encounter.Country = country;
  SellOverCapacityUnits(Live);
  EXPECT_EQ(OwnedUnits[a].Item, 0);
  EXPECT_EQ(OwnedUnits[b].Item, 0);
  const std::vector<std::string> m = Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_NE(m[0].find(Catalogue[police].Name.Str()), std::string::npos);
  EXPECT_NE(m[1].find(Catalogue[soldier].Name.Str()), std::string::npos);
}

TEST_F(SaleTest, AwayTheConvertedUnitGoesFirstAndMarksAreCleared) {
  const word soldier = FindItem(5, 5, 3), tank = FindItem(2, 6, 3);
  const byte keep = Own(tank), converted = Own(soldier);
  OwnedUnits[converted].Converted = 1;
  Game.FreeCargo = -10;
  SellOverCapacityUnits(Live);
  EXPECT_EQ(OwnedUnits[converted].Item, 0);
  EXPECT_EQ(OwnedUnits[keep].Item, tank);
  EXPECT_EQ(Messages().size(), 1u);
  for (int s = 1; s <= MaxOwnedUnits; ++s) EXPECT_EQ(OwnedUnits[s].Converted, 0);
}

TEST_F(SaleTest, TheSaleRunsWhenABattleEndsAndWhenItReachesTheTurnLimit) {
  const word soldier = FindItem(5, 5, 3);
  Encounter.Sides[SidePlayer].HQ = 50;
  for (int way = 0; way < 2; ++way) {
    const byte converted = Own(soldier);
    OwnedUnits[converted].Converted = 1;
    Game.FreeCargo = -10;
    view.Calls.clear();
    if (way == 0) {
      Encounter.Result = 0;
      EndBattleWithResult(Live);
    } else {
      ApplyTurnLimit(Live);
    }
    EXPECT_EQ(OwnedUnits[converted].Item, 0) << way;
    EXPECT_EQ(Messages().size(), 1u) << way;
    EXPECT_TRUE(view.Saw("close")) << way;
  }
}

TEST_F(SaleTest, RoomEnoughSellsNothingAndKeepsTheConvertedUnit) {
  const word soldier = FindItem(5, 5, 3);
  const byte converted = Own(soldier);
  OwnedUnits[converted].Converted = 1;
  Game.FreeCargo = 0;  // the hold exactly full
  SellOverCapacityUnits(Live);
  EXPECT_EQ(OwnedUnits[converted].Item, soldier);
  EXPECT_EQ(OwnedUnits[converted].Converted, 0);
  EXPECT_TRUE(Messages().empty());
  // A Cell holding exactly its two units.
  const byte country = 7;
  Countries[country].StationType = 1;
  Own(soldier, country);
  const byte second = Own(soldier, country);
  OwnedUnits[second].Converted = 1;
  Encounter.AtStation = 1;
  Encounter.Country = country;
  SellOverCapacityUnits(Live);
  EXPECT_EQ(OwnedUnits[second].Item, soldier);
  EXPECT_TRUE(Messages().empty());
}

// Selling aircraft frees no cargo space and selling a cargo plane takes its hold away: away from a
// station only units whose leaving frees room are sold, and when none is left the overload stays.
TEST_F(SaleTest, AwayOnlyUnitsThatFreeRoomAreSoldAndTheSaleEnds) {
  const word fighter = FindItem(3, 5, 5), plane = FindItem(3, 2, 5), soldier = FindItem(5, 5, 3);
  const byte f = Own(fighter), p1 = Own(plane), p2 = Own(plane), s = Own(soldier);
  Game.FreeCargo = -1000000;
  SellOverCapacityUnits(Live);
  EXPECT_EQ(OwnedUnits[f].Item, fighter);
  EXPECT_EQ(OwnedUnits[p1].Item, plane);
  EXPECT_EQ(OwnedUnits[p2].Item, plane);
  EXPECT_EQ(OwnedUnits[s].Item, 0);
  EXPECT_LT(Game.FreeCargo, 0);
  EXPECT_EQ(Messages().size(), 1u);
}

using TurnLimitTest = BattleTest;

TEST_F(TurnLimitTest, ADefensiveGroupWithNowhereToGoLeavesForNowhereNotStays) {
  const byte here = 10, g = 3;
  EnemyGroups[g] = TEnemyGroup{};
  EnemyGroups[g].Code = 31;
  EnemyGroups[g].Leader = 21;
  EnemyGroups[g].Country = here;
  EnemyGroups[g].Aggressive = 0;
  Encounter.Code = 303;
  Encounter.EnemyGroup = g;
  // Every other country holds a station.
  Game.CountryCount = here;
  for (byte c = 1; c < here; ++c) {
    Stations[10 + c].Country = c;
    Stations[10 + c].Type = 1;
  }
  ApplyTurnLimit(Live);
  EXPECT_TRUE(view.Saw("dialog 110"));
  EXPECT_EQ(EnemyGroups[g].Country, 0);
}

}  // namespace
