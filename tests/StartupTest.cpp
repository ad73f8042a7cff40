// Start-up: the application, the screens in their order, and the screens that still stand in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "screens/BattleScreen.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/BriefingScreen.h"
#include "screens/CharacterScreen.h"
#include "screens/DeveloperUnitListScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/IntroSlidesScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MissionEndScreen.h"
#include "shell/MissionStart.h"
#include "screens/NewsScreen.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/ScoreMailScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/TutorialDialog.h"
#include "screens/BuyUnitDialog.h"
#include "screens/DayReportScreen.h"
#include "screens/DeveloperHeadquartersScreen.h"
#include "screens/DeveloperServiceScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/EscortScreen.h"
#include "screens/FlightScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/MessageDialog.h"
#include "screens/NoticeDialog.h"
#include "screens/PriceReportScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/TravelDialog.h"

namespace {

// Checks start-up from two sides. The first test looks up the main menu among the application's
// forms, compares the run that starts there with the expected order, then reads the program
// settings. The second builds a world and starts a scenario under a clock that totals the waits
// asked of it, and also looks at how the unique items are spread. It is a plain test outside the
// fixture, so it installs its own adapters and clock.
class Startup : public ScreenTest {};

TEST_F(Startup, MenuIsTheMainWindowAndTheScreensComeInTheirOrder) {
  // Forms other tests of this process made before may come first; the screens follow in their order.
  const ScreenSet& s = TheScreens();
  const std::vector<TForm*> order = {
      s.MainMenu(), s.MissionChoice(), s.Character(), s.Map(), s.Market(), s.IntroSlides(),
      s.DeveloperService(), s.Escort(), s.Battle(), s.Station(), s.BuyUnit(), s.News(), s.Travel(), s.Profit(),
      s.StationPurchase(), s.Flight(), s.PriceReport(), s.Encounter(), s.DisplayMode(), s.Notice(),
      s.Message(), s.Headquarters(), s.StationsOverview(), s.DeveloperUnitList(), s.DayReport(),
      s.MissionEnd(), s.ScoreTable(), s.QuickHelp(), s.ScoreMail(), s.Briefing(), s.Tutorial()};
  const auto& forms = Application().Forms();
  const auto first = std::find(forms.begin(), forms.end(), static_cast<TForm*>(TheScreens().MainMenu()));
  ASSERT_NE(first, forms.end());
  // The expected list has 31 forms. This stops the test before the range below could run past the
  // end of the form list.
  ASSERT_GE(forms.end() - first, 31);
  EXPECT_EQ(std::vector<TForm*>(first, first + 31), order);
  EXPECT_EQ(Application().MainForm(), TheScreens().MainMenu());
  EXPECT_EQ(Application().Title(), "Kormak");
  EXPECT_EQ(Settings.VersionText.Str() + Settings.VersionSeparator.Str() + std::to_string(Settings.Build), "1.60.0.5");
  EXPECT_EQ(Settings.ReleaseMode, 1);
}

// A clock that adds up every wait asked of it.
struct WaitCountingClock : FakeClock {
  uint32_t Waited = 0;
  void BusyWait(uint32_t ms) override {
    Waited += ms;
    FakeClock::BusyWait(ms);
  }
};

TEST(StartupWaits, TheWorldBuildAndAMissionStartWaitForNothing) {
  WaitCountingClock clock;
  ScopedScriptedAdapters adapters;
  // Installed before the build, so the total covers the whole of it.
  SetClock(&clock);
  BuildWorldFromDataFolder();
  EXPECT_EQ(clock.Waited, 0u);
  // The unique items are still placed by draws of their own: they do not all land in one country.
  int placed = 0, sameAsFirst = 0, first = -1;
  for (int id = 1; id <= Catalogue[0].Id; ++id) {
    const TItem& it = Catalogue[id];
    // Passes over empty entries, category 7, items that are not unique and those that already have
    // a holder.
    if (it.Id == 0 || it.Category == 7 || it.Unique != 1 || it.Holder != 0) continue;
    ++placed;
    if (first < 0) first = it.Origin;
    sameAsFirst += it.Origin == first;
  }
  EXPECT_GT(placed, 100);
  // The first item counts as sharing its own country. With 101 items placed, 101 / 4 gives 25, so
  // at most 24 may share it.
  EXPECT_LT(sameAsFirst, placed / 4);
  StartScenario(Live, 2);
  // The total is not reset after the build, so this covers both steps.
  EXPECT_EQ(clock.Waited, 0u);
  // The clock is a local of this test, so the global pointer to it must be dropped before it goes.
  SetClock(nullptr);
}

}  // namespace
