// Tests of the end of day: the order of its steps, where a decided mission stops it, and days passing in play.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <set>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "screens/BattleScreen.h"
#include "game/MissionEnd.h"
#include "game/RecordingView.h"
#include "ScriptedPlay.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/MapScreen.h"
#include "screens/FlightScreen.h"
#include "screens/DayReportScreen.h"
#include "world/Travel.h"
#include "world/Stations.h"
#include "world/DayEnd.h"
#include "combat/Battle.h"
#include "combat/Encounters.h"
#include "game/StationRecords.h"

namespace {

// ---------------------------------------------------------------- the order of the steps

// The day's steps as the view and the rolls see them: at the report, whether the drift, the statuses
// and the groups' moves (one news line each) have run; then the rolls and the battles, told apart by
// who fights: the roll's battle, a group at a station, a group where the agency is.
struct TDayScript {
  std::vector<std::string> Steps;
  std::set<int> HitCountries;  // countries whose station-attack roll hits
  int ResultAfterFight = 0;    // camp.game.MissionResult after the roll's battle
};

constexpr byte AgencyCountry = 7;

class DayEndOrder : public CampaignTest {
 protected:
  TDayScript script;
  RecordingView view{camp};
  ScriptedChance chance;
  int daysPassedAtReport = -1;

  DayEndOrder() : CampaignTest(Start::Empty) {}

  void SetUp() override {
    CampaignTest::SetUp();
    camp.game.CountryCount = 117;
    camp.game.CurrentCountry = AgencyCountry;
    for (int c = 1; c <= camp.game.CountryCount; ++c) {
      camp.countries[c].Continent = 1;  // every group finds somewhere to go
      camp.countries[c].PriceDrift = 99;
    }
    camp.dayNews[1].Country = 9;
    // Two groups move; when the attacks come, the first stands at country 5, the second where the agency is.
    for (int g : {1, 2}) {
      camp.enemyGroups[g].Leader = static_cast<word>(320 + g);
      camp.enemyGroups[g].Code = 41;
      camp.enemyGroups[g].Country = static_cast<byte>(30 + g);
    }
    chance.station = [this](byte c) -> byte {
      Note("Roll" + std::to_string(c));
      if (!script.HitCountries.count(c)) return 0;
      camp.encounter = TEncounter{};
      camp.encounter.Code = 202;  // as the roll sets it up
      return 202;
    };
    view.onDayReport = [this] {
      bool drifted = true;
      for (int c = 1; c <= camp.game.CountryCount; ++c) drifted = drifted && camp.countries[c].PriceDrift >= -3 && camp.countries[c].PriceDrift <= 3;
      if (drifted) Note("Drift");
      if (camp.dayNews[1].Country == 0) Note("Statuses" + std::to_string(camp.game.DaysPassed));
      for (size_t i = 0; i < view.Of(ViewCall::News).size(); ++i) Note("Move");
      Note("Report" + std::to_string(view.calls.back().code));
      daysPassedAtReport = camp.game.DaysPassed;
      const byte at[3] = {0, 5, AgencyCountry};
      for (int i = 1; i <= EnemyMoveCount(camp); ++i) {
        const int g = camp.enemyMoves[i].Group;
        camp.enemyMoves[i].To = at[g];
        camp.enemyGroups[g].Country = at[g];
      }
    };
    view.onBattle = [this] {
      if (camp.encounter.EnemyGroup == 0) {
        Note("Fight");
        if (script.ResultAfterFight) camp.game.MissionResult = static_cast<sbyte>(script.ResultAfterFight);
      } else {
        Note(camp.encounter.AtStation ? "StationAttack" : "AttackOnPlayer");
      }
    };
  }
  void Note(const std::string& s) { script.Steps.push_back(s); }
  std::vector<std::string> Steps() {
    std::vector<std::string> steps = script.Steps;
    if (!view.Of(ViewCall::EndMission).empty()) steps.push_back("EndGame");
    return steps;
  }
};

struct TOrderCase {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* Name;
  int Goal, Deadline, Day;
  std::set<int> Hits;
  int ResultAfterFight;
  std::vector<std::string> Expected;
};

class DayEndOrderCases : public DayEndOrder, public ::testing::WithParamInterface<TOrderCase> {};

const std::vector<std::string> Head = {"Drift", "Statuses0", "Move", "Move", "Report3"};
std::vector<std::string> After(std::vector<std::string> tail) {
  std::vector<std::string> v = Head;
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

TEST_P(DayEndOrderCases, RunsItsStepsInOrderAndStopsWhereTheMissionIsDecided) {
  const TOrderCase& t = GetParam();
  camp.game.GoalType = static_cast<byte>(t.Goal);
  camp.game.DeadlineDay = static_cast<word>(t.Deadline);
  camp.game.Day = static_cast<word>(t.Day);
  camp.game.DaysPassed = 3;
  for (int c : {5, 20, 40}) camp.countries[c].StationType = 2;
  camp.stations[1].Country = 5;
  camp.stations[1].Type = 2;
  camp.countries[5].StationIndex = 1;
  script.HitCountries = t.Hits;
  script.ResultAfterFight = t.ResultAfterFight;
  EndOfDay(camp, view, chance);
  EXPECT_EQ(Steps(), t.Expected);
  EXPECT_EQ(daysPassedAtReport, 0) << "the days are counted off before the statuses and the report";
  EXPECT_EQ(camp.game.DaysPassed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayEndOrderCases,
    ::testing::Values(
        TOrderCase{"QuietDay", 5, 10, 4, {}, 0,
                   After({"Roll5", "Roll20", "Roll40", "StationAttack", "AttackOnPlayer"})},
        // Only the first roll that hits, in country order, leads to a battle.
        TOrderCase{"FirstHitOnly", 5, 10, 4, {20, 40}, 0,
                   After({"Roll5", "Roll20", "Fight", "StationAttack", "AttackOnPlayer"})},
        // A goal-6 mission with deadline 5 is won when the day finds day 6: nothing follows the test.
        TOrderCase{"ProfitTimeOver", 6, 5, 6, {5}, 0, After({"EndGame"})},
        TOrderCase{"DeadlinePassed", 5, 5, 6, {5}, 0, After({"EndGame"})},
        // A station battle that wins: the groups still attack stations, not the agency.
        TOrderCase{"StationBattleWins", 5, 10, 4, {5}, 1, After({"Roll5", "Fight", "StationAttack", "EndGame"})},
        TOrderCase{"StationBattleLoses", 5, 10, 4, {5}, -1,
                   After({"Roll5", "Fight", "StationAttack", "AttackOnPlayer", "EndGame"})}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DayEndOrder, CountriesWithoutAStationAreNotRolled) {
  camp.game.GoalType = 5;
  camp.game.DeadlineDay = 10;
  camp.game.Day = 2;
  camp.game.DaysPassed = 1;
  EndOfDay(camp, view, chance);
  EXPECT_EQ(Steps(),
            (std::vector<std::string>{"Drift", "Statuses0", "Move", "Move", "Report1", "AttackOnPlayer"}));
}

// The stations earn for every day that passed, once, before the report shows it; without a window.
class DayEndProfit : public CampaignTest {
 protected:
  RecordingView view{camp};
  ScriptedChance noAttacks;
  int32_t cashAtReport = 0;

  void SetUp() override {
    CampaignTest::SetUp();
    view.onDayReport = [this] { cashAtReport = camp.game.Cash; };
  }
  void PutStation(int record, int country, byte type) {
    camp.stations[record].Country = static_cast<byte>(country);
    camp.stations[record].Type = type;
    camp.countries[country].StationIndex = static_cast<byte>(record);
    camp.countries[country].StationType = type;
  }
  // A mission the day cannot decide, and no enemy group to attack.
  void QuietMission() {
    for (int b = 1; b <= MaxEnemyGroups; ++b) camp.enemyGroups[b].Leader = 0;
    camp.game.MissionResult = 0;
    camp.game.GoalType = 6;
    camp.game.DeadlineDay = 300;
    camp.game.Day = 7;
  }
};

TEST_F(DayEndProfit, TheStationsProfitIsPaidForEachDayBeforeTheReportAndStopsAtTheLimit) {
  struct TCase {
    const char* name;
    int days;
    int32_t cash;
    bool stations, full;
  };
  const TCase cases[] = {{"three days", 3, 1000, true, false},
                         {"one day", 1, 1000, true, false},
                         {"no stations", 5, 1000, false, false},
                         {"at the limit", 200, INT32_MAX - 10, true, true}};
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.name);
    for (int r = 1; r <= MaxStations; ++r) camp.stations[r] = TStation{};
    for (int c = 1; c <= MaxCountries; ++c) camp.countries[c].StationIndex = camp.countries[c].StationType = 0;
    QuietMission();
    camp.game.DaysPassed = static_cast<byte>(t.days);
    camp.game.Cash = t.cash;
    int64_t daily = 0;
    if (t.full) {
      for (int r = 1; r <= MaxStations; ++r) PutStation(r, r, 5);
    } else if (t.stations) {
      PutStation(1, 29, 5);
      PutStation(4, 9, 1);
      PutStation(30, 83, 3);
      daily = StationPrice(camp, 29, 5, 1) + StationPrice(camp, 9, 1, 1) + StationPrice(camp, 83, 3, 1);
      ASSERT_GT(daily, 0);
      EXPECT_EQ(StationsDailyProfit(camp), daily);
    }
    view.calls.clear();
    cashAtReport = 0;
    const DayEnd end = EndOfDay(camp, view, noAttacks);
    EXPECT_EQ(end.days, t.days);
    if (!t.full) {
      EXPECT_EQ(end.profit, t.days * daily);
    }
    EXPECT_FALSE(end.missionDecided);
    const int32_t expected = t.full ? INT32_MAX : static_cast<int32_t>(t.cash + t.days * daily);
    EXPECT_EQ(cashAtReport, expected) << "paid before the report shows";
    ASSERT_EQ(view.Of(ViewCall::DayReport).size(), 1u);
    EXPECT_EQ(view.Of(ViewCall::DayReport)[0].code, t.days);
    EXPECT_EQ(camp.game.Cash, expected) << "paid once";
  }
}

// A whole day on the rules alone: a station's attack is rolled, paid off in its battle, and the
// stations still earn their profit before the report.
TEST_F(DayEndProfit, AWholeDayWithAStationAttackPaidOffRunsWithoutAWindow) {
  QuietMission();
  camp.game.DaysPassed = 1;
  camp.game.Cash = 100000;
  const byte c = 29;
  PutStation(1, c, 2);
  const int64_t daily = StationsDailyProfit(camp);
  ScriptedChance attack;
  attack.station = [this](byte k) -> byte { return k == c ? SetUpEncounter(camp, 202, k, k) : 0; };
  int32_t tax = 0;
  BattleOutcome battle;
  view.onBattle = [&] {
    tax = camp.encounter.ContractMoney;
    battle = AutoBattle(camp, view, BattleScript{true, 0});
  };
  const DayEnd end = EndOfDay(camp, view, attack);
  EXPECT_EQ(end.stationAttack, 202);
  EXPECT_EQ(end.profit, daily);
  EXPECT_EQ(view.TraceWithout(ViewCall::News), (std::vector<std::string>{"DayReport 1", "Battle 202"}));
  EXPECT_EQ(battle.result, 20);
  ASSERT_GT(tax, 0);
  EXPECT_EQ(camp.game.Cash, 100000 + daily - tax);
  EXPECT_EQ(camp.countries[c].StationType, 2) << "a paid attack leaves the station standing";
}

// The developer's jump of 18:40 hours ends a day only when it passes midnight.
TEST_F(DayEndProfit, AdvancingTheTimeEndsADayOnlyPastMidnight) {
  QuietMission();
  const struct {
    byte hour, minute;
    bool dayEnds;
  } cases[] = {{5, 0, false}, {5, 19, false}, {5, 20, true}, {23, 0, true}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.hour * 100 + t.minute);
    camp.game.Hour = t.hour;
    camp.game.Minute = t.minute;
    const int day = camp.game.Day;
    view.calls.clear();
    EXPECT_EQ(AdvanceTime(camp, view, noAttacks, 18 * 60 + 40), t.dayEnds);
    EXPECT_EQ(camp.game.Day, day + (t.dayEnds ? 1 : 0));
    EXPECT_EQ(view.TraceWithout(ViewCall::News), t.dayEnds ? (std::vector<std::string>{"Clock", "DayReport 1"}) : (std::vector<std::string>{"Clock"}));
    EXPECT_EQ(camp.game.DaysPassed, 0);
  }
}

// ---------------------------------------------------------------- days passing in play

struct TReportSeen {
  int Days = 0, Day = 0;  // the days the report was shown for, and the day it was shown on
  int News = 0;
  // Starts as true and is cleared by an entry whose status did not change. It stays true when
  // there is no news, so the test checks News as well.
  bool NewsChanged = true;
  bool DriftInRange = true;
  std::vector<std::string> Moves;
  // Read after the first paint and again after two more; a difference would mean that painting
  // pays.
  int32_t CashAtFirstPaint = 0, CashAfterRepaints = 0;
};

// Plays each modal screen of a trip at once: runs the flight, ends battles, reads and clicks the report.
struct DayPilot {
  ScreenAutopilot pilot;
  std::vector<TReportSeen> reports;
  int combats = 0;
  DayPilot() {
    pilot.When([] { return TheScreens().Flight()->Visible() && TheScreens().Flight()->FlightStartTimer.Enabled(); }, [] { TheScreens().Flight()->FlightStartTimerTimer(); });
    pilot.WhenShown(TheScreens().Battle(), [this] {
      ++combats;
      TheScreens().Battle()->Close();
    });
    pilot.When([] { return TheScreens().DayReport()->Visible() && TheScreens().DayReport()->Active(); }, [this] { ReadReport(); });
  }
  // What the report shows and pays, read before it is clicked away.
  void ReadReport() {
    TReportSeen r;
    r.Days = TheScreens().DayReport()->Days;
    r.Day = Game.Day;
    r.News = DayNewsCount(Live);
    for (int i = 1; i <= r.News; ++i)
      if (DayNews[i].OldStatus == DayNews[i].NewStatus) r.NewsChanged = false;
    for (int c = 1; c <= Game.CountryCount; ++c)
      if (Countries[c].PriceDrift < -3 || Countries[c].PriceDrift > 3) r.DriftInRange = false;
    r.Moves = EnemyActivityLines();
    TheScreens().DayReport()->Repaint();
    r.CashAtFirstPaint = Game.Cash;
    TheScreens().DayReport()->Repaint();
    TheScreens().DayReport()->Repaint();
    r.CashAfterRepaints = Game.Cash;
    reports.push_back(r);
    QTest::mouseClick(TheScreens().DayReport()->ContainerWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
  }
};

// The days pass without the rolls' battles; those are tested with the encounters.
class DayEndPlay : public ScreenTest {
 protected:
  ScreensWithoutBattles screens;
  ScriptedChance noAttacks;
  PlayWith play{&screens, &noAttacks};

  void StartOnMap(byte mission) {
    StartScenario(Live, mission);
    TheScreens().Map()->Show();
    Application().ProcessMessages();
  }
  // A trip to a neighbour that leaves at hour:00 and flies hours.
  void Fly(int hour, int hours) {
    const byte here = Game.CurrentCountry;
    byte dest = Countries[here].Neighbours[1];
    if (dest == 0) dest = static_cast<byte>(here == 1 ? 2 : 1);
    Game.Hour = static_cast<byte>(hour);
    Game.Minute = 0;
    Game.FlightDays = static_cast<byte>(hours / 24);
    Game.FlightHours = static_cast<byte>(hours % 24);
    Game.FlightMinutes = 0;
    for (int c = 1; c <= Game.CountryCount; ++c) Countries[c].PriceDrift = 9;  // out of range: shows the new draw
    TravelTo(Live, screens, noAttacks, dest);
  }
  static int StationCountryOf(int record) { return Stations[record].Country; }
};

TEST_F(DayEndPlay, DaysPassAcrossMidnightWithReportsProfitNewsMovesAndTheDeadlineWin) {
  StartOnMap(6);  // goal 6: profit within 4 days
  ASSERT_EQ(Game.GoalType, 6);
  ASSERT_EQ(Game.DeadlineDay, 4);
  ASSERT_EQ(Game.Day, 1);
  const int32_t daily = StationsDailyProfit(Live);
  ASSERT_GT(daily, 0) << "the mission starts with stations";
  // A group standing in a station's country is seen leaving it; plenty of unrest makes news.
  EnemyGroups[1].Leader = 321;
  EnemyGroups[1].Country = static_cast<byte>(StationCountryOf(1));
  int unrest = 0;
  for (int c = 1; c <= Game.CountryCount && unrest < 60; ++c)
    if (Countries[c].Status == 0) {
      Countries[c].Status = 1;
      Countries[c].StatusDay = 1;
      ++unrest;
    }
  std::vector<byte> statusBefore;
  for (int c = 0; c <= Game.CountryCount; ++c) statusBefore.push_back(Countries[c].Status);

  DayPilot pilot;
  struct TTrip {
    int Hour, Hours, Days, DayAfter;
  };
  const TTrip trips[] = {{22, 4, 1, 2}, {20, 30, 2, 4}, {23, 3, 1, 5}};
  for (const TTrip& t : trips) {
    const int32_t cash = Game.Cash;
    const size_t seen = pilot.reports.size();
    Fly(t.Hour, t.Hours);
    ASSERT_EQ(pilot.reports.size(), seen + 1) << "one report per trip that changes the day";
    const TReportSeen& r = pilot.reports.back();
    EXPECT_EQ(Game.Day, t.DayAfter);
    EXPECT_EQ(r.Days, t.Days);
    EXPECT_EQ(r.Day, t.DayAfter);
    EXPECT_EQ(Game.Cash, cash + t.Days * daily) << "the stations' profit, once per report";
    EXPECT_EQ(r.CashAtFirstPaint, cash + t.Days * daily);
    EXPECT_EQ(r.CashAfterRepaints, r.CashAtFirstPaint);
    EXPECT_TRUE(r.DriftInRange);
    EXPECT_TRUE(r.NewsChanged);
    EXPECT_GT(r.News, 0);
    EXPECT_EQ(Game.DaysPassed, 0);
  }
  // The group was seen leaving the station's country on the first day.
  ASSERT_GE(pilot.reports[0].Moves.size(), 2u);
  EXPECT_EQ(pilot.reports[0].Moves[0].rfind("From ", 0), 0u);
  EXPECT_NE(pilot.reports[0].Moves[1].find(Catalogue[321].Name.Str()), std::string::npos);

  int changed = 0;
  for (int c = 1; c <= Game.CountryCount; ++c)
    if (Countries[c].Status != statusBefore[c]) ++changed;
  EXPECT_GT(changed, 0);
  EXPECT_EQ(pilot.combats, 0);

  // Day 5 passed the deadline of day 4: a profit mission is won, and the end screen takes over.
  EXPECT_EQ(Game.MissionResult, 1);
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MissionEnd()->Visible());
  EXPECT_EQ(TheScreens().MissionEnd()->Page, MissionEndPage::MissionOver);
}

TEST_F(DayEndPlay, AnyOtherGoalIsLostWhenTheDeadlinePasses) {
  StartOnMap(3);  // goal 2: eliminate a leader within 3 days
  ASSERT_EQ(Game.GoalType, 2);
  ASSERT_EQ(Game.DeadlineDay, 3);
  DayPilot pilot;
  Fly(20, 2 * 24);  // day 1 -> day 3: still running
  EXPECT_EQ(Game.MissionResult, 0);
  EXPECT_TRUE(TheScreens().Map()->Visible());
  Fly(22, 4);  // day 4
  ASSERT_EQ(pilot.reports.size(), 2u);
  EXPECT_EQ(pilot.reports[0].Days, 2);
  EXPECT_EQ(pilot.reports[1].Days, 1);
  EXPECT_EQ(Game.Day, 4);
  EXPECT_EQ(Game.MissionResult, -1);
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MissionEnd()->Visible());
  EXPECT_EQ(TheScreens().MissionEnd()->Page, MissionEndPage::MissionOver);
}

TEST_F(DayEndPlay, ATripWithinTheDayHasNoEndOfDay) {
  StartOnMap(6);
  DayPilot pilot;
  const int32_t cash = Game.Cash;
  // Leaving at 08:00 for 5 hours lands at 13:00, before midnight, so there is no report and no
  // profit.
  Fly(8, 5);
  EXPECT_TRUE(pilot.reports.empty());
  EXPECT_EQ(Game.Cash, cash);
  EXPECT_EQ(Game.Day, 1);
}

}  // namespace
