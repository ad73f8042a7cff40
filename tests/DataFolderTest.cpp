// Checks the generated data folder against the list of every file the game reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "../tools/DataFiles.h"
#include "game/Catalogue.h"
#include "game/Countries.h"
#include "game/GameState.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "TestWorld.h"

// The generator lists its files from the tables it built; here they are the tests' campaign.
Campaign& Tables() { return Live; }

namespace {

// Files are found under this root in two ways: OnDisk joins it to a listed path, and ResolvePath
// takes a path as the game spells it.
const std::string DataRoot = KORMAK_TEST_DATA;

// A file that cannot be opened reads as an empty string, not as an error, so callers need a check
// that fails on empty content. Binary mode keeps line ends untouched, which the exact size checks
// rely on.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string OnDisk(const DataFile& f) { return DataRoot + "/" + DiskPath(f.Path); }

::testing::AssertionResult HasMagic(const DataFile& f, const std::string& bytes) {
  // A file shorter than the signature compares as unequal rather than throwing, so empty data
  // simply fails.
  auto starts = [&](const std::string& m) { return bytes.compare(0, m.size(), m) == 0; };
  switch (f.Format) {
    case DataFormat::Bmp:
      if (starts("BM")) return ::testing::AssertionSuccess();
      break;
    case DataFormat::Jpeg:
      if (starts("\xFF\xD8\xFF")) return ::testing::AssertionSuccess();
      break;
    case DataFormat::Gif:
      if (starts("GIF87a") || starts("GIF89a")) return ::testing::AssertionSuccess();
      break;
    case DataFormat::Wav:
      // The length test must come first: compare at offset 8 throws on a string shorter than that.
      // More than 44 bytes means that something follows a plain WAV header.
      if (bytes.size() > 44 && starts("RIFF") && bytes.compare(8, 4, "WAVE") == 0) return ::testing::AssertionSuccess();
      break;
    case DataFormat::Html:
      // The opening tag is matched without its bracket, so it may carry attributes; both searches
      // are case-sensitive.
      if (bytes.find("<html") != std::string::npos && bytes.find("</html>") != std::string::npos)
        return ::testing::AssertionSuccess();
      break;
    case DataFormat::Script:
      if (starts("#!/bin/sh\n")) return ::testing::AssertionSuccess();
      break;
    // Binary files have no signature to test; for them the caller's comparison with Bytes is the
    // only check on content.
    case DataFormat::Binary:
    case DataFormat::Folder:
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << f.Path << " does not hold the data its name promises";
}

// Number of distinct colours in a rectangle, up to limit.
int Colours(const QImage& img, const QRect& r, int limit = 3) {
  // The set never grows past limit, so a colourful picture ends the scan after a few pixels. The
  // callers only need to tell one colour from two or more.
  std::set<QRgb> seen;
  // QRect's bottom and right are the last rows and columns inside the rectangle, hence the
  // inclusive comparisons.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      // The mask drops alpha, so pixels that differ only in opacity count as one colour.
      seen.insert(img.pixel(x, y) & 0xFFFFFF);
      if (static_cast<int>(seen.size()) >= limit) return limit;
    }
  return static_cast<int>(seen.size());
}

// Any value but Magenta yields white, so callers must first make sure the sheet really is keyed by
// colour.
QRgb KeyColour(DataTransparency t) { return t == DataTransparency::Magenta ? 0xFF00FF : 0xFFFFFF; }

// The tables that name the files, on a campaign of the test's own.
class DataFolderTest : public CampaignTest {
 protected:
  DataFolderTest() : CampaignTest(Start::Empty) {}
  // The tests read camp.catalogue and camp.countries, so both are filled here, after the base
  // class has done its own set-up.
  void SetUp() override {
    CampaignTest::SetUp();
    InitWorldCatalogue(camp);
    InitItemCatalogue(camp);
    DeriveItemValues(camp);
    InitCountries(camp);
  }
};

}  // namespace

TEST_F(DataFolderTest, EveryListedFileIsThereWithItsFormat) {
  ASSERT_TRUE(DirectoryExists(DataRoot)) << "no generated data folder at " << DataRoot;
  for (const DataFile& f : FixedDataFiles()) {
    SCOPED_TRACE(f.Path);
    const std::string path = OnDisk(f);
    if (f.Format == DataFormat::Folder) {
      EXPECT_TRUE(DirectoryExists(path));
      continue;
    }
    // A missing file ends the whole test, while a wrong format or size is recorded and the loop
    // goes on.
    ASSERT_TRUE(FileExists(path)) << "missing " << f.Path;
    const std::string bytes = Read(path);
    EXPECT_TRUE(HasMagic(f, bytes));
    // Zero means the list gives no fixed size, so the length is left unchecked.
    if (f.Bytes > 0) {
      EXPECT_EQ(static_cast<int>(bytes.size()), f.Bytes);
    }
  }
}

TEST_F(DataFolderTest, PicturesHaveTheirSizesThroughTheGamesLoader) {
  for (const DataFile& f : FixedDataFiles()) {
    if (f.Width == 0) continue;
    SCOPED_TRACE(f.Path);
    QImage img;
    // The loader reports a bad picture by throwing; catching it here turns it into one failure and
    // lets the remaining pictures be checked.
    try {
      img = LoadPictureFile(OnDisk(f));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_EQ(img.width(), f.Width);
    EXPECT_EQ(img.height(), f.Height);
    // Nothing the player sees is a blank rectangle (the maps have checks of their own).
    const std::string name = LowerAscii(DiskPath(f.Path));
    // rfind with position 0 tests for a prefix, so names in that folder starting with k count as
    // maps, except k00.bmp, which must pass the colour check.
    const bool map = name.rfind("sli/scr/k", 0) == 0 && name != "sli/scr/k00.bmp";
    if (!map) {
      EXPECT_GE(Colours(img, img.rect()), 2);
    }
    // Pictures keyed on their bottom-left pixel are white there, like the white-keyed ones.
    if (f.Transparency == DataTransparency::BottomLeft) {
      EXPECT_EQ(img.pixel(0, img.height() - 1) & 0xFFFFFF, 0xFFFFFFu) << "see-through corner";
    }
  }
}

TEST_F(DataFolderTest, SheetsFollowTheirGridAndNoCellIsBlank) {
  int sheets = 0;
  for (const DataFile& f : FixedDataFiles()) {
    if (!f.IsSheet()) continue;
    ++sheets;
    SCOPED_TRACE(f.Path);
    const QImage img = LoadPictureFile(OnDisk(f));
    // The last cell ends exactly at the sheet's edge: one-pixel gaps between cells, none after.
    ASSERT_EQ(img.width(), f.Cols * (f.CellW + 1) - 1);
    // Ten rows of 20 pixels, for example, need 10 * 21 - 1 = 209. A wrong size stops the test,
    // because the cell rectangles below would otherwise read outside the image.
    ASSERT_EQ(img.height(), f.Rows * (f.CellH + 1) - 1);
    for (int r = 0; r < f.Rows; ++r)
      for (int c = 0; c < f.Cols; ++c) {
        // With cells 20 wide, column 2 starts at 42 and covers 42 to 61, leaving pixel 62 as the
        // gap.
        const QRect cell(c * (f.CellW + 1), r * (f.CellH + 1), f.CellW, f.CellH);
        EXPECT_GE(Colours(img, cell), 2) << "cell " << r * f.Cols + c << " is blank";
        if (f.Transparency == DataTransparency::White || f.Transparency == DataTransparency::Magenta) {
          // Keyed cells keep the key colour around the drawing, so the list shows them cut out.
          EXPECT_EQ(img.pixel(cell.topLeft()) & 0xFFFFFF, KeyColour(f.Transparency)) << "cell " << r * f.Cols + c;
        }
      }
  }
  // The fixed count keeps the test from passing with no sheet examined; it has to change when a
  // sheet is added to or dropped from the list.
  EXPECT_EQ(sheets, 7);
}

TEST_F(DataFolderTest, FlagsDifferForTheCountriesOfTheTable) {
  const DataFile* flagSheet = nullptr;
  // The list is held in a variable because flagSheet points into it and is used until the end of
  // the test.
  const std::vector<DataFile> files = FixedDataFiles();
  for (const DataFile& f : files)
    if (LowerAscii(DiskPath(f.Path)) == "sli/il/mr_zas.bmp") flagSheet = &f;
  ASSERT_NE(flagSheet, nullptr);
  const QImage img = LoadPictureFile(OnDisk(*flagSheet));
  auto cell = [&](int flagIndex) {
    // Flag indexes start at 1. On a sheet of ten columns, flag 23 becomes 22, which is column 2 of
    // row 2, both counted from zero.
    const int i = flagIndex - 1;
    return img.copy((i % flagSheet->Cols) * (flagSheet->CellW + 1), (i / flagSheet->Cols) * (flagSheet->CellH + 1), flagSheet->CellW, flagSheet->CellH);
  };
  std::set<int> used;
  for (int c = 1; c <= camp.game.CountryCount; ++c) used.insert(camp.countries[c].FlagIndex);
  // Without this, an empty country table would leave the loop below nothing to compare and the
  // test would pass.
  ASSERT_GE(used.size(), 100u) << "country table not built";
  // Neighbouring countries must be told apart by their flags.
  int same = 0;
  for (int c = 1; c <= camp.game.CountryCount; ++c)
    for (int k = 1; k <= 8; ++k) {
      const int n = camp.countries[c].Neighbours[k];
      // The range check comes before n is used as an index, and zero is skipped as no neighbour.
      // Countries that share a flag index are exempt; only different indexes with identical
      // pictures count.
      if (n > 0 && n <= camp.game.CountryCount && camp.countries[n].FlagIndex != camp.countries[c].FlagIndex &&
          cell(camp.countries[c].FlagIndex) == cell(camp.countries[n].FlagIndex))
        ++same;
    }
  EXPECT_EQ(same, 0);
}

TEST_F(DataFolderTest, EveryCatalogueItemFindsItsPortraitAsTheGameNamesIt) {
  int checked = 0;
  for (int id = 1; id <= MaxCatalogue; ++id) {
    const TItem& it = camp.catalogue[id];
    // Slots with Id 0 hold no item and are passed over; the count after the loop makes sure that
    // enough real ones were seen.
    if (it.Id == 0) continue;
    SCOPED_TRACE(it.Name.Str());
    // The path exactly as the game builds it, folder case and empty folder included.
    const std::string path = ResolvePath(DataRoot, "\\SLI\\ROB\\" + it.PictureFolder.Str() + "\\" + it.Picture.Str() + ".bin");
    // An empty PictureFolder leaves two separators in a row, and the path must still lead to a
    // file.
    ASSERT_TRUE(FileExists(path)) << path;
    ++checked;
  }
  EXPECT_GT(checked, 500);
  for (const PortraitFile& p : PortraitFiles()) {
    SCOPED_TRACE(p.File.Path);
    // The bytes are parsed as JPEG whatever the file's extension, and each portrait must be a
    // square of PortraitSize.
    const std::string bytes = Read(OnDisk(p.File));
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(ReadJpegSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), w, h, error)) << error;
    EXPECT_EQ(w, PortraitSize);
    EXPECT_EQ(h, PortraitSize);
  }
}

TEST_F(DataFolderTest, PortraitScalesFitTheBoxesThatShowThem) {
  // Wider than 55 means half size in the 49 x 49 tile well and the 50 x 50 panel box, a quarter in
  // the 25 x 25 strip boxes.
  const std::string blank = ResolvePath(DataRoot, "\\SLI\\ROB\\BLANK.bin");
  // The second argument divides the size. Together the limits below allow full widths from 56 to
  // about 98, the half-size limit of 49 being the tightest.
  const QImage full = LoadPictureFile(blank, 1), half = LoadPictureFile(blank, 2), quarter = LoadPictureFile(blank, 4);
  EXPECT_GT(full.width(), 55);
  EXPECT_LE(half.width(), 49);
  EXPECT_LE(half.height(), 49);
  EXPECT_LE(quarter.width(), 25);
  EXPECT_LE(quarter.height(), 25);
  EXPECT_LE(full.width(), 100);  // the character strip centres it in a 100 x 100 square
}

TEST_F(DataFolderTest, NamesTheGameSpellsDifferentlyResolveToTheSameFiles) {
  // The spellings mix upper and lower case with both kinds of slash, so a plain exact match on a
  // case-sensitive disk would not do.
  const char* spellings[] = {"\\SLI\\il\\MR_SYMBOL.BMP",     "/SLI/il/MR_AROW.BMP",
                             "\\SLI\\SCR\\full\\NEBOhel.JPG", "\\SLI\\SCR\\full\\city4pellor.JPG",
                             "\\SLI\\SCR\\baz\\BZlabH.BMP",   "\\SLI\\SCR\\lov\\greenDolar.BMP",
                             "\\SLI\\SCR\\lov\\GREENdolarM.BMP", "\\SLI\\SCR\\lov\\dol5000.JPG",
                             "\\SLI\\SCR\\COMram.jpg",        "/BIN/BAZ/SK101.OBJ",
                             "\\BIN\\BAZ\\Sk134.obj",         "\\help\\help.htm",
                             "\\HELP\\QHELPstats.gif",        "\\EFF\\1CLICK.wav",
                             "\\EFF\\1_MGun4.WAV",            "\\SLI\\ROB\\BLANK.bin",
                             "\\SLI\\SCR\\FULL\\grad3.JPG",   "\\SLI\\SCR\\LET\\AV21.BMP"};
  for (const char* s : spellings) EXPECT_TRUE(FileExists(ResolvePath(DataRoot, s))) << s;
}

TEST_F(DataFolderTest, RecordFilesHoldTheirDefaults) {
  const std::string names = Read(ResolvePath(DataRoot, "/BIN/BAZ/NAME.OBJ"));
  ASSERT_EQ(names.size(), 38u);
  for (int rec = 0; rec < 2; ++rec) {
    // Each 19-byte record is a length byte followed by room for 18 characters; the second starts
    // at offset 19. The cast keeps a length byte above 127 from turning negative.
    const int len = static_cast<unsigned char>(names[rec * 19]);
    EXPECT_GT(len, 0);
    EXPECT_LE(len, 18);
  }
  for (int n = 101; n <= 134; ++n) {
    const std::string table = Read(ResolvePath(DataRoot, "/BIN/BAZ/SK" + std::to_string(n) + ".OBJ"));
    // The size has to be asserted before the zero test, since an empty string also contains no
    // non-zero byte and would pass it.
    ASSERT_EQ(table.size(), 720u) << n;
    EXPECT_EQ(table.find_first_not_of('\0'), std::string::npos) << n;
  }
  const std::string script = ResolvePath(DataRoot, "\\BIN\\AUT\\quillon.bat");
  EXPECT_NE(std::filesystem::status(script).permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  // A missing script reads as empty text, so this line also fails when the file is not there.
  EXPECT_NE(Read(script).find("exit 0"), std::string::npos);
}
