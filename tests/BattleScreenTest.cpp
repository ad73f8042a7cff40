// The battle screen: opening and closing, painting, deployment by drag, moves and swaps, hover panel, roster strip.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "BankRobbery.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "combat/BattleBoard.h"
#include "screens/BattleScreen.h"
#include "combat/DeploymentRoster.h"
#include "combat/Encounters.h"
#include "screens/UnitTile.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "screens/SharedPictures.h"
#include "game/Texts.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "shell/MissionStart.h"
#include "screens/QuickHelpScreen.h"
#include "screens/TutorialDialog.h"
#include "screens/EncounterDialog.h"
#include "screens/MapScreen.h"
#include "screens/MessageDialog.h"

namespace {

// Answers the modal screens a battle opens: the encounter dialog (fight or avoid) and quick help;
// `onBattle` runs once the battle screen stands with its dialog done.
struct BattleAutopilot {
  // The handlers registered in the constructor capture this, so an autopilot must stay where it
  // was built and outlive the ShowModal call it serves.
  ScreenAutopilot pilot;
  // Answers the encounter dialog with No instead of Yes.
  bool avoid = false;
  bool fight = false;  // once onBattle has run: "FIGHT" until the screen closes
  // tutorialUp is true while one popup stays up, so that its first step is noted once and not
  // again for each click through it.
  bool clickTutorial = false, tutorialUp = false;
  int dialogs = 0, helps = 0, turns = 0;
  std::vector<int> codedDialogs, tutorialSteps;
  // Run once and then cleared; a test that shows the screen a second time sets it again.
  std::function<void()> onBattle;
  BattleAutopilot() {
    // Once the popup is gone the flag drops, and the next popup counts as a new one.
    pilot.EachTurn([this] {
      if (!TheScreens().Tutorial()->Visible()) tutorialUp = false;
    });
    pilot.WhenShown(TheScreens().Encounter(), [this] {
      // The choice is made on page 1 only; the click after it is sent on every page and takes the
      // dialog on.
      if (TheScreens().Encounter()->Page == 1) {
        ++dialogs;
        if (avoid) TheScreens().Encounter()->NoButtonClick();
        else if (!TheScreens().Encounter()->YesButton.Visible()) TheScreens().Encounter()->OkButtonClick();  // nothing to choose
        else TheScreens().Encounter()->YesButtonClick();
      }
      TheScreens().Encounter()->FormClick();
    });
    pilot.WhenShown(TheScreens().Message(), [this] {
      // The code is read before the dialog closes, while it still belongs to this message.
      codedDialogs.push_back(Game.DialogCode);
      TheScreens().Message()->Close();
    });
    pilot.WhenShown(TheScreens().Tutorial(), [this] {
      // Each popup once: its first step, then clicks through its sequence (or a plain close).
      if (!tutorialUp) tutorialSteps.push_back(TheScreens().Tutorial()->TutorialStep);
      tutorialUp = true;
      clickTutorial ? TheScreens().Tutorial()->FormClick() : TheScreens().Tutorial()->Close();
    });
    pilot.WhenShown(TheScreens().QuickHelp(), [this] {
      ++helps;
      TheScreens().QuickHelp()->Close();
    });
    // Fires the start timer's handler at once instead of waiting for its interval. It goes through
    // Later because the handler opens the encounter dialog, which this pilot has to answer.
    pilot.When([] { return TheScreens().Battle()->Visible() && TheScreens().Battle()->StartTimer.Enabled() && !TheScreens().Battle()->EncounterDialogShown; },
               [this] { pilot.Later([] { TheScreens().Battle()->StartTimerTimer(); }); });
    // From a timer of its own, so that the pilot still answers the screens it opens.
    pilot.When([this] { return TheScreens().Battle()->Visible() && TheScreens().Battle()->Enabled() && onBattle && !pilot.Waiting(); }, [this] {
      pilot.Later(std::move(onBattle));
      // A moved-from std::function may still hold something, so it is emptied explicitly;
      // otherwise the condition above could start it again.
      onBattle = nullptr;
    });
    pilot.When(
        [this] {
          // Waiting() keeps the clicks to one at a time, and the visible attack button shows that
          // deployment is over.
          return fight && !pilot.Waiting() && TheScreens().Battle()->Visible() && TheScreens().Battle()->Enabled() && TheScreens().Battle()->EncounterDialogShown &&
                 !TheScreens().Battle()->CloseRequested() && TheScreens().Battle()->AttackButton.Visible();
        },
        [this] {
          pilot.Later([this] {
            // Checked again, because the battle may have ended between the queuing of this click
            // and its turn.
            if (!TheScreens().Battle()->Visible() || TheScreens().Battle()->CloseRequested()) return;
            // A battle ends after ten turns; one that does not is stopped, and fails its test.
            if (++turns > 20) TheScreens().Battle()->EndBattleButton.Click();
            else TheScreens().Battle()->AttackButton.Click();
          });
        });
  }
};

class BattleScreenTest : public ScreenTest {
 protected:
  // The scenario comes first, since SetUpBankRobbery takes the country from Game. Slots from 1 up
  // are emptied so that given units start at slot 1, while slot 0, the character, stays.
  // TutorialMode 0 keeps the popups away from tests that do not ask for them.
  void SetUp() override {
    ScreenTest::SetUp();
    StartScenario(Live, 2);
    Game.TutorialMode = 0;
    Settings.ReleaseMode = 1;
    for (int s = 1; s <= MaxOwnedUnits; ++s) OwnedUnits[s] = TAgencyUnit{};
    SetUpBankRobbery();
  }

  // Owned units that fight in an urban battle, travelling with the agency.
  void GiveUrbanUnits(int n) {
    // Each unit is a different catalogue entry. When the catalogue has fewer than n, UrbanUnit
    // returns 0 and the loop ends early.
    for (int given = 0; given < n && UrbanUnit(given) != 0; ++given) AddOwnedUnit(Live, UrbanUnit(given), 0, 0);
  }
  static QWidget* W() { return TheScreens().Battle()->ContainerWidget(); }
  // Sends the press, move and release a player's hand would make, then lets the pending messages
  // run so that the results can be read at once.
  static void Drag(QPoint from, QPoint to) {
    QTest::mousePress(W(), Qt::LeftButton, {}, from);
    QTest::mouseMove(W(), to);
    QTest::mouseRelease(W(), Qt::LeftButton, {}, to);
    Application().ProcessMessages();
  }
  // The borders lie at 0 and 74 from the field's corner, so 37 is the middle, well clear of both.
  static QPoint Centre(TFieldPos p) { return QPoint(Field(Live, p).X + 37, Field(Live, p).Y + 37); }
  // n counts the places shown on the strip from 1, not the roster's entries; the two differ once
  // the strip is scrolled.
  static QPoint RosterPlace(int n) { return QPoint(17 + RosterSlotX(n) + 37, 478 + 37); }
  std::vector<std::string> Messages() const { return adapters.dialogs.Texts(); }
  // Writes the field directly, past all rules and without painting it. Slot 240 is the one the
  // battle fixture also gives to computer units.
  static void PutComputerUnit(TFieldPos p) {
    TBattleField& f = Field(Live, p);
    f.Item = UrbanUnit(0);
    f.Strength = 5;
    f.Owner = OwnerComputer;
    f.Slot = 240;
    f.Colour = ColourRed;
  }
};

constexpr TFieldPos P(byte s, byte c, byte r) { return TFieldPos{s, c, r}; }

// ---------------------------------------------------------------- opening and closing

TEST_F(BattleScreenTest, OpensTheEncounterDialogOncePerShowingAndActivatesOnlyOnShowing) {
  GiveUrbanUnits(2);
  BattleAutopilot pilot;
  word deployed = 0;
  bool keptAfterHelp = false, noSecondDialog = false;
  pilot.onBattle = [&] {
    Drag(RosterPlace(1), Centre(P(1, 0, 1)));
    deployed = Field(Live, P(1, 0, 1)).Item;
    TheScreens().Battle()->HelpButton.Click();  // a modal screen over the battle and back
    // The deployed unit must still stand after the help screen closes: coming back to the front is
    // not a new showing and must not set up the board again.
    keptAfterHelp = Field(Live, P(1, 0, 1)).Item == deployed && deployed != 0;
    // The timer's handler runs a second time by hand and must find the dialog already done, so the
    // count stays at 1.
    TheScreens().Battle()->StartTimerTimer();
    noSecondDialog = pilot.dialogs == 1;
    // The button is hidden in this mode, but Click still runs its handler, and that ends the
    // battle.
    TheScreens().Battle()->EndBattleButton.Click();
  };
  // Returns only when the battle screen has closed. onBattle runs inside this call, so the locals
  // it captures by reference are still alive.
  TheScreens().Battle()->ShowModal();
  EXPECT_EQ(pilot.dialogs, 1);
  EXPECT_EQ(pilot.helps, 1);
  EXPECT_TRUE(keptAfterHelp);
  EXPECT_TRUE(noSecondDialog);

  // The next battle opens its own dialog.
  Encounter.Code = 42;
  Encounter.CombatType = 4;
  // The end of the first battle cleared onBattle and the encounter, so both are given again before
  // the second showing.
  pilot.onBattle = [] { TheScreens().Battle()->EndBattleButton.Click(); };
  TheScreens().Battle()->ShowModal();
  EXPECT_EQ(pilot.dialogs, 2);
}

TEST_F(BattleScreenTest, PayingTaxClosesTheScreenAtOnceAndResetsTheEncounter) {
  GiveUrbanUnits(1);
  Encounter.Code = 21;
  Encounter.CombatType = 2;
  Encounter.CombatCode = 21;
  Encounter.ContractMoney = 2500;
  Game.Cash = 10000;
  // The map must be up beforehand, as the test expects to be back on it when the battle screen
  // closes.
  TheScreens().Map()->Show();
  BattleAutopilot pilot;
  pilot.avoid = true;
  bool fought = false;
  // Should not run at all. If it does, it notes the fact and ends the battle, so that ShowModal
  // returns and the test fails instead of hanging.
  pilot.onBattle = [&] {
    fought = true;
    TheScreens().Battle()->EndBattleButton.Click();
  };
  TheScreens().Battle()->ShowModal();
  EXPECT_FALSE(fought);
  EXPECT_FALSE(TheScreens().Battle()->Visible());
  EXPECT_TRUE(TheScreens().Map()->Visible());
  // The 2500 asked for in ContractMoney is paid: 10000 - 2500 = 7500.
  EXPECT_EQ(Game.Cash, 7500);
  EXPECT_EQ(Encounter.Code, 0);
  EXPECT_EQ(Encounter.Turn, 1);
  EXPECT_EQ(Encounter.ContractMoney, 0);
}

// With no unit to deploy, the encounter dialog takes the deployment controls off the battle screen
// and leaves it at "FIGHT": when the player fights anyway, and when an attack leaves no choice.
TEST_F(BattleScreenTest, WithoutUnitsTheDialogSkipsDeployment) {
  // Code 42 lets the player choose and fight anyway; code 203 leaves no choice, so the dialog
  // offers only its OK button.
  const struct {
    word code;
    byte type;
    const char* told;
  } cases[] = {{42, 4, "You don`t have any units to deploy for this type of combat."},
               {203, 3, "You don`t have any units for this type of combat."}};
  BattleScreen& battle = *TheScreens().Battle();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    adapters.dialogs.Messages.clear();
    Encounter.Code = k.code;
    Encounter.CombatType = k.type;
    Encounter.CombatCode = static_cast<byte>(k.code);
    // Queued before the screen opens, since the question comes up while ShowModal is running.
    adapters.dialogs.Answers.push_back(mrYes);  // "Are you sure you want to fight?"
    BattleAutopilot pilot;
    bool attackShown = false, deployHidden = false;
    pilot.onBattle = [&] {
      attackShown = battle.AttackButton.Visible();
      deployHidden = !battle.FinishDeployButton.Visible() && !battle.ScrollLeftButton.Visible() && !battle.DeployHintLabel.Visible();
      battle.EndBattleButton.Click();
    };
    battle.ShowModal();
    EXPECT_EQ(pilot.dialogs, 1);
    ASSERT_FALSE(Messages().empty());
    // Compares only the beginning, because the message may go on after this sentence.
    EXPECT_EQ(Messages()[0].substr(0, std::string(k.told).size()), k.told);
    EXPECT_TRUE(attackShown);
    EXPECT_TRUE(deployHidden);
    // An answer that was not asked for must not be left over for the next case.
    adapters.dialogs.Answers.clear();
  }
}

TEST_F(BattleScreenTest, TheTutorialExplainsTheBattleAfterTheDialogAndWhenDeploymentEnds) {
  GiveUrbanUnits(1);
  Game.TutorialMode = 1;
  BattleAutopilot pilot;
  pilot.clickTutorial = true;
  std::vector<int> beforeDeployEnds;
  pilot.onBattle = [&] {
    // A copy taken before deployment ends, to tell the step shown after the dialog, 50, from the
    // one that FinishDeployButton brings, 55.
    beforeDeployEnds = pilot.tutorialSteps;
    TheScreens().Battle()->FinishDeployButton.Click();
    TheScreens().Battle()->EndBattleButton.Click();
  };
  TheScreens().Battle()->ShowModal();
  EXPECT_EQ(pilot.dialogs, 1);
  EXPECT_EQ(beforeDeployEnds, std::vector<int>{50});
  EXPECT_EQ(pilot.tutorialSteps, (std::vector<int>{50, 55}));
  // The map takes the tutorial on to its last step.
  EXPECT_EQ(TheScreens().Tutorial()->Page, 60);
  EXPECT_TRUE(TheScreens().Map()->TutorialTimer.Enabled());
  // Puts the tutorial back and stops the map's timer, which would otherwise carry it on past this
  // test.
  TheScreens().Tutorial()->Page = 0;
  TheScreens().Map()->TutorialTimer.SetEnabled(false);
}

TEST_F(BattleScreenTest, ABankRobberyIsWonOnTheBoardAndPaysItsLoot) {
  // A strong agency: the character holds the HQ, three units break through the three rows.
  OwnedUnits[0].Item = 1;
  OwnedUnits[0].Skills[4] = 60;
  GiveUrbanUnits(3);
  // Skills[4] is the strength for this battle's CombatType 4. GiveUrbanUnits filled slots 1 to 3,
  // as SetUp had emptied them.
  for (int s = 1; s <= 3; ++s) OwnedUnits[s].Skills[4] = 40;
  // Takes the place of the bare encounter from SetUp, with defenders on the board and the loot in
  // ContractMoney.
  ASSERT_EQ(SetUpEncounter(Live, 42, Game.CurrentCountry, Game.CurrentCountry), 42);
  Game.GoalType = 4;  // rob the bank of this country
  Game.GoalTarget = Game.CurrentCountry;
  Game.DeadlineDay = 1000;
  Game.MissionResult = 0;
  // Read now, because the encounter is reset by the time ShowModal returns.
  const int32_t loot = Encounter.ContractMoney, cash = Game.Cash;
  BattleAutopilot pilot;
  pilot.onBattle = [&] {
    // One unit at the front of each row. Emptied places stay on the strip, so the next unit is
    // found at the next place.
    Drag(RosterPlace(1), Centre(P(1, 0, 1)));
    Drag(RosterPlace(2), Centre(P(1, 0, 2)));
    Drag(RosterPlace(3), Centre(P(1, 0, 3)));
    TheScreens().Battle()->FinishDeployButton.Click();
    // Set only after deployment, and from here on the autopilot clicks the attack button turn by
    // turn.
    pilot.fight = true;
  };
  TheScreens().Battle()->ShowModal();
  EXPECT_GE(pilot.turns, 1);
  // A battle lasts ten turns at most; the autopilot would stop a longer one after 20.
  EXPECT_LE(pilot.turns, 10);
  EXPECT_FALSE(TheScreens().Battle()->Visible());
  EXPECT_EQ(Encounter.Code, 0);
  EXPECT_EQ(Game.Cash, cash + loot);
  const auto texts = Messages();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "You`ve robbed the bank for " + FormatMoney(loot)), texts.end());
  EXPECT_EQ(Game.MissionResult, 1);
}

TEST_F(BattleScreenTest, DestroyingTheMissionsTargetOnTheBoardWinsTheMission) {
  OwnedUnits[0].Item = 1;
  OwnedUnits[0].Skills[4] = 60;
  GiveUrbanUnits(1);
  OwnedUnits[1].Skills[4] = 40;
  ASSERT_EQ(SetUpEncounter(Live, 42, Game.CurrentCountry, Game.CurrentCountry), 42);
  word target = 0;
  // Searches from the end of the catalogue, while UrbanUnit(0) searches from the start, so with
  // more than one such unit the target differs from the agency's own.
  for (int id = MaxCatalogue; id >= 1 && !target; --id)
    if (Catalogue[id].Category == 5 && Catalogue[id].Skills[4] > 0) target = static_cast<word>(id);
  Game.GoalType = 2;  // find and destroy
  Game.GoalTarget = target;
  Game.DeadlineDay = 1000;
  Game.MissionResult = 0;
  BattleAutopilot pilot;
  pilot.onBattle = [&] {
    // The target stands alone in the first row, facing the agency's unit.
    for (byte c = 0; c <= 2; ++c) Field(Live, P(2, c, 1)) = EmptyBattleField();
    // Assigning an empty field overwrites the whole record, so its colour and its place on the
    // screen have to be set again before anything is dropped or drawn there.
    for (byte c = 0; c <= 2; ++c) Field(Live, P(2, c, 1)).Colour = ColourRed;
    SetBoardGeometry(Live);
    PutComputerUnit(P(2, 2, 1));
    // PutComputerUnit writes its own Item, so the target replaces it afterwards.
    Field(Live, P(2, 2, 1)).Item = target;
    Drag(RosterPlace(1), Centre(P(1, 0, 1)));
    TheScreens().Battle()->FinishDeployButton.Click();
    pilot.fight = true;
  };
  TheScreens().Battle()->ShowModal();
  EXPECT_FALSE(TheScreens().Battle()->Visible());
  EXPECT_EQ(Game.MissionResult, 1);
}

TEST_F(BattleScreenTest, EndButtonOnlyInDeveloperBuilds) {
  // The mode is set before the screen opens, and the screen is hidden after each pass so that the
  // next one is a new showing.
  for (byte release : {byte(1), byte(0)}) {
    Settings.ReleaseMode = release;
    OpenBattleScreen();
    EXPECT_EQ(TheScreens().Battle()->EndBattleButton.Visible(), release == 0);
    TheScreens().Battle()->Hide();
  }
}

// ---------------------------------------------------------------- deployment

TEST_F(BattleScreenTest, RefusesDropsOnABorderOnTheOpponentsHalfAndOnAFullField) {
  GiveUrbanUnits(3);
  OpenBattleScreen();
  ASSERT_EQ(Game.CombatPhase, 1010);
  const TBattleField& front = Field(Live, P(1, 0, 1));
  // The order of the cases matters: the fourth fills field 101 and the fifth then finds it taken.
  // A drop on a border line is ignored without a message.
  struct Case {
    QPoint to;
    const char* message;  // nullptr: none
    bool deploys;
  } cases[] = {
      {QPoint(front.X, front.Y + 30), nullptr, false},        // on the left border line
      {QPoint(front.X + 74, front.Y + 30), nullptr, false},   // on the right border line
      {Centre(P(2, 0, 1)), "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE", false},
      {Centre(P(1, 0, 1)), nullptr, true},
      {Centre(P(1, 0, 1)), "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD", false},
  };
  int deployed = 0;
  for (const Case& c : cases) {
    const std::size_t asked = Messages().size();
    // After one deployment, place 1 is empty and the next unit to drag is at place 2.
    const int place = deployed + 1;  // the strip keeps emptied places
    // Read before the drag, because deployment sets the place's slot to 0.
    const word slot = Live.rosterStrip[place].Slot;
    Drag(RosterPlace(place), c.to);
    if (c.message) {
      ASSERT_EQ(Messages().size(), asked + 1);
      EXPECT_EQ(Messages().back(), c.message);
    } else {
      EXPECT_EQ(Messages().size(), asked);
    }
    EXPECT_EQ(Live.rosterStrip[place].Slot == 0, c.deploys);
    if (c.deploys) {
      EXPECT_EQ(Field(Live, P(1, 0, 1)).Slot, slot);
      ++deployed;
    }
  }
  EXPECT_FALSE(TheScreens().Battle()->Dragging);
}

TEST_F(BattleScreenTest, ScrollingOnNeedsEntriesBeyondTheFourShown) {
  // Four places are shown. Two units leave nothing to scroll to; with six the furthest position is
  // 6 - 4 = 2, so the third click to the right changes nothing.
  for (int units : {2, 6}) {
    for (int s = 1; s <= MaxOwnedUnits; ++s) OwnedUnits[s] = TAgencyUnit{};
    GiveUrbanUnits(units);
    OpenBattleScreen();
    ASSERT_EQ(Live.rosterCount, units);
    for (int i = 0; i < 3; ++i) TheScreens().Battle()->ScrollRightButton.Click();
    EXPECT_EQ(Live.rosterScroll, units == 2 ? 0 : 2) << units;
    if (units == 6) {
      // The last place now shows the last entry, on the strip's grey.
      TBitmap expected(TileWidth, TileHeight);
      expected.Canvas().Brush.Color = clGray;
      expected.Canvas().FillRect(Rect(0, 0, TileWidth, TileHeight));
      // Leaves the finished tile in UnitPictureBuffer, from where the next line copies it onto the
      // grey.
      DrawUnitTile(Live.rosterStrip[6].Item, FieldStrengthOf(Live, Live.rosterStrip[6].Slot), static_cast<byte>(Live.rosterStrip[6].Slot), 0, false);
      expected.Canvas().Draw(0, 0, Pictures().UnitPictureBuffer);
      int differing = 0;
      // Counts the pixels that differ in the fourth place. At scroll position 2 it shows entry 2 +
      // 4 = 6.
      for (int y = 0; y < 96; ++y)
        for (int x = 0; x < TileWidth; ++x)
          differing += TheScreens().Battle()->Canvas().Pixel(17 + RosterSlotX(4) + x, 478 + y) != expected.Canvas().Pixel(x, y);
      EXPECT_EQ(differing, 0);
    }
    TheScreens().Battle()->ScrollLeftButton.Click();
    EXPECT_EQ(Live.rosterScroll, units == 2 ? 0 : 1) << units;
    TheScreens().Battle()->Hide();
  }
}

TEST_F(BattleScreenTest, AnEmptyRosterPlaceStartsNoDrag) {
  GiveUrbanUnits(2);
  OpenBattleScreen();
  // Two units fill places 1 and 2, so place 3 is empty and the press there must not begin a drag.
  QTest::mousePress(W(), Qt::LeftButton, {}, RosterPlace(3));
  EXPECT_FALSE(TheScreens().Battle()->Dragging);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, Centre(P(1, 0, 1)));
  EXPECT_EQ(Field(Live, P(1, 0, 1)).Item, 0);
  // The counter-check: a filled place does start one. Letting go over the strip ends it without
  // deploying.
  QTest::mousePress(W(), Qt::LeftButton, {}, RosterPlace(2));
  EXPECT_TRUE(TheScreens().Battle()->Dragging);
  QTest::mouseRelease(W(), Qt::LeftButton, {}, RosterPlace(2));
}

// ---------------------------------------------------------------- fighting

TEST_F(BattleScreenTest, FightingSwapsAndMovesOwnUnitsOnBlueFieldsOnly) {
  GiveUrbanUnits(2);
  OpenBattleScreen();
  Drag(RosterPlace(1), Centre(P(1, 0, 1)));
  Drag(RosterPlace(2), Centre(P(1, 0, 2)));
  PutComputerUnit(P(2, 0, 3));
  TheScreens().Battle()->FinishDeployButton.Click();
  ASSERT_EQ(Game.CombatPhase, 1020);
  // The slots tell the two units apart in the swap below, even if both were the same catalogue
  // unit.
  const word a = Field(Live, P(1, 0, 1)).Item, sa = Field(Live, P(1, 0, 1)).Slot, sb = Field(Live, P(1, 0, 2)).Slot;

  Drag(Centre(P(1, 0, 1)), Centre(P(1, 0, 2)));  // a swap
  EXPECT_EQ(Field(Live, P(1, 0, 1)).Slot, sb);
  EXPECT_EQ(Field(Live, P(1, 0, 2)).Slot, sa);

  // The swap has put unit a on 102, so it is this field that the move starts from.
  Drag(Centre(P(1, 0, 2)), Centre(P(1, 2, 3)));  // a move to an empty blue field
  EXPECT_EQ(Field(Live, P(1, 2, 3)).Item, a);
  EXPECT_EQ(Field(Live, P(1, 0, 2)).Item, 0);
  EXPECT_EQ(Field(Live, P(1, 0, 2)).Owner, OwnerNone);
  EXPECT_EQ(Field(Live, P(1, 0, 2)).Colour, ColourBlue);

  // Counted first, so that the two refusals below can be found by their place after the earlier
  // messages.
  const std::size_t asked = Messages().size();
  Drag(Centre(P(1, 2, 3)), Centre(P(2, 1, 1)));  // a red field
  Drag(Centre(P(2, 0, 3)), Centre(P(1, 0, 2)));  // an enemy unit
  ASSERT_EQ(Messages().size(), asked + 2);
  EXPECT_EQ(Messages()[asked], "YOU CAN ONLY MOVE UNITS ON BLUE FIELDS");
  EXPECT_EQ(Messages()[asked + 1], "YOU CANT MOVE ENEMY UNITS");
  EXPECT_EQ(Field(Live, P(1, 2, 3)).Item, a);
  EXPECT_EQ(Field(Live, P(2, 0, 3)).Owner, OwnerComputer);

  // An empty field has nothing to drag: releasing over a unit swaps nothing.
  Drag(Centre(P(1, 1, 2)), Centre(P(1, 2, 3)));
  EXPECT_EQ(Field(Live, P(1, 2, 3)).Item, a);
  EXPECT_EQ(Field(Live, P(1, 1, 2)).Item, 0);
}

TEST_F(BattleScreenTest, HoverShowsTheUnitPanelAndClearsItOffTheUnit) {
  GiveUrbanUnits(1);
  OpenBattleScreen();
  Drag(RosterPlace(1), Centre(P(1, 0, 1)));
  PutComputerUnit(P(2, 1, 2));
  const TBattleField& own = Field(Live, P(1, 0, 1));
  const TCanvas& c = TheScreens().Battle()->Canvas();

  // HoverField packs the position as side * 100 + column * 10 + row: 101 here, 212 for the
  // computer's unit, and 0 when the mouse is on no unit.
  QTest::mouseMove(W(), QPoint(own.X + 10, own.Y + 10));
  EXPECT_EQ(TheScreens().Battle()->HoverField, 101);
  EXPECT_EQ(c.Pixel(599 + 78, 492), clBlue);  // the player's statistics panel

  QTest::mouseMove(W(), QPoint(own.X + 71, own.Y + 10));  // the last four pixels count as off
  EXPECT_EQ(TheScreens().Battle()->HoverField, 0);
  // One pixel of the panel tells its state: blue for an own unit, red for the computer's and
  // silver when it has been cleared.
  EXPECT_EQ(c.Pixel(599 + 78, 492), clSilver);

  QTest::mouseMove(W(), Centre(P(2, 1, 2)));
  EXPECT_EQ(TheScreens().Battle()->HoverField, 212);
  EXPECT_EQ(c.Pixel(599 + 78, 492), clRed);
}

// ---------------------------------------------------------------- the battle's view

TEST_F(BattleScreenTest, EffectsTakeTheirPaceAndAConversionEndsOnThePlainTile) {
  OpenBattleScreen();
  TheScreens().Battle()->Repaint();
  PutComputerUnit(P(2, 0, 2));
  TheScreens().Battle()->DrawFieldUnit(P(2, 0, 2));
  const TBattleField& f = Field(Live, P(2, 0, 2));
  const TCanvas& c = TheScreens().Battle()->Canvas();
  // Reads a patch of 42 by 42 pixels inside the field, where the effects on a unit are drawn.
  auto area = [&] {
    std::vector<TColor> px;
    for (int y = f.Y + 20; y < f.Y + 62; ++y)
      for (int x = f.X + 15; x < f.X + 57; ++x) px.push_back(c.Pixel(x, y));
    return px;
  };
  const std::vector<TColor> plain = area();
  BattleView& view = CurrentBattleView();
  const struct {
    const char* what;
    std::function<void()> play;
    uint32_t frames, lastWait;
    bool plainAfter;
  } cases[] = {
      {"hit", [&] { view.HitEffect(P(2, 0, 2), 0, 100); }, 100, 0, false},
      {"lawyer's hit", [&] { view.HitEffect(P(2, 0, 2), 1, 141); }, 141, 0, false},
      {"conversion", [&] { view.ConversionEffect(P(2, 0, 2), 90); }, 90, 0, true},
      {"HQ hit", [&] { view.HQHitEffect(2, 3, 60, 90); }, 60, 90, true},
  };
  for (const auto& k : cases) {
    // A hit leaves its last picture on the field, so the plain tile is drawn again before each
    // effect.
    TheScreens().Battle()->DrawFieldUnit(P(2, 0, 2));
    const uint32_t before = clock.Ticks;
    k.play();
    const uint32_t took = clock.Ticks - before;
    // Each wait ends within 15 ms of its length.
    const uint32_t full = 6 * k.frames + k.lastWait;
    // Each effect has 6 frames, and the HQ hit has one more wait at its end: 6 * 60 + 90 = 450.
    // With up to 15 ms lost on each of its 7 waits, anything from 345 to 470 passes.
    EXPECT_GE(took, full - 15 * (k.lastWait ? 7 : 6)) << k.what;
    EXPECT_LE(took, full + 20) << k.what;
    EXPECT_EQ(area() == plain, k.plainAfter) << k.what;
  }
}

// ---------------------------------------------------------------- painting

TEST_F(BattleScreenTest, PaintsFramesHQBoxesByCombatTypeAndLetsTilesKeyShowThrough) {
  // The fill of the HQ boxes depends on the combat type, while the frames of the fields stay blue
  // and red.
  const struct {
    byte type;
    TColor fill;
  } types[] = {{2, clWhite}, {3, clGreen}, {4, clSilver}, {5, clAqua}};
  GiveUrbanUnits(1);
  for (const auto& t : types) {
    Encounter.CombatType = t.type;
    OpenBattleScreen();
    TheScreens().Battle()->Repaint();
    const TCanvas& c = TheScreens().Battle()->Canvas();
    for (byte s = 1; s <= 2; ++s)
      for (byte col = 0; col <= 2; ++col)
        for (byte r = 1; r <= 3; ++r) {
          const TBattleField& f = Field(Live, P(s, col, r));
          // The frame is just outside the field on the left, at X - 1, and on its right border
          // line at X + 74.
          EXPECT_EQ(c.Pixel(f.X - 1, f.Y + 30), s == 1 ? clBlue : clRed) << int(s) << int(col) << int(r);
          EXPECT_EQ(c.Pixel(f.X + 74, f.Y + 30), s == 1 ? clBlue : clRed);
        }
    // The boxes begin at x 5 and x 743; 20 pixels in and at y 242 the sample falls on plain fill.
    EXPECT_EQ(c.Pixel(5 + 20, 242), t.fill) << int(t.type);
    EXPECT_EQ(c.Pixel(743 + 20, 242), t.fill);
    TheScreens().Battle()->Hide();
  }
}


TEST_F(BattleScreenTest, AFieldThatTurnsColourIsFramedInItsNewColourFromTheNextPaint) {
  OpenBattleScreen();
  TheScreens().Battle()->Repaint();
  const TBattleField& f = Field(Live, P(1, 0, 1));
  EXPECT_EQ(TheScreens().Battle()->Canvas().Pixel(f.X - 1, f.Y + 30), clBlue);
  // Changes only the data. The frame must follow at the next paint, and go back to blue after the
  // second change, so the paint has to read the colour afresh each time.
  Field(Live, P(1, 0, 1)).Colour = ColourRed;
  TheScreens().Battle()->Repaint();
  EXPECT_EQ(TheScreens().Battle()->Canvas().Pixel(f.X - 1, f.Y + 30), clRed);
  Field(Live, P(1, 0, 1)).Colour = ColourBlue;
  TheScreens().Battle()->Repaint();
  EXPECT_EQ(TheScreens().Battle()->Canvas().Pixel(f.X - 1, f.Y + 30), clBlue);
  TheScreens().Battle()->Hide();
}

TEST_F(BattleScreenTest, SidePanelsShowAPortraitOrAStationPicture) {
  Encounter.Sides[1].PictureKind = 2;  // a station, found whatever the case of its folder
  Encounter.Sides[1].PictureId = 20;
  const word unit = FirstItemOfCategory(5);
  Encounter.Sides[2].PictureKind = 1;
  Encounter.Sides[2].PictureId = unit;
  OpenBattleScreen();
  TheScreens().Battle()->Repaint();
  const TCanvas& c = TheScreens().Battle()->Canvas();
  for (int x : {5, 743}) {
    // Counts the pixels that differ from the panel's own colour. More than a quarter of the 48 by
    // 48 square, 576 pixels, must differ for it to count as a picture.
    int pictured = 0;
    for (int y = 162; y < 210; ++y)
      for (int px = x + 2; px < x + 50; ++px) pictured += c.Pixel(px, y) != (x == 5 ? clBlue : clRed);
    EXPECT_GT(pictured, 48 * 48 / 4) << x;
  }
}

TEST_F(BattleScreenTest, AnUnreadablePortraitIsReportedOnceAndTheRestIsDrawn) {
  const word unit = FirstItemOfCategory(5);
  Encounter.Sides[2].PictureKind = 1;
  Encounter.Sides[2].PictureId = unit;
  OpenBattleScreen();
  TheScreens().Battle()->Repaint();
  const TRect band = Rect(0, 448, 800, 600);
  // A deep copy, so that the paints that follow cannot change the picture they are compared with.
  const QImage drawn = TheScreens().Battle()->GrabScreen(band).Picture().copy();
  TheScreens().Battle()->Hide();

  OpenBattleScreen();
  // The name is changed only after the screen has opened, so it is the painting that fails to find
  // the picture.
  Catalogue[unit].Picture = "Zqx";
  // Two paints, because the failure comes up in each of them but must be reported only in one.
  for (int n = 0; n < 2; ++n) {
    // Blacked out first, so that only a paint that goes on past the panel brings the band back.
    TCanvas& black = TheScreens().Battle()->Canvas();
    black.Brush.Style = bsSolid;
    black.Brush.Color = clBlack;
    black.FillRect(band);
    TheScreens().Battle()->Repaint();
    EXPECT_TRUE(TheScreens().Battle()->GrabScreen(band).Picture() == drawn) << "paint " << n;  // drawn after the panels
  }
  int reports = 0;
  for (const std::string& m : Messages()) reports += m.find("Zqx") != std::string::npos;
  EXPECT_EQ(reports, 1);
  const TCanvas& c = TheScreens().Battle()->Canvas();
  // Without a picture the square keeps the panel's red, and the HQ box below it is still filled.
  EXPECT_EQ(c.Pixel(743 + 25, 185), clRed);  // the panel's square without a picture
  EXPECT_EQ(c.Pixel(743 + 20, 242), clSilver);  // its HQ box
}

}  // namespace

namespace {

// Yellow text pixels of the side panels' two label lines that fall outside their 52-pixel boxes.
int LabelInkOutsideBoxes() {
  const TCanvas& c = TheScreens().Battle()->Canvas();
  int n = 0;
  for (int y = 212; y < 238; ++y)
    for (int x = 0; x < 800; ++x) {
      // The boxes cover x 5 to 56 and x 743 to 794. Only the strips beside the board are searched,
      // so yellow between x 90 and 719 does not count.
      const bool inBox = (x >= 5 && x < 57) || (x >= 743 && x < 795);
      if (!inBox && (x < 90 || x >= 720) && c.Pixel(x, y) == clYellow) ++n;
    }
  return n;
}

// Counts the yellow pixels inside the box that begins at x, over the same two label lines.
int LabelInk(int x) {
  const TCanvas& c = TheScreens().Battle()->Canvas();
  int n = 0;
  for (int y = 212; y < 238; ++y)
    for (int px = x; px < x + 52; ++px) n += c.Pixel(px, y) == clYellow;
  return n;
}

}  // namespace

TEST_F(BattleScreenTest, SidePanelLabelsStayInTheirBoxesWhateverTheirLength) {
  const struct {
    const char *playerName, *playerTitle, *computerName, *computerTitle;
  } cases[] = {
      {"Bombardier 700", "", "HQ Base", "Commander"},
      {"Agency", "", "Wing", "Command"},
      {"HQ Central African Republic", "Transport", "HQ Yugoslavia", ""},
  };
  OpenBattleScreen();
  // With both names empty, the yellow still found outside the boxes is not theirs. That count is
  // the measure for the cases below.
  Encounter.Sides[1].Name = "";
  Encounter.Sides[2].Name = "";
  TheScreens().Battle()->Repaint();
  const int background = LabelInkOutsideBoxes();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.computerName);
    Encounter.Sides[1].Name = k.playerName;
    Encounter.Sides[1].Title = k.playerTitle;
    Encounter.Sides[2].Name = k.computerName;
    Encounter.Sides[2].Title = k.computerTitle;
    TheScreens().Battle()->Repaint();
    // A label running out of its box would raise the count above the measure taken without names.
    EXPECT_EQ(LabelInkOutsideBoxes(), background);
    // Guards against a label that stays in its box only because it is not drawn at all.
    EXPECT_GT(LabelInk(5), 20);
    EXPECT_GT(LabelInk(743), 20);
  }
}
