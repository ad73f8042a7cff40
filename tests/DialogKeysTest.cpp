// Enter and Escape in the game's own dialogs: the default answer and the cancel or close.
#include <gtest/gtest.h>

#include <functional>

#include <QTest>

#include "ScreenAutopilot.h"
#include "TestCampaign.h"
#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "game/Countries.h"
#include "screens/MainMenuScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/BuyUnitDialog.h"
#include "screens/DayReportScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/MessageDialog.h"
#include "screens/NoticeDialog.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/TravelDialog.h"
#include "app/ScreenSet.h"

namespace {

// Most tests put a dialog's input in its public fields, show it without blocking, send one key and
// read the answer fields after it has closed. Those fields outlive a showing, so they are first
// set to something other than the expected answer or cleared. The test of asked dialogs goes
// through the blocking Ask methods instead and lets a ScreenAutopilot answer from inside them.
class DialogKeys : public ScreenTest {
 protected:
  // Shows a dialog modelessly; what its opener hands it is set before.
  static void Open(TForm& f) {
    // Hiding first makes the Show below a fresh showing even when the form was left open.
    f.Hide();
    f.Show();
    Application().ProcessMessages();
  }
  // The key goes to the form's container widget, and pending messages are run so that the
  // handlers' effects can be read on return.
  static void Press(TForm& f, Qt::Key key) {
    QTest::keyClick(f.ContainerWidget(), key);
    Application().ProcessMessages();
  }
};

TEST_F(DialogKeys, MessageDialogAnswersYesOnEnterNoOnEscapeAndOkOnEither) {
  const struct {
    int code;
    Qt::Key key;
    DialogAnswer answer;
  } cases[] = {
      {10, Qt::Key_Return, DialogAnswer::Yes},  // "Do you want to sell"
      {10, Qt::Key_Escape, DialogAnswer::No},
      {20, Qt::Key_Enter, DialogAnswer::Yes},   // the repair question, from the keypad
      {105, Qt::Key_Escape, DialogAnswer::Ok},  // a notice with only "OK"
      {201, Qt::Key_Return, DialogAnswer::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The code decides which buttons the dialog offers, so it is set before the form is shown.
    Game.DialogCode = c.code;
    TheScreens().Message()->Answer = static_cast<DialogAnswer>(77);  // stale: each showing starts from "OK"
    Open(*TheScreens().Message());
    Press(*TheScreens().Message(), c.key);
    EXPECT_FALSE(TheScreens().Message()->Visible());
    EXPECT_EQ(TheScreens().Message()->Answer, c.answer);
  }
}

TEST_F(DialogKeys, NoticeAndScoreTableCloseOnEitherKey) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    TheScreens().Notice()->Notice = DialogCode::Defeat;
    Open(*TheScreens().Notice());
    Press(*TheScreens().Notice(), key);
    EXPECT_FALSE(TheScreens().Notice()->Visible());

    TheScreens().ScoreTable()->From = ScoreTableFrom::Menu;
    Open(*TheScreens().ScoreTable());
    Press(*TheScreens().ScoreTable(), key);
    EXPECT_FALSE(TheScreens().ScoreTable()->Visible());
    EXPECT_TRUE(TheScreens().MainMenu()->Visible());
    // The menu is hidden again so that the next key's check can't pass on a menu left open by this
    // one.
    TheScreens().MainMenu()->Hide();
  }
}

TEST_F(DialogKeys, BuyUnitDialogBuysOnEnterOnlyAndCancelsOnEscape) {
  const word unit = FirstItemOfCategory(5);
  // With the slots empty, any unit found after Escape would have been bought by this dialog.
  for (int s = 1; s <= MaxOwnedUnits; ++s) OwnedUnits[s] = TAgencyUnit{};
  TheScreens().BuyUnit()->Offering(Catalogue[unit]);
  Open(*TheScreens().BuyUnit());
  Press(*TheScreens().BuyUnit(), Qt::Key_Escape);
  EXPECT_FALSE(TheScreens().BuyUnit()->Visible());
  // Purchase stays without a value when nothing was bought.
  EXPECT_FALSE(TheScreens().BuyUnit()->Purchase.has_value());
  EXPECT_EQ(OwnedUnits[1].Item, 0);

  // Offering is not called again: the offer survives the cancelled showing.
  Open(*TheScreens().BuyUnit());
  Press(*TheScreens().BuyUnit(), Qt::Key_Return);
  EXPECT_FALSE(TheScreens().BuyUnit()->Visible());
  ASSERT_TRUE(TheScreens().BuyUnit()->Purchase.has_value());
  // Stops here if the purchase got no slot, before the number is used as an index.
  ASSERT_GE(TheScreens().BuyUnit()->Purchase->slot, 1);
  EXPECT_EQ(OwnedUnits[TheScreens().BuyUnit()->Purchase->slot].Item, unit);
}

TEST_F(DialogKeys, EncounterDialogTakesTheChoicesAndContinuesOnEitherKey) {
  // Sets up an encounter as the battle screen would hand it over. The code doubles as the combat
  // code, which works because the codes used here fit in a byte.
  auto prepare = [](word code, byte type) {
    Encounter = TEncounter{};
    Encounter.Code = code;
    Encounter.CombatType = type;
    Encounter.CombatCode = static_cast<byte>(code);
    Encounter.Country = 10;
    Encounter.ContractMoney = 5000;
    // With units to deploy, choosing to fight brings no extra question.
    Encounter.UsableUnitCount = 3;
    TheScreens().Encounter()->PaymentDone = false;
    TheScreens().Encounter()->ActionCode = 0;  // an encounter, as the battle screen asks it
    TheScreens().Encounter()->Answer = EncounterAnswer::Fight;
  };
  Game.TutorialMode = 0;
  Game.Cash = 20000;

  // Escape avoids (the tax is paid), then Enter continues past the avoided page.
  prepare(21, 2);
  Open(*TheScreens().Encounter());
  Press(*TheScreens().Encounter(), Qt::Key_Escape);
  EXPECT_EQ(TheScreens().Encounter()->Page, 3);
  // The tax of 5000 is taken from 20000.
  EXPECT_EQ(Game.Cash, 15000);
  Press(*TheScreens().Encounter(), Qt::Key_Return);
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Avoided);

  // Enter fights, then Escape continues into the battle.
  prepare(43, 4);
  Open(*TheScreens().Encounter());
  Press(*TheScreens().Encounter(), Qt::Key_Return);
  EXPECT_EQ(TheScreens().Encounter()->Page, 2);
  Press(*TheScreens().Encounter(), Qt::Key_Escape);
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_NE(TheScreens().Encounter()->Answer, EncounterAnswer::Avoided);

  // In the tutorial the player must fight: Escape does nothing.
  Game.TutorialMode = 1;
  prepare(21, 2);
  Open(*TheScreens().Encounter());
  Press(*TheScreens().Encounter(), Qt::Key_Escape);
  EXPECT_TRUE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Page, 1);
  // Escape left the dialog open, so the test has to close it.
  TheScreens().Encounter()->Hide();

  // The briefing of a country action: Enter is "Yes", Escape "No".
  Game.TutorialMode = 0;
  for (const auto& [key, accepted] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
    // An action code other than 0 turns the dialog into a briefing; prepare sets it to 0 for an
    // encounter.
    TheScreens().Encounter()->ActionCode = 37;
    TheScreens().Encounter()->ActionCountry = 10;
    TheScreens().Encounter()->BriefingAccepted = !accepted;  // stale from an earlier showing
    Open(*TheScreens().Encounter());
    Press(*TheScreens().Encounter(), key);
    EXPECT_FALSE(TheScreens().Encounter()->Visible());
    EXPECT_EQ(TheScreens().Encounter()->BriefingAccepted, accepted);
  }
}

TEST_F(DialogKeys, StationPurchaseBuysOnEnterOnlyAndCancelsOnEscape) {
  Game.CurrentCountry = 1;
  // Enough for the station, so Enter can't fail for want of money.
  Game.Cash = 100000000;
  // Open bypasses Ask, so the flag is cleared by hand, here and before the second showing.
  TheScreens().StationPurchase()->Bought = false;
  Open(*TheScreens().StationPurchase());
  Press(*TheScreens().StationPurchase(), Qt::Key_Escape);
  EXPECT_FALSE(TheScreens().StationPurchase()->Visible());
  EXPECT_FALSE(TheScreens().StationPurchase()->Bought);
  // Type 0 means no station; the purchase below makes it 1.
  EXPECT_EQ(Countries[1].StationType, 0);
  EXPECT_EQ(Game.Cash, 100000000);

  TheScreens().StationPurchase()->Bought = false;
  Open(*TheScreens().StationPurchase());
  Press(*TheScreens().StationPurchase(), Qt::Key_Return);
  EXPECT_FALSE(TheScreens().StationPurchase()->Visible());
  EXPECT_TRUE(TheScreens().StationPurchase()->Bought);
  EXPECT_EQ(Countries[1].StationType, 1);
}

// Each asking starts afresh: a dialog closed by Escape or by its window after an earlier "Yes" gives the
// closing answer, never the one left from before.
TEST_F(DialogKeys, AskedDialogsAnswerWhatThisShowingDidOnly) {
  Game.CurrentCountry = 1;
  Game.Cash = 100000000;
  // The pilot's actions hold this by reference, so assigning a new function changes what is done
  // at the next Ask. It is declared before the pilot and so outlives it.
  std::function<void(TForm&)> answer;
  const auto enter = [](TForm& f) { Press(f, Qt::Key_Return); };
  const auto escape = [](TForm& f) { Press(f, Qt::Key_Escape); };
  // Closes the form without a key or a button, so no answer is chosen.
  const auto closeWindow = [](TForm& f) { f.Close(); };
  ScreenAutopilot pilot;
  // Ask returns after its dialog has closed, so the answer has to come from within. Each form gets
  // a rule that fires while it is visible and modal; f is captured by value because it changes
  // with each turn of the loop.
  for (TForm* f : {static_cast<TForm*>(TheScreens().Message()), static_cast<TForm*>(TheScreens().StationPurchase()),
                   static_cast<TForm*>(TheScreens().Encounter())})
    pilot.When([f] { return f->Visible() && f->Modal(); }, [f, &answer] { answer(*f); });

  Game.DialogCode = 10;  // a yes/no question
  answer = enter;
  EXPECT_EQ(TheScreens().Message()->Ask(), DialogAnswer::Yes);
  answer = escape;
  EXPECT_EQ(TheScreens().Message()->Ask(), DialogAnswer::No);
  answer = enter;
  EXPECT_EQ(TheScreens().Message()->Ask(), DialogAnswer::Yes);
  answer = closeWindow;
  // Closing the window gives "Ok" even for a yes/no question, and not the "Yes" of the asking just
  // before.
  EXPECT_EQ(TheScreens().Message()->Ask(), DialogAnswer::Ok);

  answer = enter;
  EXPECT_TRUE(TheScreens().StationPurchase()->Ask());
  answer = escape;
  EXPECT_FALSE(TheScreens().StationPurchase()->Ask());
  // The station bought by the first asking is kept; the cancelled second one changes nothing.
  EXPECT_EQ(Countries[1].StationType, 1);

  answer = enter;
  EXPECT_TRUE(TheScreens().Encounter()->AskBriefing(37, 10));
  answer = closeWindow;
  // The briefing has no third answer: closing its window counts as a refusal, despite the
  // acceptance just before.
  EXPECT_FALSE(TheScreens().Encounter()->AskBriefing(47, 10));
}

TEST_F(DialogKeys, TravelDialogTravelsOnEnterAndStaysOnEscape) {
  Game.CurrentCountry = 1;
  // The agency is in country 1, so the last row asks for a trip to where it already is.
  const struct {
    byte to;
    Qt::Key key;
    bool travels;
  } cases[] = {
      {5, Qt::Key_Escape, false},
      {5, Qt::Key_Return, true},
      {1, Qt::Key_Return, false},  // no trip to where the agency is: Enter only closes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    TheScreens().Travel()->Destination = c.to;
    // Cleared by hand, since the second row would otherwise leave its "true" for the third.
    TheScreens().Travel()->TravelChosen = false;
    Open(*TheScreens().Travel());
    Press(*TheScreens().Travel(), c.key);
    EXPECT_FALSE(TheScreens().Travel()->Visible());
    // The destination stays as it was set whether or not the trip is made, so TravelChosen has to
    // be read as well.
    EXPECT_EQ(TheScreens().Travel()->Destination, c.to);
    EXPECT_EQ(TheScreens().Travel()->TravelChosen, c.travels);
  }
}

TEST_F(DialogKeys, ReportHelpAndOverviewCloseOnEitherKey) {
  TheScreens().QuickHelp()->Page = static_cast<HelpPage>(9);  // no page: nothing to load
  // The casts give the list one element type, which the loop needs to deduce it.
  for (TForm* form : {static_cast<TForm*>(TheScreens().DayReport()), static_cast<TForm*>(TheScreens().QuickHelp()),
                      static_cast<TForm*>(TheScreens().StationsOverview())})
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(form->Caption() + (key == Qt::Key_Return ? " Enter" : " Escape"));
      Open(*form);
      ASSERT_TRUE(form->Visible());
      Press(*form, key);
      EXPECT_FALSE(form->Visible());
    }
}

}  // namespace
