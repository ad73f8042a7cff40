// Tests of the tutorial popup: the walk through its steps, the hand-offs to other screens, its ending and its arrows.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/TutorialDialog.h"
#include "screens/Lettering.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/BriefingScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/StationScreen.h"

namespace {

class Tutorial : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The screens' tutorial timers outlive a test: one left running beside a step left in the popup
    // would open that step as soon as this test shows the map.
    for (TTimer* t : {&TheScreens().Map()->TutorialTimer, &TheScreens().Market()->TutorialTimer, &TheScreens().Station()->TutorialTimer})
      t->SetEnabled(false);
    TheScreens().Tutorial()->Page = 0;
    Game.TutorialMode = 1;
    Settings.DisplayChecked = 1;  // the menu's first-run display check is not part of these tests
  }
  void TearDown() override {
    if (TheScreens().MainMenu()->Visible()) TheScreens().MainMenu()->Hide();
    TheScreens().Tutorial()->SetBounds(TheScreens().Tutorial()->Left(), TheScreens().Tutorial()->Top(), 339, 236);
    // A step that switched the map's timer on must not open a popup, with no one to close it, in the next test.
    TheScreens().Map()->TutorialTimer.SetEnabled(false);
    ScreenTest::TearDown();
  }
  // Opens the popup at a step as an opener does, but modelessly, so that clicks can be made here.
  void Open(int page) {
    TheScreens().Tutorial()->Page = page;
    TheScreens().Tutorial()->Show();
    Application().ProcessMessages();
  }
  static void White(TCanvas& c) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, c.Width(), c.Height()));
  }
  static bool AnyPixel(TCanvas& c, const TRect& r, TColor colour) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (c.Pixel(x, y) == colour) return true;
    return false;
  }
};

// Clicks the popup's window whenever it is up, as a player would.
struct TutorialClicker {
  ScreenAutopilot pilot;
  int clicks = 0;
  int limit;
  std::vector<int> stepsClicked;
  explicit TutorialClicker(int maxClicks) : limit(maxClicks) {
    pilot.When([this] { return TheScreens().Tutorial()->Visible() && clicks < limit; }, [this] {
      ++clicks;
      stepsClicked.push_back(TheScreens().Tutorial()->Page);
      QTest::mouseClick(TheScreens().Tutorial()->ContainerWidget(), Qt::LeftButton, {}, QPoint(60, 120));
    });
  }
};

}  // namespace

TEST_F(Tutorial, EachSequenceWalksItsStepsWithTheirPlacesAndSizes) {
  struct Shown {
    int step, left, top, width, height;
  };
  struct Sequence {
    int opener;
    std::vector<Shown> after;  // what each click but the last leads to
  };
  const Sequence sequences[] = {
      {5, {{10, 230, 182, 339, 236}, {11, 160, 40, 339, 236}, {12, 160, 25, 339, 236}, {13, 155, 227, 339, 236}}},
      {20, {{21, 230, 182, 339, 236}}},
      {25, {{26, 265, 97, 339, 236}, {27, 265, 347, 339, 236}}},
      {30,
       {{31, 30, 280, 339, 236}, {32, 410, 400, 319, 160}, {33, 265, 130, 339, 236}, {34, 85, 359, 339, 236}}},
      {40, {{41, 200, 135, 339, 236}, {42, 456, 10, 339, 236}, {43, 97, 364, 339, 236}}},
      {50, {{51, 456, 10, 339, 236}, {52, 456, 10, 339, 236}, {53, 56, 220, 339, 236}}},
      {55, {{56, 456, 10, 339, 236}}},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.opener);
    Open(s.opener);
    for (const Shown& e : s.after) {
      TheScreens().Tutorial()->FormClick();
      ASSERT_TRUE(TheScreens().Tutorial()->Visible()) << "after a click towards step " << e.step;
      EXPECT_EQ(TheScreens().Tutorial()->TutorialStep, e.step);
      EXPECT_EQ(TheScreens().Tutorial()->Page, e.step);  // the painter copies the step into the page
      EXPECT_EQ(TheScreens().Tutorial()->Left(), e.left) << e.step;
      EXPECT_EQ(TheScreens().Tutorial()->Top(), e.top) << e.step;
      EXPECT_EQ(TheScreens().Tutorial()->Width(), e.width) << e.step;
      EXPECT_EQ(TheScreens().Tutorial()->Height(), e.height) << e.step;
    }
    TheScreens().Tutorial()->FormClick();  // the last step of the sequence closes the popup
    EXPECT_FALSE(TheScreens().Tutorial()->Visible());
  }
}

// Every line of every step stays inside the popup and beside, not under, the guide's portrait.
TEST_F(Tutorial, StepTextsStayInsideThePopupAndClearOfThePortrait) {
  TBitmap scratch(10, 10);
  TCanvas& c = scratch.Canvas();
  int changed = 0;
  for (int step = 1; step <= 69; ++step) {
    const int w = step == 32 ? 319 : 339;
    const TRect portrait = TutorialPortraitBox(static_cast<byte>(step), w);
    const std::vector<TTutorialLine> given = TutorialStepLines(static_cast<byte>(step));
    const std::vector<TPlacedTutorialLine> placed = PlaceTutorialLines(static_cast<byte>(step), w, portrait, c);
    ASSERT_EQ(placed.size(), given.size());
    if (given.empty()) continue;
    EXPECT_GT(portrait.Width(), 0) << step;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const TPlacedTutorialLine& l = placed[i];
      SCOPED_TRACE(testing::Message() << "step " << step << ": " << l.Text);
      changed += l.Size != given[i].Size || l.Text != given[i].Text;
      EXPECT_GE(l.Size, 7);
      SetPainterFont(c, "ARIAL", l.Size, l.Colour, fsBold);
      const int right = l.X + c.TextWidth(l.Text) + 1, bottom = l.Y + c.TextHeight(l.Text) + 1;  // with the shadow
      EXPECT_LE(right, w - 2);
      if (bottom > portrait.Top && l.Y < portrait.Bottom) { EXPECT_LE(right, portrait.Left); }
    }
  }
  EXPECT_GT(changed, 0);  // steps 5, 11, 21, 30, 40 and 43 had lines too wide for their places
}

TEST_F(Tutorial, OpenersPlaceThePopupAndShowTheQuitButtonOnlyOnTheMapsShowings) {
  struct Case {
    int page, left, top;
    bool quit;
  };
  TheScreens().Tutorial()->SetPos(11, 22);
  const Case cases[] = {{5, 230, 182, false},  {26, 230, 182, true}, {20, 230, 182, true}, {25, 230, 182, true},
                        {30, 230, 182, false}, {33, 230, 182, false}, {55, 401, 100, false}, {60, 230, 182, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Open(c.page);
    EXPECT_EQ(TheScreens().Tutorial()->TutorialStep, c.page);
    EXPECT_EQ(TheScreens().Tutorial()->Left(), c.left);
    EXPECT_EQ(TheScreens().Tutorial()->Top(), c.top);
    EXPECT_EQ(TheScreens().Tutorial()->QuitTutorialButton.Visible(), c.quit);
    TheScreens().Tutorial()->Hide();
  }
  // Step 26 was opened where step 5 had left it; 33 too, where 30 centred it. The button keeps its
  // state while a showing lasts: there through 25 to 27, never on the market's steps.
  Open(25);
  TheScreens().Tutorial()->FormClick();
  TheScreens().Tutorial()->FormClick();
  EXPECT_EQ(TheScreens().Tutorial()->Page, 27);
  EXPECT_TRUE(TheScreens().Tutorial()->QuitTutorialButton.Visible());
  TheScreens().Tutorial()->Hide();
  Open(30);
  TheScreens().Tutorial()->FormClick();
  EXPECT_FALSE(TheScreens().Tutorial()->QuitTutorialButton.Visible());
}

TEST_F(Tutorial, ClosingStepsHandOnTheNextStepAndLeaveTheirHintsOnTheScreenBelow) {
  struct Case {
    int step;
    int pageAfter;
    bool mapTimerOn;
    TCanvas* canvas;
    TPoint red;  // inside the arrow left on the screen below; (0, 0) = no arrow
    TRect yellowText;
  };
  const Case cases[] = {
      {13, 20, false, &TheScreens().Briefing()->Canvas(), {0, 0}, Rect(220, 185, 440, 222)},
      {21, 21, false, &TheScreens().Map()->Canvas(), {150, 200}, Rect(70, 155, 250, 172)},
      {27, 27, false, &TheScreens().Map()->Canvas(), {580, 250}, Rect(360, 240, 540, 257)},
      {34, 35, true, &TheScreens().Market()->Canvas(), {745, 68}, Rect(575, 45, 800, 62)},
      {35, 35, true, nullptr, {0, 0}, TRect{}},
      {43, 50, true, &TheScreens().Station()->Canvas(), {220, 340}, Rect(60, 300, 290, 317)},
      {53, 53, false, nullptr, {0, 0}, TRect{}},
      {56, 60, true, nullptr, {0, 0}, TRect{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TheScreens().Map()->TutorialTimer.SetEnabled(false);
    if (c.canvas) White(*c.canvas);
    Open(c.step);
    TheScreens().Tutorial()->FormClick();
    EXPECT_FALSE(TheScreens().Tutorial()->Visible());
    EXPECT_EQ(TheScreens().Tutorial()->Page, c.pageAfter);
    EXPECT_EQ(TheScreens().Map()->TutorialTimer.Enabled(), c.mapTimerOn);
    if (!c.canvas) continue;
    if (c.red.X) {
      EXPECT_EQ(c.canvas->Pixel(c.red.X, c.red.Y), clRed);
    }
    EXPECT_TRUE(AnyPixel(*c.canvas, c.yellowText, clYellow));
    EXPECT_TRUE(AnyPixel(*c.canvas, c.yellowText, clRed));
  }
  EXPECT_EQ(Game.TutorialMode, 1);  // none of these ends the tutorial
}

TEST_F(Tutorial, TheStationStepsShowTheTransferButtonAlone) {
  TheScreens().Station()->TransferUnitsButton.SetCaption("Other");
  TheScreens().Station()->EscortPanel.Show();
  TheScreens().Station()->TransferPanel.Show();
  Open(42);
  TheScreens().Tutorial()->FormClick();
  EXPECT_EQ(TheScreens().Tutorial()->Page, 43);
  EXPECT_EQ(TheScreens().Station()->TransferUnitsButton.Caption(), "Transfer Units");
  EXPECT_FALSE(TheScreens().Station()->EscortPanel.Visible());
  EXPECT_FALSE(TheScreens().Station()->TransferPanel.Visible());
}

TEST_F(Tutorial, QuitAsksFirstAndNoChangesNothing) {
  StartScenario(Live, 1);
  Game.TutorialMode = 1;
  TheScreens().Map()->Show();
  Application().ProcessMessages();
  Open(20);
  TheScreens().Tutorial()->FormClick();  // step 21
  adapters.dialogs.Answers.push_back(mrNo);
  TheScreens().Tutorial()->QuitTutorialButton.Click();
  ASSERT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"Are you sure you want to exit Tutorial?"});
  EXPECT_EQ(adapters.dialogs.Messages[0].Buttons, TMsgDlgButtons::mbYesNo);
  EXPECT_TRUE(TheScreens().Tutorial()->Visible());
  EXPECT_EQ(TheScreens().Tutorial()->Page, 21);
  EXPECT_EQ(Game.TutorialMode, 1);
  EXPECT_TRUE(TheScreens().Map()->Visible());

  adapters.dialogs.Answers.push_back(mrYes);
  TheScreens().Tutorial()->QuitTutorialButton.Click();
  EXPECT_FALSE(TheScreens().Tutorial()->Visible());
  EXPECT_EQ(Game.TutorialMode, 0);
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_EQ(Settings.GameRunning, 0);  // the world was rebuilt for the menu
}

TEST_F(Tutorial, TheMapOpensItsStepsModallyAndStepSixtyEndsTheGame) {
  StartScenario(Live, 1);
  Game.TutorialMode = 1;
  TheScreens().Map()->Show();
  Application().ProcessMessages();
  {
    TutorialClicker clicker(2);
    TheScreens().Tutorial()->Page = 20;
    TheScreens().Map()->TutorialTimer.SetEnabled(true);
    TheScreens().Map()->TutorialTimerTimer();  // shows step 20 and returns when the popup has closed
    EXPECT_EQ(clicker.stepsClicked, (std::vector<int>{20, 21}));
  }
  EXPECT_FALSE(TheScreens().Tutorial()->Visible());
  Application().ProcessMessages();
  EXPECT_EQ(TheScreens().Map()->Canvas().Pixel(150, 200), clRed);  // the arrow to the continent label
  SaveScreenshot(TheScreens().Map()->GrabScreen(Rect(0, 0, 800, 600)), "tutorial_map_hint");
  EXPECT_TRUE(TheScreens().Map()->Visible());

  {
    TutorialClicker clicker(1);
    TheScreens().Tutorial()->Page = 60;
    TheScreens().Map()->TutorialTimer.SetEnabled(true);
    TheScreens().Map()->TutorialTimerTimer();
    EXPECT_EQ(clicker.stepsClicked, (std::vector<int>{60}));
  }
  EXPECT_FALSE(TheScreens().Tutorial()->Visible());
  EXPECT_EQ(Game.TutorialMode, 0);
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Active());
}

TEST_F(Tutorial, StepTextsAndGuides) {
  const int steps[] = {5,  10, 11, 12, 13, 20, 21, 25, 26, 27, 30, 31, 32, 33, 34,
                       35, 40, 41, 42, 43, 50, 51, 52, 53, 55, 56, 60};
  for (int s : steps) {
    const auto lines = TutorialStepLines(static_cast<byte>(s));
    EXPECT_GE(lines.size(), 1u) << s;
    EXPECT_LE(lines.size(), 12u) << s;
  }
  EXPECT_TRUE(TutorialStepLines(14).empty());
  auto has = [](int step, const std::string& text) {
    for (const TTutorialLine& l : TutorialStepLines(static_cast<byte>(step)))
      if (l.Text == text) return true;
    return false;
  };
  EXPECT_TRUE(has(26, "- Country Political Status - from piece to war"));
  EXPECT_TRUE(has(60, "Good luck. You`ll need it..."));
  EXPECT_TRUE(has(31, "Price; depends of:"));
  const TTutorialLine travel = TutorialStepLines(5)[1];
  EXPECT_EQ(std::string(travel.Text), "TRAVEL");
  EXPECT_EQ(travel.Size, 12);
  EXPECT_EQ(travel.Colour, clRed);
  EXPECT_EQ(travel.Y, 46);
  EXPECT_EQ(TutorialStepLines(32)[0].X, 30);

  const struct {
    int step;
    word guide;
  } guides[] = {{5, 400}, {13, 400}, {14, 0}, {20, 401}, {25, 402}, {34, 403}, {43, 404}, {56, 405}, {60, 406}, {70, 0}};
  for (const auto& g : guides) EXPECT_EQ(TutorialGuide(static_cast<byte>(g.step)), g.guide) << g.step;
  EXPECT_EQ(Catalogue[400].Name.Str(), "Amanda");
  EXPECT_EQ(Catalogue[406].Name.Str(), "Marina");
}

TEST_F(Tutorial, PointerArrowsHaveTheirTipBaseAndOutline) {
  // Direction: where the tip points, as a unit step from the base towards the tip.
  const struct {
    byte dir;
    int dx, dy;
  } dirs[] = {{1, -1, 0}, {2, 0, -1}, {3, 1, 0}, {4, 0, 1}};
  const int length[3] = {25, 50, 70}, half[3] = {6, 12, 16};
  for (const auto& d : dirs)
    for (byte size = 0; size <= 2; ++size) {
      SCOPED_TRACE(testing::Message() << "direction " << int(d.dir) << " size " << int(size));
      TBitmap b(200, 200);
      White(b.Canvas());
      DrawPointerArrow(100, 100, d.dir, size, b.Canvas());
      const int L = length[size], h = half[size];
      const int px = -d.dy, py = d.dx;  // across the arrow
      TCanvas& c = b.Canvas();
      EXPECT_EQ(c.Pixel(100, 100), clYellow);                                  // the tip
      EXPECT_EQ(c.Pixel(100 + 3 * d.dx, 100 + 3 * d.dy), clWhite);              // nothing beyond it
      EXPECT_EQ(c.Pixel(100 - L / 2 * d.dx, 100 - L / 2 * d.dy), clRed);        // filled
      const int bx = 100 - L * d.dx, by = 100 - L * d.dy;                      // middle of the base
      EXPECT_TRUE(AnyPixel(c, Rect(bx + h * px - 1, by + h * py - 1, bx + h * px + 2, by + h * py + 2), clYellow));
      EXPECT_EQ(c.Pixel(bx + (h + 3) * px, by + (h + 3) * py), clWhite);        // no wider than W
      EXPECT_EQ(c.Pixel(bx - 3 * d.dx, by - 3 * d.dy), clWhite);                // no longer than L
    }
  TBitmap b(60, 30);
  White(b.Canvas());
  DrawTutorialLabel(2, 2, b.Canvas());
  EXPECT_EQ(b.Canvas().Pixel(3, 3), clRed);
  EXPECT_TRUE(AnyPixel(b.Canvas(), Rect(2, 2, 60, 16), clYellow));
}

TEST_F(Tutorial, PaintedStepsShowTheirPicturesAndGuide) {
  for (int step : {5, 11, 32, 52}) {
    SCOPED_TRACE(step);
    TheScreens().Tutorial()->Page = step;
    TheScreens().Tutorial()->SetBounds(410, 400, step == 32 ? 319 : 339, step == 32 ? 160 : 236);
    Open(step);
    TheScreens().Tutorial()->Repaint();
    TCanvas& c = TheScreens().Tutorial()->Canvas();
    const int w = TheScreens().Tutorial()->Width(), h = TheScreens().Tutorial()->Height();
    EXPECT_EQ(c.Pixel(w - 1, h / 2), clBlack);  // the two-pixel edge
    EXPECT_EQ(c.Pixel(w - 5, h - 1), clBlack);
    EXPECT_EQ(c.Pixel(3, 3), clRed);  // the " TUTORIAL " label
    // The guide's portrait covers the grey at the top right corner.
    int notGrey = 0;
    for (int y = 5; y < 25; ++y)
      for (int x = w - 55; x < w - 35; ++x)
        if (c.Pixel(x, y) != clGray) ++notGrey;
    EXPECT_GT(notGrey, 100) << step;
    SaveScreenshot(TheScreens().Tutorial()->GrabScreen(Rect(0, 0, w, h)), "tutorial_step" + std::to_string(step));
    TheScreens().Tutorial()->Hide();
  }
}
