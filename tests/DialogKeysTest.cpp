// Enter and Escape in the game's own dialogs: the default answer and the cancel or close.
#include <gtest/gtest.h>

#include <QTest>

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

class DialogKeys : public ScreenTest {
 protected:
  static void Open(TForm& f, int tag) {
    f.Hide();
    f.Tag = tag;
    f.Show();
    Application().ProcessMessages();
  }
  static void Press(TForm& f, Qt::Key key) {
    QTest::keyClick(f.ContainerWidget(), key);
    Application().ProcessMessages();
  }
};

TEST_F(DialogKeys, MessageDialogAnswersYesOnEnterNoOnEscapeAndOkOnEither) {
  const struct {
    int code;
    Qt::Key key;
    int tag;
  } cases[] = {
      {10, Qt::Key_Return, 1},   // "Do you want to sell": YES
      {10, Qt::Key_Escape, 2},   // NO
      {20, Qt::Key_Enter, 1},    // the repair question, from the keypad
      {105, Qt::Key_Escape, 0},  // a notice with only "OK"
      {201, Qt::Key_Return, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Game.DialogCode = c.code;
    Open(*TheScreens().Message(), 77);
    Press(*TheScreens().Message(), c.key);
    EXPECT_FALSE(TheScreens().Message()->Visible());
    EXPECT_EQ(TheScreens().Message()->Tag, c.tag);
  }
}

TEST_F(DialogKeys, NoticeAndScoreTableCloseOnEitherKey) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    Open(*TheScreens().Notice(), 201);
    Press(*TheScreens().Notice(), key);
    EXPECT_FALSE(TheScreens().Notice()->Visible());

    Open(*TheScreens().ScoreTable(), 101);
    Press(*TheScreens().ScoreTable(), key);
    EXPECT_FALSE(TheScreens().ScoreTable()->Visible());
    EXPECT_TRUE(TheScreens().MainMenu()->Visible());
    TheScreens().MainMenu()->Hide();
  }
}

TEST_F(DialogKeys, BuyUnitDialogBuysOnEnterOnlyAndCancelsOnEscape) {
  const word unit = FirstItemOfCategory(5);
  for (int s = 1; s <= MaxOwnedUnits; ++s) OwnedUnits[s] = TAgencyUnit{};
  TheScreens().BuyUnit()->Offering(Catalogue[unit]);
  Open(*TheScreens().BuyUnit(), unit);
  Press(*TheScreens().BuyUnit(), Qt::Key_Escape);
  EXPECT_FALSE(TheScreens().BuyUnit()->Visible());
  EXPECT_FALSE(TheScreens().BuyUnit()->Purchase.has_value());
  EXPECT_EQ(OwnedUnits[1].Item, 0);

  Open(*TheScreens().BuyUnit(), unit);
  Press(*TheScreens().BuyUnit(), Qt::Key_Return);
  EXPECT_FALSE(TheScreens().BuyUnit()->Visible());
  ASSERT_TRUE(TheScreens().BuyUnit()->Purchase.has_value());
  ASSERT_GE(TheScreens().BuyUnit()->Purchase->slot, 1);
  EXPECT_EQ(OwnedUnits[TheScreens().BuyUnit()->Purchase->slot].Item, unit);
}

TEST_F(DialogKeys, EncounterDialogTakesTheChoicesAndContinuesOnEitherKey) {
  auto prepare = [](word code, byte type) {
    Encounter = TEncounter{};
    Encounter.Code = code;
    Encounter.CombatType = type;
    Encounter.CombatCode = static_cast<byte>(code);
    Encounter.Country = 10;
    Encounter.ContractMoney = 5000;
    Encounter.UsableUnitCount = 3;
    TheScreens().Encounter()->PaymentDone = false;
  };
  Game.TutorialMode = 0;
  Game.Cash = 20000;

  // Escape avoids (the tax is paid), then Enter continues past the avoided page.
  prepare(21, 2);
  Open(*TheScreens().Encounter(), 1);
  Press(*TheScreens().Encounter(), Qt::Key_Escape);
  EXPECT_EQ(TheScreens().Encounter()->Page, 3);
  EXPECT_EQ(Game.Cash, 15000);
  Press(*TheScreens().Encounter(), Qt::Key_Return);
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Tag, 100);

  // Enter fights, then Escape continues into the battle.
  prepare(43, 4);
  Open(*TheScreens().Encounter(), 1);
  Press(*TheScreens().Encounter(), Qt::Key_Return);
  EXPECT_EQ(TheScreens().Encounter()->Page, 2);
  Press(*TheScreens().Encounter(), Qt::Key_Escape);
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_NE(TheScreens().Encounter()->Tag, 100);

  // In the tutorial the player must fight: Escape does nothing.
  Game.TutorialMode = 1;
  prepare(21, 2);
  Open(*TheScreens().Encounter(), 1);
  Press(*TheScreens().Encounter(), Qt::Key_Escape);
  EXPECT_TRUE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Page, 1);
  TheScreens().Encounter()->Hide();

  // The briefing of a country action: Enter is "Yes", Escape "No".
  Game.TutorialMode = 0;
  for (const auto& [key, tag] : {std::pair{Qt::Key_Return, 2}, std::pair{Qt::Key_Escape, 1}}) {
    Open(*TheScreens().Encounter(), 37 * 1000 + 10);
    Press(*TheScreens().Encounter(), key);
    EXPECT_FALSE(TheScreens().Encounter()->Visible());
    EXPECT_EQ(TheScreens().Encounter()->Tag, tag);
  }
}

TEST_F(DialogKeys, StationPurchaseBuysOnEnterOnlyAndCancelsOnEscape) {
  Game.CurrentCountry = 1;
  Game.Cash = 100000000;
  Open(*TheScreens().StationPurchase(), 0);
  Press(*TheScreens().StationPurchase(), Qt::Key_Escape);
  EXPECT_FALSE(TheScreens().StationPurchase()->Visible());
  EXPECT_EQ(TheScreens().StationPurchase()->Tag, 0);
  EXPECT_EQ(Countries[1].StationType, 0);
  EXPECT_EQ(Game.Cash, 100000000);

  Open(*TheScreens().StationPurchase(), 0);
  Press(*TheScreens().StationPurchase(), Qt::Key_Return);
  EXPECT_FALSE(TheScreens().StationPurchase()->Visible());
  EXPECT_EQ(TheScreens().StationPurchase()->Tag, 1);
  EXPECT_EQ(Countries[1].StationType, 1);
}

TEST_F(DialogKeys, TravelDialogTravelsOnEnterAndStaysOnEscape) {
  Game.CurrentCountry = 1;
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
    TheScreens().Travel()->TravelChosen = false;
    Open(*TheScreens().Travel(), c.to);
    Press(*TheScreens().Travel(), c.key);
    EXPECT_FALSE(TheScreens().Travel()->Visible());
    EXPECT_EQ(TheScreens().Travel()->Destination, c.to);
    EXPECT_EQ(TheScreens().Travel()->TravelChosen, c.travels);
  }
}

TEST_F(DialogKeys, ReportHelpAndOverviewCloseOnEitherKey) {
  const struct {
    TForm* form;
    int tag;
  } cases[] = {{TheScreens().DayReport(), 0}, {TheScreens().QuickHelp(), 9}, {TheScreens().StationsOverview(), 0}};
  for (const auto& c : cases)
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(c.form->Caption() + (key == Qt::Key_Return ? " Enter" : " Escape"));
      Open(*c.form, c.tag);
      ASSERT_TRUE(c.form->Visible());
      Press(*c.form, key);
      EXPECT_FALSE(c.form->Visible());
    }
}

}  // namespace
