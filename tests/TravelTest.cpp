// Travel: distances, the travel dialog, the trip's legs and clock, arrival, the flight animation and the coded dialogs.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "screens/BattleScreen.h"
#include "game/Rounding.h"
#include "game/GameClock.h"
#include "game/Texts.h"
#include "ScriptedPlay.h"
#include "combat/Battle.h"
#include "combat/Encounters.h"
#include "game/RecordingView.h"
#include "shell/MissionStart.h"
#include "game/EnemyGroups.h"
#include "game/NewGame.h"
#include "screens/SharedPictures.h"
#include "game/StationRecords.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/MapScreen.h"
#include "screens/TravelDialog.h"
#include "screens/FlightScreen.h"
#include "world/Market.h"
#include "screens/MessageDialog.h"
#include "screens/NoticeDialog.h"
#include "screens/DayReportScreen.h"
#include "world/Travel.h"

namespace {

// What the scripted computer side answers and what the trip asked of it.
struct TripScript {
  // Encounter codes handed out by ScriptedRoll, one for leaving and one for arriving; 0 means that
  // nothing happens on that part of the trip.
  int departureCode = 0, arrivalCode = 0;
  int combatOutcome = 0;        // written when a battle closes
  int combatResult = 0;         // Game.MissionResult after a battle
  bool groupsFight = false;     // a group met is fought (else its battle is skipped)
  std::vector<int> groupsMet;   // the groups whose battles came
  std::function<void()> onArrivalRoll;  // runs when the arrival encounter is rolled
};
// ScriptedRoll is a plain function and TripScreens has no link to the fixture, so both reach the
// running test's script through this pointer. TravelWorld sets it to its own member in SetUp and
// clears it in TearDown; a trip flown outside that span would find null here.
TripScript* script = nullptr;

// A when of 50 is the roll at departure and other values count as arrival. The two remaining
// arguments are ignored, so the scripted code comes whatever the countries are. The arrival hook
// runs before the code is returned, while the trip is still under way.
byte ScriptedRoll(byte when, byte, byte) {
  if (when != 50 && script->onArrivalRoll) script->onArrivalRoll();
  return static_cast<byte>(when == 50 ? script->departureCode : script->arrivalCode);
}

// The screens of a trip; a group's battle is fought only when the script says so.
struct TripScreens : ScreenView {
  void RunBattle() override {
    // An EnemyGroup of 0 means an encounter rolled for the trip itself, and that one goes to the
    // real battle screen. A group is noted first, whether or not it is then fought, so groupsMet
    // tells who was met even when the battle is skipped.
    if (Encounter.EnemyGroup != 0) {
      script->groupsMet.push_back(Encounter.EnemyGroup);
      if (!script->groupsFight) {
        Encounter = TEncounter{};  // as the battle screen leaves it
        return;
      }
    }
    ScreenView::RunBattle();
  }
};

// Plays each modal screen of a trip at once: presses "TRAVEL" (or cancels), runs flights without
// their timer, ends battles with the scripted outcome, closes reports.
struct TripAutopilot {
  ScreenAutopilot pilot;
  // Read each time the travel dialog is shown, so a test may change it in the middle of a trip.
  bool travel = true;
  std::vector<int> flightLegs, reportDays;
  // Holds minutes since day 0 and not days: day 2 at 03:05 is 2 * 1440 + 3 * 60 + 5 = 3065.
  std::vector<int> dayAtFlight;
  int combats = 0, travelShows = 0;
  std::function<void()> duringFlight;
  TripAutopilot() {
    // The handlers keep the address of this object, so it has to stay where it was built for as
    // long as the pilot can call them.
    pilot.WhenShown(TheScreens().Travel(), [this] {
      ++travelShows;
      travel ? TheScreens().Travel()->TravelButton.Click() : TheScreens().Travel()->FormClick();
    });
    // Waits for the start timer as well as for the window, then calls the timer's handler
    // directly, so the leg is flown without waiting for real time. The leg and the clock are noted
    // before that, and duringFlight runs before the plane moves.
    pilot.When([] { return TheScreens().Flight()->Visible() && TheScreens().Flight()->FlightStartTimer.Enabled(); }, [this] {
      flightLegs.push_back(TheScreens().Flight()->PhaseAndLeg);
      dayAtFlight.push_back(Game.Day * 1440 + Game.Hour * 60 + Game.Minute);
      if (duringFlight) duringFlight();
      TheScreens().Flight()->FlightStartTimerTimer();
    });
    pilot.WhenShown(TheScreens().Battle(), [this] {
      ++combats;
      // Written before the battle screen closes, because the trip goes on from Close and reads
      // both values to decide whether to fly on, turn back, leave or end the mission.
      Game.EncounterOutcome = static_cast<byte>(script->combatOutcome);
      Game.MissionResult = static_cast<sbyte>(script->combatResult);
      TheScreens().Battle()->Close();
    });
    pilot.WhenShown(TheScreens().DayReport(), [this] {
      // Noted before the report closes; a trip without an end of day leaves the list empty.
      reportDays.push_back(TheScreens().DayReport()->Days);
      TheScreens().DayReport()->Close();
    });
  }
};

class TravelWorld : public ScreenTest {
 protected:
  TripScript trip;
  TripScreens screens;
  // A trip that passes midnight fights only the battles the script asks for: no station is attacked.
  ScriptedChance chance;
  // Holds the addresses of screens and chance, so it is declared after them: members are destroyed
  // in reverse order and this one goes first.
  PlayWith play{&screens, &chance};

  void SetUp() override {
    ScreenTest::SetUp();
    // The script is a member, so assigning a fresh TripScript to trip in the middle of a test
    // resets its values and leaves this pointer valid.
    script = &trip;
    chance.travel = ScriptedRoll;
  }
  void TearDown() override {
    script = nullptr;
    ScreenTest::TearDown();
  }
  // The leading colons are needed: inside the class the plain name means this method, which would
  // hide the rule of the same name.
  void TravelTo(byte destination) { ::TravelTo(Live, screens, chance, destination); }
  void StartGameOnMap(byte mission = 2) {
    StartScenario(Live, mission);
    // The map is shown and its events are processed here, so a test that clicks or reads pixels
    // starts with a window that is already up.
    TheScreens().Map()->Show();
    Application().ProcessMessages();
  }
  // A destination on another continent, far enough for a flight of several hours.
  byte FarCountry() const {
    // Takes the lowest-numbered match and gives 0 when there is none. It changes nothing, unlike
    // the method of the same name in TripWithoutScreens, which also stores a flight time.
    const TCountry& here = Countries[Game.CurrentCountry];
    for (int i = 1; i <= Game.CountryCount; ++i)
      if (Countries[i].Continent != here.Continent && CountryDistance(Live, Game.CurrentCountry, static_cast<byte>(i)) > 3000)
        return static_cast<byte>(i);
    return 0;
  }
  int Minutes() const { return Game.Day * 1440 + Game.Hour * 60 + Game.Minute; }
};

// ---------------------------------------------------------------- a trip without a window

// A trip on the rules alone: the view records what it would show, the rolls hit as scripted and set
// up their encounter as the game's own rolls do, and each battle ends as the script says.
class TripWithoutScreens : public CampaignTest {
 protected:
  // Built on the inherited campaign, which exists before the members of this class do.
  RecordingView view{camp};
  ScriptedChance chance;
  int departureCode = 0, arrivalCode = 0;
  int combatOutcome = 0, combatResult = 0;  // written when a battle ends
  std::vector<int> groupsMet;               // the groups whose battles came
  std::vector<int> minuteAtFlight;          // the clock when each flight leg showed

  void SetUp() override {
    CampaignTest::SetUp();
    StartScenario(camp, 2);
    // The tutorial changes what a country action leads to, so it is off unless a case turns it on.
    camp.game.TutorialMode = 0;
    camp.game.Hour = 0;  // no midnight on the way unless a test wants one
    camp.game.Minute = 0;
    // Takes the groups of the scenario off the map, so the groups a trip meets are those a test
    // has placed by giving them a leader again.
    for (int g = 1; g <= MaxEnemyGroups; ++g) camp.enemyGroups[g].Leader = 0;
    // The codes are read when the roll happens, not here, so a test can set them after SetUp and
    // change them between trips. A code of 0 returns at once and leaves the campaign's encounter
    // as it is; other codes fill it in through SetUpEncounter, with the two countries of the trip.
    chance.travel = [this](byte when, byte dep, byte arr) -> byte {
      const int code = when == 50 ? departureCode : arrivalCode;
      return code ? SetUpEncounter(camp, static_cast<uint8_t>(code), dep, arr) : 0;
    };
    // Stands in for a whole battle. The group is noted first, then the outcome and the mission
    // result are written, which the trip reads when the call returns. A test may replace this
    // handler, and then neither value is written for it.
    view.onBattle = [this] {
      if (camp.encounter.EnemyGroup != 0) groupsMet.push_back(camp.encounter.EnemyGroup);
      camp.game.EncounterOutcome = static_cast<byte>(combatOutcome);
      camp.game.MissionResult = static_cast<sbyte>(combatResult);
    };
  }
  int Minutes() const { return camp.game.Day * 1440 + camp.game.Hour * 60 + camp.game.Minute; }
  // A destination on another continent, with the flight time the travel dialog computes for it.
  byte FarCountry() {
    // Searches from the present country, so after an arrival the same call can name a different
    // destination.
    const TCountry& here = camp.countries[camp.game.CurrentCountry];
    for (int i = 1; i <= camp.game.CountryCount; ++i)
      if (camp.countries[i].Continent != here.Continent && CountryDistance(camp, camp.game.CurrentCountry, static_cast<byte>(i)) > 3000) {
        const byte dest = static_cast<byte>(i);
        // Stores days, hours and minutes in the campaign as the dialog would. Tests rely on this
        // effect and call the method again just to refresh the time after the country or the speed
        // has changed.
        TravelTime(static_cast<word>(CountryDistance(camp, camp.game.CurrentCountry, dest)), camp.game.Speed, camp.game.FlightDays,
                   camp.game.FlightHours, camp.game.FlightMinutes);
        return dest;
      }
    return 0;
  }
  int FlightMinutes() const { return camp.game.FlightDays * 1440 + camp.game.FlightHours * 60 + camp.game.FlightMinutes; }
  // The trace without the lines of the end of day's news.
  std::vector<std::string> Trip() const { return view.TraceWithout(ViewCall::News); }
};

struct TLegCase {
  int code, outcome;
  // The tens digit of a leg is its phase: 1 the whole way, 2 up to the interception, 3 onward, 4
  // back. The units digit tells where the plane was met: 2 halfway, 3 late, 4 not at all. So 23
  // followed by 43 is a late interception and the flight home.
  std::vector<int> legs;
  bool arrives;
};

// An interception halfway (52) or late (53, 54): the first leg's minutes are on the clock when its
// flight shows; then the plane turns back (outcome 100) or flies on.
TEST_F(TripWithoutScreens, InterceptionLegsAdvanceTheClockAndTurnBackOrFlyOn) {
  // Outcome 100 turns the plane back and 0 lets it fly on. Codes 53 and 54 share the late legs, so
  // each is tried with one of the two outcomes.
  const TLegCase cases[] = {
      {52, 100, {22, 42}, false},
      {52, 0, {22, 32}, true},
      {53, 100, {23, 43}, false},
      {54, 0, {23, 33}, true},
  };
  for (const TLegCase& lc : cases) {
    SCOPED_TRACE(lc.code * 1000 + lc.outcome);
    // Starting at midnight with a flight shorter than a day keeps a completed trip within one
    // date; a late turn back flies nearly twice as long and may still pass into the next.
    camp.game.Hour = 0;
    camp.game.Minute = 0;
    const byte here = camp.game.CurrentCountry;
    const byte dest = FarCountry();
    ASSERT_GT(dest, 0);
    // The view outlives the case, and the flight home at the end of an earlier one has added calls
    // of its own.
    view.calls.clear();
    departureCode = lc.code;
    combatOutcome = lc.outcome;
    const int t = FlightMinutes();
    ASSERT_LT(t, 1440);
    const int marketBefore = camp.marketOffers[0].Id;
    const int before = Minutes();
    const int dayBefore = camp.game.Day;
    int firstLeg = -1;
    view.onDayReport = nullptr;
    camp.game.Welcome = 0;  // departure clears the leave state, even for a turn back
    // The fixture's handler is kept and called from the new one, which first reads the clock. It
    // is put back right after the trip, because the new handler refers to variables that end with
    // this pass of the loop.
    const auto oldBattle = view.onBattle;
    view.onBattle = [&] {
      if (firstLeg < 0) firstLeg = Minutes() - before;
      oldBattle();
    };
    const TripEnd end = TravelTo(camp, view, chance, dest);
    view.onBattle = oldBattle;
    EXPECT_EQ(end, lc.arrives ? TripEnd::Arrived : TripEnd::TurnedBack);
    // The clock is drawn between the first flight and the battle, so the minutes of that leg count
    // before the fight begins. Arrival lines follow only when the plane flew on.
    std::vector<std::string> expected = {"LeaveState", "Flight " + std::to_string(lc.legs[0]), "Clock",
                                         "Battle " + std::to_string(lc.code), "Flight " + std::to_string(lc.legs[1]),
                                         "FlightOver"};
    if (lc.arrives) {
      expected.push_back("Arrived " + std::to_string(dest));
      expected.push_back("CountryShown " + std::to_string(dest));
    }
    if (camp.game.Day != dayBefore) expected.push_back("DayReport 1");  // a turn back can fly past midnight
    EXPECT_EQ(Trip(), expected);
    // Parts of a flight are whole minutes, so remainders are lost. With t = 125, met halfway, 2 *
    // 62 = 124 pass; met late and turned back, 2 * (9 * 12) = 216; met late and flown on, 108 + 12
    // = 120, which is 125 less its last digit.
    int minutes;
    if (lc.code == 52)
      minutes = 2 * (t / 2);
    else if (lc.outcome == 100)
      minutes = 2 * (9 * (t / 10));
    else
      minutes = t - t % 10;
    EXPECT_EQ(Minutes() - before, minutes);
    // The first leg's minutes were on the clock when its flight showed.
    EXPECT_EQ(firstLeg, lc.code == 52 ? t / 2 : 9 * (t / 10));
    // A plane that turned back leaves the agency in its old country, and the market there must not
    // have been built again.
    EXPECT_EQ(camp.game.CurrentCountry, lc.arrives ? dest : here);
    if (!lc.arrives) {
      EXPECT_EQ(camp.marketOffers[0].Id, marketBefore);
    }
    EXPECT_EQ(camp.game.Welcome, 1);
    if (lc.arrives) {
      // Back home for the next case, without an encounter.
      departureCode = 0;
      // Called for the flight time it stores, now counted from the country just reached; the
      // country it names is not used.
      FarCountry();
      TravelTo(camp, view, chance, here);
      ASSERT_EQ(camp.game.CurrentCountry, here);
    }
  }
}

// The whole trip on the rules alone, the interception's battle included: yielded, the plane turns back.
TEST_F(TripWithoutScreens, AnInterceptionYieldedTurnsThePlaneBackWithoutAWindow) {
  const byte here = camp.game.CurrentCountry;
  const byte dest = FarCountry();
  departureCode = 54;
  BattleOutcome battle;
  // Replaces the scripted ending by the battle rules themselves, so the outcome that turns the
  // plane back comes from the fight and combatOutcome plays no part.
  view.onBattle = [&] { battle = AutoBattle(camp, view, BattleScript{true, 0}); };
  TravelTo(camp, view, chance, dest);
  EXPECT_EQ(battle.result, 20);
  EXPECT_EQ(battle.outcome, 100);
  std::vector<std::string> trip = Trip();
  if (!trip.empty() && trip.back().rfind("DayReport", 0) == 0) trip.pop_back();  // a turn back may pass midnight
  EXPECT_EQ(trip, (std::vector<std::string>{"LeaveState", "Flight 23", "Clock", "Battle 54", "Flight 43", "FlightOver"}));
  EXPECT_EQ(camp.game.CurrentCountry, here);
  // The encounter has to be cleared after the trip, or its code would still stand when the next
  // one begins.
  EXPECT_EQ(camp.encounter.Code, 0);
}

TEST_F(TripWithoutScreens, ALostInterceptionEndsTheMissionWithoutArriving) {
  const byte here = camp.game.CurrentCountry;
  const byte dest = FarCountry();
  departureCode = 54;
  combatResult = -1;
  EXPECT_EQ(TravelTo(camp, view, chance, dest), TripEnd::MissionDecided);
  // A decided mission cuts the trip off right after the battle: no second flight, no FlightOver
  // and no arrival.
  EXPECT_EQ(Trip(), (std::vector<std::string>{"LeaveState", "Flight 23", "Clock", "Battle 54", "EndMission"}));
  EXPECT_EQ(camp.game.CurrentCountry, here);
}

// Of the groups standing in the destination only the lowest-numbered one is met; driven out, the
// agency must leave.
TEST_F(TripWithoutScreens, OnlyTheLowerNumberedGroupInTheDestinationIsMet) {
  const byte dest = FarCountry();
  // Groups 7 and 4 stand in the destination. Group 2 has the lowest number of the three but is
  // placed elsewhere, in country 1, or in 2 when the destination is 1, so meeting it would show
  // that the country is not looked at.
  for (int g : {7, 4, 2}) {
    camp.enemyGroups[g].Leader = 100;
    camp.enemyGroups[g].Code = 41;
    camp.enemyGroups[g].Country = g == 2 ? static_cast<byte>(dest == 1 ? 2 : 1) : dest;
  }
  // Outcome 101 is the one that drives the agency out; Welcome then drops to 0 and the trip ends
  // with MustLeave.
  combatOutcome = 101;
  EXPECT_EQ(TravelTo(camp, view, chance, dest), TripEnd::MustLeave);
  EXPECT_EQ(groupsMet, (std::vector<int>{4}));
  EXPECT_EQ(view.Of(ViewCall::Battle).size(), 1u);
  EXPECT_EQ(camp.game.Welcome, 0);
  EXPECT_EQ(Trip().back(), "LeaveState");
}

// An encounter on arrival that drives the agency out leaves the group in the country unmet.
TEST_F(TripWithoutScreens, AnArrivalThatDrivesTheAgencyOutMeetsNoGroup) {
  const byte dest = FarCountry();
  camp.enemyGroups[3].Leader = 100;
  camp.enemyGroups[3].Code = 41;
  camp.enemyGroups[3].Country = dest;
  // The battle of this encounter comes after the country is shown and before the groups are looked
  // for, so group 3, which stands ready there, must stay out of the trace.
  arrivalCode = 46;
  combatOutcome = 101;
  EXPECT_EQ(TravelTo(camp, view, chance, dest), TripEnd::MustLeave);
  EXPECT_EQ(Trip(), (std::vector<std::string>{"LeaveState", "Flight 14", "Clock", "FlightOver",
                                              "Arrived " + std::to_string(dest), "CountryShown " + std::to_string(dest),
                                              "Battle 46", "LeaveState"}));
  EXPECT_TRUE(groupsMet.empty());
  EXPECT_EQ(camp.game.Welcome, 0);
}

TEST_F(TripWithoutScreens, ATripAcrossSeveralMidnightsEndsTheDayOnceWithTheDaysPassed) {
  const byte dest = FarCountry();
  camp.game.Speed = 20;  // a slow plane: the flight takes days
  // The destination is already chosen; this second call works out the flight time again at the new
  // speed.
  FarCountry();
  const int days = camp.game.FlightDays;
  ASSERT_GE(days, 2);
  const int dayBefore = camp.game.Day;
  TravelTo(camp, view, chance, dest);
  const int passed = camp.game.Day - dayBefore;
  // Starting at 00:00, a flight of 2 days and 5 hours passes two midnights; the upper bound leaves
  // room for one more.
  EXPECT_GE(passed, days);
  EXPECT_LE(passed, days + 1);
  ASSERT_EQ(view.Of(ViewCall::DayReport).size(), 1u);  // one report, of all the days
  EXPECT_EQ(view.Of(ViewCall::DayReport)[0].code, passed);
  // The counter of days waiting for their end of day has to be used up, or the next trip would
  // count them again.
  EXPECT_EQ(camp.game.DaysPassed, 0);
}

// ---------------------------------------------------------------- country actions without a window

TEST_F(TripWithoutScreens, ACoupIsRefusedOnlyWhereTheAgencyHasABase) {
  const byte here = camp.game.CurrentCountry;
  // Station types 0 to 4 allow the coup; type 5 is the Base, the one that refuses with a message.
  for (byte type = 0; type <= 5; ++type) {
    SCOPED_TRACE(int(type));
    camp.countries[here].StationType = type;
    const CoupCheck coup = CanStartCoup(camp);
    EXPECT_EQ(coup.allowed, type < 5);
    EXPECT_EQ(coup.message, type < 5 ? std::string()
                                     : "You can`t have coup in " + camp.countries[here].Name.Str() +
                                           ". Agency already has Base here.");
  }
}

struct TActionCase {
  const char* name;
  byte code;
  bool answer;   // to the briefing
  int outcome;   // camp.game.EncounterOutcome after the battle
  int result;    // camp.game.MissionResult after the battle
  byte tutorial;
  std::vector<std::string> shown;  // after the briefing, if any
  byte welcome;
};

TEST_F(TripWithoutScreens, ACountryActionAsksFirstFightsThenLeavesOrEndsTheMissionAsTheBattleSays) {
  // Code 42 starts without a briefing, so its prepared answer of false must have no effect. The
  // two rows with outcome 101 differ in the tutorial alone: with it on, the agency stays and
  // Welcome remains 1.
  const TActionCase cases[] = {
      {"coup refused at the briefing", 37, false, 0, 0, 0, {}, 1},
      {"theft agreed", 47, true, 0, 0, 0, {"Battle 47", "WorldChanged"}, 1},
      {"bank asks nothing", 42, false, 0, 0, 0, {"Battle 42", "WorldChanged"}, 1},
      {"bank robbed: leave", 42, false, 101, 0, 0, {"Battle 42", "WorldChanged", "LeaveState"}, 0},
      {"the tutorial never sends the agency away", 42, false, 101, 0, 1, {"Battle 42", "WorldChanged"}, 1},
      {"elimination lost", 48, true, 0, -1, 0, {"Battle 48", "WorldChanged", "EndMission"}, 1},
  };
  const byte here = camp.game.CurrentCountry;
  for (const TActionCase& t : cases) {
    SCOPED_TRACE(t.name);
    // The cases run on one campaign, so what the battle before has changed is put back first.
    camp.game.Welcome = 1;
    camp.game.MissionResult = 0;
    camp.game.TutorialMode = t.tutorial;
    combatOutcome = t.outcome;
    combatResult = t.result;
    view.calls.clear();
    view.briefingAnswers = {t.answer};
    const ActionEnd end = StartCountryAction(camp, view, t.code);
    std::vector<std::string> expected;
    if (t.code != 42) expected.push_back("Briefing " + std::to_string(t.code));
    expected.insert(expected.end(), t.shown.begin(), t.shown.end());
    EXPECT_EQ(view.Trace(), expected);
    if (t.code != 42) {
      // The briefing carries the number of the country as its text.
      EXPECT_EQ(view.Of(ViewCall::Briefing)[0].text, std::to_string(here));
    }
    // A refused briefing is the row that shows nothing further, so an empty list also means not
    // started and an outcome of 0.
    EXPECT_EQ(end.started, !t.shown.empty());
    EXPECT_EQ(end.outcome, t.shown.empty() ? 0 : t.outcome);
    EXPECT_EQ(end.missionDecided, t.result != 0);
    EXPECT_EQ(camp.game.Welcome, t.welcome);
  }
}

// ---------------------------------------------------------------- distance and texts

TEST_F(TravelWorld, DistancesAreWholeMultiplesOfThirtyTwoAndCountry26UsesItsEuropeanPoint) {
  // The steps of 7 and 5 take a sample of the pairs; each one is also measured the other way round
  // and must give the same distance.
  for (int a = 1; a <= Game.CountryCount; a += 7)
    for (int b = 1; b <= Game.CountryCount; b += 5) {
      const int d = CountryDistance(Live, static_cast<byte>(a), static_cast<byte>(b));
      EXPECT_EQ(d % 32, 0);
      EXPECT_EQ(d, CountryDistance(Live, static_cast<byte>(b), static_cast<byte>(a)));
    }
  EXPECT_EQ(CountryDistance(Live, 40, 40), 0);
  // Looks for the first country of continent 1 and the first that lies neither there nor on
  // country 26's own continent. Country 26 is skipped, as a distance to itself would prove
  // nothing.
  int europe = 0, other = 0;
  for (int i = 1; i <= Game.CountryCount; ++i) {
    if (i == 26) continue;
    if (Countries[i].Continent == 1 && europe == 0) europe = i;
    if (Countries[i].Continent != 1 && Countries[i].Continent != Countries[26].Continent && other == 0) other = i;
  }
  ASSERT_GT(europe, 0);
  auto expected = [](int ax, int ay, int bx, int by) {
    // The root is rounded before it is multiplied, which is why distances come in steps of 32.
    return RoundHalfEven(std::sqrt(double((ax - bx) * (ax - bx) + (ay - by) * (ay - by)))) * 32;
  };
  const TCountry& e = Countries[europe];
  const TCountry& o = Countries[other];
  const TCountry& r = Countries[26];
  // Towards continent 1, country 26 is measured from 408, 151, in both directions; towards the
  // other country it is measured from its own world point.
  EXPECT_EQ(CountryDistance(Live, 26, static_cast<byte>(europe)), expected(408, 151, e.WorldX, e.WorldY));
  EXPECT_EQ(CountryDistance(Live, static_cast<byte>(europe), 26), expected(408, 151, e.WorldX, e.WorldY));
  EXPECT_EQ(CountryDistance(Live, 26, static_cast<byte>(other)), expected(r.WorldX, r.WorldY, o.WorldX, o.WorldY));
  // Rounding of the root: ties to even.
  Countries[150].WorldX = 0;
  Countries[150].WorldY = 0;
  Countries[149].WorldX = 3;
  Countries[149].WorldY = 4;
  // 3 and 4 apart gives 9 + 16 = 25, whose root is 5, so the distance is 160.
  EXPECT_EQ(CountryDistance(Live, 150, 149), 5 * 32);
}

// Needs no world, as the text depends on the three numbers alone. Days and hours carry a space
// behind them even when nothing follows, hence the one at the end of the third text.
TEST(TravelTexts, FlightTimeLeavesOutZeroParts) {
  EXPECT_EQ(FlightTimeText(1, 0, 5), "1 Day 5 Min.");
  EXPECT_EQ(FlightTimeText(0, 0, 0), "");
  EXPECT_EQ(FlightTimeText(2, 1, 0), "2 Days 1 Hour ");
  EXPECT_EQ(FlightTimeText(0, 13, 1), "13 Hours 1 Min.");
}

// ---------------------------------------------------------------- the dialog

TEST_F(TravelWorld, DialogDisablesTravelHereComputesTheFlightTimeAndCancelsOnAClick) {
  StartGameOnMap();
  const byte here = Game.CurrentCountry;
  const byte dest = FarCountry();
  ASSERT_GT(dest, 0);
  TripAutopilot pilot;
  pilot.travel = false;
  const int before = Minutes();
  // Comes back once the autopilot has closed the dialog, so the checks below see the finished
  // state.
  TheScreens().Map()->OpenTravelDialog(dest);
  EXPECT_EQ(Game.CurrentCountry, here);  // a click elsewhere closes without a trip
  EXPECT_EQ(Minutes(), before);
  EXPECT_EQ(TheScreens().Travel()->Destination, dest);
  EXPECT_FALSE(TheScreens().Travel()->TravelChosen);
  byte d, h, m;
  // Worked out here a second time into separate variables, to compare with what the dialog stored
  // in the game.
  TravelTime(static_cast<word>(CountryDistance(Live, here, dest)), Game.Speed, d, h, m);
  EXPECT_EQ(Game.FlightDays, d);
  EXPECT_EQ(Game.FlightHours, h);
  EXPECT_EQ(Game.FlightMinutes, m);
  // The current country: "TRAVEL" is off.
  bool enabledForHere = true;
  // The dialog holds up the call that opens it, so the look at its button is queued beforehand and
  // runs while it is open. The flag begins as true, so a look that never took place fails the
  // test.
  QTimer::singleShot(0, [&] {
    enabledForHere = TheScreens().Travel()->TravelButton.Enabled();
    TheScreens().Travel()->Repaint();
    FlushScreen();
    TBitmap b = TheScreens().Travel()->GrabScreen(Rect(0, 0, 269, 250));
    SaveScreenshot(b, "kormak_travel_dialog_here");
  });
  TheScreens().Map()->OpenTravelDialog(here);
  EXPECT_FALSE(enabledForHere);
  EXPECT_EQ(Game.CurrentCountry, here);
}

// ---------------------------------------------------------------- trips

TEST_F(TravelWorld, ClickingACountryTravelsMovesTheClockRebuildsTheMarketAndRedraws) {
  StartGameOnMap();
  const byte dest = FarCountry();
  ASSERT_GT(dest, 0);
  TripAutopilot pilot;
  // A real click on the destination's world point (none of the continent labels lies there).
  const TCountry& c = Countries[dest];
  // Makes sure the point belongs to the destination before it is clicked; otherwise a failing trip
  // could be the fault of the click.
  ASSERT_EQ(MapCountryAt(10, c.WorldX, c.WorldY), dest);
  // Clears the counting entry along with the offers, so a market found after the trip must have
  // been built on arrival.
  for (int k = 0; k < MaxListEntries + 1; ++k) MarketOffers[k] = EmptyItem();
  const int before = Minutes();
  QTest::mouseClick(TheScreens().Map()->ContainerWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(c.WorldX, c.WorldY));
  Application().ProcessMessages();
  EXPECT_EQ(pilot.flightLegs, (std::vector<int>{14}));
  EXPECT_EQ(Game.CurrentCountry, dest);
  const int t = Game.FlightDays * 1440 + Game.FlightHours * 60 + Game.FlightMinutes;
  EXPECT_GT(t, 0);
  // Nothing was met on the way, so the clock moves by the full flight time with no minute lost to
  // rounding.
  EXPECT_EQ(Minutes(), before + t);
  // The market is the new country's.
  ASSERT_GT(MarketOffers[0].Id, 0);
  for (int k = 1; k <= MarketOffers[0].Id; ++k) EXPECT_TRUE(IsOfferedHere(Live, MarketOffers[k].Id)) << k;
  // The map shows the cross-hair around the new country: a yellow pixel 20 above its point.
  EXPECT_EQ(TheScreens().Map()->Canvas().Pixel(c.WorldX, c.WorldY - 20), clYellow);
  EXPECT_EQ(Game.Welcome, 1);
  // The picture of a flight home begins with an R, so AV in front means the outward one.
  EXPECT_EQ(TheScreens().Flight()->PlanePicture.substr(0, 2), "AV");
  Application().ProcessMessages();
  FlushScreen();
  SaveScreenshot(TheScreens().Map()->GrabScreen(Rect(0, 0, 800, 600)), "kormak_map_after_trip");
}

TEST_F(TravelWorld, LostInterceptionEndsTheMissionWithoutArriving) {
  StartGameOnMap();
  const byte here = Game.CurrentCountry;
  const byte dest = FarCountry();
  TripAutopilot pilot;
  trip.departureCode = 54;
  trip.combatResult = -1;
  TravelTo(dest);
  EXPECT_EQ(pilot.flightLegs, (std::vector<int>{23}));
  EXPECT_EQ(Game.CurrentCountry, here);
  // The map gives way to the mission end screen, which must open on the page for a finished
  // mission.
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MissionEnd()->Visible());
  EXPECT_EQ(TheScreens().MissionEnd()->Page, MissionEndPage::MissionOver);
}

TEST_F(TravelWorld, ArrivalOutcome101MakesTheAgencyLeaveAndSkipsTheEnemyGroup) {
  StartGameOnMap();
  const byte dest = FarCountry();
  TripAutopilot pilot;
  EnemyGroups[3].Leader = 100;
  EnemyGroups[3].Country = dest;
  trip.arrivalCode = 46;
  trip.combatOutcome = 101;
  // If group 3 were met it would be fought too, so a single combat and an empty groupsMet both
  // show that it was passed over.
  trip.groupsFight = true;
  TravelTo(dest);
  EXPECT_EQ(Game.CurrentCountry, dest);
  EXPECT_EQ(pilot.combats, 1);
  EXPECT_TRUE(trip.groupsMet.empty());
  EXPECT_EQ(Game.Welcome, 0);
  EXPECT_TRUE(TheScreens().Map()->LeaveCountryLabel.Visible());
  EXPECT_FALSE(TheScreens().Map()->MarketButton.Enabled());
  // The next departure lets the agency act again.
  trip = TripScript{};
  // The script was reset just above, so nothing happens on this trip. The far country is looked
  // for from the country the agency has to leave.
  TravelTo(FarCountry());
  EXPECT_EQ(Game.Welcome, 1);
  EXPECT_FALSE(TheScreens().Map()->LeaveCountryLabel.Visible());
  EXPECT_TRUE(TheScreens().Map()->MarketButton.Enabled());
}

TEST_F(TravelWorld, OnArrivalTheStationButtonShowsVisitOrEstablishForTheNewCountry) {
  StartGameOnMap();
  const byte home = Game.CurrentCountry;
  const byte dest = FarCountry();
  ClearCargoAndStations(Live);
  // The countries keep their own station numbers and types, which are zeroed as well so that home
  // counts as a country without a station.
  for (int i = 1; i <= Game.CountryCount; ++i) Countries[i].StationIndex = Countries[i].StationType = 0;
  EstablishStation(Live, dest, 1, 1);
  // If the two glyphs were the same picture, the comparison below could not tell a visit from an
  // establishment.
  ASSERT_FALSE(Pictures().VisitGlyph.Picture() == Pictures().EstablishGlyph.Picture());
  TripAutopilot pilot;
  // Looked at before anything repaints the map: the arrival itself sets the glyph.
  std::vector<std::string> glyphs;
  // The arrival roll is the moment to look: the trip is still running and the country has already
  // changed. Flying out and home gives one glyph for a country with a station and one for a
  // country without.
  trip.onArrivalRoll = [&] {
    const QImage& g = TheScreens().Map()->StationButton.Glyph().Picture();
    glyphs.push_back(g == Pictures().VisitGlyph.Picture() ? "visit" : g == Pictures().EstablishGlyph.Picture() ? "establish" : "other");
  };
  TravelTo(dest);
  TravelTo(home);
  EXPECT_EQ(glyphs, (std::vector<std::string>{"visit", "establish"}));
}

TEST_F(TravelWorld, AnEndOfDayFollowsATripExactlyWhenItCrossesMidnight) {
  StartGameOnMap();
  const byte dest = FarCountry();
  TheScreens().Travel()->Destination = dest;
  TheScreens().Travel()->ComputeFlightTime();
  const int t = Game.FlightDays * 1440 + Game.FlightHours * 60 + Game.FlightMinutes;
  // With more than 2 minutes the first case starts short of midnight and lands beyond it; with
  // less than a day, no start minute in the table falls below zero.
  ASSERT_GT(t, 2);
  ASSERT_LT(t, 1440);
  struct Case {
    int startMinute;
    std::vector<int> reports;
  };
  // For t = 600 the starts are 19:00, 14:00, 13:59 and 00:00. The first passes midnight and the
  // second lands exactly on it, which counts as well; the third lands at 23:59 and the last at
  // 10:00, both without a report.
  const Case cases[] = {{1440 - t / 2, {1}}, {1440 - t, {1}}, {1440 - t - 1, {}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startMinute);
    // A new autopilot for each case, so its list of reports starts empty.
    TripAutopilot pilot;
    Game.Hour = static_cast<byte>(c.startMinute / 60);
    Game.Minute = static_cast<byte>(c.startMinute % 60);
    const byte from = Game.CurrentCountry;
    TheScreens().Travel()->Destination = dest;
    TheScreens().Travel()->ComputeFlightTime();
    TravelTo(dest);
    EXPECT_EQ(pilot.reportDays, c.reports);
    // The agency is put back by hand; a flight home would move the clock and could bring an end of
    // day of its own.
    Game.CurrentCountry = from;
  }
}

TEST_F(TravelWorld, ClicksOnTheMapDuringTheFlightAreDropped) {
  StartGameOnMap();
  const byte dest = FarCountry();
  TripAutopilot pilot;
  const TCountry& c = Countries[Game.CurrentCountry];
  // One click during the first flight; a travel dialog that it opens is cancelled (and counted), so
  // a click that gets through fails the test instead of starting trips without end.
  bool clicked = false;
  pilot.duringFlight = [&] {
    if (clicked) return;
    clicked = true;
    pilot.travel = false;
    QWidget* w = TheScreens().Map()->ContainerWidget();
    // A posted event waits in the queue until events are processed, which is how a player's click
    // during the flight arrives. The queue takes ownership of the event, so it is made with new
    // and not deleted here.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(c.WorldX, c.WorldY),
                                                   w->mapToGlobal(QPointF(c.WorldX, c.WorldY)), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
  };
  TravelTo(dest);
  // Gives a click that is still waiting its chance to act before the dialogs are counted.
  Application().ProcessMessages();
  EXPECT_EQ(pilot.travelShows, 0);
  EXPECT_EQ(pilot.flightLegs.size(), 1u);
  EXPECT_EQ(Game.CurrentCountry, dest);
}

// ---------------------------------------------------------------- flight

TEST_F(TravelWorld, FlightPictureCountsCargoPlanesAndOtherAircraftButNoHelicopters) {
  ClearAgencyUnits(Live);
  // Without units both digits are 0. Phase 4, the flight back, puts an R in front of the same
  // name.
  EXPECT_EQ(FlightPictureName(1), "AV00.BMP");
  EXPECT_EQ(FlightPictureName(4), "RAV00.BMP");
  auto firstOf = [](int category, int kind) -> word {
    for (int id = 1; id <= MaxCatalogue; ++id)
      if (Catalogue[id].Id != 0 && Catalogue[id].Category == category && Catalogue[id].Kind == kind) return static_cast<word>(id);
    return 0;
  };
  const word cargo = firstOf(3, 2), heli = firstOf(3, 4);
  word fighter = 0;
  // Kinds 2 and 4 are left out, as those are the cargo plane and the helicopter; the first kind
  // found among the rest serves as the other aircraft.
  for (int k : {3, 5, 6, 7, 8, 9, 10})
    if (fighter == 0) fighter = firstOf(3, k);
  ASSERT_GT(cargo, 0);
  ASSERT_GT(fighter, 0);
  int slot = 1;
  auto put = [&](word item, int location = 0) {
    OwnedUnits[slot].Item = item;
    OwnedUnits[slot].Location = static_cast<byte>(location);
    ++slot;
  };
  for (int k = 0; k < 7; ++k) put(cargo);
  put(fighter);
  put(fighter, 12);  // kept at a station: not in the picture
  // The catalogue may hold no helicopter, and then this part of the check is left out.
  if (heli) put(heli);
  // Seven cargo planes give the first digit 5, so it is not a plain count. The second is 1 for the
  // one fighter at location 0; the fighter at a station and the helicopter add nothing.
  EXPECT_EQ(FlightPictureName(2), "AV51.BMP");
  EXPECT_EQ(FlightPictureName(4), "RAV51.BMP");
}

TEST_F(TravelWorld, FlightPathsFollowTheirLegAndTakeNoRealTime) {
  // Start and end are the plane's horizontal positions, and an interceptor of -1 means that none
  // appears. A second leg starts where the first ended: 22 stops at 170, where both 32 and 42
  // begin.
  struct Path {
    int leg, start, end, interceptor;
  } paths[] = {{14, 20, 320, -1}, {22, 20, 170, 260}, {23, 20, 260, 350}, {32, 170, 320, -1},
               {33, 260, 500, -1}, {42, 170, 20, 260}, {43, 260, 20, 350}};
  for (const Path& p : paths) {
    const uint32_t ticks = clock.Ticks;
    // Queued before the call, because Fly does not return until the flight is over; the handler
    // then starts the flight from within.
    QTimer::singleShot(0, [] { TheScreens().Flight()->FlightStartTimerTimer(); });
    TheScreens().Flight()->Fly(p.leg);
    EXPECT_FALSE(TheScreens().Flight()->Visible());
    EXPECT_EQ(TheScreens().Flight()->PlaneStartX, p.start) << p.leg;
    EXPECT_EQ(TheScreens().Flight()->PlaneEndX, p.end) << p.leg;
    EXPECT_EQ(TheScreens().Flight()->InterceptorX, p.interceptor) << p.leg;
    // The busy waits ran on the test clock: about 40 ms a step, plus the interception's pause.
    EXPECT_GE(clock.Ticks - ticks, uint32_t(FlightSteps(p.leg % 10) * 25));
    SaveScreenshot(*TheScreens().Flight()->Canvas().Image(), "kormak_flight_" + std::to_string(p.leg));
  }
}

// ---------------------------------------------------------------- coded dialogs

struct DialogCase {
  int code, arg1, arg2;
  std::vector<std::string> lines;  // FirstLineLabel..FifthLineLabel
  bool yesNo;
};

TEST_F(TravelWorld, CodedDialogComposesItsTextsAndButtonsPerCode) {
  word unit = 0;
  for (int id = 1; id <= MaxCatalogue && unit == 0; ++id)
    if (Catalogue[id].Id != 0 && Catalogue[id].Category == 2) unit = static_cast<word>(id);
  ASSERT_GT(unit, 0);
  const std::string name = Catalogue[unit].Name.Str();
  // Kinds are numbered within their category, so the name is looked up under category 2, the one
  // the unit was chosen from.
  const std::string kind = ItemCategories[2].Kinds[Catalogue[unit].Kind].Name.Str();
  // Codes 10 and 20 read the first argument as a catalogue item and the second as an amount of
  // money; code 202 reads them as a country and a station type. Code 77 has no text of its own and
  // shows five empty lines with Yes and No.
  const DialogCase cases[] = {
      {10, unit, 70000, {"", "Do you want to sell", name, "for  " + FormatMoney(70000), ""}, true},
      {15, unit, 0,
       {"At this moment you can not sell", name + " because", "there isn`t enough free cargo space", "in other planes.",
        "Try to increase free cargo space."},
       false},
      {16, unit, 0,
       {"At this moment you CAN`T sell", name + " because", "this is your ONLY cargo aircraft.",
        "Try to buy additional plane", "and then sell this one."},
       false},
      {20, unit, 30000, {"Do you want to repair", kind + " " + name, "", "for " + FormatMoney(30000), ""}, true},
      {100, 0, 0, {"Varrenhold", "Duskmere Edition", "Version: 1.60.0.5", "", ""}, false},
      {105, 0, 0, {"", "", "Enemy retreated.", "", ""}, false},
      {110, 0, 0, {"", "", "Enemy has left the country.", "", ""}, false},
      {115, 0, 0, {"", "End of last turn.", "Fight has finished.", "", ""}, false},
      {201, 0, 0, {"You are dead.", "End of Mission.", "", "", ""}, false},
      {202, 26, 5, {"Your " + Countries[26].Name.Str() + " Base is destroyed", "", "", "", ""}, false},
      {77, 0, 0, {"", "", "", "", ""}, true},
  };
  for (const DialogCase& dc : cases) {
    Game.DialogCode = dc.code;
    Game.DialogArg1 = dc.arg1;
    Game.DialogArg2 = dc.arg2;
    // Ask waits for a button, so the checks and the click are queued first. The references they
    // hold stay good, because Ask returns before this pass of the loop ends.
    QTimer::singleShot(0, [&] {
      TLabel* labels[5] = {&TheScreens().Message()->FirstLineLabel, &TheScreens().Message()->SecondLineLabel, &TheScreens().Message()->ThirdLineLabel, &TheScreens().Message()->FourthLineLabel, &TheScreens().Message()->FifthLineLabel};
      for (int k = 0; k < 5; ++k) EXPECT_EQ(labels[k]->Caption(), dc.lines[k]) << dc.code << " LB" << k + 1;
      EXPECT_EQ(TheScreens().Message()->YesButton.Visible(), dc.yesNo) << dc.code;
      EXPECT_EQ(TheScreens().Message()->NoButton.Visible(), dc.yesNo) << dc.code;
      EXPECT_EQ(TheScreens().Message()->OkButton.Visible(), !dc.yesNo) << dc.code;
      EXPECT_EQ(TheScreens().Message()->AboutMemo.Visible(), dc.code == 100);
      // Code 10 is answered with No so that both answers are tried; the other questions get Yes
      // and the plain messages OK.
      if (dc.code == 10) TheScreens().Message()->NoButton.Click();
      else if (dc.yesNo) TheScreens().Message()->YesButton.Click();
      else TheScreens().Message()->OkButton.Click();
    });
    const DialogAnswer answer = TheScreens().Message()->Ask();
    EXPECT_EQ(answer, dc.code == 10 ? DialogAnswer::No : dc.yesNo ? DialogAnswer::Yes : DialogAnswer::Ok) << dc.code;
  }
}

// The notice takes its code from the call and its country and station type from the same two game
// values the message dialog uses.
TEST_F(TravelWorld, SecondCodedNoticeNamesTheDestroyedStation) {
  Game.DialogArg1 = 26;
  Game.DialogArg2 = 5;
  QTimer::singleShot(0, [] {
    EXPECT_EQ(TheScreens().Notice()->FirstLineLabel.Caption(), "Your " + Countries[26].Name.Str() + " Base is destroyed");
    TheScreens().Notice()->OkButton.Click();
  });
  TheScreens().Notice()->Open(DialogCode::StationLost);
  EXPECT_FALSE(TheScreens().Notice()->Visible());
}

}  // namespace
