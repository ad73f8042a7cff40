// Tests of the small screens: quick help pages, the profit animation's notes and timer, the unit list, intro slides and news.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/U00_FUNC.h"
#include "platform/Paths.h"
#include "shell/U10_UVOD.h"
#include "shell/U53_NEWS.h"
#include "shell/U71_dolar.h"
#include "shell/U97_Qhelp.h"
#include "shell/u99_svi.h"

namespace {

using SmallScreens = ScreenTest;

// QImage treats pictures of different formats as unequal even when they look the same, and a
// loaded GIF may use a palette. Both are brought to RGB32 so that just the pixels count. The sizes
// are compared first, which saves the conversion when they differ.
bool SamePicture(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST_F(SmallScreens, QuickHelpShowsThePageOfItsTagAndKeepsTheLastForOthers) {
  // Pairs a Tag with its page file and with the colour the form takes, which is what shows around
  // the picture.
  const struct {
    int tag;
    const char* file;
    TColor colour;
  } pages[] = {{1, "\\HELP\\QHELPmap.gif", clNavy},
               {2, "\\HELP\\QHELPcom.gif", clYellow},
               {3, "\\HELP\\QHELPbuy.gif", clNavy},
               {4, "\\HELP\\QHELPstats.gif", clYellow},
               {5, "\\HELP\\QHELPbase.gif", clYellow}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.tag);
    // The page is chosen when the screen is shown, so the Tag has to be set before Show.
    F_QHELP->Tag = p.tag;
    F_QHELP->Show();
    Application().ProcessMessages();
    EXPECT_TRUE(SamePicture(F_QHELP->Image1.Picture().Picture(), LoadPictureFile(DataPath(p.file))));
    EXPECT_EQ(F_QHELP->Color, p.colour);
    EXPECT_EQ(F_QHELP->Canvas().Pixel(1, 1), p.colour);  // the frame around the picture
    EXPECT_EQ(F_QHELP->Image1.Left(), 3);
    EXPECT_EQ(F_QHELP->Image1.Width(), 700);
    EXPECT_EQ(F_QHELP->Image1.Height(), 525);
    F_QHELP->Image1.FireClick();  // a click on the picture closes it
    EXPECT_FALSE(F_QHELP->Visible());
  }
  // Another Tag loads nothing: the last page and colour stay.
  F_QHELP->Tag = 9;
  F_QHELP->Show();
  Application().ProcessMessages();
  EXPECT_TRUE(SamePicture(F_QHELP->Image1.Picture().Picture(), LoadPictureFile(DataPath("\\HELP\\QHELPbase.gif"))));
  EXPECT_EQ(F_QHELP->Color, clYellow);
  F_QHELP->GrabScreen(Rect(0, 0, 705, 531)).Picture().save("/tmp/quickhelp.png");

  // "MORE HELP" hands the help page to the desktop and leaves the quick help up.
  F_QHELP->sbtMoreHelp.Click();
  // The test's shell adapter keeps a list of the calls made to it, so the request can be checked
  // here by its verb and path.
  ASSERT_EQ(adapters.shell.Calls.size(), 1u);
  EXPECT_EQ(adapters.shell.Calls[0].What, "open");
  EXPECT_EQ(adapters.shell.Calls[0].Path, DataPath("\\help\\help.htm"));
  EXPECT_TRUE(FileExists(adapters.shell.Calls[0].Path));
  EXPECT_TRUE(F_QHELP->Visible());
  F_QHELP->FormClick();
  EXPECT_FALSE(F_QHELP->Visible());
}

TEST_F(SmallScreens, ProfitNotesFollowTheBanknoteTable) {
  // A case gives the amount, the note and count of the first row, the same for the second row, and
  // the spacing of the notes. 25000 is two notes of 10000 and five of 1000. 1050000 is ten of
  // 100000 and five of 10000. In 123456 one 100000 and two 10000 are shown and the rest is
  // dropped. The spacing narrows from 30 to 27 where a first row of ten is followed by a second
  // row with notes in it.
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
    // With a count of 0 no note of the second row is drawn, so its name is not checked. The names
    // listed for such cases have no effect on the result.
    if (c.secondCount > 0) {
      EXPECT_EQ(n.Second, c.second);
    }
    EXPECT_EQ(n.Pitch, c.pitch);
  }
  // The text shows the exact rise, not the amount cut to tens.
  EXPECT_EQ(ProfitText(25005), "Profit: " + FormatMoney(25005));
  // Two thousand million is close to the largest 32-bit amount, so this bounds the length of the
  // text for the biggest profits.
  EXPECT_LE(ProfitText(2000000000).size(), 22u);
}

TEST_F(SmallScreens, ProfitAnimationClosesAtItsTimersNextTickOrOnAClick) {
  // The timer runs from start-up and a showing does not restart it.
  EXPECT_EQ(F_DOLAR->Timer1.Interval(), 7000);
  EXPECT_TRUE(F_DOLAR->Timer1.Enabled());
  EXPECT_EQ(F_DOLAR->Left(), 50);
  EXPECT_EQ(F_DOLAR->Top(), 115);
  EXPECT_EQ(F_DOLAR->Width(), 450);
  EXPECT_EQ(F_DOLAR->Height(), 155);

  // The Tag carries the profit to be shown and is set before Show.
  F_DOLAR->Tag = 25000;
  F_DOLAR->Show();
  Application().ProcessMessages();
  EXPECT_TRUE(F_DOLAR->Visible());
  EXPECT_TRUE(F_DOLAR->Timer1.Enabled());
  F_DOLAR->GrabScreen(Rect(0, 0, 450, 155)).Picture().save("/tmp/profit_25000.png");
  // The handler is called directly, which spares the test the seven seconds of the interval. It
  // closes the window but leaves the timer enabled for the next showing.
  F_DOLAR->Timer1Timer();
  EXPECT_FALSE(F_DOLAR->Visible());
  F_DOLAR->Timer1Timer();  // a tick while hidden changes nothing
  EXPECT_FALSE(F_DOLAR->Visible());
  EXPECT_TRUE(F_DOLAR->Timer1.Enabled());

  // This amount needs two rows, ten notes and five, so the picture shows the narrow spacing as
  // well.
  F_DOLAR->Tag = 1500000;
  F_DOLAR->Show();
  Application().ProcessMessages();
  F_DOLAR->GrabScreen(Rect(0, 0, 450, 155)).Picture().save("/tmp/profit_1500000.png");
  F_DOLAR->FormClick();
  EXPECT_FALSE(F_DOLAR->Visible());
}

TEST_F(SmallScreens, UnitListSelectsByItsButtons) {
  // A category set beforehand does not survive: showing the screen puts it back to category 5,
  // kind 2.
  F_ALL->Category = 2;
  F_ALL->Show();
  Application().ProcessMessages();
  EXPECT_EQ(F_ALL->Category, 5);
  EXPECT_EQ(F_ALL->Kind, 2);
  // Two of the buttons share category 4 and are told apart by the kind, 1 or 3. The others set
  // kind 0, so a kind left by an earlier button must be cleared.
  const struct {
    TButton* button;
    byte category, kind;
  } buttons[] = {{&F_ALL->btArmy, 2, 0}, {&F_ALL->btAir, 3, 0}, {&F_ALL->btSec, 4, 1}, {&F_ALL->btLaw, 4, 3},
                 {&F_ALL->btPol, 5, 0},  {&F_ALL->btBIO, 6, 0}, {&F_ALL->BTspy, 7, 0}};
  for (const auto& b : buttons) {
    b.button->Click();
    EXPECT_EQ(F_ALL->Category, b.category);
    EXPECT_EQ(F_ALL->Kind, b.kind);
  }
  F_ALL->btArmy.Click();
  // The first army item's name stands on yellow in the first row.
  int first = 0;
  // Stops at the lowest id of category 2, which is the item expected in the first row.
  for (int id = 1; id <= MaxCatalogue && !first; ++id)
    if (MRO[id].Category == 2) first = id;
  ASSERT_GT(first, 0);
  int yellow = 0;
  // Scans one pixel line, x from 45 to 101 at y = 24, through the name's background. The letters
  // cover part of it, so a handful of yellow pixels is enough.
  for (int x = 2 + 43; x < 2 + 100; ++x) yellow += F_ALL->Canvas().Pixel(x, 22 + 2) == clYellow;
  EXPECT_GT(yellow, 5);
  // The point (799, 535) is the bottom right corner of the 800 by 536 area saved below.
  EXPECT_EQ(F_ALL->Canvas().Pixel(799, 599 - 64), clSilver);
  F_ALL->GrabScreen(Rect(0, 0, 800, 536)).Picture().save("/tmp/unitlist.png");
}

TEST_F(SmallScreens, IntroSlidesCycleAndSetTheFontScale) {
  adapters.screen.Value.PixelsPerInch = 120;
  F_UVOD->Show();
  Application().ProcessMessages();
  // The scale is 96 divided by the screen's pixels per inch: 96 / 120 = 0.8.
  EXPECT_DOUBLE_EQ(Settings.FontScale, 0.8);
  EXPECT_EQ(F_UVOD->Slide, 1);
  EXPECT_EQ(F_UVOD->lbTEXT.Caption(), "Thinking about new carier?");
  F_UVOD->GrabScreen(Rect(0, 0, 790, 500)).Picture().save("/tmp/intro.png");
  // The captions in the order the steps reach them: slides 2, 3 and 4, then slide 1 again.
  const char* captions[] = {"You want a lot of money?", "Want to travel around the world", "To see interesting places",
                            "Thinking about new carier?"};
  for (int i = 0; i < 4; ++i) {
    // Button and form click take turns, which shows that both move the slides on by one.
    if (i % 2) {
      F_UVOD->FormClick();
    } else {
      F_UVOD->Button1.Click();
    }
    // Step 0 leads to slide 2, and step 3 gives 4 % 4 + 1 = 1, back to the start.
    EXPECT_EQ(F_UVOD->Slide, (i + 1) % 4 + 1);
    EXPECT_EQ(F_UVOD->lbTEXT.Caption(), captions[i]);
  }
  // The slides changed the shared settings, so the scale is put back to 1.0 at the end.
  Settings.FontScale = 1.0;
}

TEST_F(SmallScreens, NewsListKeepsEveryLineAcrossGames) {
  // Lines from earlier tests may still be in the list, so the checks count from its present
  // length. For the same reason ResetWorld below must not empty it.
  const int before = F_NEWS->LB1.Count();
  AddNewsWindowLine("Hawk Panama->Cuba");
  ResetWorld();
  AddNewsWindowLine("Hawk Cuba->Mexico");
  ASSERT_EQ(F_NEWS->LB1.Count(), before + 2);
  EXPECT_EQ(F_NEWS->LB1.Item(before), "Hawk Panama->Cuba");
  EXPECT_EQ(F_NEWS->LB1.Item(before + 1), "Hawk Cuba->Mexico");
  EXPECT_EQ(F_NEWS->lb2.Count(), 0);
}
