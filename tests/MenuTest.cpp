// The main menu and the display-mode screen: the once-per-run display check, the buttons, the pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/MapScreen.h"
#include "screens/MessageDialog.h"

namespace fs = std::filesystem;

namespace {


class RecordingPlayer : public ISoundPlayer {
 public:
  std::vector<std::string> Played;
  void PlayAsync(const std::string& path) override { Played.push_back(path); }
};

// Closes the modal screens the menu opens and counts them: the display-mode screen through its
// own timer, the score tables and the about box by closing them.
struct MenuPilot {
  ScreenAutopilot pilot;
  int displayShows = 0, scoreShows = 0, aboutShows = 0, scoreFrom = 0, mapShows = 0;
  MenuPilot() {
    pilot.When([] { return TheScreens().DisplayMode()->Visible() && TheScreens().DisplayMode()->Active(); }, [this] {
      ++displayShows;
      TheScreens().DisplayMode()->CloseTimerTimer();
    });
    pilot.WhenShown(TheScreens().ScoreTable(), [this] {
      ++scoreShows;
      scoreFrom = static_cast<int>(TheScreens().ScoreTable()->From);
      TheScreens().ScoreTable()->Close();
    });
    pilot.WhenShown(TheScreens().Message(), [this] {
      ++aboutShows;
      TheScreens().Message()->Close();
    });
    pilot.When([] { return TheScreens().Map()->Visible() && TheScreens().Map()->Modal(); }, [this] {
      ++mapShows;
      TheScreens().Map()->Close();
    });
  }
};

class Menu : public PrivateFolderScreenTest {
 protected:
  Menu() : PrivateFolderScreenTest("menu") {}
  RecordingPlayer sound;

  void SetUp() override {
    SetSoundPlayer(&sound);
    PrivateFolderScreenTest::SetUp();
    // The menu starts hidden, as at the program's start, whatever a test before left on the screen.
    if (TheScreens().MainMenu()->Visible()) TheScreens().MainMenu()->Hide();
  }
  void TearDown() override {
    PrivateFolderScreenTest::TearDown();
    SetSoundPlayer(nullptr);
  }
  void Click(TControl& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton); }
  std::vector<TShellCall> Runs() const {
    std::vector<TShellCall> r;
    for (const TShellCall& c : adapters.shell.Calls)
      if (c.What == "run") r.push_back(c);
    return r;
  }
  int Clicks() const {
    int n = 0;
    for (const std::string& p : sound.Played) n += p.find("1CLICK") != std::string::npos;
    return n;
  }
  // "Exit" without ending the test process: the menu is not the main window meanwhile.
  void PressExit() {
    TForm* main = Application().MainForm();
    Application().SetMainForm(nullptr);
    Click(TheScreens().MainMenu()->ExitButton);
    Application().SetMainForm(main);
  }
};

// ---------------------------------------------------------------- display mode

TEST_F(Menu, FontScaleFollowsPixelsPerInchAndColoursStayInRange) {
  const struct {
    int ppi;
    double scale;
  } rows[] = {{72, 1.0}, {96, 1.0}, {97, 96.0 / 97}, {110, 96.0 / 110}, {120, 0.8}, {121, 1.0}, {144, 1.0}};
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(FontScaleFor(r.ppi), r.scale) << r.ppi;
  EXPECT_EQ(ColoursFor(8), 256);
  EXPECT_EQ(ColoursFor(16), 65536);
  EXPECT_EQ(ColoursFor(24), 16777216);
  EXPECT_EQ(ColoursFor(32), INT32_MAX);
  EXPECT_EQ(ResolutionArguments(800, 600, 16), (std::vector<std::string>{"/w800", "/h600", "/b16"}));
}

TEST_F(Menu, DisplayCheckRunsOnTheFirstActivationOnlyAndLeavesAn800x600ScreenAlone) {
  MenuPilot pilot;
  adapters.screen.Value = TScreenMetrics{800, 600, 24, 120};
  ASSERT_EQ(Settings.DisplayChecked, 0);
  TheScreens().MainMenu()->Show();
  EXPECT_EQ(pilot.displayShows, 0);  // closed within its own activation: no timer is needed
  EXPECT_FALSE(TheScreens().DisplayMode()->Visible());
  EXPECT_EQ(Settings.DisplayChecked, 1);
  EXPECT_DOUBLE_EQ(Settings.FontScale, 0.8);
  EXPECT_EQ(Settings.DisplayModeChanged, 0);
  EXPECT_EQ(Settings.SavedWidth, 800);
  EXPECT_EQ(Settings.SavedBitsPerPixel, 24);
  EXPECT_EQ(Settings.SavedColours, 16777216);
  EXPECT_TRUE(Runs().empty());

  // Back to the menu after a game: no second check.
  TheScreens().MainMenu()->Hide();
  TheScreens().MainMenu()->Show();
  EXPECT_EQ(pilot.displayShows, 0);

  PressExit();
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(EndCalls, 1);
  EXPECT_FALSE(TheScreens().MainMenu()->Visible());
  EXPECT_TRUE(Pictures().SpyReportBackground.Empty());
}

TEST_F(Menu, ADesktopOfAtLeast800x600ClosesTheCheckAtOnceAndTheFirstClickWorks) {
  const TScreenMetrics desktops[] = {{800, 600, 32, 96}, {1024, 768, 16, 96}, {1920, 1080, 24, 96}};
  for (const TScreenMetrics& d : desktops) {
    SCOPED_TRACE(d.Width);
    adapters.screen.Value = d;
    Settings.DisplayChecked = 0;
    const uint32_t before = clock.Ticks;
    TheScreens().MainMenu()->Show();
    EXPECT_FALSE(TheScreens().DisplayMode()->Visible());
    EXPECT_EQ(Application().ActiveForm(), TheScreens().MainMenu());
    EXPECT_LT(clock.Ticks - before, 100u);  // no wait at all
    EXPECT_EQ(Settings.DisplayChecked, 1);
    EXPECT_EQ(Settings.DisplayModeChanged, 0);
    EXPECT_EQ(Settings.SavedWidth, d.Width);
    EXPECT_TRUE(Runs().empty());
    // The first click on the menu is the menu's, with no screen in between to swallow it.
    Click(TheScreens().MainMenu()->NewGameButton);
    EXPECT_FALSE(TheScreens().MainMenu()->Visible());
    EXPECT_TRUE(TheScreens().MissionChoice()->Visible());
    TheScreens().MissionChoice()->Hide();
  }
}

TEST_F(Menu, ASmallerDesktopRunsTheBatchFileAtStartAndAtExit) {
  MenuPilot pilot;
  adapters.screen.Value = TScreenMetrics{640, 480, 16, 96};
  const uint32_t before = clock.Ticks;
  TheScreens().MainMenu()->Show();
  EXPECT_EQ(pilot.displayShows, 1);
  EXPECT_GE(clock.Ticks - before, 4000u);  // 1 s before the switch, 3 s for the display to settle
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_EQ(Runs()[0].Path, DataPath("\\BIN\\AUT\\quillon.bat"));
  EXPECT_EQ(Runs()[0].Args, (std::vector<std::string>{"/w800", "/h600", "/b16"}));
  EXPECT_EQ(Settings.DisplayModeChanged, 1);
  EXPECT_EQ(Settings.SavedColours, 65536);
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
  EXPECT_EQ(EndCalls, 0);

  PressExit();
  ASSERT_EQ(Runs().size(), 2u);
  EXPECT_EQ(Runs()[1].Args, (std::vector<std::string>{"/w640", "/h480", "/b16"}));
  EXPECT_EQ(EndCalls, 1);
}

TEST_F(Menu, AMissingBatchFileEndsTheProgramAfterTwoMessages) {
  MenuPilot pilot;
  adapters.screen.Value = TScreenMetrics{800, 480, 32, 96};
  fs::remove(DataPath("\\BIN\\AUT\\quillon.bat"));
  TheScreens().MainMenu()->Show();
  EXPECT_TRUE(Runs().empty());
  ASSERT_EQ(adapters.dialogs.Messages.size(), 2u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text, "Couldnt execute the application");
  EXPECT_EQ(adapters.dialogs.Messages[0].Caption, "Error");
  EXPECT_EQ(adapters.dialogs.Messages[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(adapters.dialogs.Messages[1].Text,
            " AUTOMATIC CHANGE FAILED!\r\nYOU MUST MANUALLY CHANGE\r\n    SCREEN RESOLUTION TO\r\n"
            "  800x600 WITH 256 COLORS\r\n AND START PROGRAM AGAIN");
  EXPECT_EQ(EndCalls, 1);
  EXPECT_FALSE(TheScreens().DisplayMode()->Visible());
  EXPECT_EQ(Settings.DisplayModeChanged, 0);
  EXPECT_EQ(Settings.SavedColours, INT32_MAX);
}

TEST_F(Menu, TheDataFoldersOwnBatchFileRunsAsAProgramAndSucceeds) {
  // The real shell on the generated folder's own script: started with its arguments, no command line.
  DataFolder = KORMAK_TEST_DATA;
  SetShell(nullptr);
  EXPECT_TRUE(RunResolutionBatch(800, 600, 24));
  SetShell(&adapters.shell);
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
}

// ---------------------------------------------------------------- buttons

TEST_F(Menu, NewGameHidesTheMenuAndShowsTheMissionChoice) {
  MenuPilot pilot;
  TheScreens().MainMenu()->Show();
  const int clicks = Clicks();
  Click(TheScreens().MainMenu()->NewGameButton);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_FALSE(TheScreens().MainMenu()->Visible());
  EXPECT_TRUE(TheScreens().MissionChoice()->Visible());
}

TEST_F(Menu, LoadScoreHelpAndAboutOpenWhatTheyName) {
  MenuPilot pilot;
  TheScreens().MainMenu()->Show();
  const int clicks = Clicks();

  Click(TheScreens().MainMenu()->LoadGameButton);  // nothing to load yet: as a cancelled dialog, no market and no map
  EXPECT_EQ(pilot.mapShows, 0);
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_EQ(Clicks(), clicks + 1);

  TheScreens().ScoreTable()->From = ScoreTableFrom::MissionEnd;
  Click(TheScreens().MainMenu()->ScoreTablesButton);
  EXPECT_EQ(pilot.scoreShows, 1);
  EXPECT_EQ(pilot.scoreFrom, static_cast<int>(ScoreTableFrom::Menu));

  Click(TheScreens().MainMenu()->HelpButton);
  ASSERT_EQ(adapters.shell.Calls.size(), 1u);
  EXPECT_EQ(adapters.shell.Calls[0].What, "open");
  EXPECT_EQ(adapters.shell.Calls[0].Path, DataPath("\\help\\help.htm"));
  EXPECT_TRUE(FileExists(adapters.shell.Calls[0].Path));
  EXPECT_EQ(Clicks(), clicks + 1);  // neither the score tables nor help click
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
  adapters.shell.Result = false;  // no browser: a message names the page
  Click(TheScreens().MainMenu()->HelpButton);
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_NE(adapters.dialogs.Messages[0].Text.find("help.htm"), std::string::npos);
  adapters.shell.Result = true;

  Click(TheScreens().MainMenu()->AboutButton);
  EXPECT_EQ(pilot.aboutShows, 1);
  EXPECT_EQ(Game.DialogCode, 100);
  EXPECT_EQ(Clicks(), clicks + 2);
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_FALSE(TheScreens().MainMenu()->WriteDefaultFilesButton.Visible());
}

// ---------------------------------------------------------------- pictures

TEST_F(Menu, StripCellsPassOverIdsWithoutAPortrait) {
  const word first = MenuStripItem(0);
  ASSERT_GE(first, 50);
  EXPECT_TRUE(FileExists(PortraitFile(first)));
  // An empty catalogue slot at the cell's starting id: the cell shows the next id that has a portrait.
  const TItem saved = Catalogue[first];
  Catalogue[first].Id = 0;
  const word next = MenuStripItem(0);
  EXPECT_GT(next, first);
  EXPECT_TRUE(FileExists(PortraitFile(next)));
  Catalogue[first] = saved;
  // Past the highest catalogue id there is nothing to show.
  const word highest = Catalogue[0].Id;
  Catalogue[0].Id = 40;
  EXPECT_EQ(MenuStripItem(0), 0);
  Catalogue[0].Id = highest;
}

TEST_F(Menu, PaintsTheVersionGridAndStrip) {
  MenuPilot pilot;
  EXPECT_EQ(VersionLine(), "Version: 1.60.0.5");
  for (const char* name : MenuGridNames) {
    word id = 0;
    for (int i = 1; i <= Catalogue[0].Id && id == 0; ++i)
      if (Catalogue[i].Name.Str() == name) id = static_cast<word>(i);
    EXPECT_NE(id, 0) << name;
    EXPECT_TRUE(FileExists(PortraitFile(id))) << name;
  }
  TheScreens().MainMenu()->Show();
  Application().ProcessMessages();
  FlushScreen();
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
  // The version text is red.
  int red = 0;
  for (int x = 670; x < 790; ++x)
    for (int y = 3; y < 18; ++y) red += TheScreens().MainMenu()->Canvas().Pixel(x, y) == clRed;
  EXPECT_GT(red, 20);
  TBitmap shot = TheScreens().MainMenu()->GrabScreen(Rect(0, 0, 800, 600));
  SaveScreenshot(shot, "kormak_menu");
}

}  // namespace
