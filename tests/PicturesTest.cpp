// The shared pictures: sheets cut into image lists, see-through keys, tile buffers, and missing files at start-up.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// Background the drawing tests fill first; no cell, mark or gap has this colour, so a pixel still
// holding it was not drawn on.
constexpr TColor Bg = RGBColor(37, 61, 89);
// Fills the lines between cells. Its blue is 3 while every cell colour has blue 200, so a cut that
// is one pixel off shows up as wrong pixels.
constexpr TColor Gap = RGBColor(1, 2, 3);

struct SheetCase {
  const char* Name;
  TImageList* List;
  const char* File;  // as it lies on disk
  int CellW, CellH, Columns, Rows;
  TColor Key;  // clNone: an opaque list
};

// The position of an entry matters: it is the sheet number that goes into CellColour, both when
// the files are drawn and when the loaded cells are compared. The entries point into Pictures(),
// so they see the result of whichever load ran last.
const std::vector<SheetCase>& Sheets() {
  static const std::vector<SheetCase> sheets = {
      {"symbols", &Pictures().SymbolImages, "SLI/IL/MR_SYMBOL.BMP", 28, 20, 5, 4, clNone},
      {"explosions", &Pictures().ExplosionImages, "SLI/IL/MR_BUM.BMP", 42, 42, 6, 4, clWhite},
      {"ranks", &Pictures().RankImages, "SLI/IL/MR_CIN.BMP", 15, 31, 6, 2, clNone},
      {"flags", &Pictures().FlagImages, "SLI/IL/MR_ZAS.BMP", 20, 13, 7, 17, clNone},
      {"arrows", &Pictures().ArrowImages, "SLI/IL/MR_AROW.BMP", 20, 20, 4, 1, clNone},
      {"stations", &Pictures().StationImages, "SLI/IL/MR_BAZE.BMP", 15, 15, 5, 1, clFuchsia},
      {"small stations", &Pictures().SmallStationImages, "SLI/IL/MR_BAZEml.BMP", 12, 12, 5, 1, clFuchsia},
  };
  return sheets;
}

// Every cell of every sheet has a colour of its own.
TColor CellColour(int sheet, int index) { return RGBColor(10 + index, 40 + 25 * sheet, 200); }
// Pixel (1, 1) of a cell holds the list's key (white for an opaque list), (2, 1) the other key colour.
TColor KeyAt11(const SheetCase& s) { return s.Key == clNone ? clWhite : s.Key; }
// Explosions have a white key, so their second mark is fuchsia; stations have a fuchsia key, so
// theirs is white. A list that drops the wrong colour is caught by this mark.
TColor OtherAt21(const SheetCase& s) { return KeyAt11(s) == clWhite ? clFuchsia : clWhite; }

// ASSERT_TRUE needs a void function and returns from this helper alone, so a failed save marks the
// test as failed while SetUp carries on.
void SaveBmp(const QImage& img, const fs::path& p) {
  fs::create_directories(p.parent_path());
  ASSERT_TRUE(img.save(QString::fromStdString(p.string()), "BMP")) << p;
}

// Writes a complete set of small pictures to a folder of its own and points DataFolder at it.
// Loading is left to each test, so a test can first damage the files.
class PicturesLoad : public ::testing::Test {
 protected:
  fs::path folder;
  std::string oldFolder;

  void SetUp() override {
    oldFolder = DataFolder;
    folder = MakeTestFolder("pictures");
    for (std::size_t n = 0; n < Sheets().size(); ++n) {
      const SheetCase& s = Sheets()[n];
      // Cells are one pixel apart with no line around the sheet: symbols are 5 * 29 - 1 = 144 wide
      // and 4 * 21 - 1 = 83 high.
      const int w = s.Columns * (s.CellW + 1) - 1, h = s.Rows * (s.CellH + 1) - 1;
      QImage img(w, h, QImage::Format_RGB32);
      img.fill(ToQRgb(Gap));
      for (int r = 0; r < s.Rows; ++r)
        for (int c = 0; c < s.Columns; ++c) {
          // The step is the cell plus its gap, so column 2 of the symbols starts at x = 58.
          const int x0 = c * (s.CellW + 1), y0 = r * (s.CellH + 1);
          for (int y = 0; y < s.CellH; ++y)
            for (int x = 0; x < s.CellW; ++x)
              img.setPixel(x0 + x, y0 + y, ToQRgb(CellColour(static_cast<int>(n), r * s.Columns + c)));
          // The marks go in after the cell's fill, which would otherwise paint over them.
          img.setPixel(x0 + 1, y0 + 1, ToQRgb(KeyAt11(s)));
          img.setPixel(x0 + 2, y0 + 1, ToQRgb(OtherAt21(s)));
        }
      SaveBmp(img, folder / s.File);
    }
    QImage glyph(85, 31, QImage::Format_RGB32);
    glyph.fill(qRgb(0, 128, 0));
    SaveBmp(glyph, folder / "SLI/SCR/BT/NESTABLISH.BMP");
    glyph.fill(qRgb(0, 0, 128));
    SaveBmp(glyph, folder / "SLI/SCR/BT/NVISIT.BMP");
    SaveBmp(QImage(195, 34, QImage::Format_RGB32), folder / "SLI/SCR/BERZA.BMP");
    DataFolder = folder.string();
  }
  void TearDown() override {
    // Later tests find the real pictures in place again.
    DataFolder = KORMAK_TEST_DATA;
    // The lists are shared by the whole process and the load reads DataFolder, so it has to run
    // before the old folder name is put back.
    LoadSharedPictures();
    DataFolder = oldFolder;
    fs::remove_all(folder);
  }
};

}  // namespace

TEST_F(PicturesLoad, SheetsAreCutCellByCellInReadingOrderAndNeverFromTheGaps) {
  LoadSharedPictures();
  ASSERT_EQ(MissingSharedPicture(), "");
  for (std::size_t n = 0; n < Sheets().size(); ++n) {
    const SheetCase& s = Sheets()[n];
    SCOPED_TRACE(s.Name);
    ASSERT_EQ(s.List->Count(), s.Columns * s.Rows);
    EXPECT_EQ(s.List->Width(), s.CellW);
    EXPECT_EQ(s.List->Height(), s.CellH);
    for (int i = 0; i < s.List->Count(); ++i) {
      const TBitmap& cell = s.List->Image(i);
      // Fatal, because the loops below read pixels by the table's cell size.
      ASSERT_EQ(cell.Width(), s.CellW);
      ASSERT_EQ(cell.Height(), s.CellH);
      // Wrong pixels are counted so that a bad cell gives one failure; an explosion cell has 1764
      // pixels.
      int wrong = 0;
      for (int y = 0; y < s.CellH; ++y)
        for (int x = 0; x < s.CellW; ++x) {
          // The two marks do not have the cell's colour; the drawing test below covers them.
          const bool marked = y == 1 && (x == 1 || x == 2);
          if (!marked && cell.Canvas().Pixel(x, y) != CellColour(static_cast<int>(n), i)) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << "cell " << i;
    }
  }
  EXPECT_EQ(Pictures().FlagImages.Count(), 119);
}

TEST_F(PicturesLoad, MaskedListsLetTheirKeyThroughAndOpaqueListsDrawEveryPixel) {
  LoadSharedPictures();
  ASSERT_EQ(MissingSharedPicture(), "");
  for (const SheetCase& s : Sheets()) {
    SCOPED_TRACE(s.Name);
    TBitmap screen(60, 60);
    screen.Canvas().Brush.Color = Bg;
    screen.Canvas().FillRect(Rect(0, 0, 60, 60));
    // Drawn at (5, 5), the cell's marks at (1, 1) and (2, 1) land on (6, 6) and (7, 6).
    s.List->Draw(screen.Canvas(), 5, 5, s.List->Count() - 1);
    const bool masked = s.Key != clNone;
    EXPECT_EQ(screen.Canvas().Pixel(6, 6), masked ? Bg : clWhite);
    EXPECT_EQ(screen.Canvas().Pixel(7, 6), OtherAt21(s));
    // The loop variable is a reference into the static vector, so subtracting the first element's
    // address gives the sheet number; a copy would break this.
    EXPECT_EQ(screen.Canvas().Pixel(5, 5), CellColour(static_cast<int>(&s - &Sheets()[0]), s.List->Count() - 1));
  }
}

TEST_F(PicturesLoad, TileBuffersAreReadyAndTheKeyShowsWhatLiesBelow) {
  LoadSharedPictures();
  ASSERT_EQ(MissingSharedPicture(), "");
  EXPECT_EQ(Pictures().UnitPictureBuffer.Width(), TileWidth);
  EXPECT_EQ(Pictures().UnitPictureBuffer.Height(), TileWidth + TileCaptionHeight);
  EXPECT_EQ(Pictures().TileBackgroundBuffer.Width(), 74);
  EXPECT_EQ(Pictures().TileBackgroundBuffer.Height(), 104);
  EXPECT_FALSE(Pictures().TileBackgroundBuffer.Transparent);

  // Purple is this buffer's see-through key. Filled with it, the buffer should leave the screen
  // alone except for the one yellow pixel.
  Pictures().UnitPictureBuffer.Canvas().Brush.Color = RGBColor(128, 0, 128);
  Pictures().UnitPictureBuffer.Canvas().FillRect(Rect(0, 0, 74, 104));
  Pictures().UnitPictureBuffer.Canvas().SetPixel(10, 20, clYellow);
  TBitmap screen(100, 120);
  screen.Canvas().Brush.Color = Bg;
  screen.Canvas().FillRect(Rect(0, 0, 100, 120));
  // Pixel (10, 20) lands on (13, 24). The 74 x 104 area ends at (77, 108), inside the screen, so
  // nothing is clipped and the count covers all of it.
  screen.Canvas().Draw(3, 4, Pictures().UnitPictureBuffer);
  int changed = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 100; ++x)
      if (screen.Canvas().Pixel(x, y) != Bg) ++changed;
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(screen.Canvas().Pixel(13, 24), clYellow);

  // Both glyph files have the same size, so only their fill colours tell whether the two were
  // swapped.
  EXPECT_EQ(Pictures().EstablishGlyph.Canvas().Pixel(0, 0), RGBColor(0, 128, 0));
  EXPECT_EQ(Pictures().VisitGlyph.Canvas().Pixel(0, 0), RGBColor(0, 0, 128));
  EXPECT_EQ(Pictures().SpyReportBackground.Width(), 195);
  ReleaseSpyReportBackground();
  EXPECT_TRUE(Pictures().SpyReportBackground.Empty());
}

TEST_F(PicturesLoad, AMissingOrBrokenPictureIsNamedWithItsDataFolder) {
  // The game's own spelling, and the file as the player finds it on disk.
  const struct {
    const char* rel;
    const char* onDisk;
  } required[] = {
      {"\\SLI\\SCR\\BT\\NESTABLISH.BMP", "SLI/SCR/BT/NESTABLISH.BMP"}, {"\\SLI\\SCR\\BT\\NVISIT.BMP", "SLI/SCR/BT/NVISIT.BMP"},
      {"\\SLI\\SCR\\BERZA.BMP", "SLI/SCR/BERZA.BMP"},                 {"\\SLI\\il\\MR_SYMBOL.BMP", "SLI/IL/MR_SYMBOL.BMP"},
      {"\\SLI\\IL\\MR_BUM.BMP", "SLI/IL/MR_BUM.BMP"},                 {"\\SLI\\IL\\MR_CIN.BMP", "SLI/IL/MR_CIN.BMP"},
      {"\\SLI\\IL\\MR_ZAS.BMP", "SLI/IL/MR_ZAS.BMP"},                 {"\\SLI\\il\\MR_AROW.BMP", "SLI/IL/MR_AROW.BMP"},
      {"\\SLI\\il\\MR_BAZE.BMP", "SLI/IL/MR_BAZE.BMP"},               {"\\SLI\\il\\MR_BAZEml.BMP", "SLI/IL/MR_BAZEml.BMP"},
  };
  for (const auto& r : required) {
    SCOPED_TRACE(r.rel);
    const std::string path = DataPath(r.rel);
    // Checks that the game's spelling, with backslashes and sometimes a small "il", leads to the
    // real file before it is moved.
    ASSERT_TRUE(FileExists(path));
    const fs::path aside = path + ".aside";
    fs::rename(path, aside);
    // A failed load does not throw; the reason is fetched through MissingSharedPicture, spelled as
    // on disk.
    EXPECT_NO_THROW(LoadSharedPictures());
    EXPECT_EQ(MissingSharedPicture(), std::string("Cannot find ") + r.onDisk + " in the data folder " + folder.string());

    { std::ofstream(path, std::ios::binary) << "not a picture"; }
    // The unnamed stream closed at the end of its statement, so the text is on disk before this
    // load.
    EXPECT_NO_THROW(LoadSharedPictures());
    EXPECT_EQ(MissingSharedPicture(), std::string("Cannot read ") + r.onDisk + " in the data folder " + folder.string());
    fs::remove(path);
    // Put back before the next round, so that each message can only be about the picture under
    // test.
    fs::rename(aside, path);
  }
  // With every file back, a good load must also clear the last failure's message.
  LoadSharedPictures();
  EXPECT_EQ(MissingSharedPicture(), "");
}

TEST(PicturesDataFolder, TheGeneratedDataFolderLoadsEveryPictureOnceOver) {
  const std::string oldFolder = DataFolder;
  DataFolder = KORMAK_TEST_DATA;
  for (int run = 0; run < 2; ++run) {  // a second start-up does not pile cells onto the lists
    LoadSharedPictures();
    ASSERT_EQ(MissingSharedPicture(), "");
    // 5 columns by 4 rows; if the second run appended, this would be 40.
    EXPECT_EQ(Pictures().SymbolImages.Count(), 20);
    EXPECT_EQ(Pictures().ExplosionImages.Count(), 24);
    EXPECT_EQ(Pictures().RankImages.Count(), 12);
    EXPECT_EQ(Pictures().FlagImages.Count(), 119);
    EXPECT_EQ(Pictures().ArrowImages.Count(), 4);
    EXPECT_EQ(Pictures().StationImages.Count(), 5);
    EXPECT_EQ(Pictures().SmallStationImages.Count(), 5);
    EXPECT_FALSE(Pictures().EstablishGlyph.Empty());
    EXPECT_FALSE(Pictures().VisitGlyph.Empty());
    EXPECT_FALSE(Pictures().SpyReportBackground.Empty());
  }
  DataFolder = oldFolder;
}
