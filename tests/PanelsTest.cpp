// The shared painters: segment bars, badges, clock box, country panel, legend, cards, agency panel, unit strip.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "game/OwnedUnits.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/MapScreen.h"

namespace {

// Tests fill the canvas with this colour first, so a pixel that still equals it was not painted.
constexpr TColor Bg = RGBColor(37, 61, 89);  // a colour no painter uses

// Bounds of the matching pixels, all four inclusive. The start values are inverted so that the
// first hit replaces them through min and max; with no hit L stays INT_MAX and R stays -1, so
// check Any() before trusting an edge.
struct Ink {
  int L = INT_MAX, T = INT_MAX, R = -1, B = -1, Count = 0;
  bool Any() const { return Count > 0; }
  // Adds one because R is itself an inked column: L 10 and R 12 give 3.
  int Width() const { return Any() ? R - L + 1 : 0; }
};

// Where a colour was drawn inside a box (right and bottom exclusive).
Ink InkOf(const TCanvas& c, TRect box, TColor colour) {
  // Only exact colour matches count, so a blended pixel at the edge of a glyph is not ink.
  Ink k;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (c.Pixel(x, y) == colour) {
        k.L = std::min(k.L, x);
        k.R = std::max(k.R, x);
        k.T = std::min(k.T, y);
        k.B = std::max(k.B, y);
        ++k.Count;
      }
  return k;
}

// Compares the match count with the box area, so one stray pixel fails it. A box of zero width or
// height passes, since 0 equals 0.
bool AllOf(const TCanvas& c, TRect box, TColor colour) {
  return InkOf(c, box, colour).Count == box.Width() * box.Height();
}

// x positions of a colour along one row.
std::vector<int> RowOf(const TCanvas& c, int y, int x0, int x1, TColor colour) {
  // The result is ascending, with x0 included and x1 left out, so tests can compare it with a list
  // of expected columns or just take its size as a pixel count.
  std::vector<int> xs;
  for (int x = x0; x < x1; ++x)
    if (c.Pixel(x, y) == colour) xs.push_back(x);
  return xs;
}

// The ink width of a text written in ARIAL n in the painters' way, for comparing texts.
int TextInkWidth(const std::string& text, int size, TFontStyles style) {
  // Font name, size and style must match the painter's or the widths cannot be compared. The text
  // starts at x 10 on a 600-pixel bitmap, so ink beyond 590 pixels would be cut off.
  TBitmap b(600, 40);
  b.Canvas().Brush.Color = Bg;
  b.Canvas().FillRect(Rect(0, 0, 600, 40));
  SetPainterFont(b.Canvas(), "ARIAL", size, clYellow, style);
  // A clear brush keeps TextOut from filling the text's background.
  b.Canvas().Brush.Style = bsClear;
  b.Canvas().TextOut(10, 5, text);
  return InkOf(b.Canvas(), Rect(0, 0, 600, 40), clYellow).Width();
}

// Compares the whole picture pixel by pixel with its top left corner at (x, y); anything drawn
// over it later makes this false.
bool SamePicture(const TCanvas& c, int x, int y, const TBitmap& pic) {
  for (int py = 0; py < pic.Height(); ++py)
    for (int px = 0; px < pic.Width(); ++px)
      if (c.Pixel(x + px, y + py) != pic.Canvas().Pixel(px, py)) return false;
  return true;
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own bitmap.
// Tests that paint several times must call Clear() between paints when old ink could be mistaken
// for new.
class PanelsPaint : public WorldTest {
 protected:
  TBitmap screen{800, 600};

  void SetUp() override {
    WorldTest::SetUp();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no painter is
    // called after this check fails.
    ASSERT_EQ(MissingSharedPicture(), "");
    Clear();
  }

  TCanvas& C() { return screen.Canvas(); }
  void Clear() {
    // The style is set back to solid because tests and painters leave the brush clear, and a clear
    // brush would not fill. Clear() therefore changes the brush; tests of canvas restoring set
    // their own values after it.
    C().Brush.Style = bsSolid;
    C().Brush.Color = Bg;
    C().FillRect(Rect(0, 0, 800, 600));
  }
  TColor At(int x, int y) { return C().Pixel(x, y); }
  // The first catalogue item of a category and kind.
  static word FirstOf(byte category, byte kind) {
    // Catalogue indexes start at 1 and entries with Id 0 are skipped. That leaves 0 free to mean
    // "no such item", which the callers rule out with ASSERT_NE.
    for (int i = 1; i <= MaxCatalogue; ++i)
      if (Catalogue[i].Id != 0 && Catalogue[i].Category == category && Catalogue[i].Kind == kind) return static_cast<word>(i);
    return 0;
  }
};

}  // namespace

// ---------------------------------------------------------------- small painters

TEST_F(PanelsPaint, SegmentBarDrawsSegmentsWithShadowsAndRestoresTheCanvas) {
  // Values the bar itself has no use for, so a painter that fails to put brush or pen back is
  // noticed below.
  C().Brush.Color = clTeal;
  C().Brush.Style = bsClear;
  C().Pen.Color = clOlive;
  // Segments 3 wide and 8 high with a gap of 1, and the last number is the count: the lefts are
  // 10, 14 and 18.
  DrawSegmentBar(10, 10, 3, 8, 1, 3, clRed, C());
  for (int i = 0; i < 3; ++i) {
    const int left = 10 + 4 * i;
    EXPECT_TRUE(AllOf(C(), Rect(left, 10, left + 3, 18), clRed)) << i;
    EXPECT_TRUE(AllOf(C(), Rect(left + 3, 11, left + 4, 19), clBlack)) << i;  // shadow right
    EXPECT_TRUE(AllOf(C(), Rect(left + 1, 18, left + 4, 19), clBlack)) << i;  // shadow below
    // The shadow is the segment moved one pixel right and down, so the corner above it on the
    // right and the one beside it on the left stay background.
    EXPECT_EQ(At(left + 3, 10), Bg) << i;
    EXPECT_EQ(At(left, 18), Bg) << i;
  }
  EXPECT_EQ(At(22, 10), Bg);  // no fourth segment
  EXPECT_EQ(C().Brush.Color, clTeal);
  EXPECT_EQ(C().Brush.Style, bsClear);
  EXPECT_EQ(C().Pen.Color, clOlive);

  Clear();
  // A count of zero draws nothing at all, not even a shadow.
  DrawSegmentBar(10, 10, 3, 8, 1, 0, clRed, C());
  EXPECT_TRUE(AllOf(C(), Rect(0, 0, 40, 40), Bg));
}

TEST_F(PanelsPaint, ArrowTrianglePointsTheWayAsked) {
  // Direction 1 puts the body left of x 50 and direction 2 mirrors it to the right. Any ink on the
  // wrong side of that edge fails the Bg check.
  DrawArrowTriangle(50, 20, 6, 1, C(), clYellow);
  EXPECT_EQ(At(46, 26), clYellow);  // left of the vertical edge
  EXPECT_EQ(At(53, 26), Bg);
  Clear();
  DrawArrowTriangle(50, 20, 6, 2, C(), clYellow);
  EXPECT_EQ(At(54, 26), clYellow);
  EXPECT_EQ(At(47, 26), Bg);
  Clear();
  // A direction other than 1 or 2 is ignored; the box checked is larger than either triangle's
  // probes.
  DrawArrowTriangle(50, 20, 6, 3, C(), clYellow);
  EXPECT_TRUE(AllOf(C(), Rect(30, 10, 70, 40), Bg));
}

TEST_F(PanelsPaint, ShadowEdgeRunsAlongTheBottomAndTheRight) {
  DrawShadowEdge(C(), 300, 100);
  EXPECT_EQ(At(150, 98), clBlack);
  EXPECT_EQ(At(150, 97), clBlack);  // three pixels wide
  EXPECT_EQ(At(150, 95), Bg);
  EXPECT_EQ(At(298, 50), clBlack);
  EXPECT_EQ(At(295, 50), Bg);
  // This painter leaves its pen width on the canvas, so a caller that draws lines afterwards must
  // set its own.
  EXPECT_EQ(C().Pen.Width, 3);
}

TEST_F(PanelsPaint, ClockBoxMovesTheDayLeftAsItGrowsLonger) {
  const int x = 100, y = 100;
  // Repaints the box for a day and returns the leftmost yellow column of the day text. The search
  // stops before x + 37 so that other yellow ink further right is not measured.
  auto dayLeft = [&](word day) {
    Clear();
    Game.Day = day;
    DrawClockBox(x, y, 0, C());
    return InkOf(C(), Rect(x + 8, y + 18, x + 37, y + 32), clYellow).L;
  };
  // Texts that start with the same digit, so only the offset differs.
  EXPECT_EQ(dayLeft(1) - dayLeft(100), 8);
  // The text moves 4 pixels for each digit: day 10 starts 4 right of day 100, and day 1 starts 8
  // right of it. The 9 and 99 checks below repeat this at the last value of each length.
  EXPECT_EQ(dayLeft(10) - dayLeft(100), 4);
  EXPECT_EQ(dayLeft(9) - dayLeft(999), 8);
  EXPECT_EQ(dayLeft(99) - dayLeft(999), 4);

  Clear();
  DrawClockBox(x, y, 0, C());
  // The black box runs from x + 8 to x + 72 inclusive; the probes just outside it must still be
  // background.
  EXPECT_EQ(At(x + 8, y + 18), clBlack);
  EXPECT_EQ(At(x + 72, y + 31), clBlack);
  EXPECT_EQ(At(x + 73, y + 18), Bg);
  EXPECT_EQ(At(x + 7, y + 18), Bg);
  EXPECT_EQ(At(x, y), Bg);  // no frame asked
}

TEST_F(PanelsPaint, ClockBoxAtZeroOneStandsAtItsUsualPlaceWithItsFrame) {
  TBitmap frame;
  frame.LoadFromFile(DataPath("\\SLI\\SCR\\TRAM.bmp"));
  // The position (0, 1) is a marker, not a coordinate: the box goes to (715, 490). The last
  // argument asks for the frame.
  DrawClockBox(0, 1, 1, C());
  EXPECT_EQ(At(715, 490), frame.Canvas().Pixel(0, 0));
  EXPECT_EQ(At(715 + 8, 490 + 18), clBlack);
  // Where the black box would begin if (0, 1) were taken literally: 0 + 8 and 1 + 18.
  EXPECT_EQ(At(8, 19), Bg);
}

// ---------------------------------------------------------------- badges

struct BadgeCase {
  int Value;
  // 0 reads Value as a status, 1 as a relation; the two modes use separate colour tables.
  byte RelationMode;
  int Entry;  // status colour entry, or relation band
};

TEST_F(PanelsPaint, BadgesTakeTheColoursOfTheStatusOrTheRelationBand) {
  // Status 9 is held at the last entry, 5. Relations fall into three bands: up to -34 is entry 1,
  // -33 to 33 is entry 3, and from 34 on is entry 5. Both sides of each limit are listed, along
  // with the ends of the sbyte range.
  const BadgeCase cases[] = {
      {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {5, 0, 5}, {9, 0, 5},
      {-128, 1, 1}, {-34, 1, 1}, {-33, 1, 3}, {0, 1, 3}, {33, 1, 3}, {34, 1, 5}, {127, 1, 5},
  };
  for (const BadgeCase& k : cases) {
    Clear();
    const TColor back = k.RelationMode ? Settings.RelationColours[k.Entry] : Settings.StatusColours[k.Entry];
    const TColor text = k.RelationMode ? Settings.RelationTextColours[k.Entry] : Settings.StatusTextColours[k.Entry];
    // Font, brush and pen are given odd values so that the checks at the end of the loop can tell
    // whether the badge restored them.
    C().Font.Name = "Courier";
    C().Font.Size = 20;
    C().Brush.Color = clTeal;
    C().Pen.Color = clOlive;
    DrawStatusBadge(static_cast<sbyte>(k.Value), C(), 100, 50, k.RelationMode);
    SCOPED_TRACE(std::to_string(k.Value) + " mode " + std::to_string(k.RelationMode));
    // The badge is 80 by 12 pixels, so its last pixel is (179, 61).
    EXPECT_EQ(At(100, 50), back);
    EXPECT_EQ(At(179, 61), back);
    EXPECT_EQ(At(180, 50), Bg);
    EXPECT_EQ(At(100, 62), Bg);
    // Values above 5, which are status 9 and relations 33, 34 and 127, are checked for their back
    // colour and restored canvas only.
    if (k.Value <= 5) {
      Ink t = InkOf(C(), Rect(100, 48, 180, 62), text);
      ASSERT_TRUE(t.Any());
      // The middle is 100 + 80 / 2 = 140. The tolerance allows for ink that is not symmetrical
      // within its text.
      EXPECT_NEAR((t.L + t.R) / 2.0, 140, 2.0);  // centred
    }
    EXPECT_EQ(C().Font.Name, "Courier");
    EXPECT_EQ(C().Font.Size, 20);
    EXPECT_EQ(C().Brush.Color, clTeal);
    EXPECT_EQ(C().Pen.Color, clOlive);
  }
}

TEST_F(PanelsPaint, WideBadgeNamesTheOpponentOfSanctionsColdWarAndWar) {
  const byte country = 20, other = 14;
  Countries[country].Opponent = other;
  const std::string name = Countries[other].Name.Str();
  struct {
    int Status;
    std::string Text;
  } const cases[] = {
      {2, "Sanctions by " + name}, {3, "Cold war vs " + name}, {5, "War vs " + name},
      {4, "Civil war"},            {0, "Normal"},              {1, "Disorder"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Text);
    Clear();
    DrawWideStatusBadge(country, static_cast<sbyte>(k.Status), C(), 100, 50, 0);
    const Ink t = InkOf(C(), Rect(100, 46, 270, 62), Settings.StatusTextColours[k.Status]);
    // The text cannot be read back from pixels, so its ink width is compared with that of the
    // expected words in the same font.
    EXPECT_EQ(t.Width(), TextInkWidth(k.Text, 9, fsBold));
    // The wide badge is 170 pixels across, which puts its middle at 100 + 85 = 185.
    EXPECT_NEAR((t.L + t.R) / 2.0, 185, 2.0);
    EXPECT_EQ(At(100, 50), Settings.StatusColours[k.Status]);
    EXPECT_EQ(At(271, 63), clBlack);  // the shadow
    EXPECT_EQ(At(101, 63), Bg);
    EXPECT_EQ(At(272, 64), Bg);
  }
  // A relation badge names nobody.
  Clear();
  // The opponent is still set here, so this shows that relation mode ignores it. Relation 50 lies
  // in the band from 34 up, hence entry 5.
  DrawWideStatusBadge(country, 50, C(), 100, 50, 1);
  EXPECT_EQ(InkOf(C(), Rect(100, 46, 270, 62), Settings.RelationTextColours[5]).Width(),
            TextInkWidth("Ally", 9, fsBold));
  // A war without a valid other country: no dangling " vs ".
  Countries[country].Opponent = 0;
  Clear();
  DrawWideStatusBadge(country, 5, C(), 100, 50, 0);
  EXPECT_EQ(InkOf(C(), Rect(100, 46, 270, 62), Settings.StatusTextColours[5]).Width(),
            TextInkWidth("War", 9, fsBold));
}

// ---------------------------------------------------------------- country panel and legend

TEST_F(PanelsPaint, CountryPanelShowsTheFlagRaisedByTheTitleLine) {
  const byte country = 14;
  // FlagIndex counts from 1 and the image list from 0.
  const TBitmap& flag = Pictures().FlagImages.Image(Countries[country].FlagIndex - 1);
  // The last two arguments switch the background and the title line. Without a title the flag sits
  // at the given y; with one, in the second half of this test, it moves up 15 pixels to y 85.
  DrawCountryPanel(country, 100, 100, C(), 1, 0);
  EXPECT_TRUE(SamePicture(C(), 100, 100, flag));
  EXPECT_EQ(At(99, 99), clYellow);
  EXPECT_EQ(At(286, 209), clSilver);
  EXPECT_EQ(At(287, 210), Bg);
  // Level blocks: one per level, five empty slots under them.
  EXPECT_EQ(RowOf(C(), 138, 100, 235, clGray).size(), 25u * Countries[country].Level);
  // A block is 25 grey pixels wide in these rows, so the five slots give 125, while a country of
  // level 3 would give 75 in the row above.
  EXPECT_EQ(RowOf(C(), 142, 100, 235, clGray).size(), 25u * 5);

  Clear();
  DrawCountryPanel(country, 100, 100, C(), 0, 1);
  EXPECT_TRUE(SamePicture(C(), 100, 85, flag));
  EXPECT_EQ(At(99, 84), clYellow);
  EXPECT_EQ(At(286, 209), Bg);  // no background
  // Clear() had made the brush solid, so the clear style is what the panel leaves behind. Callers
  // that fill afterwards must set the style again.
  EXPECT_EQ(C().Brush.Style, bsClear);
}

TEST_F(PanelsPaint, StatusLegendStandsWhereTheMapViewPutsIt) {
  struct {
    byte View;
    int X, Y;
  } const places[] = {{1, 10, 20}, {2, 20, 455}, {5, 20, 455}, {6, 20, 455}, {3, 480, 455}, {4, 450, 450}, {10, 510, 450}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.View);
    // The legend takes its position from Game.MapView; its own argument only picks the content, 1
    // for statuses and 10 for relations.
    Game.MapView = p.View;
    Clear();
    DrawStatusLegend(1, C());
    EXPECT_EQ(At(p.X + 79, p.Y + 10), clAqua);
    EXPECT_EQ(At(p.X + 80, p.Y), Bg);
    // Rows repeat every 14 pixels and are 11 high, leaving a gap of 3. Row 6 covers offsets 84 to
    // 94 and 95 is background again. The colour table starts at 0, hence i - 1.
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(At(p.X + 79, p.Y + 14 * i), Settings.StatusColours[i - 1]) << i;
      EXPECT_EQ(At(p.X + 79, p.Y + 14 * i + 11), Bg) << i;
    }
    Clear();
    DrawStatusLegend(10, C());
    // The same three entries of the relation colours that the badges use.
    const int bands[3] = {1, 3, 5};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(At(p.X + 79, p.Y + 14 * i), Settings.RelationColours[bands[i - 1]]) << i;
    // The three rows below the bands are one block with no gaps: no empty entries.
    for (int y = p.Y + 14 * 4; y < p.Y + 14 * 6 + 11; ++y) EXPECT_EQ(At(p.X + 40, y), clAqua) << y - p.Y;
    EXPECT_EQ(At(p.X + 40, p.Y + 14 * 6 + 11), Bg);
    EXPECT_NE(At(p.X + 40, p.Y + 14 * 3 + 12), clAqua);  // the gap above the block shows what lies below
  }
}

// ---------------------------------------------------------------- cards

TEST_F(PanelsPaint, LawyerCardShowsOnlyTheLegalRowBetweenTheOtherRowsLines) {
  const word lawyer = FirstOf(4, 3);
  ASSERT_NE(lawyer, 0);
  // The returned slot is what the card needs: item 0 with a slot draws an owned unit, while an
  // item with slot 0 draws the catalogue entry.
  const byte slot = AddOwnedUnit(Live, lawyer, 0, 0);
  const int x = 100, y = 100;
  DrawUnitCard(x, y, 0, slot, C());
  EXPECT_EQ(At(x + 1, y + 1), clWhite);    // Legal header
  EXPECT_EQ(At(x + 1, y + 37), clWhite);   // its label box
  // The rows start 12 pixels apart, at y + 25, y + 37 and y + 49. Navy in the first and third
  // means that no label box was drawn there.
  EXPECT_EQ(At(x + 1, y + 25), clNavy);    // no Army row
  EXPECT_EQ(At(x + 1, y + 49), clNavy);    // no Air row
  EXPECT_EQ(At(x + 90, y + 35), clGreen);  // the underlines stay
  EXPECT_EQ(At(x + 90, y + 59), clAqua);
  EXPECT_EQ(At(x + 90, y + 47), clWhite);  // its own line over the silver one
  EXPECT_EQ(At(x + 99, y + 73), clBlue);
  EXPECT_EQ(At(x + 100, y + 73), Bg);
}

TEST_F(PanelsPaint, ConvertRowOfACatalogueSecretaryShiftsItsBars) {
  const word secretary = FirstOf(4, 1);
  ASSERT_NE(secretary, 0);
  // With a skill of zero there would be no first bar to probe for its shifted position.
  ASSERT_GT(Catalogue[secretary].Skills[1], 0);
  const int x = 100, y = 100, top = y + 37;
  DrawUnitCard(x, y, secretary, 0, C());
  EXPECT_EQ(At(x + 1, y + 1), clFuchsia);
  EXPECT_EQ(At(x + 39, top), clFuchsia);  // the wide label box
  EXPECT_EQ(At(x + 40, top), clNavy);
  EXPECT_EQ(At(x + 43, top + 5), clYellow);  // first bar 8 pixels further right
  EXPECT_EQ(At(x + 42, top + 5), clNavy);
  EXPECT_EQ(At(x + 1, y + 25), clNavy);
}

TEST_F(PanelsPaint, ArmyUnitCardShowsThreeRowsAndNarrowsBarsPastTwelve) {
  const word tank = FirstOf(2, 6);
  ASSERT_NE(tank, 0);
  const byte slot = AddOwnedUnit(Live, tank, 0, 0);
  // The test changes the shared catalogue and puts this value back at its end.
  const sbyte oldMax = Catalogue[tank].Skills[3];
  const int x = 100, y = 100, top = y + 25;
  OwnedUnits[slot].Skills[3] = 7;
  std::vector<int> pitch3, pitch4;
  // The expected lime columns for seven segments. Narrow ones show one column every 3 pixels (36,
  // 39, ... 54), wide ones two columns every 4 (36, 37, 40, 41, ... 60, 61).
  for (int k = 0; k < 7; ++k) {
    pitch3.push_back(x + 36 + 3 * k);
    pitch4.push_back(x + 36 + 4 * k);
    pitch4.push_back(x + 37 + 4 * k);
  }
  // The maximum from the catalogue sets the bar width, not the unit's own skill, which stays 7 in
  // both paints. Twelve segments of 4 pixels fill the 48 from x + 36 to x + 84 exactly; thirteen
  // would need 52.
  Catalogue[tank].Skills[3] = 13;
  DrawUnitCard(x, y, 0, slot, C());
  EXPECT_EQ(At(x + 1, y + 25), clGreen);
  EXPECT_EQ(At(x + 1, y + 37), clSilver);
  EXPECT_EQ(At(x + 1, y + 49), clAqua);
  EXPECT_EQ(RowOf(C(), top + 1, x + 30, x + 84, clLime), pitch3);
  Clear();
  Catalogue[tank].Skills[3] = 12;
  DrawUnitCard(x, y, 0, slot, C());
  EXPECT_EQ(RowOf(C(), top + 1, x + 30, x + 84, clLime), pitch4);
  Catalogue[tank].Skills[3] = oldMax;
}

TEST_F(PanelsPaint, CharacterCardIndentsValuesBelowTwelve) {
  word hero = 0;
  for (int i = 1; i <= HeroCount && !hero; ++i)
    if (Catalogue[i].Category == 5) hero = static_cast<word>(i);
  ASSERT_NE(hero, 0);
  const sbyte old = Catalogue[hero].Skills[3];
  const int x = 100, y = 100;
  // Draws the same value with either card and returns where its digits begin. As the digits are
  // equal, the difference between the two cards is the indent alone.
  auto valueLeft = [&](bool character, int v) {
    Clear();
    Catalogue[hero].Skills[3] = static_cast<sbyte>(v);
    character ? DrawCharacterCard(x, y, hero, C()) : DrawUnitCard(x, y, hero, 0, C());
    return InkOf(C(), Rect(x + 84, y + 23, x + 97, y + 36), clYellow).L;
  };
  // Of the values tried, 10 and 11 are indented by 4 pixels against the unit card; 12 and 1 stand
  // at the same place in both.
  EXPECT_EQ(valueLeft(true, 10) - valueLeft(false, 10), 4);
  EXPECT_EQ(valueLeft(true, 11) - valueLeft(false, 11), 4);
  EXPECT_EQ(valueLeft(true, 12) - valueLeft(false, 12), 0);
  EXPECT_EQ(valueLeft(true, 1) - valueLeft(false, 1), 0);
  Catalogue[hero].Skills[3] = old;
}

TEST_F(PanelsPaint, StatsBoxShowsTheItemWhileTheCharactersSlotIsEmpty) {
  word hero = 0;
  // The character needs more than 2 here, so that the owned value of 2 set later gives a visibly
  // different bar.
  for (int i = 1; i <= HeroCount && !hero; ++i)
    if (Catalogue[i].Skills[3] > 2) hero = static_cast<word>(i);
  ASSERT_NE(hero, 0);
  const int x = 100, y = 100;
  const int armyMax = Catalogue[hero].Skills[3];
  ASSERT_GT(armyMax, 2);
  // A segment shows two lime columns in this row, so half the pixel count is the number of
  // segments.
  auto armySegments = [&] { return RowOf(C(), y + 1, x + 30, x + 84, clLime).size() / 2; };
  DrawUnitStatsBox(x, y, hero, C());
  EXPECT_EQ(armySegments(), static_cast<std::size_t>(armyMax));
  EXPECT_EQ(At(x + 99, y + 46), clNavy);

  AddOwnedUnit(Live, hero, 100, 0);
  // Once slot 0 is filled, the box must show the skill of the owned unit instead of the
  // catalogue's.
  OwnedUnits[0].Skills[3] = 2;
  Clear();
  DrawUnitStatsBox(x, y, hero, C());
  EXPECT_EQ(armySegments(), 2u);
}

// ---------------------------------------------------------------- agency panel

TEST_F(PanelsPaint, LoadBarShowsTheFreeShareOfTheCargoSpace) {
  AddOwnedUnit(Live, 1, 100, 0);
  // px and py are the origin of the panel's contents, 13 right and 20 below the position passed
  // in.
  const int x = 10, y = 10, px = x + 13, py = y + 20;
  struct {
    int32_t MaxCargo, Free;
    int Green;
  } const cases[] = {
      {0, 0, 0}, {0, 5000, 0}, {10000, 5000, 60}, {8000, 3000, 45}, {10000, 10000, 120},
      {10000, -3000, 0}, {10000, 25000, 120},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.MaxCargo) + " / " + std::to_string(k.Free));
    Game.MaxCargo = k.MaxCargo;
    Game.FreeCargo = k.Free;
    Clear();
    DrawAgencyPanel(C(), x, y);
    // The row is searched over 130 pixels although the bar has 120, so a bar that is too long is
    // caught. Red takes what green leaves, 75 in the 45 case.
    EXPECT_EQ(RowOf(C(), py + 141, px, px + 130, clGreen).size(), static_cast<std::size_t>(k.Green));
    EXPECT_EQ(RowOf(C(), py + 141, px, px + 130, clRed).size(), static_cast<std::size_t>(120 - k.Green));
    // The green part starts at the left end, which can only be probed when there is any.
    if (k.Green > 0) {
      EXPECT_EQ(At(px + 2, py + 141), clGreen);
    }
  }
}

TEST_F(PanelsPaint, AgencyPanelShowsFlagAndRankInsignia) {
  AddOwnedUnit(Live, 1, 100, 0);
  Game.CurrentCountry = 14;
  const int x = 10, y = 10, px = x + 13, py = y + 20;
  DrawAgencyPanel(C(), x, y);
  EXPECT_TRUE(SamePicture(C(), px + 59, py + 150, Pictures().FlagImages.Image(Countries[14].FlagIndex - 1)));
  EXPECT_TRUE(SamePicture(C(), px + 115, py + 1, Pictures().RankImages.Image(0)));
  EXPECT_EQ(At(px + 182, py + 50), clBlack);  // the 49-pixel portrait leaves the box's last column
  EXPECT_NE(At(px + 150, py + 25), clBlack);

  OwnedUnits[0].Experience = 60;
  OwnedUnits[0].Rank = 3;
  // Painted over the previous panel without Clear(), so the new insignia has to cover the old one
  // completely.
  DrawAgencyPanel(C(), x, y);
  EXPECT_TRUE(SamePicture(C(), px + 115, py + 1, Pictures().RankImages.Image(3)));
  OwnedUnits[0].Rank = 7;  // beyond the insignia: the highest
  DrawAgencyPanel(C(), x, y);
  EXPECT_TRUE(SamePicture(C(), px + 115, py + 1, Pictures().RankImages.Image(5)));
}

TEST_F(PanelsPaint, LongNamesEndBeforeTheRankBadge) {
  AddOwnedUnit(Live, 1, 100, 0);
  const int x = 10, y = 10, px = x + 13, py = y + 20;
  // Copies a strip from 2 pixels left of the rank badge to 18 pixels into it, so a name that
  // reaches the badge changes the copy.
  auto besideBadge = [&] {
    TBitmap b(20, 32);
    b.Canvas().CopyRect(Rect(0, 0, 20, 32), C(), Rect(px + 113, py + 1, px + 133, py + 33));
    return b.Picture();
  };
  Game.PlayerName = "";
  Game.AgencyName = "";
  DrawAgencyPanel(C(), x, y);
  const QImage without = besideBadge();
  // Wide letters make both names far longer than the room beside the badge.
  Game.PlayerName = "MMMMMMMMMMMMMMMMMM";
  Game.AgencyName = "WWWWWWWWWWWWWWWWWW";
  DrawAgencyPanel(C(), x, y);
  EXPECT_EQ(besideBadge(), without);
}

TEST_F(PanelsPaint, AgencyPanelWithoutItsCharactersPortraitReportsItOnceAndDrawsTheRest) {
  AddOwnedUnit(Live, 1, 100, 0);
  Game.CurrentCountry = 14;
  const int x = 10, y = 10, px = x + 13, py = y + 20;
  const ShortString<5> old = Catalogue[1].Picture;
  Catalogue[1].Picture = "nopic";
  // Three paints must produce one message in total, because a panel is repainted often and a
  // dialog at each paint would pile up.
  for (int paint = 1; paint <= 3; ++paint) {
    SCOPED_TRACE(paint);
    Clear();
    EXPECT_NO_THROW(DrawAgencyPanel(C(), x, y));
    EXPECT_EQ(At(px + 150, py + 25), clBlack);  // the portrait's box stays empty
    EXPECT_TRUE(SamePicture(C(), px + 59, py + 150, Pictures().FlagImages.Image(Countries[14].FlagIndex - 1)));
  }
  // Put back before the checks: a failing ASSERT leaves the test at once and would otherwise keep
  // the changed name in the catalogue.
  Catalogue[1].Picture = old;
  // Must be fatal, as the next lines read Messages[0].
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text,
            "Cannot find SLI/ROB/" + Catalogue[1].PictureFolder.Str() + "/nopic.bin in the data folder " + DataFolder);
  // Before a character is chosen the panel has no portrait to show.
  OwnedUnits[0] = TAgencyUnit{};
  EXPECT_NO_THROW(DrawAgencyPanel(C(), 10, 10));
  EXPECT_EQ(adapters.dialogs.Messages.size(), 1u);
}

// ---------------------------------------------------------------- unit strip

TEST_F(PanelsPaint, UnitStripShowsAtMostTwentyEscortsAndFifteenAtAStation) {
  const word tank = FirstOf(2, 6);
  const byte station = 30;
  // 25 escorts and 18 units at the station both exceed their limits of 20 and 15, so the cut-off
  // is really reached.
  for (int i = 0; i < 25; ++i) AddOwnedUnit(Live, tank, 0, 0);
  for (int i = 0; i < 18; ++i) AddOwnedUnit(Live, tank, 0, station);
  // A unit whose portrait is missing shows the blank one.
  const word odd = FirstOf(2, 5);
  const ShortString<5> old = Catalogue[odd].Picture;
  Catalogue[odd].Picture = "nopic";
  OwnedUnits[1].Item = odd;
  // Place n starts at 28 * n and is 25 wide, beginning 4 pixels above the strip's y. Place 20
  // covers x 560 to 584; place 21 would start at 588.
  auto shown = [&](int n) { return !AllOf(C(), Rect(28 * n, 565 - 4, 28 * n + 25, 565 + 21), Bg); };
  EXPECT_NO_THROW(DrawUnitStrip(C(), 0, 565, 0));
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(20));
  EXPECT_FALSE(shown(21));
  // Without this the escorts drawn before would still show in place 16.
  Clear();
  DrawUnitStrip(C(), 0, 565, station);
  EXPECT_TRUE(shown(15));
  EXPECT_FALSE(shown(16));
  Catalogue[odd].Picture = old;
}

TEST_F(PanelsPaint, UnitStripWritesItsLinesAndTheEscortLabel) {
  TBitmap label;
  label.LoadFromFile(DataPath("\\SLI\\SCR\\LABEL\\labESC.BMP"));
  C().Brush.Color = clTeal;
  C().Brush.Style = bsClear;
  C().Pen.Color = clOlive;
  DrawUnitStrip(C(), 0, 565, 0);
  // The profit line ends at x + 577, on green; the escort line starts at x + 27, on blue.
  EXPECT_EQ(InkOf(C(), Rect(0, 587, 800, 590), clGreen).R, 576);
  EXPECT_EQ(InkOf(C(), Rect(0, 587, 300, 590), clBlue).L, 27);
  // Counts the background pixels left in the 15 rows above the strip; fewer than the full area
  // means that something was painted there.
  Ink label_ink = InkOf(C(), Rect(0, 550, 580, 565), Bg);
  EXPECT_LT(label_ink.Count, 580 * 15);  // the label was drawn
  EXPECT_EQ(C().Brush.Color, clTeal);
  EXPECT_EQ(C().Brush.Style, bsClear);
  EXPECT_EQ(C().Pen.Color, clOlive);

  Clear();
  DrawUnitStrip(C(), 0, 565, 30);
  EXPECT_TRUE(AllOf(C(), Rect(0, 550, 580, 565), Bg));  // a station strip has no label
  EXPECT_FALSE(InkOf(C(), Rect(0, 587, 300, 590), clBlue).Any());
  // The profit line ends at the same column in a station strip, although the escort line is gone.
  EXPECT_EQ(InkOf(C(), Rect(0, 587, 800, 590), clGreen).R, 576);
}

// ---------------------------------------------------------------- credit line

TEST_F(PanelsPaint, CreditLineWritesOneOfFiveTextsAndRestoresTheCanvas) {
  // 0 and 6 lie just outside the five texts and must write nothing, yet still leave the canvas as
  // it was.
  for (int line = 0; line <= 6; ++line) {
    Clear();
    C().Brush.Color = clTeal;
    C().Brush.Style = bsSolid;
    C().Font.Color = clOlive;
    DrawImageCredit(5, 587, C(), clYellow, clNavy, static_cast<byte>(line));
    const bool written = InkOf(C(), Rect(0, 580, 800, 600), clYellow).Any();
    EXPECT_EQ(written, line >= 1 && line <= 5) << line;
    // The second colour passed in must not show up in any of the seven cases.
    EXPECT_FALSE(InkOf(C(), Rect(0, 580, 800, 600), clNavy).Any()) << line;
    EXPECT_EQ(C().Brush.Color, clTeal);
    EXPECT_EQ(C().Brush.Style, bsSolid);
    EXPECT_EQ(C().Font.Color, clOlive);
  }
}
