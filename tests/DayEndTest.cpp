// Tests of the end of day: the order of its steps, where a decided mission stops it, and days passing in play.
#include <gtest/gtest.h>

#include <QTimer>
#include <QtTest/QTest>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "combat/BattleScreen.h"
#include "game/MissionEnd.h"
#include "game/EndOfDay.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/Application.h"
#include "shell/MissionChoice.h"
#include "shell/MissionEndScreen.h"
#include "world/MapScreen.h"
#include "world/FlightScreen.h"
#include "world/DayReport.h"
#include "world/Travel.h"
#include "world/Stations.h"

namespace {

// ---------------------------------------------------------------- the order of the steps

struct TDayScript {
  std::vector<std::string> Steps;
  std::set<int> HitCountries;  // countries whose station-attack roll hits
  // A value other than 0 is written to Game.MissionResult by the fight step: 1 for a won mission,
  // -1 for a lost one.
  int ResultAfterFight = 0;
};
// The replaced steps capture nothing, so they reach the running test's script through this
// pointer. It is set in SetUp and is null between tests.
TDayScript* day = nullptr;

void Note(const std::string& s) { day->Steps.push_back(s); }

// Replaces every step of the day with one that notes its name, so EndOfDay's own sequence can be
// compared as a list without opening a screen. The mission check still calls the real
// CheckMissionEnd, because its verdict decides which steps follow.
class DayEndOrder : public ::testing::Test {
 protected:
  FakeClock clock;
  TDayScript script;
  // Copied when the fixture is built, before SetUp overwrites the table.
  TEndOfDaySteps oldSteps = EndOfDaySteps;

  void SetUp() override {
    SetClock(&clock);
    // With empty tables a country has a station only if the test gives it one.
    ZeroAllTables();
    Game.CountryCount = 117;
    day = &script;
    // Some notes carry a value. Statuses records Game.DaysPassed as it stands at that moment, and
    // Report records its argument. The expected "Statuses0" and "Report3" thus show that the
    // counter is already cleared when the steps run, while the report still gets the old number.
    EndOfDaySteps = TEndOfDaySteps{
        [] { Note("Drift"); },
        [] { Note("Statuses" + std::to_string(Game.DaysPassed)); },
        [](byte resolve) { Note("Move" + std::to_string(resolve)); },
        [](int days) { Note("Report" + std::to_string(days)); },
        [](word lost, byte action) {
          Note("Check");
          CheckMissionEnd(lost, action);
        },
        [](uint8_t c) -> uint8_t {
          Note("Roll" + std::to_string(c));
          // EndOfDay takes the 202 as a hit and the 0 as a miss.
          return day->HitCountries.count(c) ? 202 : 0;
        },
        [] {
          Note("Fight");
          // Stands for a battle that decides the mission, so the steps after it can be observed.
          if (day->ResultAfterFight) Game.MissionResult = static_cast<sbyte>(day->ResultAfterFight);
        },
        [] { Note("StationAttacks"); },
        [] { Note("AttacksOnPlayer"); },
        [] { Note("EndGame"); },
    };
  }
  void TearDown() override {
    // The replaced steps use `day`, which is cleared next, so they must not stay installed for
    // later tests.
    EndOfDaySteps = oldSteps;
    day = nullptr;
    // The clock is a member of this fixture and ends with it, so the global pointer to it must go
    // first.
    SetClock(nullptr);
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

// The steps every case begins with, up to the first mission check. Report3 comes from the three
// days set in the test.
const std::vector<std::string> Head = {"Drift", "Statuses0", "Move0", "Report3", "Check"};
std::vector<std::string> After(std::vector<std::string> tail) {
  std::vector<std::string> v = Head;
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

TEST_P(DayEndOrderCases, RunsItsStepsInOrderAndStopsWhereTheMissionIsDecided) {
  const TOrderCase& t = GetParam();
  Game.GoalType = static_cast<byte>(t.Goal);
  Game.DeadlineDay = static_cast<word>(t.Deadline);
  Game.Day = static_cast<word>(t.Day);
  Game.DaysPassed = 3;
  // Three stations let a case tell a roll that misses, one that hits, and one that is not made
  // because an earlier roll hit.
  for (int c : {5, 20, 40}) Countries[c].StationType = 2;
  script.HitCountries = t.Hits;
  script.ResultAfterFight = t.ResultAfterFight;
  EndOfDay();
  EXPECT_EQ(script.Steps, t.Expected);
  // The counter is cleared in each case, also where the mission ends early; otherwise the same
  // days would be reported again.
  EXPECT_EQ(Game.DaysPassed, 0);
}

// The values are name, goal, deadline, day, countries hit, result of the fight and the steps after
// the head. On day 4 with deadline 10 the first check decides nothing and the rolls follow. On day
// 6 with deadline 5 it decides at once, and EndGame comes straight after the head.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayEndOrderCases,
    ::testing::Values(
        TOrderCase{"QuietDay", 5, 10, 4, {}, 0,
                   After({"Roll5", "Roll20", "Roll40", "StationAttacks", "AttacksOnPlayer", "Check"})},
        // Only the first roll that hits, in country order, leads to a battle.
        TOrderCase{"FirstHitOnly", 5, 10, 4, {20, 40}, 0,
                   After({"Roll5", "Roll20", "Fight", "StationAttacks", "AttacksOnPlayer", "Check"})},
        // A goal-6 mission with deadline 5 is won when the day finds day 6: nothing follows the test.
        TOrderCase{"ProfitTimeOver", 6, 5, 6, {5}, 0, After({"EndGame"})},
        TOrderCase{"DeadlinePassed", 5, 5, 6, {5}, 0, After({"EndGame"})},
        // A station battle that wins: the groups still attack stations, not the agency.
        TOrderCase{"StationBattleWins", 5, 10, 4, {5}, 1,
                   After({"Roll5", "Fight", "StationAttacks", "Check", "EndGame"})},
        TOrderCase{"StationBattleLoses", 5, 10, 4, {5}, -1,
                   After({"Roll5", "Fight", "StationAttacks", "AttacksOnPlayer", "Check", "EndGame"})}),
    [](const auto& info) { return std::string(info.param.Name); });

// No station is set, so the list has no Roll entry, but the attacks and the second check still
// take place.
TEST_F(DayEndOrder, CountriesWithoutAStationAreNotRolled) {
  Game.GoalType = 5;
  Game.DeadlineDay = 10;
  Game.Day = 2;
  Game.DaysPassed = 1;
  EndOfDay();
  EXPECT_EQ(script.Steps, (std::vector<std::string>{"Drift", "Statuses0", "Move0", "Report1", "Check",
                                                    "StationAttacks", "AttacksOnPlayer", "Check"}));
}

// ---------------------------------------------------------------- days passing in play

struct TReportSeen {
  int Tag = 0, Day = 0;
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
  QTimer timer;
  std::vector<TReportSeen> reports;
  int combats = 0;
  DayPilot() {
    // With an interval of 0 the timer fires on each pass of the event loop, including the loops
    // that modal screens run. That lets the pilot act while TravelTo has not yet returned.
    timer.setInterval(0);
    // The timer is a member, so the connection ends together with the pilot it captures.
    QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
    timer.start();
  }
  // Handles at most one screen per call, in the order flight, battle, report; the next call takes
  // whatever is open then.
  void Tick() {
    // Calls the start timer's handler directly instead of waiting for it. Once the timer is off
    // there is nothing to start, and a later tick must not start the flight again.
    if (flightScreen->Visible() && flightScreen->FlightStartTimer.Enabled()) {
      flightScreen->FlightStartTimerTimer();
    } else if (battleScreen->Visible()) {
      ++combats;
      battleScreen->Close();
    } else if (dayReport->Visible() && dayReport->Active()) {
      TReportSeen r;
      r.Tag = dayReport->Tag;
      r.Day = Game.Day;
      r.News = DayNewsCount();
      for (int i = 1; i <= r.News; ++i)
        if (DayNews[i].OldStatus == DayNews[i].NewStatus) r.NewsChanged = false;
      for (int c = 1; c <= Game.CountryCount; ++c)
        if (Countries[c].PriceDrift < -3 || Countries[c].PriceDrift > 3) r.DriftInRange = false;
      r.Moves = EnemyActivityLines();
      dayReport->Repaint();
      r.CashAtFirstPaint = Game.Cash;
      dayReport->Repaint();
      dayReport->Repaint();
      r.CashAfterRepaints = Game.Cash;
      // Stored before the click, because the click closes the report and lets the trip go on.
      reports.push_back(r);
      QTest::mouseClick(dayReport->ContainerWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    }
  }
};

// Plays days with the real steps and screens. Just the rolls that lead to battles are replaced by
// ones that answer 0, so chance cannot interrupt a trip.
class DayEndPlay : public ScreenTest {
 protected:
  TEndOfDaySteps oldSteps;
  TGroupAttackCalls oldGroupCalls;
  TEncounterCalls oldCalls;

  // The days pass without the rolls' battles; those are tested with the encounters.
  void SetUp() override {
    ScreenTest::SetUp();
    oldSteps = EndOfDaySteps;  // as the screens installed them
    oldGroupCalls = GroupAttackCalls;
    oldCalls = EncounterCalls;
    EncounterCalls = TEncounterCalls{[](uint8_t, uint8_t, uint8_t) -> uint8_t { return 0; },
                                     [](uint8_t, uint8_t, uint8_t) -> uint8_t { return 0; }};
    EndOfDaySteps.RollStationAttack = [](uint8_t) -> uint8_t { return 0; };
    GroupAttackCalls.SetUp = [](uint8_t, uint8_t, uint8_t) -> uint8_t { return 0; };
  }
  void TearDown() override {
    // The tables are put back before the base class takes the screens down, in the reverse order
    // of SetUp.
    EndOfDaySteps = oldSteps;
    GroupAttackCalls = oldGroupCalls;
    EncounterCalls = oldCalls;
    ScreenTest::TearDown();
  }
  void StartOnMap(byte mission) {
    StartScenario(mission);
    mapScreen->Show();
    Application().ProcessMessages();
  }
  // A trip to a neighbour that leaves at hour:00 and flies hours.
  static void Fly(int hour, int hours) {
    const byte here = Game.CurrentCountry;
    byte dest = Countries[here].Neighbours[1];
    // A country without a first neighbour flies to country 1, or to 2 when it is country 1 itself,
    // so the trip never ends where it began.
    if (dest == 0) dest = static_cast<byte>(here == 1 ? 2 : 1);
    Game.Hour = static_cast<byte>(hour);
    Game.Minute = 0;
    // The hours are split into days and a rest: 30 hours become 1 day and 6 hours.
    Game.FlightDays = static_cast<byte>(hours / 24);
    Game.FlightHours = static_cast<byte>(hours % 24);
    Game.FlightMinutes = 0;
    for (int c = 1; c <= Game.CountryCount; ++c) Countries[c].PriceDrift = 9;  // out of range: shows the new draw
    TravelTo(dest);
  }
  static int StationCountryOf(int record) { return Stations[record].Country; }
};

TEST_F(DayEndPlay, DaysPassAcrossMidnightWithReportsProfitNewsMovesAndTheDeadlineWin) {
  StartOnMap(6);  // goal 6: profit within 4 days
  ASSERT_EQ(Game.GoalType, 6);
  ASSERT_EQ(Game.DeadlineDay, 4);
  ASSERT_EQ(Game.Day, 1);
  // Taken before the first trip; the cash checks rely on the stations staying as they are over all
  // three.
  const int32_t daily = StationsDailyProfit();
  ASSERT_GT(daily, 0) << "the mission starts with stations";
  // A group standing in a station's country is seen leaving it; plenty of unrest makes news.
  EnemyGroups[1].Leader = 321;
  EnemyGroups[1].Country = static_cast<byte>(StationCountryOf(1));
  // Up to 60 quiet countries are set to status 1, so that the daily changes have enough to work on
  // and each report has news.
  int unrest = 0;
  for (int c = 1; c <= Game.CountryCount && unrest < 60; ++c)
    if (Countries[c].Status == 0) {
      Countries[c].Status = 1;
      Countries[c].StatusDay = 1;
      ++unrest;
    }
  std::vector<byte> statusBefore;
  // Begins at 0 so that the position in the list equals the country's number.
  for (int c = 0; c <= Game.CountryCount; ++c) statusBefore.push_back(Countries[c].Status);

  DayPilot pilot;
  struct TTrip {
    int Hour, Hours, Days, DayAfter;
  };
  // Leaving at 22:00 for 4 hours crosses one midnight, 20:00 plus 30 hours is 50:00 and crosses
  // two, and 23:00 plus 3 hours crosses one. The day goes 1, 2, 4, 5.
  const TTrip trips[] = {{22, 4, 1, 2}, {20, 30, 2, 4}, {23, 3, 1, 5}};
  for (const TTrip& t : trips) {
    const int32_t cash = Game.Cash;
    const size_t seen = pilot.reports.size();
    Fly(t.Hour, t.Hours);
    // A two-day trip gives one report for both days, not one for each.
    ASSERT_EQ(pilot.reports.size(), seen + 1) << "one report per trip that changes the day";
    const TReportSeen& r = pilot.reports.back();
    EXPECT_EQ(Game.Day, t.DayAfter);
    EXPECT_EQ(r.Tag, t.Days);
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
  // With the rolls silenced, a battle here would have come from some other step.
  EXPECT_EQ(pilot.combats, 0);

  // Day 5 passed the deadline of day 4: a profit mission is won, and the end screen takes over.
  EXPECT_EQ(Game.MissionResult, 1);
  EXPECT_FALSE(mapScreen->Visible());
  EXPECT_TRUE(missionEndScreen->Visible());
  EXPECT_EQ(missionEndScreen->Tag, 0);
}

TEST_F(DayEndPlay, AnyOtherGoalIsLostWhenTheDeadlinePasses) {
  StartOnMap(3);  // goal 2: eliminate a leader within 3 days
  ASSERT_EQ(Game.GoalType, 2);
  ASSERT_EQ(Game.DeadlineDay, 3);
  DayPilot pilot;
  // The deadline day itself still belongs to the mission; day 4 is the first one past it.
  Fly(20, 2 * 24);  // day 1 -> day 3: still running
  EXPECT_EQ(Game.MissionResult, 0);
  EXPECT_TRUE(mapScreen->Visible());
  Fly(22, 4);  // day 4
  ASSERT_EQ(pilot.reports.size(), 2u);
  EXPECT_EQ(pilot.reports[0].Tag, 2);
  EXPECT_EQ(pilot.reports[1].Tag, 1);
  EXPECT_EQ(Game.Day, 4);
  EXPECT_EQ(Game.MissionResult, -1);
  EXPECT_FALSE(mapScreen->Visible());
  EXPECT_TRUE(missionEndScreen->Visible());
  EXPECT_EQ(missionEndScreen->Tag, 0);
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
