// Tests of the mission-end test over the goal types, the deadline and the losses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCampaign.h"
#include "game/MissionEnd.h"
#include "game/GameState.h"
#include "platform/Clock.h"

namespace {

struct TEndCase {
  std::string Name;
  int Goal, Target, Amount, Deadline, Day;
  int CashK;                  // cash in thousands, against a starting capital of 0
  std::vector<int> Stations;  // types of the station records
  int Planes;                 // cargo planes owned
  int Lost, Action;
  int Before;  // the result before the test
  int Expected;
};

class MissionEndTable : public ::testing::TestWithParam<TEndCase> {
 protected:
  FakeClock clock;
  void SetUp() override {
    SetClock(&clock);
    ZeroAllTables();
    Game.CountryCount = 117;
    for (int c = 1; c <= 117; ++c) Countries[c].Level = 3;
    Item(1, 5, 4);      // the character
    Item(83, 3, 5);     // a fighter
    Item(166, 3, 2);    // a cargo plane
    Item(167, 3, 2);    // another cargo plane
    Item(321, 5, 2);    // the goal-2 target
    Catalogue[0].Id = 597;
  }
  void TearDown() override { SetClock(nullptr); }
  void Item(int id, int cat, int kind) {
    Catalogue[id] = EmptyItem();
    Catalogue[id].Id = static_cast<word>(id);
    Catalogue[id].Category = static_cast<byte>(cat);
    Catalogue[id].Kind = static_cast<byte>(kind);
  }
  void Own(int slot, int id) {
    OwnedUnits[slot].Item = static_cast<word>(id);
    OwnedUnits[slot].Category = Catalogue[id].Category;
    OwnedUnits[slot].Kind = Catalogue[id].Kind;
  }
};

TEST_P(MissionEndTable, DecidesAsTheGoalSays) {
  const TEndCase& t = GetParam();
  Game.GoalType = static_cast<byte>(t.Goal);
  Game.GoalTarget = static_cast<word>(t.Target);
  Game.GoalAmount = static_cast<word>(t.Amount);
  Game.DeadlineDay = static_cast<word>(t.Deadline);
  Game.Day = static_cast<word>(t.Day);
  Game.CurrentCountry = 29;
  Game.Cash = t.CashK * 1000;
  Game.StartingCapital = 0;
  Game.MissionResult = static_cast<sbyte>(t.Before);
  Own(0, 1);
  Own(1, 83);
  for (int p = 0; p < t.Planes; ++p) Own(2 + p, 166 + p);
  int r = 1;
  for (int type : t.Stations) {
    Stations[r].Type = static_cast<byte>(type);
    Stations[r].Country = static_cast<byte>(100 + r);
    ++r;
  }
  // Station values count in the profit; keep quick-profit cases free of them.
  if (t.Goal == 1) {
    ASSERT_TRUE(t.Stations.empty());
  }
  CheckMissionEnd(Live, static_cast<word>(t.Lost), static_cast<byte>(t.Action));
  EXPECT_EQ(Game.MissionResult, t.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, MissionEndTable,
    ::testing::Values(
        TEndCase{"ProfitReached", 1, 0, 3300, 0, 2, 3300, {}, 1, 0, 0, 0, 1},
        TEndCase{"ProfitShort", 1, 0, 3300, 0, 2, 3299, {}, 1, 0, 0, 0, 0},
        TEndCase{"ProfitNeverEndsByTime", 1, 0, 3300, 0, 400, 10, {}, 1, 0, 0, 0, 0},
        TEndCase{"TargetDestroyed", 2, 321, 1, 10, 3, 0, {}, 1, 321, 0, 0, 1},
        TEndCase{"TargetDestroyedEvenLate", 2, 321, 1, 10, 11, 0, {}, 1, 321, 0, 0, 1},
        TEndCase{"OtherUnitDestroyed", 2, 321, 1, 10, 3, 0, {}, 1, 83, 0, 0, 0},
        TEndCase{"TargetDeadlinePassed", 2, 321, 1, 10, 11, 0, {}, 1, 0, 0, 0, -1},
        TEndCase{"StationsOfOtherTypeDoNotCount", 3, 5, 2, 30, 2, 0, {4, 4, 5}, 1, 0, 0, 0, 0},
        TEndCase{"StationsReached", 3, 5, 2, 30, 2, 0, {4, 5, 5}, 1, 0, 0, 0, 1},
        TEndCase{"BankRobbedInTarget", 4, 29, 0, 30, 2, 0, {}, 1, 0, 1, 0, 1},
        TEndCase{"CoupIsNoBankRobbery", 4, 29, 0, 30, 2, 0, {}, 1, 0, 2, 0, 0},
        TEndCase{"BankRobbedElsewhere", 4, 26, 0, 30, 2, 0, {}, 1, 0, 1, 0, 0},
        TEndCase{"RescueNeverWon", 5, 361, 0, 30, 2, 0, {}, 1, 361, 0, 0, 0},
        TEndCase{"RescueLostByTime", 5, 361, 0, 30, 31, 0, {}, 1, 0, 0, 0, -1},
        TEndCase{"ProfitDaysWonAfterDeadline", 6, 0, 0, 5, 6, 0, {}, 1, 0, 0, 0, 1},
        TEndCase{"ProfitDaysRunsOnDeadlineDay", 6, 0, 0, 5, 5, 0, {}, 1, 0, 0, 0, 0},
        TEndCase{"CoupInTarget", 7, 29, 0, 30, 2, 0, {}, 1, 0, 2, 0, 1},
        TEndCase{"CoupElsewhere", 7, 26, 0, 30, 2, 0, {}, 1, 0, 2, 0, 0},
        TEndCase{"BankRobberyIsNoCoup", 7, 29, 0, 30, 2, 0, {}, 1, 0, 1, 0, 0},
        TEndCase{"UnknownGoalLostByTime", 9, 0, 0, 5, 6, 0, {}, 1, 0, 0, 0, -1},
        TEndCase{"CharacterLost", 6, 0, 0, 5, 2, 0, {}, 1, 1, 0, 0, -1},
        TEndCase{"LastCargoPlaneLost", 6, 0, 0, 5, 2, 0, {}, 1, 166, 0, 0, -1},
        TEndCase{"SparePlaneLeft", 6, 0, 0, 5, 2, 0, {}, 2, 166, 0, 0, 0},
        TEndCase{"FighterIsNoSparePlane", 1, 0, 3300, 0, 2, 10, {}, 1, 166, 0, 0, -1},
        TEndCase{"FighterLostWithOnePlane", 6, 0, 0, 5, 2, 0, {}, 1, 83, 0, 0, 0},
        TEndCase{"LostStaysLostOnTargetKill", 2, 321, 1, 10, 3, 0, {}, 1, 321, 0, -1, -1},
        TEndCase{"WonStaysWonOnCharacterLoss", 6, 0, 0, 5, 9, 0, {}, 1, 1, 0, 1, 1},
        TEndCase{"LostStaysLostOnProfit", 1, 0, 3300, 0, 2, 9000, {}, 1, 0, 0, -1, -1}),
    [](const ::testing::TestParamInfo<TEndCase>& info) { return info.param.Name; });

TEST(MissionEndUnits, CharacterItemLostElsewhereStillLoses) {
  // Mission 23 owns units of the first character's item: losing any of them counts as the character.
  FakeClock clock;
  SetClock(&clock);
  ZeroAllTables();
  Catalogue[1].Id = 1;
  Catalogue[1].Category = 5;
  Catalogue[1].Kind = 4;
  Catalogue[0].Id = 597;
  OwnedUnits[0].Item = 1;
  OwnedUnits[5].Item = 1;
  Game.GoalType = 6;
  Game.DeadlineDay = 100;
  Game.Day = 3;
  CheckMissionEnd(Live, 1, 0);
  EXPECT_EQ(Game.MissionResult, -1);
  SetClock(nullptr);
}

}  // namespace
