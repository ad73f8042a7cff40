// The unit tile: frame and band by side, strength boxes, battle value and ticks, rank and symbol, portrait, moves.
#include <gtest/gtest.h>

#include <QImage>
#include <climits>
#include <filesystem>
#include <string>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "screens/BattleScreen.h"
#include "screens/UnitTile.h"
#include "screens/Panels.h"
#include "game/OwnedUnits.h"
#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MapScreen.h"

namespace {

// Differs from each named colour these tests look for, so a pixel that still has it was left
// unpainted.
constexpr TColor Bg = RGBColor(37, 61, 89);

// The start values stand outside any picture, so the first match replaces both. With no match, L
// and R keep them and mean nothing: check Any() before comparing either.
struct Ink {
  int L = INT_MAX, R = -1, Count = 0;
  bool Any() const { return Count > 0; }
};

// Measures the columns that hold exactly this colour; Right and Bottom are excluded. Matches at x
// 5 and x 9 give L 5, R 9 and Count 2. Shades blended at the edge of a letter don't count.
Ink InkOf(const TCanvas& c, TRect box, TColor colour) {
  Ink k;
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int x = box.Left; x < box.Right; ++x)
      if (c.Pixel(x, y) == colour) {
        k.L = std::min(k.L, x);
        k.R = std::max(k.R, x);
        ++k.Count;
      }
  return k;
}

// Compares exactly, pixel by pixel, with the picture's top left corner at (x, y). The canvas may
// hold anything around that area.
bool SamePicture(const TCanvas& c, int x, int y, const TBitmap& pic) {
  for (int py = 0; py < pic.Height(); ++py)
    for (int px = 0; px < pic.Width(); ++px)
      if (c.Pixel(x + px, y + py) != pic.Canvas().Pixel(px, py)) return false;
  return true;
}

// JPEG is lossy, so pure red does not come back as exactly 255, 0, 0. The limits leave room for
// that and still reject black.
bool Reddish(TColor c) { return ColorR(c) > 200 && ColorG(c) < 70 && ColorB(c) < 70; }

// Each DrawUnitTile call composes into the one shared UnitPictureBuffer, so read or copy a tile
// before drawing the next. Show() goes on to draw the buffer over Bg, where key pixels let the
// screen through; TileAt() reads the buffer itself, where the key colour is still present.
class UnitTile : public WorldTest {
 protected:
  TBitmap screen{400, 300};

  // A fatal failure here keeps the test body from running, so no pixel is compared when the shared
  // pictures fail their check.
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_EQ(MissingSharedPicture(), "");
    Clear();
  }
  // Tests set Encounter.CombatType, which steers the tile's battle value box. The reset keeps that
  // from reaching the next test.
  void TearDown() override {
    Encounter = TEncounter{};
    WorldTest::TearDown();
  }
  void Clear() {
    screen.Canvas().Brush.Style = bsSolid;
    screen.Canvas().Brush.Color = Bg;
    screen.Canvas().FillRect(Rect(0, 0, 400, 300));
  }
  // Composes a tile and draws it at (0, 0) of a cleared screen, as every caller does.
  TCanvas& Show(word item, byte value, byte slot, byte side, bool noNames) {
    Clear();
    DrawUnitTile(item, value, slot, side, noNames);
    screen.Canvas().Draw(0, 0, Pictures().UnitPictureBuffer);
    return screen.Canvas();
  }
  TColor TileAt(int x, int y) { return Pictures().UnitPictureBuffer.Canvas().Pixel(x, y); }
  // A secretary that can convert: the catalogue holds no Escorts.
  static word Converter() {
    for (int i = HeroCount + 1; i <= MaxCatalogue; ++i)
      if (Catalogue[i].Category == 4 && Catalogue[i].Kind <= 2 && Catalogue[i].Skills[1] > 0) return static_cast<word>(i);
    // The search starts past the characters, so 0 can't be a found item and means that there is
    // none.
    return 0;
  }
  // Returns the lowest matching index, or 0 for none. Entries with Id 0 are empty and are skipped,
  // as their other fields don't describe an item.
  static word FirstOf(byte category, byte kind) {
    for (int i = HeroCount + 1; i <= MaxCatalogue; ++i)  // past the characters
      if (Catalogue[i].Id != 0 && Catalogue[i].Category == category && Catalogue[i].Kind == kind) return static_cast<word>(i);
    return 0;
  }
};

}  // namespace

TEST_F(UnitTile, EveryCallersVariantKeepsThePurpleKeySeeThrough) {
  const word tank = FirstOf(2, 6), escort = Converter(), plane = FirstOf(3, 2);
  // The rows that pass this slot draw a unit with a real record; the other slots in the table are
  // 0 or from 240 up.
  const byte owned = AddOwnedUnit(Live, tank, 0, 0);
  AddOwnedUnit(Live, 1, 100, 0);
  struct {
    const char* Caller;
    word Item;
    byte Value, Slot, Side;
    bool NoNames;
    // Copied to Encounter.CombatType before the draw: 3 for the callers inside a battle, 0 for
    // those outside one.
    byte CombatType;
  } const callers[] = {
      {"battle field, player", tank, 4, owned, 0, false, 3},
      {"battle field, computer", tank, 4, 242, 1, false, 3},
      {"battle hover panel", escort, 2, 241, 1, true, 3},
      {"deployment roster", tank, 5, owned, 0, false, 3},
      {"escort list", tank, 0, owned, 0, false, 0},
      {"escort card", tank, 0, 0, 0, true, 0},
      {"station transfer", escort, 3, owned, 0, true, 0},
      {"purchase", plane, 0, 0, 0, true, 0},
      {"mission choice", tank, 0, 0, 0, false, 0},
      {"goal display", tank, 0, 0, 1, false, 0},
      {"character screen", 1, 0, 0, 0, true, 0},
  };
  for (const auto& k : callers) {
    SCOPED_TRACE(k.Caller);
    Encounter.CombatType = k.CombatType;
    TCanvas& c = Show(k.Item, k.Value, k.Slot, k.Side, k.NoNames);
    const TColor frame = k.Side ? clRed : clBlue;
    // Passes only if the tile's corner holds the key colour and the draw leaves such pixels out.
    EXPECT_EQ(c.Pixel(0, 0), Bg);    // the key above the frame
    EXPECT_EQ(c.Pixel(72, 40), Bg);  // right of the shadow
    EXPECT_EQ(c.Pixel(0, 10), frame);
    EXPECT_EQ(c.Pixel(65, 70), k.Side ? clRed : clNavy);  // the band
    EXPECT_EQ(c.Pixel(68, 72), clBlack);                  // the shadow
    const bool names = InkOf(c, Rect(0, 73, 74, 104), clYellow).Any();
    EXPECT_EQ(names, !k.NoNames);
    if (k.NoNames) {
      // All 74 x 30 = 2220 pixels under the tile must still be the screen's, so a caption
      // background that is painted but left empty fails too.
      EXPECT_EQ(InkOf(c, Rect(0, 74, 74, 104), Bg).Count, 74 * 30);
    }
  }
}

TEST_F(UnitTile, NamesTooLongForTheTileEndBeforeItsEdge) {
  int cut = 0;
  // Entry 0 is no item: its Id gives the last index in use. Gaps below that have an empty name and
  // are skipped.
  for (int id = 1; id <= Catalogue[0].Id; ++id) {
    if (Catalogue[id].Name.Str().empty()) continue;
    DrawUnitTile(static_cast<word>(id), 0, 0, 0, false);
    TCanvas& tile = Pictures().UnitPictureBuffer.Canvas();
    // Measuring depends on the canvas's current font, so the font is set again after the draw.
    // Only the item's name is measured here, not its kind.
    SetPainterFont(tile, "arial", 8, clYellow);
    cut += tile.TextWidth(Catalogue[id].Name.Str()) > TileWidth - 2;
    // No letter reaches the last column: a long name or kind is shortened with "...".
    for (int y = TileWidth; y < TileHeight; ++y) ASSERT_NE(tile.Pixel(TileWidth - 1, y), clYellow) << Catalogue[id].Name.Str();
  }
  EXPECT_GT(cut, 0);  // the catalogue has names that need it
}

TEST_F(UnitTile, StrengthBoxesOutsideABattleFollowTheKind) {
  // One sample per strength box: the boxes stand 14 pixels apart, so x 2, 16 and 30 fall in the
  // first, second and third. Black means that no box was drawn there.
  struct {
    byte Category, Kind;
    TColor At2, At16, At30;
  } const kinds[] = {
      {2, 6, clGreen, clSilver, clAqua},  // boxes 3, 4, 5
      {5, 5, clGreen, clSilver, clAqua},
      {4, 3, clWhite, clBlack, clBlack},    // Legal only; the shadow shows below the band
      {4, 1, clFuchsia, clBlack, clBlack},  // Convert only
      {4, 4, clFuchsia, clBlack, clBlack},
      {3, 2, clAqua, clBlack, clBlack},     // a cargo plane's Air box stands left
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(std::to_string(k.Category) + "." + std::to_string(k.Kind));
    const word item = FirstOf(k.Category, k.Kind);
    ASSERT_NE(item, 0);
    DrawUnitTile(item, 0, 0, 0, true);
    EXPECT_EQ(TileAt(2, 71), k.At2);
    EXPECT_EQ(TileAt(16, 71), k.At16);
    EXPECT_EQ(TileAt(30, 71), k.At30);
    // "str" for cargo planes, "strength" for the others.
    const Ink label = InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(0, 50, 29, 61), clYellow);
    // Must be fatal: an empty Ink has R = -1, which would pass the "less than 20" check below
    // without any label.
    ASSERT_TRUE(label.Any());
    // The search box ends at column 28, so the longer word is cut off there and still passes 25,
    // while the short one ends before 20.
    if (k.Category == 3) {
      EXPECT_LT(label.R, 20);
    } else {
      EXPECT_GT(label.R, 25);
    }
  }
}

TEST_F(UnitTile, OneDigitStrengthsStandThreePixelsFurtherRight) {
  const word tank = FirstOf(2, 6);
  const byte slot = AddOwnedUnit(Live, tank, 0, 0);
  // Writes the strength into the owned unit, redraws and returns the first yellow column of the
  // leftmost box. The slot must be passed to the draw, because the changed value is in that record
  // and not in the catalogue.
  auto left = [&](int v) {
    OwnedUnits[slot].Skills[3] = static_cast<sbyte>(v);
    DrawUnitTile(tank, 0, slot, 0, true);
    return InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(1, 62, 15, 73), clYellow).L;  // below the label
  };
  // With equal first digits the difference comes from the placing alone, not from the shape of the
  // digit.
  EXPECT_EQ(left(1) - left(12), 3);  // texts that start with the same digit
  EXPECT_EQ(left(10), left(12));
}

TEST_F(UnitTile, BattleValueBoxTicksAndPadding) {
  const word soldier = FirstOf(5, 5), escort = Converter();
  ASSERT_GT(Catalogue[escort].Skills[1], 0);
  // With combat type 3 the soldier's value box takes the green of its strength box 3.
  Encounter.CombatType = 3;
  DrawUnitTile(soldier, 3, 0, 0, false);
  EXPECT_EQ(TileAt(44, 70), clGreen);
  EXPECT_TRUE(InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(43, 53, 66, 71), clYellow).Any());
  EXPECT_TRUE(InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(43, 53, 66, 71), clBlack).Any());
  // Each tick is 2 pixels wide with a gap of 1, so tick n starts at column 3n - 2. Value 3 gives
  // 1-2, 4-5 and 7-8; columns 9 and 10 show that no fourth tick follows.
  for (int x : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(TileAt(x, 65), clYellow) << x;
  for (int x : {3, 6, 9, 10}) EXPECT_EQ(TileAt(x, 65), clNavy) << x;
  EXPECT_EQ(TileAt(1, 68), clNavy);  // ticks are 4 high: 64..67

  // A Secretary (as an Escort) fights under its Convert colours whatever the combat type.
  DrawUnitTile(escort, 3, 0, 0, false);
  EXPECT_EQ(TileAt(44, 70), clFuchsia);
  EXPECT_TRUE(InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(43, 53, 66, 71), clYellow).Any());

  // Value 0: the digit, no ticks.
  DrawUnitTile(soldier, 0, 0, 0, false);
  EXPECT_TRUE(InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(43, 53, 66, 71), clYellow).Any());
  EXPECT_FALSE(InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(0, 64, 42, 68), clYellow).Any());

  auto left = [&](byte v) {
    DrawUnitTile(soldier, v, 0, 0, false);
    return InkOf(Pictures().UnitPictureBuffer.Canvas(), Rect(43, 53, 66, 71), clYellow).L;
  };
  // A single digit starts 5 pixels further right than two digits. Both numbers begin with 1, so
  // the digit's shape cancels out.
  EXPECT_EQ(left(1) - left(10), 5);
  EXPECT_EQ(left(10), left(12));
}

TEST_F(UnitTile, RankInsigniaComeFromTheSlotAndTheSide) {
  const word tank = FirstOf(2, 6);
  AddOwnedUnit(Live, 1, 100, 0);
  OwnedUnits[0].Experience = 45;  // rank 2
  const byte slot = AddOwnedUnit(Live, tank, 0, 0);
  OwnedUnits[slot].Experience = 150;  // rank 7: beyond the insignia
  // The expected cells fit one rule: the rank, held at 5, plus 6 for side 1. Slots from 240 up
  // carry the rank as slot minus 240. So 242 on side 1 gives 2 + 6 = 8, and 255 gives 15, held at
  // 5, plus 6 = 11. The owned tank's rank 7 is held at 5 as well.
  struct {
    word Item;
    byte Slot, Side;
    int Cell;
  } const cases[] = {
      {1, 0, 0, 2},     // the character's own item
      {tank, 0, 0, 0},  // any other item without a slot
      {tank, 242, 1, 8},
      {tank, 240, 0, 0},
      {tank, 255, 1, 11},
      {tank, slot, 0, 5},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Cell);
    DrawUnitTile(k.Item, 0, k.Slot, k.Side, true);
    EXPECT_TRUE(SamePicture(Pictures().UnitPictureBuffer.Canvas(), 51, 21, Pictures().RankImages.Image(k.Cell)));
  }
}

TEST_F(UnitTile, SymbolAndPortraitAreMirroredForTheOpposingSide) {
  const word tank = FirstOf(2, 6);
  DrawUnitTile(tank, 0, 0, 0, true);
  EXPECT_TRUE(SamePicture(Pictures().UnitPictureBuffer.Canvas(), 43, 0, Pictures().SymbolImages.Image(2)));
  // This has to be a copy: the next draw composes into the same buffer.
  const TBitmap side0 = Pictures().UnitPictureBuffer;
  DrawUnitTile(tank, 0, 0, 1, true);
  EXPECT_TRUE(SamePicture(Pictures().UnitPictureBuffer.Canvas(), 43, 0, MirrorBitmap(false, true, Pictures().SymbolImages.Image(2))));
  // The 49-pixel portrait fills columns 1..49 of the well.
  for (int y = 21; y < 50; y += 4)  // below the symbol
    for (int i = 0; i < 49; i += 3)
      ASSERT_EQ(Pictures().UnitPictureBuffer.Canvas().Pixel(1 + i, y), side0.Canvas().Pixel(49 - i, y)) << i << "," << y;

  DrawUnitTile(FirstOf(4, 3), 0, 0, 0, true);
  EXPECT_TRUE(SamePicture(Pictures().UnitPictureBuffer.Canvas(), 43, 0, Pictures().SymbolImages.Image(16)));
  DrawUnitTile(FirstOf(4, 4), 0, 0, 0, true);  // a politician has no symbol
  // Read from the buffer, so the key colour itself is expected here, not the screen behind it.
  EXPECT_EQ(TileAt(50, 1), TileKeyColour);
  EXPECT_EQ(TileAt(50, 10), clBlue);   // the frame
  EXPECT_EQ(TileAt(70, 10), clBlack);  // the symbol's backing beside it
}

TEST_F(UnitTile, PortraitsWiderThanFiftyFiveAreReadAtHalfSize) {
  const std::filesystem::path folder = MakeTestFolder("tile_portraits");
  std::filesystem::create_directories(folder / "SLI" / "ROB" / "tt");
  // The two widths stand on either side of the limit: 55 is still drawn at full size, 56 is
  // halved.
  for (int w : {55, 56}) {
    QImage img(w, 40, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    // The format is named because Qt would otherwise choose it from the file's suffix, and .bin
    // names none.
    ASSERT_TRUE(img.save(QString::fromStdString((folder / "SLI" / "ROB" / "tt" / ("w" + std::to_string(w) + ".bin")).string()), "JPG", 95));
  }
  // The data folder and the catalogue entry are shared state. Both are saved here and put back
  // before the test folder is removed.
  const std::string oldFolder = DataFolder;
  const word tank = FirstOf(2, 6);
  const TItem old = Catalogue[tank];
  DataFolder = folder.string();
  Catalogue[tank].PictureFolder = "tt";

  Catalogue[tank].Picture = "w55";
  DrawUnitTile(tank, 0, 0, 0, true);
  EXPECT_TRUE(Reddish(TileAt(5, 30)));  // full size spills over the well
  EXPECT_TRUE(Reddish(TileAt(20, 30)));

  Catalogue[tank].Picture = "w56";
  DrawUnitTile(tank, 0, 0, 0, true);
  // Half of 56 leaves about 10 free columns on each side of the 49-pixel well, so column 5 stays
  // black and column 20 is covered.
  EXPECT_EQ(TileAt(5, 30), clBlack);  // 28 x 20, centred
  EXPECT_TRUE(Reddish(TileAt(20, 30)));

  Catalogue[tank] = old;
  DataFolder = oldFolder;
  std::filesystem::remove_all(folder);
}

TEST_F(UnitTile, MissingPortraitShowsTheBlankOne) {
  const word tank = FirstOf(2, 6);
  const ShortString<5> old = Catalogue[tank].Picture;
  Catalogue[tank].Picture = "nopic";
  EXPECT_NO_THROW(DrawUnitTile(tank, 0, 0, 0, false));
  EXPECT_EQ(TileAt(0, 10), clBlue);
  Catalogue[tank].Picture = old;
}

TEST_F(UnitTile, MirrorBitmapFlipsEachWay) {
  TBitmap b(3, 2);
  // Six different colours on a picture that is not square: each result pixel shows where it came
  // from, and swapped width and height would be noticed.
  const TColor px[2][3] = {{clRed, clLime, clBlue}, {clYellow, clAqua, clFuchsia}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.Canvas().SetPixel(x, y, px[y][x]);
  // The first flag turns the rows over, the second the columns. The top left pixel becomes blue in
  // h, yellow in v and fuchsia in hv.
  const TBitmap h = MirrorBitmap(false, true, b), v = MirrorBitmap(true, false, b), hv = MirrorBitmap(true, true, b);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(h.Canvas().Pixel(x, y), px[y][2 - x]);
      EXPECT_EQ(v.Canvas().Pixel(x, y), px[1 - y][x]);
      EXPECT_EQ(hv.Canvas().Pixel(x, y), px[1 - y][2 - x]);
    }
  EXPECT_EQ(h.Width(), 3);
  EXPECT_EQ(h.Height(), 2);
}

TEST_F(UnitTile, AnimatedMoveLeavesTheStartFieldAndStandsAtTheEnd) {
  CreateAllScreens();
  TCanvas& battle = TheScreens().Battle()->Canvas();
  battle.Brush.Style = bsSolid;
  battle.Brush.Color = Bg;
  battle.FillRect(Rect(0, 0, 800, 600));
  DrawUnitTile(FirstOf(2, 6), 0, 0, 0, true);
  battle.Draw(100, 100, Pictures().UnitPictureBuffer);
  // What the start field shows once the tile has gone.
  Pictures().TileBackgroundBuffer.SetSize(TileWidth, TileWidth + TileCaptionHeight);
  Pictures().TileBackgroundBuffer.Canvas().Brush.Color = clMaroon;
  Pictures().TileBackgroundBuffer.Canvas().FillRect(Rect(0, 0, TileWidth, TileWidth + TileCaptionHeight));
  const uint32_t before = clock.Ticks;

  TheScreens().Battle()->AnimateUnitMove(100, 100, 300, 160, 25);

  EXPECT_EQ(InkOf(battle, Rect(100, 100, 174, 160), clMaroon).Count, 74 * 60);
  EXPECT_EQ(battle.Pixel(300, 170), clBlue);  // the frame at the end
  EXPECT_EQ(battle.Pixel(300, 160), Bg);      // the key shows the screen
  // The move has refilled the buffer with the screen under the end position, ready for the tile to
  // leave that field in turn.
  EXPECT_EQ(Pictures().TileBackgroundBuffer.Canvas().Pixel(0, 10), Bg);  // what lies under it now
  EXPECT_GE(clock.Ticks - before, 2u * 25u);                 // several paced steps
}
