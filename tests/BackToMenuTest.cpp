// Leaving a game for the menu: a loaded game played on its modal map, every way back clearing the
// world for the next game, and the question a close of the window asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "ScriptedPlay.h"
#include "app/ScreenSet.h"
#include "screens/BattleScreen.h"
#include "combat/Encounters.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/OwnedUnits.h"
#include "game/StationRecords.h"
#include "platform/Dialogs.h"
#include "screens/MainMenuScreen.h"
#include "screens/MissionEndScreen.h"
#include "shell/MissionStart.h"
#include "shell/SavedGames.h"
#include "screens/ScoreTableScreen.h"
#include "screens/TutorialDialog.h"
#include "screens/DayReportScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/FlightScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/MessageDialog.h"
#include "world/Travel.h"
#include "screens/TravelDialog.h"

namespace fs = std::filesystem;

namespace {

const char* const QuitQuestion = "Are you sure you want to quit the game?";

// Plays the map as a player would: answers what an action opens (yes to a briefing, then no to the
// fight, a click on the notice; run from an interception; markets, reports and messages closed), and
// runs the next action of its list whenever the map is up and idle again.
struct PlayPilot {
  ScreenAutopilot pilot;
  std::vector<std::function<void()>> actions;
  std::size_t done = 0;
  bool acting = false;
  int questions = 0, markets = 0;
  std::function<void()> atQuestion;  // runs at each question of an encounter, before the answer
  std::vector<bool> mapGoesOn;       // after each action: the map still shows, modally
  PlayPilot() {
    pilot.WhenShown(TheScreens().Encounter(), [this] {
      if (TheScreens().Encounter()->Briefing()) {
        TheScreens().Encounter()->BriefingYesButtonClick();
        return;
      }
      if (TheScreens().Encounter()->Page == 1) {
        ++questions;
        if (atQuestion) atQuestion();
        if (TheScreens().Encounter()->NoButton.Visible())
          TheScreens().Encounter()->NoButtonClick();
        else
          TheScreens().Encounter()->OkButtonClick();
      }
      TheScreens().Encounter()->FormClick();
    });
    // From a timer of its own, as the screen's timer would: the pilot goes on answering the dialog.
    pilot.When([this] { return TheScreens().Battle()->Visible() && TheScreens().Battle()->StartTimer.Enabled() && !pilot.Waiting(); },
               [this] { pilot.Later([] { TheScreens().Battle()->StartTimerTimer(); }); });
    pilot.WhenShown(TheScreens().Travel(), [] { TheScreens().Travel()->TravelButton.Click(); });
    pilot.When([] { return TheScreens().Flight()->Visible() && TheScreens().Flight()->FlightStartTimer.Enabled(); }, [] { TheScreens().Flight()->FlightStartTimerTimer(); });
    pilot.WhenShown(TheScreens().DayReport(), [] { TheScreens().DayReport()->Close(); });
    pilot.WhenShown(TheScreens().Message(), [] { TheScreens().Message()->Close(); });
    pilot.WhenShown(TheScreens().Market(), [this] {
      ++markets;
      TheScreens().Market()->CloseButton.Click();
    });
    // The next action once the map is idle again; the map waits until the action has returned.
    pilot.When([this] { return !acting && !pilot.Waiting() && done < actions.size() && TheScreens().Map()->Visible() && TheScreens().Map()->Enabled(); }, [this] {
      acting = true;
      pilot.Later([this] {
        actions[done++]();
        mapGoesOn.push_back(TheScreens().Map()->Visible() && TheScreens().Map()->Modal());
        acting = false;
      });
    });
  }
};

// Interceptions on departure only, met by the real set-up.
byte InterceptOnDeparture(byte when, byte dep, byte arr) { return when == 50 ? SetUpEncounter(Live, 54, dep, arr) : 0; }

// The game's own trip rolls unless a test scripts them; no station is attacked.
struct TripRollsOnly : Chance {
  std::function<byte(byte when, byte dep, byte arr)> travel;
  byte TravelAttack(Campaign& c, byte when, byte dep, byte arr) override {
    return travel ? travel(when, dep, arr) : Chance::TravelAttack(c, when, dep, arr);
  }
  byte StationAttack(Campaign&, byte) override { return 0; }
};

int UnitsOwned() {
  int n = 0;
  for (const TAgencyUnit& u : OwnedUnits) n += u.Item != 0;
  return n;
}

// The indexes in [from, to] that are not cleared.
std::vector<int> Left(int from, int to, const std::function<bool(int)>& cleared) {
  std::vector<int> left;
  for (int i = from; i <= to; ++i)
    if (!cleared(i)) left.push_back(i);
  return left;
}

// What a new game expects to find, field by field.
void ExpectWorldClearedForANewGame() {
  using None = std::vector<int>;
  EXPECT_EQ(Settings.GameRunning, 0);
  EXPECT_EQ(Left(0, 250, [](int s) {
              const TAgencyUnit& u = OwnedUnits[s];
              return u.Item == 0 && u.Location == 0 && u.Experience == 0 && u.Rank == 0 && u.Value == 0 && u.Converted == 0;
            }),
            None{}) << "unit slots still in use";
  EXPECT_EQ(Left(0, MaxListEntries, [](int i) { return CargoItems[i].Id == 0 && CargoItems[i].Quantity == 0; }), None{})
      << "cargo entries left";
  EXPECT_EQ(Left(1, MaxStations, [](int r) {
              const TStation& st = Stations[r];
              return st.Country == 0 && st.Type == 0 && st.Defence[1] == 0 && st.BaseDefence[5] == 0;
            }),
            None{}) << "station records in use";
  EXPECT_EQ(Left(1, Game.CountryCount, [](int c) { return Countries[c].StationIndex == 0 && Countries[c].StationType == 0 && Countries[c].Status == 0; }),
            None{}) << "countries with a station or a status";
  // The clock.
  EXPECT_EQ(Game.Day, 1);
  EXPECT_EQ(Game.Hour, 0);
  EXPECT_EQ(Game.Minute, 0);
  EXPECT_EQ(Game.DaysPassed, 0);
  EXPECT_EQ(Game.Speed, 1);
  // The mission and the agency.
  EXPECT_EQ(Game.ScenarioIndex, 0);
  EXPECT_EQ(Game.ScenarioName.Str(), "");
  EXPECT_EQ(Game.GoalType, 0);
  EXPECT_EQ(Game.GoalTarget, 0);
  EXPECT_EQ(Game.GoalAmount, 0);
  EXPECT_EQ(Game.DeadlineDay, 0);
  EXPECT_EQ(Game.MissionResult, 0);
  EXPECT_EQ(Game.Score, 0);
  EXPECT_EQ(Game.StartingCapital, 0);
  EXPECT_EQ(Game.TutorialMode, 0);
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Game.MaxCargo, 0);
  EXPECT_EQ(Game.CurrentCountry, 0);
  EXPECT_EQ(Game.PlayerName.Str(), "");
  EXPECT_EQ(Game.AgencyName.Str(), "");
  EXPECT_EQ(Game.MapMode, 1);
  EXPECT_EQ(Game.Welcome, 1);
  EXPECT_EQ(Encounter.Code, 0);
  EXPECT_EQ(Encounter.Turn, 1);
  EXPECT_EQ(Left(1, MaxEnemyGroups, [](int g) { return EnemyGroups[g].Code == 0 && EnemyGroups[g].Leader == 0; }), None{}) << "enemy groups";
  EXPECT_EQ(Left(0, MaxMissionLog, [](int e) { return MissionLog[e].Kind == 0 && MissionLog[e].Value == 0; }), None{}) << "mission log";
}

class BackToMenu : public PrivateFolderScreenTest {
 protected:
  BackToMenu() : PrivateFolderScreenTest("backtomenu") {}
  TripRollsOnly chance;
  PlayWith play{nullptr, &chance};

  void SetUp() override {
    PrivateFolderScreenTest::SetUp();
    Settings.DisplayChecked = 1;  // the menu's first-run display check is not part of this
    // Without the game's question a close of the window would end the whole run.
    ASSERT_TRUE(Application().CloseQuery);
  }
  // A mission under way that nothing here decides, with some of everything a game gathers.
  void GameUnderWay() {
    StartScenario(Live, 2);
    Game.TutorialMode = 0;
    Game.GoalType = 0;
    Game.DeadlineDay = 1000;
    Game.Cash = 2000000;
    Game.PlayerName = "Ana";
    Game.AgencyName = "Blue";
    Game.Day = 9;
    Game.Hour = 13;
    Game.Minute = 40;
    AddOwnedUnit(Live, OwnedUnits[1].Item, 0, 0);
    CargoItems[0].Id = 1;
    CargoItems[1] = Catalogue[OwnedUnits[1].Item];
    CargoItems[1].Quantity = 3;
    EstablishStation(Live, Game.CurrentCountry, 2, 0);
    MissionLog[0].Kind = 1;
    MissionLog[0].Value = 1;
    MissionLog[1].Kind = 2;
    MissionLog[1].Value = 7;
    for (int g = 1; g <= MaxEnemyGroups; ++g) EnemyGroups[g] = TEnemyGroup{};
    EnemyGroups[3].Code = 41;
    EnemyGroups[3].Leader = 21;
  }
  byte Neighbour() const {
    for (int i = 1; i <= Game.CountryCount; ++i)
      if (i != Game.CurrentCountry && Countries[i].Status == 0) return static_cast<byte>(i);
    return 0;
  }
};

TEST_F(BackToMenu, ALoadedGameGoesOnThroughBattlesMarketTripAndDayToItsExit) {
  StartScenario(Live, 2);
  const int unitsOfAFreshStart = UnitsOwned();
  ResetWorld(Live);
  GameUnderWay();
  const std::string file = (data / "under way.sav").string();
  std::string error;
  ASSERT_TRUE(WriteSavedGame(Live, file, error)) << error;
  const byte to = Neighbour();
  ASSERT_NE(to, 0);

  // At the menu, as after start-up.
  ResetWorld(Live);
  TheScreens().MainMenu()->Show();
  Application().ProcessMessages();
  adapters.dialogs.FileAnswers.push_back(file);
  chance.travel = InterceptOnDeparture;

  PlayPilot pilot;
  std::vector<std::string> asked;
  pilot.atQuestion = [&] {
    if (pilot.questions != 1) return;
    // Closing the window in the middle of the first battle asks as "Exit" does; "No" plays on.
    adapters.dialogs.Answers.push_back(mrNo);
    Application().Host()->close();
    asked = adapters.dialogs.Texts();
  };
  std::vector<word> days;
  pilot.actions = {
      [] { TheScreens().Map()->RobBankButton.Click(); },
      [] { TheScreens().Map()->CoupButton.Click(); },
      [] { TheScreens().Map()->MarketButton.Click(); },
      [&] {
        days.push_back(Game.Day);
        TheScreens().Map()->AdvanceTimeButton.Click();
        days.push_back(Game.Day);
      },
      [&] { TheScreens().Map()->OpenTravelDialog(to); },
      [&] {
        adapters.dialogs.Answers.push_back(mrYes);
        TheScreens().Map()->ExitButton.Click();
      },
  };
  TheScreens().MainMenu()->LoadGameButton.Click();  // returns once the map's showing is over

  EXPECT_EQ(pilot.done, pilot.actions.size()) << "the map's showing ended early";
  EXPECT_EQ(pilot.mapGoesOn, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_GE(pilot.questions, 3);  // the bank, the coup, the interception (and what the night brought)
  EXPECT_EQ(pilot.markets, 1);
  EXPECT_EQ(asked, (std::vector<std::string>{QuitQuestion}));
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1], days[0] + 1);
  EXPECT_FALSE(Application().Terminated());
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  ExpectWorldClearedForANewGame();

  // The next game owns only its own units, as on a fresh start.
  StartScenario(Live, 2);
  EXPECT_EQ(UnitsOwned(), unitsOfAFreshStart);
  EXPECT_EQ(Game.Day, 1);
}

TEST_F(BackToMenu, EveryWayBackToTheMenuClearsTheWorld) {
  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"Exit on the map",
       [this] {
         adapters.dialogs.Answers.push_back(mrYes);
         TheScreens().Map()->ExitButton.Click();
       }},
      {"a lost mission",
       [] {
         Game.MissionResult = -1;
         TheScreens().Map()->EndMission();
         TheScreens().MissionEnd()->CloseButton.Click();
       }},
      {"the score table after a won mission",
       [] {
         Game.MissionResult = 1;
         TheScreens().Map()->EndMission();
         TheScreens().MissionEnd()->CloseButton.Click();
         ASSERT_TRUE(TheScreens().ScoreTable()->Visible());
         TheScreens().ScoreTable()->CloseButton.Click();
       }},
      {"quitting the tutorial",
       [this] {
         Game.TutorialMode = 1;
         adapters.dialogs.Answers.push_back(mrYes);
         TheScreens().Tutorial()->QuitTutorialButtonClick();
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    TheScreens().MainMenu()->Hide();
    GameUnderWay();
    TheScreens().Map()->Show();
    Application().ProcessMessages();
    ASSERT_EQ(Settings.GameRunning, 1);
    w.leave();
    Application().ProcessMessages();
    EXPECT_FALSE(TheScreens().Map()->Visible());
    EXPECT_TRUE(TheScreens().MainMenu()->Visible());
    ExpectWorldClearedForANewGame();
  }
}

TEST_F(BackToMenu, ClosingTheWindowAsksOnlyWhileAGameIsOnTheMap) {
  // At the menu: no question, the window may close.
  EXPECT_TRUE(MayCloseWindow());
  EXPECT_TRUE(adapters.dialogs.Messages.empty());

  GameUnderWay();
  TheScreens().Map()->Show();
  Application().ProcessMessages();
  for (int answer : {mrNo, mrYes}) {
    adapters.dialogs.Answers.push_back(answer);
    EXPECT_EQ(MayCloseWindow(), answer == mrYes);
  }
  adapters.dialogs.Answers.push_back(mrNo);
  Application().Host()->close();
  EXPECT_EQ(adapters.dialogs.Texts(), (std::vector<std::string>{QuitQuestion, QuitQuestion, QuitQuestion}));
  EXPECT_TRUE(TheScreens().Map()->Visible());
  EXPECT_EQ(Settings.GameRunning, 1);
  EXPECT_FALSE(Application().Terminated());

  // A decided mission has left the map: nothing is left to lose by closing.
  Game.MissionResult = -1;
  EXPECT_TRUE(MayCloseWindow());
  EXPECT_EQ(adapters.dialogs.Messages.size(), 3u);
}

}  // namespace
