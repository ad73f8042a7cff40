// The world map: continent arrows, the hit test, the colourings and the screen's buttons and views.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordingScreens.h"
#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "screens/BattleScreen.h"
#include "screens/SharedPictures.h"
#include "ScriptedPlay.h"
#include "game/NewGame.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/MapScreen.h"
#include "world/Stations.h"
#include "screens/TravelDialog.h"
#include "screens/FlightScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/MarketScreen.h"
#include "screens/EscortScreen.h"
#include "screens/StationScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/TutorialDialog.h"
#include "screens/DayReportScreen.h"

namespace fs = std::filesystem;

namespace {

// Answers every modal screen the map opens while a test drives it: closes stand-ins, plays
// flights at once, and records what was shown.
struct MapAutopilot {
  ScreenAutopilot pilot;
  bool travel = false;
  // On a briefing 2 is "Yes", 1 "No", anything else a close by another way; on an encounter the
  // answer it gives.
  int encounterAnswer = 1;
  int combats = 0, encounterShows = 0, overviewShows = 0, travelShows = 0;
  std::vector<int> encounterGiven;  // code x 1000 + country of each briefing (0 for an encounter)
  // Other screens: which were shown (by name), with what they were given (the tutorial's page, the
  // purchase's answer as it began); onScreen runs before each is closed.
  std::vector<std::string> shown;
  std::vector<int> shownGiven;
  bool purchaseAnswer = false;
  std::function<void()> onScreen;
  std::vector<int> battleCodes;  // Encounter.Code of each battle shown
  std::function<void()> onBattle;  // runs while the battle is shown, before it is closed
  MapAutopilot() {
    pilot.WhenShown(TheScreens().Travel(), [this] {
      ++travelShows;
      travel ? TheScreens().Travel()->TravelButton.Click() : TheScreens().Travel()->FormClick();
    });
    pilot.When([] { return TheScreens().Flight()->Visible() && TheScreens().Flight()->FlightStartTimer.Enabled(); }, [] { TheScreens().Flight()->FlightStartTimerTimer(); });
    pilot.WhenShown(TheScreens().Encounter(), [this] {
      ++encounterShows;
      EncounterDialog& d = *TheScreens().Encounter();
      encounterGiven.push_back(d.Briefing() ? d.ActionCode * 1000 + d.ActionCountry : 0);
      if (d.Briefing()) d.BriefingAccepted = encounterAnswer == 2;
      else d.Answer = static_cast<EncounterAnswer>(encounterAnswer);
      d.Close();
    });
    pilot.WhenShown(TheScreens().Battle(), [this] {
      ++combats;
      battleCodes.push_back(Encounter.Code);
      if (onBattle) onBattle();
      TheScreens().Battle()->Close();
    });
    pilot.WhenShown(TheScreens().StationsOverview(), [this] {
      ++overviewShows;
      TheScreens().StationsOverview()->Close();
    });
    const struct {
      TForm* form;
      const char* name;
    } others[] = {{TheScreens().Market(), "market"}, {TheScreens().Escort(), "escort"}, {TheScreens().StationPurchase(), "purchase"}, {TheScreens().Station(), "station"}, {TheScreens().Tutorial(), "tutorial"},
                  {TheScreens().DisplayMode(), "display"}, {TheScreens().DayReport(), "report"}};
    for (const auto& o : others)
      pilot.WhenShown(o.form, [this, form = o.form, name = o.name] {
        shown.push_back(name);
        shownGiven.push_back(form == TheScreens().Tutorial()          ? TheScreens().Tutorial()->Page
                            : form == TheScreens().StationPurchase() ? TheScreens().StationPurchase()->Bought
                                                                     : 0);
        if (form == TheScreens().StationPurchase()) TheScreens().StationPurchase()->Bought = purchaseAnswer;
        if (onScreen) onScreen();
        form->Close();
      });
  }
};

class MapWorld : public ScreenTest {
 protected:
  void StartGameOnMap(byte mission = 2) {
    StartScenario(Live, mission);
    TheScreens().Map()->Show();
    Application().ProcessMessages();
  }
};

// ---------------------------------------------------------------- arrows and hit test

TEST_F(MapWorld, RegionArrowsHoldTheTwentyFourArrowsAndHitWithinFifteenPixels) {
  int filled = 0;
  for (int c = 1; c <= 6; ++c)
    for (int a = 1; a <= 5; ++a)
      if (RegionArrow(c, a).X > 0) ++filled;
  EXPECT_EQ(filled, 24);
  EXPECT_EQ(RegionArrow(4, 4).X, 0);  // Middle East has three arrows
  // Where each continent's arrows lead, in slot order (1 Europe, 2 N.America, 3 S.America,
  // 4 Middle East, 5 Asia, 6 Africa; 0 an empty slot).
  const int targets[7][6] = {{},
                             {0, 2, 4, 6, 5, 0},
                             {0, 1, 3, 5, 6, 0},
                             {0, 5, 2, 1, 6, 0},
                             {0, 1, 5, 6, 0, 0},
                             {0, 6, 4, 3, 2, 0},
                             {0, 4, 1, 3, 2, 5}};
  for (int c = 1; c <= 6; ++c)
    for (int s = 1; s <= 5; ++s) {
      EXPECT_EQ(RegionArrow(c, s).Target, targets[c][s]) << c << "/" << s;
      EXPECT_EQ(RegionArrow(c, s).X > 0, targets[c][s] != 0) << c << "/" << s;
    }
  const TRegionArrow& a = RegionArrow(1, 3);  // Europe -> Africa at (229, 527)
  EXPECT_EQ(RegionArrowAt(1, 229 + 15, 527 - 15), 3);
  EXPECT_EQ(RegionArrowAt(1, 229 - 16, 527), 0);
  EXPECT_EQ(a.Target, 6);
  EXPECT_EQ(RegionArrowAt(10, 229, 527), 0);  // the world view has no arrows
}

// A few countries placed by hand; the rest of the world moved out of the way.
class MapHitTest : public MapWorld {
 protected:
  TCountry saved[MaxCountries + 1];
  byte savedCount = 0;
  void SetUp() override {
    MapWorld::SetUp();
    for (int i = 0; i <= MaxCountries; ++i) saved[i] = Countries[i];
    savedCount = Game.CountryCount;
    for (int i = 1; i <= Game.CountryCount; ++i) {
      Countries[i].WorldX = Countries[i].MapX = -1000;
      Countries[i].WorldY = Countries[i].MapY = -1000;
      Countries[i].LabelX = 0;
      Countries[i].Continent = 1;
    }
  }
  void TearDown() override {
    for (int i = 0; i <= MaxCountries; ++i) Countries[i] = saved[i];
    Game.CountryCount = savedCount;
    MapWorld::TearDown();
  }
  void Put(int c, int wx, int wy, int mx, int my, int lx = 0, int ly = 0) {
    Countries[c].WorldX = wx;
    Countries[c].WorldY = wy;
    Countries[c].MapX = mx;
    Countries[c].MapY = my;
    Countries[c].LabelX = lx;
    Countries[c].LabelY = ly;
  }
};

TEST_F(MapHitTest, NearestPointWinsAndTiesGoToTheHigherNumber) {
  Put(10, 100, 100, 100, 100);
  Put(11, 110, 100, 110, 100);
  Put(12, 120, 100, 120, 100);
  struct Case {
    int view, x, y, expected;
  } cases[] = {
      {10, 105, 100, 11},  // equally near 10 and 11: the higher number
      {10, 101, 100, 10},
      {10, 115, 100, 12},  // tie of 11 and 12
      {1, 105, 100, 11},
      {10, 140, 100, 12},  // the square's edge is inside
      {10, 141, 100, 0},
      {10, 120, 121, 0},
      {2, 110, 100, 0},    // another continent's view
  };
  for (const Case& c : cases) EXPECT_EQ(MapCountryAt(c.view, c.x, c.y), c.expected) << c.view << " " << c.x << "," << c.y;
}

TEST_F(MapHitTest, SecondPointHitsButDistanceIsMeasuredToTheFirst) {
  Put(20, 50, 50, 100, 100, 300, 100);  // point 2 200 pixels from point 1: d2 40000
  Put(21, 60, 60, 100, 200, 400, 300);  // point 2 far away: d2 above 60000
  EXPECT_EQ(MapCountryAt(1, 300, 100), 20);
  EXPECT_EQ(MapCountryAt(1, 400, 300), 0);
  EXPECT_EQ(MapCountryAt(10, 300, 100), 0);  // the world view knows only the world point
  // Both hit: country 20 by its first point at d2 100, country 21 by its second but measured far.
  Put(21, 60, 60, 90, 300, 100, 110);
  EXPECT_EQ(MapCountryAt(1, 100, 110), 20);
  // Without a second point only the first one hits.
  Countries[20].LabelX = 0;
  EXPECT_EQ(MapCountryAt(1, 300, 100), 0);
}

TEST_F(MapHitTest, HoverIsStrictWithFiveOrTwentyPixelsInTheWorldView) {
  Put(26, 200, 200, 200, 200);
  Put(27, 300, 300, 300, 300, 350, 300);
  EXPECT_TRUE(MapCountryHover(10, 219, 200));
  EXPECT_FALSE(MapCountryHover(10, 220, 200));  // the edge is outside for hovering
  EXPECT_TRUE(MapCountryHover(10, 304, 300));
  EXPECT_FALSE(MapCountryHover(10, 305, 300));
  EXPECT_TRUE(MapCountryHover(1, 319, 300));
  EXPECT_TRUE(MapCountryHover(1, 369, 300));   // point 2 in a continent view
  EXPECT_TRUE(MapCountryHover(1, 12, 353));    // an arrow
  EXPECT_FALSE(MapCountryHover(1, 500, 100));
}

// ---------------------------------------------------------------- colouring

TEST_F(MapWorld, OwnFillMatchesTheCanvasBorderFillOnTheWorldMap) {
  TBitmap a, b;
  a.LoadFromFile(KORMAK_TEST_DATA "/SLI/SCR/K10.BMP");
  a.Assign(a.Picture().convertToFormat(QImage::Format_RGB32));
  b.Assign(a.Picture());
  for (int i = 1; i <= Game.CountryCount; ++i) {
    const TColor col = RGBColor(i, 255 - i, 7);
    FillMapArea(a, Countries[i].WorldX, Countries[i].WorldY, col);
    b.Canvas().Brush.Color = col;
    b.Canvas().Brush.Style = bsSolid;
    b.Canvas().FloodFill(Countries[i].WorldX, Countries[i].WorldY, clBlack, fsBorder);
  }
  EXPECT_TRUE(a.Picture() == b.Picture());
}

TEST_F(MapWorld, FillsColourEveryCountryByStatusOrRelationAndKeepBordersBlack) {
  TBitmap base, comp;
  auto load = [&](int view) {
    base.LoadFromFile(std::string(KORMAK_TEST_DATA) + "/SLI/SCR/K" + std::to_string(view) + ".BMP");
    base.Assign(base.Picture().convertToFormat(QImage::Format_RGB32));
  };
  // Relations across the band edges.
  const int relations[] = {-34, -33, 33, 34, -100, 100};
  for (int i = 1; i <= Game.CountryCount; ++i) Countries[i].Relation = static_cast<sbyte>(relations[i % 6]);
  load(10);
  const QImage before = base.Picture();
  ComposeMap(base, comp, 10, 1);
  for (int i = 1; i <= Game.CountryCount; ++i)
    EXPECT_EQ(base.Canvas().Pixel(Countries[i].WorldX, Countries[i].WorldY), Settings.StatusColours[Countries[i].Status])
        << i;
  EXPECT_EQ(base.Canvas().Pixel(548, 337), Settings.StatusColours[Countries[89].Status]);  // second piece of 89
  // Borders stay black everywhere but under the legend (510, 450) .. (590, 548).
  int lostBorder = 0;
  for (int y = 0; y < 552; ++y)
    for (int x = 0; x < 600; ++x) {
      const bool legend = x >= 510 && x < 590 && y >= 450 && y < 548;
      if (!legend && (before.pixel(x, y) & 0xFFFFFF) == 0 && base.Canvas().Pixel(x, y) != clBlack) ++lostBorder;
    }
  EXPECT_EQ(lostBorder, 0);
  // My Status refills the same picture by relation band, without reloading.
  ComposeMap(base, comp, 10, 101);
  const int bands[] = {1, 3, 3, 5, 1, 5};
  for (int i = 1; i <= Game.CountryCount; ++i)
    EXPECT_EQ(base.Canvas().Pixel(Countries[i].WorldX, Countries[i].WorldY), Settings.RelationColours[bands[i % 6]])
        << i;
  // Continent views with their extra seeds.
  const struct {
    int country, x, y;
  } extra[] = {{89, 387, 395}, {90, 360, 430}, {13, 353, 523}, {13, 278, 483}, {5, 280, 446}, {9, 65, 202}};
  for (const auto& e : extra) {
    load(Countries[e.country].Continent);
    Game.MapView = Countries[e.country].Continent;
    ComposeMap(base, comp, Game.MapView, 1);
    EXPECT_EQ(base.Canvas().Pixel(e.x, e.y), Settings.StatusColours[Countries[e.country].Status]) << e.country;
    EXPECT_EQ(base.Canvas().Pixel(Countries[e.country].MapX, Countries[e.country].MapY),
              Settings.StatusColours[Countries[e.country].Status]);
  }
}

// The map refills only the countries whose colour changed since the picture's last fill: after
// the day's changes the picture is the same as one coloured afresh, in every view and colouring.
TEST_F(MapWorld, RedrawsAfterChangesGiveThePictureOfAFreshLoadAndFill) {
  StartScenario(Live, 2);
  TMapFills fills;
  TBitmap base, comp, freshBase, freshComp;
  auto load = [](TBitmap& b, int view) {
    b.LoadFromFile(std::string(KORMAK_TEST_DATA) + "/SLI/SCR/K" + std::to_string(view) + ".BMP");
    b.Assign(b.Picture().convertToFormat(QImage::Format_RGB32));
  };
  for (int view : {10, 1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(view);
    Game.MapView = static_cast<byte>(view);
    load(base, view);
    comp = TBitmap(600, 552);
    fills.Clear();
    for (int mode : {1, 102, 2}) {
      SCOPED_TRACE(mode);
      ComposeMap(base, comp, view, mode, &fills);
      // The day's changes: new statuses and relations here and there.
      for (int c = 1 + mode % 7; c <= Game.CountryCount; c += 7) {
        Countries[c].Status = static_cast<byte>((Countries[c].Status + 1) % 6);
        Countries[c].Relation = static_cast<sbyte>(Countries[c].Relation > 0 ? -50 : 50);
      }
      ComposeMap(base, comp, view, mode, &fills);
      load(freshBase, view);
      ComposeMap(freshBase, freshComp, view, mode);
      EXPECT_TRUE(base.Picture() == freshBase.Picture());
      EXPECT_TRUE(comp.Picture() == freshComp.Picture());
    }
  }
}

TEST_F(MapWorld, ContinentLabelsNeverCoverEachOtherAndNamesStayOnTheMap) {
  StartScenario(Live, 2);
  // Every status, the wars and cold wars with the longest lines, a station here and there.
  for (int c = 1; c <= Game.CountryCount; ++c) {
    Countries[c].Status = static_cast<byte>(c % 6);
    Countries[c].Opponent = 9;  // "Great Britain"
    Countries[c].StationIndex = c % 5 == 0 ? 1 : 0;
  }
  TBitmap comp(600, 552);
  auto expectApart = [&](int view, int baseMode) {
    SCOPED_TRACE(testing::Message() << "view " << view << " mode " << baseMode);
    Game.MapView = static_cast<byte>(view);
    const std::vector<TRect> boxes = ContinentLabelBoxes(comp.Canvas(), view, baseMode);
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const TRect& p = boxes[a];
        const TRect& q = boxes[b];
        EXPECT_FALSE(p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom && q.Top < p.Bottom) << a << " " << b;
      }
  };
  for (int view = 1; view <= 6; ++view)
    for (int baseMode : {1, 2})
      if (view != 1 || baseMode != 2) expectApart(view, baseMode);
  // Europe in Detail holds too many countries for a status line under each: it is apart without them.
  for (int c = 1; c <= Game.CountryCount; ++c) Countries[c].Status = 0;
  expectApart(1, 2);
  // "Portugal" at the Europe view's left edge is drawn whole: as many yellow pixels as the name alone.
  const TCountry& portugal = Countries[12];
  ASSERT_EQ(portugal.Name.Str(), "Portugal");
  ASSERT_LT(portugal.MapX, 30);
  TBitmap base;
  base.LoadFromFile(KORMAK_TEST_DATA "/SLI/SCR/K1.BMP");
  base.Assign(base.Picture().convertToFormat(QImage::Format_RGB32));
  Game.MapView = 1;
  Game.CurrentCountry = 0;
  ComposeMap(base, comp, 1, 1);
  TBitmap alone(120, 20);
  alone.Canvas().Brush.Color = clBlack;
  alone.Canvas().FillRect(Rect(0, 0, 120, 20));
  alone.Canvas().Brush.Style = bsClear;
  alone.Canvas().Font.Name = "ARIAL";
  alone.Canvas().Font.Size = 8;
  alone.Canvas().Font.Style = fsBold;
  alone.Canvas().Font.Color = clYellow;
  alone.Canvas().TextOut(10, 2, "Portugal");
  auto yellow = [](const TCanvas& c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += c.Pixel(x, y) == clYellow;
    return n;
  };
  const int top = portugal.MapY - 6;
  EXPECT_EQ(yellow(comp.Canvas(), 0, top, 60, top + 13), yellow(alone.Canvas(), 0, 2, 120, 15));
}

TEST_F(MapWorld, ModesDrawFlagsAndBarsAsTheyShouldAndTheWorldViewNoNames) {
  StartScenario(Live, 2);
  Game.CurrentCountry = 0;
  ClearCargoAndStations(Live);
  for (int i = 1; i <= Game.CountryCount; ++i) Countries[i].StationIndex = 0;
  TBitmap base, comp;
  base.LoadFromFile(KORMAK_TEST_DATA "/SLI/SCR/K10.BMP");
  base.Assign(base.Picture().convertToFormat(QImage::Format_RGB32));
  Game.MapView = 10;
  ComposeMap(base, comp, 10, 2);
  // No overlay but the legend (510, 450) .. (590, 548) without current country or stations.
  int overlaid = 0;
  for (int y = 0; y < 552; ++y)
    for (int x = 0; x < 600; ++x)
      if (!(x >= 510 && x < 590 && y >= 450 && y < 548)) overlaid += base.Canvas().Pixel(x, y) != comp.Canvas().Pixel(x, y);
  EXPECT_EQ(overlaid, 0);
  EXPECT_EQ(comp.Canvas().Pixel(512, 452), clAqua);  // the legend's title row

  // A continent country with its label point: flag box in Standard, none in Detail.
  int c = 0;
  for (int i = 1; i <= Game.CountryCount && c == 0; ++i)
    if (Countries[i].Continent == 1 && Countries[i].Level >= 1) c = i;
  ASSERT_GT(c, 0);
  const int x = Countries[c].LabelX > 0 ? Countries[c].LabelX : Countries[c].MapX;
  const int y = Countries[c].LabelX > 0 ? Countries[c].LabelY : Countries[c].MapY;
  auto compose = [&](int mode) {
    base.LoadFromFile(KORMAK_TEST_DATA "/SLI/SCR/K1.BMP");
    base.Assign(base.Picture().convertToFormat(QImage::Format_RGB32));
    Game.MapView = 1;
    ComposeMap(base, comp, 1, mode);
  };
  compose(1);
  EXPECT_EQ(comp.Canvas().Pixel(x + 12, y + 29), clBlack);   // the flag's shadow box
  EXPECT_EQ(comp.Canvas().Pixel(x - 11, y + 13), clYellow);  // its yellow frame
  const int lx = x + 1 - 4 * Countries[c].Level;
  EXPECT_EQ(comp.Canvas().Pixel(lx, y + 7), clNavy);  // the first level block
  compose(101);  // My Status on Standard keeps the flags
  EXPECT_EQ(comp.Canvas().Pixel(x - 11, y + 13), clYellow);
  compose(2);
  EXPECT_EQ(comp.Canvas().Pixel(x + 12, y + 29), base.Canvas().Pixel(x + 12, y + 29));
  EXPECT_EQ(comp.Canvas().Pixel(lx, y + 7), clNavy);
}

TEST_F(MapWorld, DetailOfAContinentShowsTheWarLineTheRelationBadgeAndTheStationIcon) {
  StartScenario(Live, 2);
  Game.CurrentCountry = 0;
  ClearCargoAndStations(Live);
  for (int i = 1; i <= Game.CountryCount; ++i) Countries[i].StationIndex = Countries[i].StationType = 0;
  int c = 0;
  for (int i = 1; i <= Game.CountryCount && c == 0; ++i)
    if (Countries[i].Continent == 1) c = i;
  ASSERT_GT(c, 0);
  TCountry& country = Countries[c];
  const int x = country.LabelX > 0 ? country.LabelX : country.MapX;
  const int y = country.LabelX > 0 ? country.LabelY : country.MapY;
  TBitmap base, comp;
  auto compose = [&] {
    base.LoadFromFile(KORMAK_TEST_DATA "/SLI/SCR/K1.BMP");
    base.Assign(base.Picture().convertToFormat(QImage::Format_RGB32));
    Game.MapView = 1;
    ComposeMap(base, comp, 1, 2);
  };
  auto count = [&](TColor colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int py = top; py < bottom; ++py)
      for (int px = left; px < right; ++px) n += comp.Canvas().Pixel(px, py) == colour;
    return n;
  };
  // The status line in yellow, under the badge: "War vs " and the opponent for a war, nothing in peace.
  country.Opponent = static_cast<byte>(c == 1 ? 2 : 1);
  country.Status = 5;
  compose();
  const int atWar = count(clYellow, x - 60, y + 24, x + 60, y + 38);
  country.Status = 0;
  compose();
  const int atPeace = count(clYellow, x - 60, y + 24, x + 60, y + 38);
  EXPECT_GT(atWar, atPeace + 20);
  // The relation badge in its band's colours, from y + 13.
  country.Relation = 0;
  Settings.RelationColours[3] = RGBColor(1, 2, 3);
  Settings.RelationTextColours[3] = RGBColor(4, 5, 6);
  compose();
  EXPECT_GT(count(RGBColor(1, 2, 3), x - 60, y + 13, x + 60, y + 26), 20);
  EXPECT_GT(count(RGBColor(4, 5, 6), x - 60, y + 13, x + 60, y + 26), 5);
  // The station icon of its type, 15 x 15 at (x - 7, y - 18).
  EstablishStation(Live, static_cast<byte>(c), 2, 1);
  compose();
  const TBitmap& icon = Pictures().StationImages.Image(1);
  int shown = 0, opaque = 0;
  for (int py = 0; py < 15; ++py)
    for (int px = 0; px < 15; ++px) {
      const TColor p = icon.Canvas().Pixel(px, py);
      if (p == clFuchsia) continue;
      ++opaque;
      shown += comp.Canvas().Pixel(x - 7 + px, y - 18 + py) == p;
    }
  ASSERT_GT(opaque, 20);
  EXPECT_EQ(shown, opaque);
}

// ---------------------------------------------------------------- the screen

TEST_F(MapWorld, ActivationShowsTheWorldInStandardAndModeButtonsSetTheMode) {
  StartGameOnMap();
  EXPECT_EQ(Game.MapView, 10);
  EXPECT_EQ(Game.MapMode, 1);
  EXPECT_EQ(Settings.GameRunning, 1);
  TheScreens().Map()->DetailViewButton.Click();
  EXPECT_EQ(Game.MapMode, 2);
  TheScreens().Map()->MyStatusViewButton.Click();
  TheScreens().Map()->MyStatusViewButton.Click();
  EXPECT_EQ(Game.MapMode, 102);
  TheScreens().Map()->StandardViewButton.Click();
  EXPECT_EQ(Game.MapMode, 1);
  TheScreens().Map()->MyStatusViewButton.Click();
  EXPECT_EQ(Game.MapMode, 101);
  // The map area shows the relation colours at a country's seed away from the cross-hair and icons.
  const TCountry& here = Countries[Game.CurrentCountry];
  int far = 0;
  for (int i = 1; i <= Game.CountryCount && far == 0; ++i)
    if (Countries[i].StationIndex == 0 && std::abs(Countries[i].WorldX - here.WorldX) > 25 &&
        std::abs(Countries[i].WorldY - here.WorldY) > 25)
      far = i;
  ASSERT_GT(far, 0);
  const TCountry& f = Countries[far];
  EXPECT_EQ(TheScreens().Map()->Canvas().Pixel(f.WorldX, f.WorldY),
            Settings.RelationColours[f.Relation <= -34 ? 1 : f.Relation >= 34 ? 5 : 3]);
}

TEST_F(MapWorld, ContinentLabelsOnlyInTheWorldViewArrowsSwitchAndWorldReturns) {
  StartGameOnMap();
  TheScreens().Map()->AfricaLabel.FireClick();
  EXPECT_EQ(Game.MapView, 6);
  TheScreens().Map()->EuropeLabel.FireClick();  // a label does nothing in a continent view
  EXPECT_EQ(Game.MapView, 6);
  // Africa's arrow 2 at (326, 12) leads to Europe, unless a country is hit first.
  ASSERT_EQ(MapCountryAt(6, 326 + 15, 12 + 15), 0);
  TheScreens().Map()->FormMouseDown(mbLeft, 0, 326 + 15, 12 + 15);
  EXPECT_EQ(Game.MapView, 1);
  TheScreens().Map()->WorldButton.Click();
  EXPECT_EQ(Game.MapView, 10);
  TheScreens().Map()->WorldButton.Click();
  EXPECT_EQ(Game.MapView, 10);
  // A real click on the word "Europe" of the world picture.
  const QPoint at(233 + 20, 130 + 8);
  QWidget* top = TheScreens().Map()->ContainerWidget()->childAt(at);
  ASSERT_EQ(top, TheScreens().Map()->EuropeLabel.Widget());
  QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(TheScreens().Map()->ContainerWidget(), at));
  Application().ProcessMessages();
  EXPECT_EQ(Game.MapView, 1);
}

TEST_F(MapWorld, ViewAndColouringStayWhenAModalScreenOverTheMapCloses) {
  StartGameOnMap();
  MapAutopilot pilot;
  TheScreens().Map()->AsiaLabel.FireClick();
  TheScreens().Map()->DetailViewButton.Click();
  // The travel dialog, cancelled.
  TheScreens().Map()->OpenTravelDialog(Game.CurrentCountry == 5 ? 6 : 5);
  EXPECT_EQ(pilot.travelShows, 1);
  // A station to look at in the overview.
  Stations[1].Type = 1;
  Stations[1].Country = Game.CurrentCountry;
  TheScreens().Map()->StationsOverviewButton.Click();
  EXPECT_EQ(pilot.overviewShows, 1);
  Application().ProcessMessages();
  EXPECT_EQ(Game.MapView, 5);
  EXPECT_EQ(Game.MapMode, 2);
  // The market, the escort and the station hide the map while they are up and show it again.
  const TBitmap before = TheScreens().Map()->GrabScreen(Rect(0, 0, 600, 552));
  for (TSpeedButton* b : {&TheScreens().Map()->MarketButton, &TheScreens().Map()->EscortButton, &TheScreens().Map()->StationButton}) {
    SCOPED_TRACE(pilot.shown.size());
    b->Click();
    Application().ProcessMessages();
    FlushScreen();
    EXPECT_TRUE(TheScreens().Map()->Visible());
    EXPECT_EQ(Game.MapView, 5);
    EXPECT_EQ(Game.MapMode, 2);
    EXPECT_TRUE(TheScreens().Map()->GrabScreen(Rect(0, 0, 600, 552)).Picture() == before.Picture());
  }
  EXPECT_EQ(pilot.shown, (std::vector<std::string>{"market", "escort", "station"}));
}

TEST_F(MapWorld, LeaveStateDisablesTheEightButtonsAndShowsTheWarning) {
  StartGameOnMap();
  Game.Welcome = 0;
  TheScreens().Map()->UpdateLeaveState();
  EXPECT_TRUE(TheScreens().Map()->LeaveCountryLabel.Visible());
  EXPECT_EQ(TheScreens().Map()->LeaveCountryLabel.Caption(), " Leave the country immediately! ");
  for (TSpeedButton* b : {&TheScreens().Map()->MarketButton, &TheScreens().Map()->StationButton, &TheScreens().Map()->StationsOverviewButton, &TheScreens().Map()->EscortButton,
                          &TheScreens().Map()->CoupButton, &TheScreens().Map()->EliminateButton, &TheScreens().Map()->StealButton, &TheScreens().Map()->RobBankButton})
    EXPECT_FALSE(b->Enabled());
  EXPECT_TRUE(TheScreens().Map()->WorldButton.Enabled());
  EXPECT_TRUE(TheScreens().Map()->ExitButton.Enabled());
  Game.Welcome = 1;
  TheScreens().Map()->UpdateLeaveState();
  EXPECT_FALSE(TheScreens().Map()->LeaveCountryLabel.Visible());
  EXPECT_TRUE(TheScreens().Map()->CoupButton.Enabled());
  // A game that ends in the leave state does not carry it into the next game.
  Game.Welcome = 0;
  TheScreens().Map()->UpdateLeaveState();
  TheScreens().Map()->Hide();
  ResetWorld(Live);
  StartGameOnMap();
  EXPECT_TRUE(TheScreens().Map()->MarketButton.Enabled());
  EXPECT_FALSE(TheScreens().Map()->LeaveCountryLabel.Visible());
}

// The map opens every other screen through the navigator: the page or country it asks for, each
// screen set up before it shows, and only the screens that apply.
TEST_F(MapWorld, ButtonsAskTheNavigatorForTheirScreenWithItsPage) {
  StartGameOnMap();
  MapScreen& map = *TheScreens().Map();
  const byte here = Game.CurrentCountry;
  const byte there = here == 5 ? 6 : 5;
  const struct {
    const char* name;
    std::function<void(RecordingScreens&)> act;
    std::vector<std::string> calls;
  } cases[] = {
      {"mission", [&](RecordingScreens&) { map.MissionButton.Click(); }, {"briefing"}},
      {"statistics", [&](RecordingScreens&) { map.StatisticsButton.Click(); }, {"mission end 1"}},
      {"help", [&](RecordingScreens&) { map.QuickHelpButton.Click(); }, {"help 1"}},
      {"market", [&](RecordingScreens&) { map.MarketButton.Click(); }, {"prepare market", "market"}},
      {"escort", [&](RecordingScreens&) { map.EscortButton.Click(); }, {"prepare escort", "escort"}},
      {"no station here", [&](RecordingScreens&) { map.StationButton.Click(); }, {"buy station"}},
      {"no station anywhere", [&](RecordingScreens&) { map.StationsOverviewButton.Click(); }, {}},
      {"station here",
       [&](RecordingScreens&) {
         Stations[1].Type = 1;
         Stations[1].Country = here;
         map.StationButton.Click();
         map.StationsOverviewButton.Click();
       },
       {"prepare station", "station", "overview"}},
      {"travel refused", [&](RecordingScreens&) { map.OpenTravelDialog(there); }, {"travel " + std::to_string(there)}},
      {"tutorial over America",
       [&](RecordingScreens&) {
         Game.TutorialMode = 1;
         map.ContinentLabelClick(2);
       },
       {"tutorial up?", "tutorial 25"}},
      {"tutorial already up",
       [&](RecordingScreens& r) {
         Game.TutorialMode = 1;
         r.tutorialUp = true;
         map.ContinentLabelClick(2);
       },
       {"tutorial up?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int r = 1; r <= MaxStations; ++r) Stations[r] = TStation{};
    Game.TutorialMode = 0;
    Game.MapView = 10;
    std::vector<std::string> calls;
    {
      RecordingScreens requests;
      c.act(requests);
      calls = requests.calls;
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Game.CurrentCountry, here);
  }
}

TEST_F(MapWorld, CountryActionsAskFirstOnlyYesStartsAndBankGoesStraightToBattle) {
  StartGameOnMap();
  MapAutopilot pilot;
  const int here = Game.CurrentCountry;
  pilot.encounterAnswer = 1;  // "No"
  TheScreens().Map()->StealButton.Click();
  EXPECT_EQ(pilot.encounterShows, 1);
  EXPECT_EQ(pilot.encounterGiven.back(), 47 * 1000 + here);
  EXPECT_EQ(pilot.combats, 0);
  pilot.encounterAnswer = 100;  // closed some other way: starts nothing either
  TheScreens().Map()->EliminateButton.Click();
  EXPECT_EQ(pilot.combats, 0);
  pilot.encounterAnswer = 2;  // "Yes"
  TheScreens().Map()->CoupButton.Click();
  EXPECT_EQ(pilot.encounterGiven.back(), 37 * 1000 + here);
  EXPECT_EQ(pilot.combats, 1);
  TheScreens().Map()->RobBankButton.Click();
  EXPECT_EQ(pilot.encounterShows, 3);  // the bank asked nothing
  EXPECT_EQ(pilot.combats, 2);
  EXPECT_EQ(pilot.battleCodes, (std::vector<int>{37, 42}));
}

TEST_F(MapWorld, CoupIsRefusedOnlyWhereTheAgencyHasABase) {
  StartGameOnMap();
  MapAutopilot pilot;
  pilot.encounterAnswer = 1;
  const int here = Game.CurrentCountry;
  Countries[here].StationType = 5;
  TheScreens().Map()->CoupButton.Click();
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text,
            "You can`t have coup in " + Countries[here].Name.Str() + ". Agency already has Base here.");
  EXPECT_EQ(pilot.encounterShows, 0);
  Countries[here].StationType = 4;
  TheScreens().Map()->CoupButton.Click();
  EXPECT_EQ(pilot.encounterShows, 1);
}

TEST_F(MapWorld, OutcomeOneHundredOneOfAnActionMakesTheAgencyLeaveButNotInTheTutorial) {
  StartGameOnMap();
  MapAutopilot pilot;
  pilot.onBattle = [] { Game.EncounterOutcome = 101; };
  Game.TutorialMode = 1;
  TheScreens().Map()->RobBankButton.Click();
  EXPECT_EQ(Game.Welcome, 1);
  Game.TutorialMode = 0;
  TheScreens().Map()->RobBankButton.Click();
  EXPECT_EQ(Game.Welcome, 0);
  EXPECT_TRUE(TheScreens().Map()->LeaveCountryLabel.Visible());
  EXPECT_FALSE(TheScreens().Map()->MarketButton.Enabled());
}

TEST_F(MapWorld, StationsOverviewNeedsAStationAndExitAsksThenReturnsToTheMenu) {
  StartGameOnMap();
  MapAutopilot pilot;
  ClearCargoAndStations(Live);
  TheScreens().Map()->StationsOverviewButton.Click();
  EXPECT_EQ(pilot.overviewShows, 0);
  adapters.dialogs.Answers.push_back(mrNo);
  TheScreens().Map()->ExitButton.Click();
  EXPECT_TRUE(TheScreens().Map()->Visible());
  EXPECT_EQ(Settings.GameRunning, 1);
  adapters.dialogs.Answers.push_back(mrYes);
  Settings.DisplayChecked = 1;  // the menu's first-run display check is not part of this
  TheScreens().Map()->ExitButton.Click();
  ASSERT_EQ(adapters.dialogs.Messages.size(), 2u);
  EXPECT_EQ(adapters.dialogs.Messages[1].Text, "Are you sure you want to quit the game?");
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_EQ(Settings.GameRunning, 0);
  EXPECT_EQ(Game.CurrentCountry, 0);  // the world was reset for the next game
}

TEST_F(MapWorld, MarketAndEscortEndTheMapOnlyWhenTheMissionIsWon) {
  StartGameOnMap();
  MapAutopilot pilot;
  pilot.onScreen = [] { Game.MissionResult = -1; };
  TheScreens().Map()->MarketButton.Click();
  TheScreens().Map()->EscortButton.Click();
  EXPECT_EQ(pilot.shown, (std::vector<std::string>{"market", "escort"}));
  EXPECT_TRUE(TheScreens().Map()->Visible());  // a lost result is not tested there
  Game.MissionResult = 0;
  pilot.onScreen = [] { Game.MissionResult = 1; };
  TheScreens().Map()->EscortButton.Click();
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MissionEnd()->Visible());
  EXPECT_EQ(TheScreens().MissionEnd()->Page, MissionEndPage::MissionOver);
}

TEST_F(MapWorld, StationButtonVisitsAStationOrOpensThePurchase) {
  StartGameOnMap();
  MapAutopilot pilot;
  const byte here = Game.CurrentCountry;
  ClearCargoAndStations(Live);
  for (int i = 1; i <= Game.CountryCount; ++i) Countries[i].StationIndex = Countries[i].StationType = 0;
  pilot.purchaseAnswer = true;
  pilot.onScreen = [here] { EstablishStation(Live, here, 1, 0); };
  TheScreens().Map()->StationButton.Click();
  EXPECT_EQ(pilot.shown, (std::vector<std::string>{"purchase"}));
  EXPECT_EQ(pilot.shownGiven.back(), 0);
  // The bought station shows on the world map at once.
  EXPECT_EQ(TheScreens().Map()->Canvas().Pixel(Countries[here].WorldX + 1, Countries[here].WorldY + 1),
            Pictures().SmallStationImages.Image(0).Canvas().Pixel(6, 6));
  pilot.onScreen = nullptr;
  TheScreens().Map()->StationButton.Click();
  EXPECT_EQ(pilot.shown.back(), "station");
}

TEST_F(MapWorld, AStationBoughtFromTheMapRunsTheMissionEndTestButTheMapStays) {
  StartGameOnMap();
  MapAutopilot pilot;
  ClearCargoAndStations(Live);
  for (int i = 1; i <= Game.CountryCount; ++i) Countries[i].StationIndex = Countries[i].StationType = 0;
  Game.GoalType = 3;  // one Cell wins
  Game.GoalTarget = 1;
  Game.GoalAmount = 1;
  Game.DeadlineDay = static_cast<word>(Game.Day + 10);
  Game.MissionResult = 0;
  Game.Cash = INT32_MAX;
  pilot.purchaseAnswer = true;
  pilot.onScreen = [] { BuyStation(Live, 1); };  // the purchase runs the mission test
  TheScreens().Map()->StationButton.Click();
  EXPECT_EQ(Game.MissionResult, 1);
  EXPECT_TRUE(TheScreens().Map()->Visible());
  EXPECT_FALSE(TheScreens().MissionEnd()->Visible());
}

TEST_F(MapWorld, DecidedCountryActionEndsTheMap) {
  StartGameOnMap();
  MapAutopilot pilot;
  pilot.onBattle = [] { Game.MissionResult = -1; };
  TheScreens().Map()->RobBankButton.Click();
  EXPECT_FALSE(TheScreens().Map()->Visible());
  EXPECT_TRUE(TheScreens().MissionEnd()->Visible());
}

TEST_F(MapWorld, TutorialTimerOpensItsStepsAndStopsOutsideTheTutorial) {
  StartGameOnMap();
  MapAutopilot pilot;
  Game.TutorialMode = 0;
  TheScreens().Map()->TutorialTimer.SetEnabled(true);
  TheScreens().Map()->TutorialTimerTimer();
  EXPECT_FALSE(TheScreens().Map()->TutorialTimer.Enabled());
  Game.TutorialMode = 1;
  TheScreens().Tutorial()->Page = 35;
  TheScreens().Map()->TutorialTimer.SetEnabled(true);
  TheScreens().Map()->TutorialTimerTimer();  // a hint on the map only
  EXPECT_TRUE(pilot.shown.empty());
  EXPECT_TRUE(TheScreens().Map()->TutorialTimer.Enabled());
  TheScreens().Tutorial()->Page = 20;
  TheScreens().Map()->TutorialTimerTimer();
  EXPECT_EQ(pilot.shown, (std::vector<std::string>{"tutorial"}));
  EXPECT_FALSE(TheScreens().Map()->TutorialTimer.Enabled());
  // North America's label opens step 25 in the tutorial.
  TheScreens().Map()->NorthAmericaLabel.FireClick();
  EXPECT_EQ(pilot.shownGiven.back(), 25);
  Game.TutorialMode = 0;
}

TEST_F(MapWorld, DeveloperButtonsShowOnlyOutsideReleaseMode) {
  StartGameOnMap();
  EXPECT_FALSE(TheScreens().Map()->LawyersBattleButton.Visible());
  EXPECT_FALSE(TheScreens().Map()->AdvanceTimeButton.Visible());
  TheScreens().Map()->Hide();
  Settings.ReleaseMode = 0;
  StartGameOnMap();
  MapAutopilot pilot;
  EXPECT_TRUE(TheScreens().Map()->LawyersBattleButton.Visible());
  TheScreens().Map()->PoliceBattleButton.Click();  // the combat screen is shown whatever the set-up returned
  EXPECT_EQ(pilot.combats, 1);
  const int before = Game.Day * 1440 + Game.Hour * 60 + Game.Minute;
  Game.MissionResult = 0;
  TheScreens().Map()->AdvanceTimeButton.Click();
  EXPECT_EQ(Game.Day * 1440 + Game.Hour * 60 + Game.Minute, before + 18 * 60 + 40);
  Settings.ReleaseMode = 1;
}

TEST_F(MapWorld, AfterTheDaysReportTheMapShowsTheNewDayEverywhereAsAFreshPaintDoes) {
  StartGameOnMap();
  MapAutopilot pilot;
  // A country far from the report's box, in the world view.
  int far = 0;
  for (int c = 1; c <= Game.CountryCount && far == 0; ++c)
    if (Countries[c].WorldX < 120 || Countries[c].WorldY < 110) far = c;
  ASSERT_GT(far, 0);
  // While the report is up the day's changes land: a new status far away, and cash.
  pilot.onScreen = [&] {
    if (!TheScreens().DayReport()->Visible()) return;
    Countries[far].Status = Countries[far].Status == 0 ? 4 : 0;
    Game.Cash += 54321;
  };
  // A trip past midnight, with no encounter on the way: its end of day shows the report.
  pilot.travel = true;
  ScreensWithoutBattles screens;
  ScriptedChance noAttacks;
  PlayWith play(&screens, &noAttacks);
  Game.Hour = 23;
  Game.Minute = 59;
  const byte dest = Game.CurrentCountry == far ? (far == 1 ? 2 : 1) : static_cast<byte>(far);
  TheScreens().Map()->OpenTravelDialog(dest);
  Application().ProcessMessages();
  ASSERT_EQ(Game.CurrentCountry, dest);
  ASSERT_EQ(std::count(pilot.shown.begin(), pilot.shown.end(), "report"), 1);
  FlushScreen();
  const QImage after = TheScreens().Map()->GrabScreen(Rect(0, 0, 800, 600)).Picture();
  TheScreens().Map()->Repaint();
  FlushScreen();
  const QImage fresh = TheScreens().Map()->GrabScreen(Rect(0, 0, 800, 600)).Picture();
  ASSERT_EQ(after.size(), fresh.size());
  int differing = 0;
  for (int y = 0; y < fresh.height(); ++y)
    for (int x = 0; x < fresh.width(); ++x) differing += after.pixel(x, y) != fresh.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(MapWorld, AnUnreadablePanelPictureIsReportedOnceAndTheRestOfTheMapIsDrawn) {
  StartGameOnMap();
  auto paint = [] {
    TheScreens().Map()->Repaint();
    FlushScreen();
    return TheScreens().Map()->GrabScreen(Rect(0, 0, 800, 600)).Picture();
  };
  const QImage whole = paint();
  const std::string oldFolder = DataFolder;
  const struct {
    const char* file;
    TRect drawnAt;  // where the picture lies on the map
    TRect over;     // what the panel draws over it
  } cases[] = {
      {"SLI/SCR/LABEL/RAMme.BMP", Bounds(600, 415, 200, 185), Rect(613, 435, 800, 600)},
      {"SLI/SCR/TRAM.bmp", Bounds(715, 490, 81, 40), Rect(723, 508, 788, 522)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path folder = DataFolderWithFile(c.file, "");  // an empty file
    DataFolder = folder.string();
    adapters.dialogs.Messages.clear();
    QImage damaged;
    for (int n = 0; n < 3; ++n) damaged = paint();
    SaveScreenshot(damaged, "kormak_map_without_" + fs::path(c.file).stem().string());
    DataFolder = oldFolder;
    fs::remove_all(folder);
    ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
    EXPECT_EQ(adapters.dialogs.Messages[0].Text, std::string("Cannot read ") + c.file + " in the data folder " + folder.string());
    // Only the picture itself is missing: whatever else the map draws is there, over it too.
    int missing = 0, elsewhere = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) {
        if (whole.pixel(x, y) == damaged.pixel(x, y)) continue;
        const bool inPicture = x >= c.drawnAt.Left && x < c.drawnAt.Right && y >= c.drawnAt.Top && y < c.drawnAt.Bottom;
        const bool covered = x >= c.over.Left && x < c.over.Right && y >= c.over.Top && y < c.over.Bottom;
        (inPicture && !covered ? missing : elsewhere) += 1;
      }
    EXPECT_GT(missing, 0);
    EXPECT_EQ(elsewhere, 0);
  }
}

// Screenshots of the colourings for a look by eye.
TEST_F(MapWorld, ScreenshotsOfEachColouringInTheWorldAndAContinent) {
  StartGameOnMap();
  auto shot = [&](const std::string& name) {
    Application().ProcessMessages();
    FlushScreen();
    TBitmap b = TheScreens().Map()->GrabScreen(Rect(0, 0, 800, 600));
    SaveScreenshot(b, "kormak_map_" + name);
  };
  const struct {
    TSpeedButton* button;
    const char* name;
  } modes[] = {{&TheScreens().Map()->StandardViewButton, "standard"}, {&TheScreens().Map()->DetailViewButton, "detail"}, {&TheScreens().Map()->MyStatusViewButton, "mystatus"}};
  for (const auto& m : modes) {
    TheScreens().Map()->WorldButton.Click();
    m.button->Click();
    shot(std::string("world_") + m.name);
    const int continent = Countries[Game.CurrentCountry].Continent;
    TLabel* labels[7] = {nullptr, &TheScreens().Map()->EuropeLabel, &TheScreens().Map()->NorthAmericaLabel, &TheScreens().Map()->SouthAmericaLabel, &TheScreens().Map()->MiddleEastLabel, &TheScreens().Map()->AsiaLabel, &TheScreens().Map()->AfricaLabel};
    labels[continent]->FireClick();
    shot(std::string("continent_") + m.name);
  }
}

}  // namespace

// The window as the player sees it while a dialog is up over the world view: outside the dialog it
// is the map exactly as it is drawn with no dialog over it.
TEST_F(MapWorld, TheWorldUnderAnOpenDialogIsTheWorldWithoutIt) {
  StartGameOnMap();
  ASSERT_EQ(Game.MapView, 10);
  auto window = [] {
    Application().ProcessMessages();
    FlushScreen();
    return Application().Host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage alone = window();
  const struct {
    const char* name;
    TForm* dialog;
    std::function<void()> open;
  } dialogs[] = {
      {"purchase", TheScreens().StationPurchase(), [] { TheScreens().StationPurchase()->ShowModal(); }},
      {"travel", TheScreens().Travel(), [] { TheScreens().Map()->OpenTravelDialog(Game.CurrentCountry == 5 ? 6 : 5); }},
      {"report", TheScreens().DayReport(), [] { TheScreens().ShowDayReport(0); }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    QImage under;
    QTimer::singleShot(0, [&] {
      // A paint of the whole map while the dialog is up, as an uncovered window asks for.
      TheScreens().Map()->Invalidate();
      under = window();
      d.dialog->Close();
    });
    d.open();
    ASSERT_EQ(under.size(), alone.size());
    const QRect covered(d.dialog->Left(), d.dialog->Top(), d.dialog->Width(), d.dialog->Height());
    ASSERT_FALSE(covered.contains(QRect(0, 0, 600, 552)));
    int differing = 0;
    for (int y = 0; y < alone.height(); ++y)
      for (int x = 0; x < alone.width(); ++x)
        if (!covered.contains(x, y)) differing += under.pixel(x, y) != alone.pixel(x, y);
    EXPECT_EQ(differing, 0);
    SaveScreenshot(under, std::string("kormak_world_under_") + d.name);
    EXPECT_TRUE(window() == alone);
  }
}
