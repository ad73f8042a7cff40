// The set of screens: what the start makes, and screens made when first asked for, as if made at start.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "platform/Form.h"
#include "screens/BattleScreen.h"
#include "screens/BriefingScreen.h"
#include "screens/BuyUnitDialog.h"
#include "screens/CharacterScreen.h"
#include "screens/DayReportScreen.h"
#include "screens/DeveloperHeadquartersScreen.h"
#include "screens/DeveloperServiceScreen.h"
#include "screens/DeveloperUnitListScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/EscortScreen.h"
#include "screens/FlightScreen.h"
#include "screens/IntroSlidesScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/MessageDialog.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/NewsScreen.h"
#include "screens/NoticeDialog.h"
#include "screens/PriceReportScreen.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/ScoreMailScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/TravelDialog.h"
#include "screens/TutorialDialog.h"

namespace {

// Each test makes sets of its own, beside the program's: they free their screens when they end.
class ScreenSetMaking : public ScreenTest {};

// The made list is compared before and after a run of calls, so a call that quietly creates its
// screen shows up as an extra entry in the second comparison.
TEST_F(ScreenSetMaking, StartMakesTheMenuAloneAndCallsOnScreensNotMadeMakeNone) {
  ScreenSet set;
  set.Start();
  ASSERT_EQ(set.Made(), std::vector<TForm*>{set.MainMenu()});
  // The calls that only act on a screen that is there: nothing to hide, repaint, ask or draw on.
  set.HideMap();
  set.CloseMap();
  EXPECT_FALSE(set.MapShowing());
  set.RepaintMap();
  set.MapStationButtonOn();
  set.UpdateLeaveState();
  EXPECT_FALSE(set.AddNewsLine("Hawk Panama->Cuba"));
  EXPECT_FALSE(set.FlightShowing());
  set.ShowDeployControls(true);
  set.CloseProfit();
  // With no tutorial made, the page reads as 0 and the question itself creates nothing.
  EXPECT_EQ(set.TutorialPage(), 0);
  EXPECT_FALSE(set.TutorialShowing());
  // Starting timers must not create the screens that own them; the last test of this file checks
  // that screens made afterwards still come with their timers running.
  set.StartTutorialTimers();
  set.StartMapTutorialTimer();
  for (int page : {13, 21, 27, 34, 42, 43}) set.DrawTutorialHints(page);
  set.ClearEncounterPayment();
  EXPECT_EQ(set.Made(), std::vector<TForm*>{set.MainMenu()});
  // MadeMap() only looks, and gives null while there is no map; Map() would make one and spoil the
  // check.
  EXPECT_EQ(set.MadeMap(), nullptr);
}

// Where a form's widgets stand in the window's tab order: its place in its set and the widget's
// place among the form's own widgets.
std::vector<std::pair<int, int>> TabOrderOf(const std::vector<TForm*>& forms) {
  // Two sets hold different widget objects, so pointers cannot be compared between them; pairs of
  // indexes can. A widget that is third among the widgets of the fourth form gives {3, 2}, and
  // that form's own widget gives {3, -1}.
  std::vector<std::pair<int, int>> order;
  QWidget* host = Application().Host();
  // Qt's focus chain is a ring through the whole window, so the walk ends when it is back at the
  // host. Widgets of forms outside the given list are passed on the way and match no form below.
  for (QWidget* w = host->nextInFocusChain(); w && w != host; w = w->nextInFocusChain()) {
    // The chain also links widgets that take no focus; they are no tab stops and would only add
    // noise.
    if (w->focusPolicy() == Qt::NoFocus) continue;
    for (std::size_t f = 0; f < forms.size(); ++f) {
      QWidget* form = forms[f]->ContainerWidget();
      if (!form->isAncestorOf(w)) continue;  // the form's own widget counts as inside it, at -1
      // findChildren() goes down through all levels but leaves out the form's own widget, for
      // which indexOf() then gives -1.
      const QList<QWidget*> own = form->findChildren<QWidget*>();
      order.emplace_back(static_cast<int>(f), static_cast<int>(own.indexOf(w)));
    }
  }
  return order;
}

// The result follows the application's list, not the argument, so it equals the argument only if
// the application holds these forms in the same relative order. Forms of other sets are dropped.
std::vector<TForm*> InFormList(const std::vector<TForm*>& forms) {
  std::vector<TForm*> listed;
  for (TForm* f : Application().Forms())
    if (std::find(forms.begin(), forms.end(), f) != forms.end()) listed.push_back(f);
  return listed;
}

// The 31 screens in the order the program once made them all at start.
using Ask = TForm* (*)(ScreenSet&);
// An entry's index is the place its screen must take, and the tests count on the tutorial being
// last. Each lambda spells out TForm* because it must convert to the plain function pointer type,
// whose return type has to match exactly.
const std::vector<Ask> FixedOrder = {
      [](ScreenSet& s) -> TForm* { return s.MainMenu(); },
      [](ScreenSet& s) -> TForm* { return s.MissionChoice(); },
      [](ScreenSet& s) -> TForm* { return s.Character(); },
      [](ScreenSet& s) -> TForm* { return s.Map(); },
      [](ScreenSet& s) -> TForm* { return s.Market(); },
      [](ScreenSet& s) -> TForm* { return s.IntroSlides(); },
      [](ScreenSet& s) -> TForm* { return s.DeveloperService(); },
      [](ScreenSet& s) -> TForm* { return s.Escort(); },
      [](ScreenSet& s) -> TForm* { return s.Battle(); },
      [](ScreenSet& s) -> TForm* { return s.Station(); },
      [](ScreenSet& s) -> TForm* { return s.BuyUnit(); },
      [](ScreenSet& s) -> TForm* { return s.News(); },
      [](ScreenSet& s) -> TForm* { return s.Travel(); },
      [](ScreenSet& s) -> TForm* { return s.Profit(); },
      [](ScreenSet& s) -> TForm* { return s.StationPurchase(); },
      [](ScreenSet& s) -> TForm* { return s.Flight(); },
      [](ScreenSet& s) -> TForm* { return s.PriceReport(); },
      [](ScreenSet& s) -> TForm* { return s.Encounter(); },
      [](ScreenSet& s) -> TForm* { return s.DisplayMode(); },
      [](ScreenSet& s) -> TForm* { return s.Notice(); },
      [](ScreenSet& s) -> TForm* { return s.Message(); },
      [](ScreenSet& s) -> TForm* { return s.Headquarters(); },
      [](ScreenSet& s) -> TForm* { return s.StationsOverview(); },
      [](ScreenSet& s) -> TForm* { return s.DeveloperUnitList(); },
      [](ScreenSet& s) -> TForm* { return s.DayReport(); },
      [](ScreenSet& s) -> TForm* { return s.MissionEnd(); },
      [](ScreenSet& s) -> TForm* { return s.ScoreTable(); },
      [](ScreenSet& s) -> TForm* { return s.QuickHelp(); },
      [](ScreenSet& s) -> TForm* { return s.ScoreMail(); },
      [](ScreenSet& s) -> TForm* { return s.Briefing(); },
      [](ScreenSet& s) -> TForm* { return s.Tutorial(); }};

TEST_F(ScreenSetMaking, ScreensAskedForOutOfOrderTakeTheirPlacesAndTheMenuComesFirst) {
  ScreenSet atStart;
  std::vector<TForm*> inOrder;
  // This set is asked in the fixed order and serves as the pattern. It stays alive beside the
  // second one, so both tab orders are read from the same window.
  for (Ask ask : FixedOrder) inOrder.push_back(ask(atStart));

  ScreenSet late;
  TForm* tutorial = FixedOrder.back()(late);
  const std::vector<TForm*> made = late.Made();
  EXPECT_EQ(made, (std::vector<TForm*>{late.MainMenu(), tutorial}));  // the menu first, unasked
  std::vector<TForm*> lateOrder(FixedOrder.size());
  // Asks from the last screen to the first, the reverse of the wanted order, and stores each at
  // its own index. The test comes before the decrement, so with 31 entries k runs from 30 down to
  // 0 and the unsigned counter does not wrap inside the loop.
  for (std::size_t k = FixedOrder.size(); k-- > 0;) lateOrder[k] = FixedOrder[k](late);
  EXPECT_EQ(late.Made(), lateOrder);
  EXPECT_EQ(InFormList(lateOrder), lateOrder);
  EXPECT_EQ(TabOrderOf(lateOrder), TabOrderOf(inOrder));
}

TEST_F(ScreenSetMaking, AScreenMadeAfterARequestForItShowsWhatItWouldHaveShownMadeAtStart) {
  ScreenSet set;
  set.Start();
  // Only the menu exists at this point. Each accessor below makes its screen, which must come with
  // its timer already enabled.
  set.StartTutorialTimers();
  EXPECT_TRUE(set.Market()->TutorialTimer.Enabled());
  EXPECT_TRUE(set.Station()->TutorialTimer.Enabled());
  EXPECT_TRUE(set.Briefing()->TutorialTimer.Enabled());
  EXPECT_TRUE(set.Map()->TutorialTimer.Enabled());

  // The moves reported before the news window is made are in it once it is.
  Screens& program = Navigator();
  // AddLine() is called without naming a set, so the navigator has to point at this one while the
  // lines are added and the window is made.
  SetNavigator(&set);
  NewsScreen::AddLine("Hawk Panama->Cuba");
  NewsScreen::AddLine("Hawk Cuba->Mexico");
  NewsScreen* news = set.News();
  // Put back before the assertions: a failed ASSERT leaves the test at once, and the navigator
  // would still point at a set that is destroyed on the way out.
  SetNavigator(&program);
  // The lines are looked up from the end, so earlier ones do not matter: with 5 in the list, items
  // 3 and 4 are read. Fewer than two would make the first index negative, hence a check that stops
  // the test.
  ASSERT_GE(news->MovesList.Count(), 2);
  EXPECT_EQ(news->MovesList.Item(news->MovesList.Count() - 2), "Hawk Panama->Cuba");
  EXPECT_EQ(news->MovesList.Item(news->MovesList.Count() - 1), "Hawk Cuba->Mexico");
}

}  // namespace
