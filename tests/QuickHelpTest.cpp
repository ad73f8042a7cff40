// Tests of the small screens: quick help pages, the profit animation's notes and timer, the unit list, intro slides and news.
#include <gtest/gtest.h>

#include "TestCampaign.h"
#include "game/NewGame.h"
#include "TestWorld.h"
#include "game/EnemyGroups.h"
#include "game/Texts.h"
#include "platform/Paths.h"
#include "screens/IntroSlidesScreen.h"
#include "screens/NewsScreen.h"
#include "app/ScreenView.h"
#include "app/ScreenSet.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/DeveloperUnitListScreen.h"

namespace {

using SmallScreens = ScreenTest;

// Drives the small windows the way a player does: a test sets up a screen taken from TheScreens(),
// shows it, lets ProcessMessages run, then clicks or ticks it and checks fields, pixels and list
// lines. Adapters take the place of the desktop shell, the message boxes and the screen's
// measurements, so their records are checked and their scripted results steer the error path.
// SamePicture converts both images to RGB32 first, so equal colours in different storage formats
// count as equal. The news tests count from the length they find instead of expecting an empty
// list.
bool SamePicture(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The order of the table matters at the end: Station comes last, so the value that is no page has
// to leave QHELPbase.gif and clYellow standing.
TEST_F(SmallScreens, QuickHelpShowsItsPageAndKeepsTheLastForAValueThatIsNoPage) {
  const struct {
    HelpPage page;
    const char* file;
    TColor colour;
  } pages[] = {{HelpPage::Map, "\\HELP\\QHELPmap.gif", clNavy},
               {HelpPage::Battle, "\\HELP\\QHELPcom.gif", clYellow},
               {HelpPage::Market, "\\HELP\\QHELPbuy.gif", clNavy},
               {HelpPage::MissionEnd, "\\HELP\\QHELPstats.gif", clYellow},
               {HelpPage::Station, "\\HELP\\QHELPbase.gif", clYellow}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.file);
    TheScreens().QuickHelp()->Page = p.page;
    TheScreens().QuickHelp()->Show();
    Application().ProcessMessages();
    // The file is loaded afresh and compared as a whole, because the colour alone cannot tell the
    // pages apart: three of the five are yellow and two are navy.
    EXPECT_TRUE(SamePicture(TheScreens().QuickHelp()->PageImage.Picture().Picture(), LoadPictureFile(DataPath(p.file))));
    EXPECT_EQ(TheScreens().QuickHelp()->Color, p.colour);
    EXPECT_EQ(TheScreens().QuickHelp()->Canvas().Pixel(1, 1), p.colour);  // the frame around the picture
    // At 700 wide from column 3 the picture covers columns 3 to 702, so pixel (1, 1) above lies
    // outside it and shows the form's own colour.
    EXPECT_EQ(TheScreens().QuickHelp()->PageImage.Left(), 3);
    EXPECT_EQ(TheScreens().QuickHelp()->PageImage.Width(), 700);
    EXPECT_EQ(TheScreens().QuickHelp()->PageImage.Height(), 525);
    TheScreens().QuickHelp()->PageImage.FireClick();  // a click on the picture closes it
    EXPECT_FALSE(TheScreens().QuickHelp()->Visible());
  }
  // A value that is no page loads nothing: the last page and colour stay.
  TheScreens().QuickHelp()->Page = static_cast<HelpPage>(9);
  TheScreens().QuickHelp()->Show();
  Application().ProcessMessages();
  EXPECT_TRUE(SamePicture(TheScreens().QuickHelp()->PageImage.Picture().Picture(), LoadPictureFile(DataPath("\\HELP\\QHELPbase.gif"))));
  EXPECT_EQ(TheScreens().QuickHelp()->Color, clYellow);
  SaveScreenshot(TheScreens().QuickHelp()->GrabScreen(Rect(0, 0, 705, 531)), "quickhelp");

  // "MORE HELP" hands the help page to the desktop and leaves the quick help up.
  TheScreens().QuickHelp()->MoreHelpButton.Click();
  // The shell adapter records the request and starts nothing. A size of exactly 1 also shows that
  // showing and closing the pages before this asked nothing of the shell.
  ASSERT_EQ(adapters.shell.Calls.size(), 1u);
  EXPECT_EQ(adapters.shell.Calls[0].What, "open");
  EXPECT_EQ(adapters.shell.Calls[0].Path, DataPath("\\help\\help.htm"));
  // The recorded path is looked up on disk too, so a data folder without the help page fails here
  // even when the call itself is right.
  EXPECT_TRUE(FileExists(adapters.shell.Calls[0].Path));
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
  // Without a browser the player is told so, with the page named.
  adapters.shell.Result = false;
  // With Result false the shell adapter reports failure for this second click, so the one message
  // expected next can only belong to it: the list was still empty after the first click.
  TheScreens().QuickHelp()->MoreHelpButton.Click();
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  // Searching for the path alone lets the wording of the message change without touching this
  // test.
  EXPECT_NE(adapters.dialogs.Messages[0].Text.find(DataPath("\\help\\help.htm")), std::string::npos);
  EXPECT_TRUE(TheScreens().QuickHelp()->Visible());
  TheScreens().QuickHelp()->FormClick();
  EXPECT_FALSE(TheScreens().QuickHelp()->Visible());
}

// Pins the edges of the amount bands. The notes are a rounded picture of the sum: 25000 gives two
// of 10,000 and five of 1,000, while 123456 gives one of 100,000 and two of 10,000 and drops the
// remaining 3,456.
TEST_F(SmallScreens, ProfitNotesFollowTheBanknoteTable) {
  const struct {
    int32_t amount;
    const char* first;
    int firstCount;
    const char* second;
    int secondCount;
    int pitch;
  } cases[] = {
      {25000, "DOL10000", 2, "DOL1000", 5, 30},
      {20000, "DOL10000", 2, "DOL100", 0, 30},  // no second row
      {1500000, "DOL100000", 10, "DOL100000", 5, 27},
      {1000000, "DOL100000", 10, "DOL1000", 0, 30},
      {1050000, "DOL100000", 10, "DOL10000", 5, 27},
      {1099999, "DOL100000", 10, "DOL10000", 9, 27},  // the last of the 10,000 notes
      {1100000, "DOL100000", 10, "DOL100000", 1, 27},
      {1999999, "DOL100000", 10, "DOL100000", 9, 27},
      {2000000, "DOL100000", 10, "DOL100000", 10, 27},
      {200000000, "DOL100000", 10, "DOL100000", 10, 27},
      {10, "DOL10", 1, "", 0, 30},
      {19, "DOL10", 1, "", 0, 30},  // cut down to 10
      {100, "DOL10", 10, "", 0, 30},
      {110, "DOL100", 1, "DOL10", 1, 30},
      {1000, "DOL100", 10, "DOL10", 0, 30},
      {1050, "DOL1000", 1, "DOL10", 5, 30},  // no 100 notes: the 10s
      {123456, "DOL100000", 1, "DOL10000", 2, 30},
      // Outside the table: nothing below ten dollars, the largest band above the top.
      {9, "", 0, "", 0, 30},
      {-500, "", 0, "", 0, 30},
      {300000000, "DOL100000", 10, "DOL100000", 10, 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    const TProfitNotes n = ProfitNotesFor(c.amount);
    EXPECT_EQ(n.First, c.first);
    EXPECT_EQ(n.FirstCount, c.firstCount);
    EXPECT_EQ(n.SecondCount, c.secondCount);
    // With a count of 0 the second note's name has no effect, so it is not compared; the names
    // listed for such rows, like DOL100 for 20000, are not binding.
    if (c.secondCount > 0) {
      EXPECT_EQ(n.Second, c.second);
    }
    // In this table 27 goes with ten notes in the first row and a second row that is not empty.
    // 1000000 also has ten notes but an empty second row, and keeps 30.
    EXPECT_EQ(n.Pitch, c.pitch);
  }
  // The text shows the exact rise, not the amount cut to tens.
  EXPECT_EQ(ProfitText(25005), "Profit: " + FormatMoney(25005));
  // Bounds the text close to the top of int32_t (2147483647). "Profit: " takes 8 of the 22
  // characters, which leaves 14 for the money.
  EXPECT_LE(ProfitText(2000000000).size(), 22u);
}

// The window is closed by whichever tick comes next, so a showing can last anything from a moment
// to a full interval of 7000.
TEST_F(SmallScreens, ProfitAnimationClosesAtItsTimersNextTickOrOnAClick) {
  // The timer runs from start-up and a showing does not restart it.
  EXPECT_EQ(TheScreens().Profit()->CloseTimer.Interval(), 7000);
  EXPECT_TRUE(TheScreens().Profit()->CloseTimer.Enabled());
  EXPECT_EQ(TheScreens().Profit()->Left(), 50);
  EXPECT_EQ(TheScreens().Profit()->Top(), 115);
  EXPECT_EQ(TheScreens().Profit()->Width(), 450);
  EXPECT_EQ(TheScreens().Profit()->Height(), 155);
  // In a long run of tests its real tick could fall between the steps below: the next one is
  // moved a whole interval away, and the test ticks it by hand.
  TheScreens().Profit()->CloseTimer.SetEnabled(false);
  TheScreens().Profit()->CloseTimer.SetEnabled(true);

  TheScreens().Profit()->ShowGain(25000);
  Application().ProcessMessages();
  EXPECT_TRUE(TheScreens().Profit()->Visible());
  EXPECT_TRUE(TheScreens().Profit()->CloseTimer.Enabled());
  SaveScreenshot(TheScreens().Profit()->GrabScreen(Rect(0, 0, 450, 155)), "profit_25000");
  TheScreens().Profit()->CloseTimerTimer();
  EXPECT_FALSE(TheScreens().Profit()->Visible());
  TheScreens().Profit()->CloseTimerTimer();  // a tick while hidden changes nothing
  EXPECT_FALSE(TheScreens().Profit()->Visible());
  // The timer has to go on running after it closed the window; if the handler switched it off, the
  // next showing would stay up until a click.
  EXPECT_TRUE(TheScreens().Profit()->CloseTimer.Enabled());

  // This amount uses the closer pitch of 27 with ten notes over five, so the second screenshot
  // covers the other layout.
  TheScreens().Profit()->ShowGain(1500000);
  Application().ProcessMessages();
  SaveScreenshot(TheScreens().Profit()->GrabScreen(Rect(0, 0, 450, 155)), "profit_1500000");
  TheScreens().Profit()->FormClick();
  EXPECT_FALSE(TheScreens().Profit()->Visible());
}

TEST_F(SmallScreens, UnitListSelectsByItsButtons) {
  // Category starts at 2 so that the 5 found after Show must have been set by Show itself.
  TheScreens().DeveloperUnitList()->Category = 2;
  TheScreens().DeveloperUnitList()->Show();
  Application().ProcessMessages();
  EXPECT_EQ(TheScreens().DeveloperUnitList()->Category, 5);
  EXPECT_EQ(TheScreens().DeveloperUnitList()->Kind, 2);
  // Secretary and lawyer share category 4 and differ only in kind, 1 and 3, which is why both
  // fields are compared.
  const struct {
    TButton* button;
    byte category, kind;
  } buttons[] = {{&TheScreens().DeveloperUnitList()->ArmyButton, 2, 0}, {&TheScreens().DeveloperUnitList()->AirForceButton, 3, 0}, {&TheScreens().DeveloperUnitList()->SecretaryButton, 4, 1}, {&TheScreens().DeveloperUnitList()->LawyerButton, 4, 3},
                 {&TheScreens().DeveloperUnitList()->HardMercenaryButton, 5, 0},  {&TheScreens().DeveloperUnitList()->MassDestructionButton, 6, 0}, {&TheScreens().DeveloperUnitList()->SpyGoodsButton, 7, 0}};
  // The order helps: the mercenary button follows the lawyer's, so a button that set the category
  // but left Kind at 3 would fail.
  for (const auto& b : buttons) {
    b.button->Click();
    EXPECT_EQ(TheScreens().DeveloperUnitList()->Category, b.category);
    EXPECT_EQ(TheScreens().DeveloperUnitList()->Kind, b.kind);
  }
  // The loop ended on category 7; this brings the army items back into the first row for the pixel
  // check.
  TheScreens().DeveloperUnitList()->ArmyButton.Click();
  // The first army item's name stands on yellow in the first row.
  int first = 0;
  // The search begins at 1 because entry 0 is no item: its Id holds the highest id. It ends at the
  // first hit, when first is no longer 0.
  for (int id = 1; id <= MaxCatalogue && !first; ++id)
    if (Catalogue[id].Category == 2) first = id;
  ASSERT_GT(first, 0);
  int yellow = 0;
  // Counts yellow pixels along y 24 from x 45 to 101. Letters cover part of that line, so a
  // minimum is asked for and not an exact number.
  for (int x = 2 + 43; x < 2 + 100; ++x) yellow += TheScreens().DeveloperUnitList()->Canvas().Pixel(x, 22 + 2) == clYellow;
  EXPECT_GT(yellow, 5);
  EXPECT_EQ(TheScreens().DeveloperUnitList()->Canvas().Pixel(799, 599 - 64), clSilver);
  SaveScreenshot(TheScreens().DeveloperUnitList()->GrabScreen(Rect(0, 0, 800, 536)), "unitlist");
}

TEST_F(SmallScreens, IntroSlidesCycleAndSetTheFontScale) {
  // Set before Show, because the font scale checked below is expected to follow from this value.
  adapters.screen.Value.PixelsPerInch = 120;
  TheScreens().IntroSlides()->Show();
  Application().ProcessMessages();
  EXPECT_DOUBLE_EQ(Settings.FontScale, 0.8);
  EXPECT_EQ(TheScreens().IntroSlides()->Slide, 1);
  EXPECT_EQ(TheScreens().IntroSlides()->CaptionLabel.Caption(), "Thinking about new carier?");
  SaveScreenshot(TheScreens().IntroSlides()->GrabScreen(Rect(0, 0, 790, 500)), "intro");
  const char* captions[] = {"You want a lot of money?", "Want to travel around the world", "To see interesting places",
                            "Thinking about new carier?"};
  // Even steps use the button and odd ones a click on the form; both must advance one slide. Step
  // 0 leads to slide 2, and step 3 gives 4 % 4 + 1 = 1, back to the first caption.
  for (int i = 0; i < 4; ++i) {
    if (i % 2) {
      TheScreens().IntroSlides()->FormClick();
    } else {
      TheScreens().IntroSlides()->NextSlideButton.Click();
    }
    EXPECT_EQ(TheScreens().IntroSlides()->Slide, (i + 1) % 4 + 1);
    EXPECT_EQ(TheScreens().IntroSlides()->CaptionLabel.Caption(), captions[i]);
  }
  // Settings is shared by the whole test program, so the scale is put back for the tests that run
  // later.
  Settings.FontScale = 1.0;
}

TEST_F(SmallScreens, EachEnemyMoveWritesItsLineToTheNewsWindow) {
  // Without leaders the other groups write no line, which makes the count of before + 1 exact.
  for (int g = 1; g <= MaxEnemyGroups; ++g) EnemyGroups[g].Leader = 0;
  EnemyGroups[4].Leader = 361;
  EnemyGroups[4].Country = 9;
  EnemyGroups[4].HomeArea = 0;
  const int before = TheScreens().News()->MovesList.Count();
  ScreenView screens;
  MoveEnemyGroups(Live, screens, 0);
  // The destination is read back, so the test holds for whichever country the group picks, as long
  // as it leaves country 9.
  const byte to = EnemyGroups[4].Country;
  ASSERT_NE(to, 9);
  ASSERT_EQ(TheScreens().News()->MovesList.Count(), before + 1);
  // Items count from 0, so index before is the first line added since the count was taken.
  EXPECT_EQ(TheScreens().News()->MovesList.Item(before),
            Catalogue[361].Name.Str() + " " + Countries[9].Name.Str() + "->" + Countries[to].Name.Str());
}

TEST_F(SmallScreens, NewsListKeepsEveryLineAcrossGames) {
  const int before = TheScreens().News()->MovesList.Count();
  NewsScreen::AddLine("Hawk Panama->Cuba");
  // The list belongs to the window and not to the campaign, so resetting the world between the two
  // lines must not empty it.
  ResetWorld(Live);
  NewsScreen::AddLine("Hawk Cuba->Mexico");
  ASSERT_EQ(TheScreens().News()->MovesList.Count(), before + 2);
  EXPECT_EQ(TheScreens().News()->MovesList.Item(before), "Hawk Panama->Cuba");
  EXPECT_EQ(TheScreens().News()->MovesList.Item(before + 1), "Hawk Cuba->Mexico");
  EXPECT_EQ(TheScreens().News()->UnusedList.Count(), 0);
}
