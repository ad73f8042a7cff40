// Tests of the end-of-day report: it pays nothing itself, its row heights, its news and enemy lines, and its picture.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MapScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/DayReportScreen.h"
#include "world/Stations.h"

namespace {

class DailyReport : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game.Day = 7;
    Game.GoalType = 6;
    Game.DeadlineDay = 20;
    Game.Cash = 1000;
  }
  static void PutStation(int record, int country, byte type) {
    Stations[record].Country = static_cast<byte>(country);
    Stations[record].Type = type;
    Countries[country].StationIndex = static_cast<byte>(record);
    Countries[country].StationType = type;
  }
  // Shows the report for days; while it is up, `during` runs and then the report is closed.
  static void ShowFor(int days, const std::function<void()>& during) {
    QTimer::singleShot(0, [during] {
      if (during) during();
      TheScreens().DayReport()->FormClick();
    });
    TheScreens().ShowDayReport(days);
  }
};

// The end of day pays the stations' profit (see the day-end tests); the report only shows it, however
// often it paints and whether or not it was painted before it closed.
TEST_F(DailyReport, ShowingTheReportPaysNothing) {
  PutStation(1, 29, 5);
  PutStation(4, 9, 1);
  PutStation(30, 83, 3);
  ASSERT_GT(StationsDailyProfit(Live), 0);
  ShowFor(3, [] {
    for (int i = 0; i < 4; ++i) TheScreens().DayReport()->Repaint();
  });
  EXPECT_EQ(Game.Cash, 1000);
  ShowFor(1, nullptr);
  EXPECT_EQ(Game.Cash, 1000);
}

TEST(DailyReportRows, RowHeightFollowsTheNumberOfStations) {
  // The cases stand on both sides of each step: 18 rows still get 15 pixels and 19 get 13, 22
  // still get 13 and 23 get 11.
  const std::pair<int, int> cases[] = {{0, 15}, {18, 15}, {19, 13}, {22, 13}, {23, 11}, {30, 11}};
  for (auto [n, h] : cases) EXPECT_EQ(StationRowHeight(n), h) << n;
}

TEST_F(DailyReport, NewsLinesNameThePlaceAndTheOtherSide) {
  Countries[9].Opponent = 29;
  Countries[6].Opponent = 0;  // disorder and civil war never set one
  Countries[13].Opponent = 200;  // a damaged record names no country
  const std::string uk = Countries[9].Name.Str(), us = Countries[29].Name.Str(), de = Countries[6].Name.Str();
  // Statuses 2, 3 and 5 name the other side, while 0, 1 and 4 leave it out. With no valid opponent
  // the line keeps its " by " or " & " and ends there.
  struct {
    byte Country, Status;
    std::string Text;
  } cases[] = {
      {9, 0, "situation restored in " + uk}, {6, 1, "in " + de},       {9, 2, "in " + uk + " by " + us},
      {9, 3, "among " + uk + " & " + us},    {6, 4, "in " + de},       {9, 5, "among " + uk + " & " + us},
      {6, 2, "in " + de + " by "},           {13, 5, "among " + Countries[13].Name.Str() + " & "},
  };
  for (const auto& c : cases) EXPECT_EQ(DayNewsLine(TDayNewsEntry{1, c.Country, 0, c.Status}), c.Text);
}

TEST_F(DailyReport, EnemyLinesReportOnlyWhatAStationSaw) {
  PutStation(1, 9, 4);
  EnemyGroups[3].Leader = 321;
  EnemyGroups[5].Leader = 413;
  const std::string a = Catalogue[321].Name.Str(), b = Catalogue[413].Name.Str();
  const std::string from = "From " + Countries[9].Name.Str() + " " + StationTypes[4].Name.Str() + ":";
  // The values are the group, the country left, the country reached, the cover and the station's
  // country. Cover 1 reports the departure from 9, cover 2 the arrival in 9, and cover 3 the
  // arrival in 6, the country reached. Move 2 has cover 0 and gives no line.
  EnemyMoves[1] = TEnemyMove{3, 9, 29, 1, 9};
  EnemyMoves[2] = TEnemyMove{5, 26, 83, 0, 0};
  EnemyMoves[3] = TEnemyMove{5, 29, 9, 2, 9};
  EnemyMoves[4] = TEnemyMove{3, 9, 6, 3, 9};
  // Entry 0 of the table holds the number of moves in use; the moves themselves start at 1.
  EnemyMoves[0].Group = 4;
  EXPECT_EQ(EnemyActivityLines(),
            (std::vector<std::string>{from, a + " has left " + Countries[9].Name.Str(), from,
                                      b + " arrived in " + Countries[9].Name.Str(), from,
                                      a + " arrived in " + Countries[6].Name.Str()}));
  // With no cover left, even the "From" headings must disappear.
  EnemyMoves[1].Cover = EnemyMoves[3].Cover = EnemyMoves[4].Cover = 0;
  EXPECT_TRUE(EnemyActivityLines().empty());
}

TEST_F(DailyReport, ThePictureHasItsFrameBarColumnsAndSections) {
  PutStation(1, 29, 5);
  PutStation(2, 9, 1);
  DayNews[1] = TDayNewsEntry{1, 9, 0, 2};
  DayNews[2] = TDayNewsEntry{1, 6, 1, 0};
  DayNews[0].OldStatus = 2;
  Countries[9].Opponent = 29;
  EnemyGroups[1].Leader = 321;
  EnemyMoves[1] = TEnemyMove{1, 9, 29, 3, 29};
  EnemyMoves[0].Group = 1;
  TBitmap shot;
  bool buttonShown = true;
  ShowFor(2, [&] {
    buttonShown = TheScreens().DayReport()->CloseButton.Visible();
    TheScreens().DayReport()->Repaint();
    FlushScreen();
    shot = TheScreens().DayReport()->GrabScreen(Rect(0, 0, 515, 348));
  });
  SaveScreenshot(shot, "kormak_daily_report");
  EXPECT_FALSE(buttonShown) << "players close the report by clicking";
  ASSERT_EQ(shot.Width(), 515);
  TCanvas& c = shot.Canvas();
  EXPECT_EQ(c.Pixel(10, 340), clBlue);
  EXPECT_EQ(c.Pixel(0, 100), clBlack);
  EXPECT_EQ(c.Pixel(513, 100), clBlack);
  EXPECT_EQ(c.Pixel(317, 200), clBlack);
  EXPECT_EQ(c.Pixel(250, 43), clGray);
  EXPECT_EQ(c.Pixel(200, 61 + 14), clBlack);  // the first news line's rule
  EXPECT_NE(c.Pixel(30, 50 + 14 + 6), TheScreens().DayReport()->Color) << "the status badge";
}

// Counts the pixels of a colour in a box of the report's picture.
int CountColour(TBitmap& shot, int l, int t, int r, int b, TColor colour) {
  // The right and bottom edges are left out: the box 20, 271, 60, 282 covers 40 x 11 = 440 pixels.
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (shot.Canvas().Pixel(x, y) == colour) ++n;
  return n;
}

TEST_F(DailyReport, EnemySectionSaysNoneWithoutMovesAndNoRecordWhenNoMoveWasSeen) {
  auto grab = [] {
    TBitmap shot;
    ShowFor(1, [&shot] {
      TheScreens().DayReport()->Repaint();
      FlushScreen();
      shot = TheScreens().DayReport()->GrabScreen(Rect(0, 0, 515, 348));
    });
    return shot;
  };
  // Below the section head (y 255..268): "None" in black at y 270, "No recorded ..." in navy at 269.
  TBitmap none = grab();
  EXPECT_GT(CountColour(none, 20, 271, 60, 282, clBlack), 5);
  EXPECT_EQ(CountColour(none, 10, 271, 200, 282, clNavy), 0);

  EnemyGroups[1].Leader = 321;
  EnemyMoves[1] = TEnemyMove{1, 9, 29, 0, 0};
  EnemyMoves[0].Group = 1;
  TBitmap unseen = grab();
  EXPECT_GT(CountColour(unseen, 10, 271, 200, 282, clNavy), 20);
  SaveScreenshot(none, "kormak_daily_report_none");
  SaveScreenshot(unseen, "kormak_daily_report_unseen");
}

}  // namespace
