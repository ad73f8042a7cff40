// Encounters in play: trips, country actions and the end of day open the battle screen with the encounter's dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "combat/Battle.h"
#include "screens/BattleScreen.h"
#include "combat/Encounters.h"
#include "ScriptedPlay.h"
#include "game/EnemyGroups.h"
#include "game/GameState.h"
#include "game/RecordingView.h"
#include "game/StationRecords.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/DayReportScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/FlightScreen.h"
#include "shell/MissionStart.h"
#include "screens/MapScreen.h"
#include "world/Travel.h"
#include "world/DayEnd.h"
#include "world/Stations.h"
#include "screens/MessageDialog.h"
#include "screens/TravelDialog.h"

namespace {

// Plays the screens of an encounter as a player would: opens the encounter dialog when the battle
// screen's timer would, and answers it with the first choice (fight, or "OK") or the second
// (pay, run away, let them go, no).
struct EncounterAutopilot {
  ScreenAutopilot pilot;
  bool avoid = true;
  bool yesToBriefing = true;
  int battles = 0, dialogs = 0, turns = 0;
  // firstLines and choices grow with every question page, but answers, asked and paid just when
  // there is a real choice. After a dialog with a lone OK button the indexes of the two groups no
  // longer match.
  std::vector<std::string> firstLines, choices, answers;
  std::vector<int32_t> asked, paid;
  // The rules registered here capture this, so the object must stay where it was built for as long
  // as its pilot can call them. Create it before the action under test, because the screens are
  // answered while that action runs.
  EncounterAutopilot() {
    pilot.WhenShown(TheScreens().Encounter(), [this] {
      // The briefing uses the same screen as the encounter dialog. It is answered first and not
      // counted in dialogs.
      if (TheScreens().Encounter()->Briefing()) {
        yesToBriefing ? TheScreens().Encounter()->BriefingYesButtonClick() : TheScreens().Encounter()->BriefingNoButtonClick();
        return;
      }
      if (TheScreens().Encounter()->Page == 1) {
        ++dialogs;
        firstLines.push_back(TheScreens().Encounter()->FirstLineLabel.Caption() + "|" + TheScreens().Encounter()->SecondLineLabel.Caption());
        choices.push_back(TheScreens().Encounter()->NoButton.Visible() ? TheScreens().Encounter()->NoButton.Caption() : TheScreens().Encounter()->OkButton.Caption());
        // Without a Yes button there is nothing to decide, so OK is clicked and no amount or
        // answer is recorded.
        if (!TheScreens().Encounter()->YesButton.Visible()) {
          TheScreens().Encounter()->OkButtonClick();
          return;
        }
        // The sum asked and the cash are read before the click, since the answer may change both.
        // The difference afterwards is what was really paid.
        asked.push_back(Encounter.ContractMoney);
        const int32_t cash = Game.Cash;
        avoid ? TheScreens().Encounter()->NoButtonClick() : TheScreens().Encounter()->YesButtonClick();
        paid.push_back(cash - Game.Cash);
        // By now the labels hold the reply to the choice, for example "Tax is paid|Enemy
        // retreated".
        answers.push_back(TheScreens().Encounter()->FirstLineLabel.Caption() + "|" + TheScreens().Encounter()->SecondLineLabel.Caption());
      }
      // Any page other than the question is clicked away.
      TheScreens().Encounter()->FormClick();
    });
    // From a timer of its own, as the screen's timer would: the pilot goes on answering the dialog.
    pilot.When([this] { return TheScreens().Battle()->Visible() && TheScreens().Battle()->StartTimer.Enabled() && !pilot.Waiting(); }, [this] {
      pilot.Later([this] {
        ++battles;
        TheScreens().Battle()->StartTimerTimer();
      });
    });
    pilot.WhenShown(TheScreens().Travel(), [] { TheScreens().Travel()->TravelButton.Click(); });
    // Fires the flight's start timer by hand, so a trip does not depend on real time passing.
    pilot.When([] { return TheScreens().Flight()->Visible() && TheScreens().Flight()->FlightStartTimer.Enabled(); }, [] { TheScreens().Flight()->FlightStartTimerTimer(); });
    pilot.WhenShown(TheScreens().DayReport(), [] { TheScreens().DayReport()->Close(); });
    pilot.WhenShown(TheScreens().Message(), [] { TheScreens().Message()->Close(); });
    // The fight: deployment ends with what stands on the board, then "FIGHT" until the end.
    pilot.When(
        [this] {
          // The board is played just after the encounter dialog has been shown and while the
          // battle screen is enabled and not closing. Clicking earlier would act before the
          // player's choice has been made.
          return TheScreens().Battle()->Visible() && TheScreens().Battle()->Enabled() && TheScreens().Battle()->EncounterDialogShown && !TheScreens().Battle()->CloseRequested() &&
                 !pilot.Waiting();
        },
        [this] {
          pilot.Later([this] {
            // The state is checked again because the click runs later than the condition that
            // queued it, and the battle may have ended in between.
            if (!TheScreens().Battle()->Visible() || TheScreens().Battle()->CloseRequested()) return;
            // Finishing the deployment is not a turn; each click on the attack button is.
            if (TheScreens().Battle()->FinishDeployButton.Visible()) {
              TheScreens().Battle()->FinishDeployButton.Click();
            } else {
              ++turns;
              TheScreens().Battle()->AttackButton.Click();
            }
          });
        });
  }
};

// Rolls that always hit with the codes given, set up by the real set-up.
byte departureCode = 0, arrivalCode = 0;

// An aggressive group whose day's move ended in country c, the only move of the day.
void GroupMovedTo(Campaign& camp, byte c) {
  camp.enemyGroups[5].Code = 31;
  camp.enemyGroups[5].Leader = 28;
  camp.enemyGroups[5].Country = c;
  camp.enemyGroups[5].Aggressive = 1;
  // Entry 0 holds the number of moves, here one, and entry 1 names group 5, the index filled in
  // above. The two have to agree for the move to refer to this group.
  camp.enemyMoves[0].Group = 1;
  camp.enemyMoves[1] = TEnemyMove{5, 1, c, 0, 0};
}
// The same for the live campaign, the one the screens work on.
void GroupMovedTo(byte c) { GroupMovedTo(Live, c); }

// Mission 2 with plenty of cash, no enemy group and a goal nothing here reaches; the rolls hit
// with departureCode and arrivalCode.
void StartPlay(Campaign& camp, ScriptedChance& chance) {
  // Both codes are shared by all tests of this file and would otherwise keep the value of the
  // previous one. Tests set theirs after this call.
  departureCode = arrivalCode = 0;
  // The lambda holds the campaign by reference and reads the codes at the moment of the roll, so a
  // test can still change them after the set-up.
  chance.travel = [&camp](byte when, byte dep, byte arr) -> byte {
    // A roll with when at 50 takes the departure code and any other roll takes the arrival code.
    // Code 0 means that nothing happens: with departureCode 54 and arrivalCode 0 the plane meets
    // one encounter at the start and none at the end.
    const byte code = when == 50 ? departureCode : arrivalCode;
    return code ? SetUpEncounter(camp, code, dep, arr) : 0;
  };
  // The scenario has to be started before the fields below are set, as they are meant to replace
  // its values.
  StartScenario(camp, 2);
  camp.game.TutorialMode = 0;
  camp.game.Cash = 1000000;
  camp.game.GoalType = 0;  // a mission that nothing here decides
  camp.game.DeadlineDay = 1000;
  // Clears the groups the scenario may have placed, so that a group met in a test is one the test
  // put there.
  for (int g = 1; g <= MaxEnemyGroups; ++g) camp.enemyGroups[g] = TEnemyGroup{};
}
void StartPlay(ScriptedChance& chance) { StartPlay(Live, chance); }

class EncountersInPlay : public ScreenTest {
 protected:
  ScriptedChance chance;
  // Holds a pointer to chance, which is declared before it and so outlives it.
  std::unique_ptr<PlayWith> play;

  void SetUp() override {
    ScreenTest::SetUp();
    StartPlay(chance);
    play = std::make_unique<PlayWith>(nullptr, &chance);
    TheScreens().Map()->Show();
    // Lets the shown map handle its pending messages before a test starts to act on it.
    Application().ProcessMessages();
  }
  void TearDown() override {
    // Released before the screens are torn down, the reverse of the order in SetUp.
    play.reset();
    ScreenTest::TearDown();
  }
  // Returns the lowest numbered country that is not the current one and has Status 0, or 0 if
  // there is none. The callers travel there without testing for 0.
  byte Neighbour() const {
    for (int i = 1; i <= Game.CountryCount; ++i)
      if (i != Game.CurrentCountry && Countries[i].Status == 0) return static_cast<byte>(i);
    return 0;
  }
  // After an encounter the map is back and the shared encounter record is at rest, which means
  // code 0 and turn 1.
  static void ExpectClosedAndReset() {
    EXPECT_FALSE(TheScreens().Battle()->Visible());
    EXPECT_TRUE(TheScreens().Map()->Visible());
    EXPECT_EQ(Encounter.Code, 0);
    EXPECT_EQ(Encounter.Turn, 1);
  }
};

TEST_F(EncountersInPlay, RunningFromAnInterceptionTurnsThePlaneBack) {
  const byte home = Game.CurrentCountry, to = Neighbour();
  departureCode = 54;
  EncounterAutopilot pilot;
  TravelTo(Live, PlayView(), chance, to);
  EXPECT_EQ(pilot.battles, 1);
  // Asserted, not just expected, because the next lines index the lists filled by that dialog.
  ASSERT_EQ(pilot.dialogs, 1);
  EXPECT_EQ(pilot.choices[0], "Runaway");
  EXPECT_EQ(pilot.firstLines[0].substr(0, 10), "Air Combat");
  EXPECT_EQ(Game.EncounterOutcome, 100);
  // The encounter came at departure, so outcome 100 leaves the agency where it started.
  EXPECT_EQ(Game.CurrentCountry, home);
  ExpectClosedAndReset();
}

TEST_F(EncountersInPlay, RunningFromThePoliceOnArrivalMeansLeaving) {
  const byte to = Neighbour();
  arrivalCode = 46;
  EncounterAutopilot pilot;
  TravelTo(Live, PlayView(), chance, to);
  EXPECT_EQ(pilot.dialogs, 1);
  // Unlike a turned back flight, the trip itself is completed. The agency is in the country but
  // not welcome there.
  EXPECT_EQ(Game.CurrentCountry, to);
  EXPECT_EQ(Game.EncounterOutcome, 101);
  EXPECT_EQ(Game.Welcome, 0);
  ExpectClosedAndReset();
}

TEST_F(EncountersInPlay, PayingTheCustomsTaxChargesOnce) {
  const byte to = Neighbour();
  arrivalCode = 21;
  EncounterAutopilot pilot;
  // An empty cargo leaves the cash as the sole base of the tax.
  CargoItems[0].Id = 0;
  const int32_t before = Game.Cash;
  TravelTo(Live, PlayView(), chance, to);
  ASSERT_EQ(pilot.dialogs, 1);
  EXPECT_EQ(pilot.choices[0], "Pay Tax");
  EXPECT_EQ(pilot.asked[0], before / 10);  // a tenth of the cash, the cargo being empty
  // With the 1000000 from StartPlay the tax is 100000 and 900000 remain. The exact comparison
  // would reveal a second charge.
  EXPECT_EQ(Game.Cash, before - before / 10);
  EXPECT_EQ(Game.EncounterOutcome, 0);
  EXPECT_EQ(Game.Welcome, 1);
  ExpectClosedAndReset();
}

TEST_F(EncountersInPlay, ADefensiveGroupInTheDestinationIsLetGo) {
  const byte to = Neighbour();
  // No roll code is set in this test, so the encounter comes from the group standing in the
  // destination.
  EnemyGroups[2].Code = 41;
  EnemyGroups[2].Leader = 21;
  EnemyGroups[2].Country = to;
  EnemyGroups[2].Aggressive = 0;
  EnemyGroups[2].Rows[1] = TEnemyGroupRow{2, 5, 2, 0, 300};
  EncounterAutopilot pilot;
  TravelTo(Live, PlayView(), chance, to);
  ASSERT_EQ(pilot.dialogs, 1);
  EXPECT_EQ(pilot.choices[0], "Let them go");
  // Letting the group go also moves it out of the country, so it is not met there again.
  EXPECT_NE(EnemyGroups[2].Country, to);
  EXPECT_EQ(Game.EncounterOutcome, 0);
  ExpectClosedAndReset();
}

TEST_F(EncountersInPlay, AChosenFightIsFoughtOnTheBoardToItsEnd) {
  const byte to = Neighbour();
  arrivalCode = 31;
  EncounterAutopilot pilot;
  // Makes the pilot click Yes, after which it deploys and attacks until the battle closes.
  pilot.avoid = false;
  TravelTo(Live, PlayView(), chance, to);
  EXPECT_EQ(pilot.dialogs, 1);
  EXPECT_GE(pilot.turns, 1);
  EXPECT_LE(pilot.turns, 10);
  // Lost (the mission ends and the map with it) or held for ten turns.
  EXPECT_TRUE(Game.MissionResult == -1 || pilot.turns == 10) << pilot.turns;
  // ExpectClosedAndReset is not used here, because it demands a visible map and a lost mission
  // closes that too.
  EXPECT_FALSE(TheScreens().Battle()->Visible());
  EXPECT_EQ(Encounter.Code, 0);
  EXPECT_EQ(Encounter.Turn, 1);
}

TEST_F(EncountersInPlay, CountryActionsShowTheirEncounterAfterTheBriefing) {
  EncounterAutopilot pilot;
  const struct {
    TSpeedButton* button;
    const char* title;
  } actions[] = {{&TheScreens().Map()->CoupButton, "Army Combat - Military Coup"},
                 {&TheScreens().Map()->RobBankButton, "Urban Combat"},
                 {&TheScreens().Map()->StealButton, "Urban Combat - Espionage"},
                 {&TheScreens().Map()->EliminateButton, "Urban Combat - Political Elimination"}};
  for (const auto& a : actions) {
    // An outcome none of the actions produces, so the 0 expected below must have been written by
    // the action.
    Game.EncounterOutcome = 77;
    a.button->Click();
    // Calling back() on an empty vector is undefined, so the test stops here if no dialog was
    // seen.
    ASSERT_FALSE(pilot.firstLines.empty());
    // Cuts the recorded text at the separator, which leaves the title from the first label.
    EXPECT_EQ(pilot.firstLines.back().substr(0, pilot.firstLines.back().find('|')), a.title);
    EXPECT_EQ(pilot.choices.back(), "NO");
    EXPECT_EQ(Game.EncounterOutcome, 0);
    ExpectClosedAndReset();
  }
  EXPECT_EQ(pilot.dialogs, 4);
}

TEST_F(EncountersInPlay, StationRollAndAGroupAtTheStationAtTheEndOfTheDay) {
  const byte c = Game.CurrentCountry;
  EstablishStation(Live, c, 2, 1);
  // Hits for any country asked about and passes it as both departure and arrival, since nobody is
  // travelling.
  chance.station = [](byte k) -> byte { return SetUpEncounter(Live, 202, k, k); };
  EncounterAutopilot pilot;
  Game.DaysPassed = 1;
  EndOfDay(Live, PlayView(), chance);
  ASSERT_EQ(pilot.dialogs, 1);
  EXPECT_EQ(pilot.choices[0], "Pay");
  EXPECT_EQ(pilot.answers[0], "Tax is paid|Enemy retreated");
  EXPECT_GT(pilot.asked[0], 0);
  // The cash is compared around the click itself, so income or costs of the day's end do not enter
  // into it.
  EXPECT_EQ(pilot.paid[0], pilot.asked[0]);
  ExpectClosedAndReset();

  // A group whose move ended at the station attacks it: no choice but to fight.
  GroupMovedTo(c);
  // Called directly, because the move list was written by hand and a full day's end is not needed.
  // The dialog count goes on from the tax above.
  RunStationAttacks(Live, PlayView());
  ASSERT_EQ(pilot.dialogs, 2);
  EXPECT_EQ(pilot.choices[1], "OK");
  ExpectClosedAndReset();
}

// ---------------------------------------------------------------- the same encounters without a window

// The encounters above on the rules alone: each battle is yielded or fought through to its end by
// AutoBattle, and what it shows is recorded.
class EncountersWithoutScreens : public CampaignTest {
 protected:
  RecordingView view{camp};
  ScriptedChance chance;
  BattleScript script{true, 0};
  std::vector<BattleOutcome> battles;

  void SetUp() override {
    CampaignTest::SetUp();
    StartPlay(camp, chance);
    // Takes the place of the battle screen. The script is read when a battle starts, so a test can
    // replace it before its action, and one outcome is kept for each battle.
    view.onBattle = [this] { battles.push_back(AutoBattle(camp, view, script)); };
  }
  byte Neighbour() const {
    for (int i = 1; i <= camp.game.CountryCount; ++i)
      if (i != camp.game.CurrentCountry && camp.countries[i].Status == 0) return static_cast<byte>(i);
    return 0;
  }
  void ExpectCleared() const {
    EXPECT_EQ(camp.encounter.Code, 0);
    EXPECT_EQ(camp.encounter.Turn, 1);
  }
};

TEST_F(EncountersWithoutScreens, YieldingOnATripTurnsBackLeavesPaysOrLetsTheGroupGo) {
  const struct {
    const char* name;
    int departure, arrival;
    bool group;        // a defensive group stands in the destination
    bool arrives;
    byte outcome, welcome;
    bool taxed;        // a tenth of the cash, the cargo being empty
  } cases[] = {
      {"interception: turned back", 54, 0, false, false, 100, 1, false},
      {"police on arrival: must leave", 0, 46, false, true, 101, 0, false},
      {"customs tax paid", 0, 21, false, true, 0, 1, true},
      {"a defensive group let go", 0, 0, true, true, 0, 1, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    // Read anew for each row, because a trip that arrives leaves the agency in another country,
    // from which the next row sets out.
    const byte home = camp.game.CurrentCountry, to = Neighbour();
    // Both codes are assigned in every row, so none is left over from the row before.
    departureCode = static_cast<byte>(t.departure);
    arrivalCode = static_cast<byte>(t.arrival);
    if (t.group) {
      camp.enemyGroups[2] = TEnemyGroup{};
      camp.enemyGroups[2].Code = 41;
      camp.enemyGroups[2].Leader = 21;
      camp.enemyGroups[2].Country = to;
      camp.enemyGroups[2].Aggressive = 0;
      camp.enemyGroups[2].Rows[1] = TEnemyGroupRow{2, 5, 2, 0, 300};
    }
    camp.cargoItems[0].Id = 0;
    // The campaign flies several times in this loop, so the flight time is put back to half an
    // hour before each trip.
    camp.game.FlightDays = camp.game.FlightHours = 0;
    camp.game.FlightMinutes = 30;
    const int32_t before = camp.game.Cash;
    battles.clear();
    TravelTo(camp, view, chance, to);
    ASSERT_EQ(battles.size(), 1u);
    // Result 20 is how a yielded battle ends, as opposed to the results of one that was fought.
    EXPECT_EQ(battles[0].result, 20);
    EXPECT_EQ(camp.game.CurrentCountry, t.arrives ? to : home);
    EXPECT_EQ(camp.game.EncounterOutcome, t.outcome);
    EXPECT_EQ(camp.game.Welcome, t.welcome);
    // The one row with the tax pays a tenth of the current cash; in the other rows yielding must
    // cost nothing.
    EXPECT_EQ(camp.game.Cash, t.taxed ? before - before / 10 : before);
    if (t.group) {
      EXPECT_NE(camp.enemyGroups[2].Country, to);
      camp.enemyGroups[2] = TEnemyGroup{};
    }
    ExpectCleared();
    // The police row ends with Welcome at 0, while the rows after it expect 1 and would start from
    // the wrong value.
    camp.game.Welcome = 1;
  }
}

TEST_F(EncountersWithoutScreens, AChosenFightIsFoughtToItsEnd) {
  const byte to = Neighbour();
  arrivalCode = 31;
  // Switches from yielding to fighting. The callback from SetUp picks this up because it reads the
  // member and not a copy.
  script = BattleScript{false, 60};
  TravelTo(camp, view, chance, to);
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_GE(battles[0].turns, 1);
  EXPECT_LE(battles[0].turns, 10);
  // Lost (the mission ends), held for ten turns, or won.
  EXPECT_TRUE(camp.game.MissionResult == -1 || battles[0].turns == 10 || battles[0].result >= 210) << battles[0].turns;
  ExpectCleared();
}

TEST_F(EncountersWithoutScreens, CountryActionsCancelledInTheirBattleChangeNothing) {
  view.briefingAnswers = {true, true, true};
  for (byte code : {37, 42, 47, 48}) {
    SCOPED_TRACE(int(code));
    // Shows that a cancelled action really writes outcome 0 instead of leaving the field as it
    // was.
    camp.game.EncounterOutcome = 77;
    const ActionEnd end = StartCountryAction(camp, view, code);
    EXPECT_TRUE(end.started);
    EXPECT_EQ(end.outcome, 0);
    EXPECT_EQ(camp.game.EncounterOutcome, 0);
    EXPECT_EQ(camp.game.Welcome, 1);
    ExpectCleared();
  }
  // One battle for each of the four codes, so no action was dropped before it reached its battle.
  ASSERT_EQ(battles.size(), 4u);
  for (const BattleOutcome& b : battles) EXPECT_EQ(b.result, 20);
}

TEST_F(EncountersWithoutScreens, AStationAttackIsPaidAndAGroupAtTheStationIsFought) {
  const byte c = camp.game.CurrentCountry;
  EstablishStation(camp, c, 2, 1);
  chance.station = [this](byte k) -> byte { return SetUpEncounter(camp, 202, k, k); };
  camp.game.DaysPassed = 1;
  const int32_t before = camp.game.Cash;
  int32_t tax = 0;
  // Replaces the callback from SetUp to note the sum asked before the battle is played, because
  // the encounter is already reset when EndOfDay returns. It stays in use for the second battle.
  view.onBattle = [&] {
    tax = camp.encounter.ContractMoney;
    battles.push_back(AutoBattle(camp, view, script));
  };
  EndOfDay(camp, view, chance);
  ASSERT_EQ(battles.size(), 1u);
  EXPECT_EQ(battles[0].result, 20);
  EXPECT_GT(tax, 0);
  // The day's end also credits the station's profit, so the tax cannot be read from the cash
  // alone; both parts are added up here.
  EXPECT_EQ(camp.game.Cash, before + StationsDailyProfit(camp) - tax);
  ExpectCleared();

  // A group whose move ended at the station attacks it: it is fought, not paid.
  GroupMovedTo(camp, c);
  script = BattleScript{false, 0};
  RunStationAttacks(camp, view);
  ASSERT_EQ(battles.size(), 2u);
  // Anything but 20 shows that the group was not bought off, and at least one turn shows that the
  // battle was really played.
  EXPECT_NE(battles[1].result, 20);
  EXPECT_GE(battles[1].turns, 1);
  ExpectCleared();
}

}  // namespace
