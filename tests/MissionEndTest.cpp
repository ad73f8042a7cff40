// Tests of the mission-end test over the goal types, the deadline and the losses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCampaign.h"
#include "game/MissionEnd.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "TestWorld.h"

namespace {

// One row of the table: the goal and date written into the campaign, what the player owns, the
// event reported to the check, and the result that must follow. The rows are filled by position,
// so a field added or moved here shifts the values of all of them.
struct TEndCase {
  std::string Name;
  // Target changes meaning with Goal: a catalogue id for 2 and 5, a station type for 3, a country
  // for 4 and 7. Amount is thousands of money for goal 1 and a number of stations for goal 3.
  int Goal, Target, Amount, Deadline, Day;
  int CashK;                  // cash in thousands, against a starting capital of 0
  std::vector<int> Stations;  // types of the station records
  // At most 2, since SetUp gives only ids 166 and 167 a cargo plane's entry.
  int Planes;                 // cargo planes owned
  // Lost is a catalogue id, not a slot, with 0 for no loss. Action 1 is a bank robbery, 2 a coup,
  // 0 neither.
  int Lost, Action;
  int Before;  // the result before the test
  int Expected;
};

// The mission-end test on an empty campaign of the test's own, with the few items it looks at.
class MissionEndRules : public CampaignTest {
 protected:
  MissionEndRules() : CampaignTest(Start::Empty) {}
};

class MissionEndTable : public MissionEndRules, public ::testing::WithParamInterface<TEndCase> {
 protected:
  void SetUp() override {
    MissionEndRules::SetUp();
    camp.game.CountryCount = 117;
    for (int c = 1; c <= 117; ++c) camp.countries[c].Level = 3;
    Item(1, 5, 4);      // the character
    // Fighter and cargo plane share category 3, so only the kind, 5 against 2, tells them apart.
    // FighterIsNoSparePlane depends on that.
    Item(83, 3, 5);     // a fighter
    Item(166, 3, 2);    // a cargo plane
    Item(167, 3, 2);    // another cargo plane
    Item(321, 5, 2);    // the goal-2 target
    camp.catalogue[0].Id = 597;
  }
  void Item(int id, int cat, int kind) {
    camp.catalogue[id] = EmptyItem();
    camp.catalogue[id].Id = static_cast<word>(id);
    camp.catalogue[id].Category = static_cast<byte>(cat);
    camp.catalogue[id].Kind = static_cast<byte>(kind);
  }
  // Copies category and kind from the catalogue, so Item must have filled the entry first.
  void Own(int slot, int id) {
    camp.ownedUnits[slot].Item = static_cast<word>(id);
    camp.ownedUnits[slot].Category = camp.catalogue[id].Category;
    camp.ownedUnits[slot].Kind = camp.catalogue[id].Kind;
  }
};

TEST_P(MissionEndTable, DecidesAsTheGoalSays) {
  const TEndCase& t = GetParam();
  camp.game.GoalType = static_cast<byte>(t.Goal);
  camp.game.GoalTarget = static_cast<word>(t.Target);
  camp.game.GoalAmount = static_cast<word>(t.Amount);
  camp.game.DeadlineDay = static_cast<word>(t.Deadline);
  camp.game.Day = static_cast<word>(t.Day);
  // The robbery and coup rows name target 29 to match this country and 26 to miss it.
  camp.game.CurrentCountry = 29;
  // With a starting capital of 0, cash alone makes the profit: 3300 gives 3,300,000 and just meets
  // an Amount of 3300, while 3299 falls short.
  camp.game.Cash = t.CashK * 1000;
  camp.game.StartingCapital = 0;
  camp.game.MissionResult = static_cast<sbyte>(t.Before);
  Own(0, 1);
  Own(1, 83);
  // The planes take slots 2 and 3, after the character and the fighter.
  for (int p = 0; p < t.Planes; ++p) Own(2 + p, 166 + p);
  // Station records count from 1, and each gets a country of its own, from 101 up.
  int r = 1;
  for (int type : t.Stations) {
    camp.stations[r].Type = static_cast<byte>(type);
    camp.stations[r].Country = static_cast<byte>(100 + r);
    ++r;
  }
  // Station values count in the profit; keep quick-profit cases free of them.
  if (t.Goal == 1) {
    ASSERT_TRUE(t.Stations.empty());
  }
  // The lost unit still stands in its slot during the check: one owned plane with 166 lost means
  // defeat, two leave a spare.
  CheckMissionEnd(camp, static_cast<word>(t.Lost), static_cast<byte>(t.Action));
  EXPECT_EQ(camp.game.MissionResult, t.Expected);
}

// The deadline day itself still counts: with deadline 5, goal 6 runs on day 5 and is won on day 6.
// A result already at 1 or -1 must survive later events.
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

// Does without the table's SetUp, so its test fills in the catalogue entries it needs.
class MissionEndUnits : public MissionEndRules {};

TEST_F(MissionEndUnits, CharacterItemLostElsewhereStillLoses) {
  // Mission 23 owns units of the first character's item: losing any of them counts as the character.
  camp.catalogue[1].Id = 1;
  camp.catalogue[1].Category = 5;
  camp.catalogue[1].Kind = 4;
  camp.catalogue[0].Id = 597;
  camp.ownedUnits[0].Item = 1;
  // A second unit of the same item does not save the player, unlike a second cargo plane.
  camp.ownedUnits[5].Item = 1;
  camp.game.GoalType = 6;
  // Day 3 is far from day 100, so only the loss can decide the result.
  camp.game.DeadlineDay = 100;
  camp.game.Day = 3;
  CheckMissionEnd(camp, 1, 0);
  EXPECT_EQ(camp.game.MissionResult, -1);
}

}  // namespace
