// Canvas, pictures, image lists, data paths and scripted adapters of the platform layer.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "TestWorld.h"
#include "game/GameState.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// Gives a test an empty folder of its own, with helpers that write files into it and hand back
// their full paths, ready to compare with what ResolvePath returns or to pass to a loader.
class PlatformFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = MakeTestFolder("platform");
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Touch(const std::string& rel, const std::string& content = "x") {
    fs::path p = dir / rel;
    fs::create_directories(p.parent_path());
    // The unnamed stream closes at the end of this statement, so the contents are on disk before
    // the path is returned.
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  // A JPEG of w x h: left half red, right half blue.
  std::string WriteJpeg(const std::string& rel, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? 0xFFFF0000u : 0xFF0000FFu);
    fs::path p = dir / rel;
    fs::create_directories(p.parent_path());
    // The format is named outright, so a file called .bin still gets JPEG contents.
    EXPECT_TRUE(img.save(QString::fromStdString(p.string()), "JPG", 95));
    return p.string();
  }
};

// A border fill spreads from its seed over every colour except the border's. The test tries a
// closed box, a diagonal line, a fill that changes no colour and a seed on the border itself.
TEST(PlatformCanvas, FloodFillStopsAtBlackBorders) {
  TBitmap b(20, 20);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clWhite;
  c.FillRect(Rect(0, 0, 20, 20));
  c.Pen.Color = clBlack;
  // With a clear brush the rectangle is an outline only, leaving a white inside to fill. It covers
  // 2 to 11, as the right and bottom edges are left out, so (11, 11) is still black.
  c.Brush.Style = bsClear;
  c.Rectangle(2, 2, 12, 12);  // a closed black box
  // A border of diagonal steps only: four-connected filling must not leak through it.
  for (int i = 0; i < 7; ++i) c.SetPixel(13 + i, 19 - i, clBlack);
  c.Brush.Style = bsSolid;
  c.Brush.Color = clRed;
  c.FloodFill(6, 6, clBlack, fsBorder);
  EXPECT_EQ(c.Pixel(6, 6), clRed);
  EXPECT_EQ(c.Pixel(3, 3), clRed);
  EXPECT_EQ(c.Pixel(11, 11), clBlack);
  EXPECT_EQ(c.Pixel(0, 0), clWhite);
  EXPECT_EQ(c.Pixel(15, 5), clWhite);
  // Filling the outside with the colour it already has ends, and the corner behind the steps stays.
  c.Brush.Color = clWhite;
  c.FloodFill(0, 0, clBlack, fsBorder);
  c.Brush.Color = clLime;
  // The steps run from (13, 19) to (19, 13) and cut off the bottom-right corner. Lime poured in
  // there must not slip between two diagonal neighbours and reach (0, 0).
  c.FloodFill(19, 19, clBlack, fsBorder);
  EXPECT_EQ(c.Pixel(19, 19), clLime);
  EXPECT_EQ(c.Pixel(0, 0), clWhite);
  // A seed on the border colour fills nothing.
  c.Brush.Color = clBlue;
  c.FloodFill(2, 2, clBlack, fsBorder);
  EXPECT_EQ(c.Pixel(2, 2), clBlack);
}

TEST(PlatformCanvas, TextAndShapesAreNotAntialiased) {
  TBitmap b(120, 60);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clWhite;
  c.FillRect(Rect(0, 0, 120, 60));
  c.Brush.Style = bsClear;
  c.Font.Name = "ARIAL";
  c.Font.Size = 12;
  c.Font.Style = fsBold;
  c.Font.Color = clRed;
  c.TextOut(2, 2, "INTERCEPT!");
  c.Pen.Color = clBlue;
  c.Ellipse(60, 20, 100, 58);
  // Smoothed edges would add blends of the drawing colours with white, so the set of colours found
  // must hold exactly the three that were used.
  std::set<TColor> seen;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) seen.insert(c.Pixel(x, y));
  EXPECT_EQ(seen, (std::set<TColor>{clWhite, clRed, clBlue}));
  EXPECT_GT(c.TextWidth("INTERCEPT!"), c.TextWidth("I"));
  // Reading outside the bitmap gives clNone rather than failing.
  EXPECT_EQ(c.Pixel(-1, 0), clNone);
}

// Small words keep a gap between each pair of letters: "Army" is four runs of inked columns, not "Am y".
TEST(PlatformCanvas, SmallTextKeepsTheGapsBetweenLetters) {
  for (const char* face : {"ARIAL", "small fonts"}) {
    SCOPED_TRACE(face);
    TBitmap b(60, 20);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(Rect(0, 0, 60, 20));
    c.Brush.Style = bsClear;
    c.Font.Name = face;
    c.Font.Size = 8;
    c.Font.Color = clBlack;
    c.TextOut(2, 2, "Army");
    int runs = 0;
    bool inked = false;
    for (int x = 0; x < 60; ++x) {
      bool column = false;
      for (int y = 0; y < 20; ++y) column = column || c.Pixel(x, y) == clBlack;
      // A run starts where an inked column follows a blank one. Two letters that touch would merge
      // into one run and bring the count below four.
      if (column && !inked) ++runs;
      inked = column;
    }
    EXPECT_EQ(runs, 4);
  }
}

TEST(PlatformCanvas, FitTextKeepsWhatFitsAndCutsTheRestWithAnEllipsis) {
  TBitmap b(10, 10);
  TCanvas& c = b.Canvas();
  c.Font.Name = "ARIAL";
  c.Font.Size = 8;
  EXPECT_EQ(c.FitText("Bombardier", 200), "Bombardier");
  const std::string cut = c.FitText("Bombardier 70 (long range)", 70);
  EXPECT_LE(c.TextWidth(cut), 70);
  // Guards the substr below, whose start would wrap round for a text under three characters; four
  // also means that at least one letter stands before the dots.
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_EQ(cut.rfind("Bomb", 0), 0u);
  EXPECT_EQ(c.FitText("Bombardier", 5), "");  // not even the ellipsis fits
}

// Texts are drawn from pictures of their pixels made once per font and text; what lands on the
// canvas is exactly what the painter draws, clipped the same way, also where a text overhangs.
TEST(PlatformCanvas, TextsGiveThePaintersPixelsAtAnyPlaceFontAndClip) {
  const struct {
    const char* name;
    int size;
    TFontStyles style;
  } fonts[] = {{"ARIAL", 8, fsBold}, {"ARIAL", 7, 0}, {"COURIER NEW", 9, fsItalic}, {"ARIAL", 12, fsUnderline}};
  const char* texts[] = {"Portugal", "Cold War vs Great Britain", " Ally ", "j/Wg_", ""};
  // Pictures of two widths: the stored pixels must land right on rows of either length.
  const struct {
    int x, y;
    std::optional<TRect> clip;
    int width;
  } places[] = {{3, 4, std::nullopt, 160}, {-7, -3, std::nullopt, 160}, {150, 40, std::nullopt, 160},
                {10, 10, Rect(20, 12, 60, 20), 160}, {5, 6, std::nullopt, 97}};
  for (const auto& f : fonts)
    for (const char* t : texts)
      for (const auto& at : places) {
        SCOPED_TRACE(testing::Message() << f.name << " " << f.size << " '" << t << "' at " << at.x << "," << at.y);
        TBitmap b(at.width, 50);
        TCanvas& c = b.Canvas();
        c.Brush.Color = clTeal;
        c.FillRect(Rect(0, 0, at.width, 50));
        c.Brush.Style = bsClear;
        c.Font.Name = f.name;
        c.Font.Size = f.size;
        c.Font.Style = f.style;
        c.Font.Color = clYellow;
        QImage want = b.Picture().copy();
        {
          QPainter p(&want);
          if (at.clip) p.setClipRect(QRect(at.clip->Left, at.clip->Top, at.clip->Width(), at.clip->Height()));
          const QFont q = ToQFont(c.Font);
          p.setFont(q);
          p.setPen(QColor::fromRgb(ToQRgb(clYellow)));
          p.drawText(at.x, at.y + QFontMetrics(q).ascent(), QString::fromLatin1(t));
        }
        c.SetClip(at.clip);
        c.TextOut(at.x, at.y, t);  // twice: the second comes from the stored picture of the text
        c.TextOut(at.x, at.y, t);
        c.SetClip(std::nullopt);
        int differing = 0;
        for (int y = 0; y < 50; ++y)
          for (int x = 0; x < at.width; ++x) differing += (want.pixel(x, y) & 0xFFFFFFu) != c.Pixel(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(c.TextWidth(t), QFontMetrics(ToQFont(c.Font)).horizontalAdvance(QString::fromLatin1(t)));
      }
}

// Ellipses with a thin pen are drawn from the pixels the painter sets for their size, kept once:
// the same pixels at any place, partly off the picture and within a clip, filled or not.
TEST(PlatformCanvas, EllipsesGiveThePaintersPixelsAtAnyPlaceSizeAndClip) {
  const struct {
    int w, h;
  } sizes[] = {{80, 80}, {40, 40}, {19, 19}, {41, 17}, {2, 5}, {1, 1}};
  const struct {
    int x, y;
    std::optional<TRect> clip;
  } places[] = {{3, 4, std::nullopt}, {-9, -5, std::nullopt}, {100, 30, std::nullopt}, {20, 2, Rect(30, 10, 70, 35)}};
  const struct {
    bool outline, inside;
  } styles[] = {{true, false}, {true, true}, {false, true}};
  for (const auto& s : sizes)
    for (const auto& st : styles)
      for (const auto& at : places) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " outline " << st.outline << " inside " << st.inside
                                        << " at " << at.x << "," << at.y);
        TBitmap b(120, 60);
        TCanvas& c = b.Canvas();
        c.Brush.Color = clTeal;
        c.FillRect(Rect(0, 0, 120, 60));
        c.Pen.Color = clYellow;
        c.Pen.Style = st.outline ? psSolid : psClear;
        c.Brush.Color = clMaroon;
        c.Brush.Style = st.inside ? bsSolid : bsClear;
        QImage want = b.Picture().copy();
        {
          QPainter p(&want);
          p.setRenderHint(QPainter::Antialiasing, false);
          p.setClipRect(at.clip ? QRect(at.clip->Left, at.clip->Top, at.clip->Width(), at.clip->Height())
                                : QRect(0, 0, 120, 60));
          QPen pen(QColor::fromRgb(ToQRgb(clYellow)));
          pen.setWidth(0);
          pen.setCapStyle(Qt::SquareCap);
          pen.setJoinStyle(Qt::MiterJoin);
          if (st.outline)
            p.setPen(pen);
          else
            p.setPen(Qt::NoPen);
          if (st.inside)
            p.setBrush(QColor::fromRgb(ToQRgb(clMaroon)));
          else
            p.setBrush(Qt::NoBrush);
          p.drawEllipse(QRect(at.x, at.y, s.w - 1, s.h - 1));
        }
        c.SetClip(at.clip);
        c.Ellipse(at.x, at.y, at.x + s.w, at.y + s.h);
        c.SetClip(std::nullopt);
        int differing = 0, drawn = 0;
        for (int y = 0; y < 60; ++y)
          for (int x = 0; x < 120; ++x) {
            differing += (want.pixel(x, y) & 0xFFFFFFu) != c.Pixel(x, y);
            drawn += c.Pixel(x, y) != clTeal;
          }
        EXPECT_EQ(differing, 0);
        if (!at.clip && at.x >= 0 && at.y >= 0 && s.w >= 19) {  // the painter draws nothing so small
          EXPECT_GT(drawn, 0);
        }
      }
}

// pmNot flips the bits of what is already there, whatever the pen colour: silver's 192 becomes 255
// - 192 = 63, and a second pass brings 192 back. The corner (10, 10) belongs to two sides yet must
// be flipped once per rectangle, or it would read silver after the first.
TEST(PlatformCanvas, InvertingPenDrawnTwiceRestores) {
  TBitmap b(60, 60);
  TCanvas& c = b.Canvas();
  c.Brush.Color = clSilver;
  c.FillRect(Rect(0, 0, 60, 60));
  c.SetPixel(20, 10, clNavy);
  c.Pen.Mode = pmNot;
  c.Brush.Style = bsClear;
  c.Rectangle(10, 10, 40, 40);
  EXPECT_EQ(c.Pixel(10, 10), RGBColor(63, 63, 63));
  c.Rectangle(10, 10, 40, 40);
  EXPECT_EQ(c.Pixel(10, 10), clSilver);
  EXPECT_EQ(c.Pixel(20, 10), clNavy);
}

TEST(PlatformCanvas, CopyRectMirrorsAndDrawKeepsTransparentPixels) {
  TBitmap src(4, 2);
  for (int x = 0; x < 4; ++x) {
    src.Canvas().SetPixel(x, 0, RGBColor(x * 10, 0, 0));
    src.Canvas().SetPixel(x, 1, clPurple);
  }
  TBitmap dst(4, 2);
  // A target whose left is greater than its right mirrors the copy: column 0 receives source
  // column 3, with red 30.
  dst.Canvas().CopyRect(Rect(4, 0, 0, 2), src.Canvas(), Rect(0, 0, 4, 2));  // right to left
  for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Canvas().Pixel(x, 0), RGBColor((3 - x) * 10, 0, 0));

  TBitmap target(6, 4);
  target.Canvas().Brush.Color = clYellow;
  target.Canvas().FillRect(Rect(0, 0, 6, 4));
  src.Transparent = true;  // key: the bottom-left pixel, purple
  // Source pixel (2, 0) lands on (3, 1) and is drawn; the purple below it matches the key, so (3,
  // 2) stays yellow.
  target.Canvas().Draw(1, 1, src);
  EXPECT_EQ(target.Canvas().Pixel(1 + 2, 1), RGBColor(20, 0, 0));
  EXPECT_EQ(target.Canvas().Pixel(1 + 2, 2), clYellow);
  // Setting a colour replaces the key taken from the corner, so purple is now drawn like any other
  // colour.
  src.TransparentColor = RGBColor(20, 0, 0);  // an explicit key instead
  target.Canvas().Draw(1, 1, src);
  EXPECT_EQ(target.Canvas().Pixel(1, 2), clPurple);
}

// A keyed picture of every width up to 13 over a row, in patterns of key and picture that fill
// whole groups of four, part of one, or alternate: the key's pixels leave the row as it was.
TEST(PlatformCanvas, KeyedPicturesLeaveTheRowBeneathAtTheKeysPixelsAtEveryWidth) {
  const char* patterns[] = {"kkkkkkkkkkkkk", "ppppppppppppp", "kpkpkpkpkpkpk", "ppppkkkkppkkp", "kkkkpppkkkkpk"};
  const TColor key = clFuchsia, beneath = clTeal;
  for (const char* pattern : patterns)
    for (int width = 1; width <= 13; ++width) {
      SCOPED_TRACE(testing::Message() << pattern << " width " << width);
      TBitmap picture(width, 1);
      for (int x = 0; x < width; ++x) picture.Canvas().SetPixel(x, 0, pattern[x] == 'k' ? key : RGBColor(x * 10, 1, 2));
      picture.Transparent = true;
      picture.TransparentColor = key;
      TBitmap row(20, 1);
      row.Canvas().Brush.Color = beneath;
      row.Canvas().FillRect(Rect(0, 0, 20, 1));
      row.Canvas().Draw(3, 0, picture);
      for (int x = 0; x < 20; ++x) {
        const int at = x - 3;
        const TColor want = at < 0 || at >= width || pattern[at] == 'k' ? beneath : RGBColor(at * 10, 1, 2);
        EXPECT_EQ(row.Canvas().Pixel(x, 0), want) << x;
      }
    }
}

TEST(PlatformCanvas, ImageListCutsCellsAcrossTheGap) {
  // 3 x 2 cells of 4 x 3 with a one-pixel black gap; cell i is filled with colour (i+1)*30.
  TBitmap sheet(3 * 5 - 1, 2 * 4 - 1);
  sheet.Canvas().Brush.Color = clBlack;
  sheet.Canvas().FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  for (int i = 0; i < 6; ++i) {
    int c = i % 3, r = i / 3;
    sheet.Canvas().Brush.Color = RGBColor((i + 1) * 30, 0, 0);
    sheet.Canvas().FillRect(Bounds(c * 5, r * 4, 4, 3));
  }
  sheet.Canvas().SetPixel(5, 2, clWhite);  // cell 1's bottom-left pixel: its transparent key
  TImageList opaque(4, 3, false);
  opaque.AddFromSheet(sheet, 3, 6);
  ASSERT_EQ(opaque.Count(), 6);
  for (int i = 0; i < 6; ++i)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        TColor want = (i == 1 && x == 0 && y == 2) ? clWhite : RGBColor((i + 1) * 30, 0, 0);
        ASSERT_EQ(opaque.Image(i).Canvas().Pixel(x, y), want) << "cell " << i << " at " << x << "," << y;
      }

  TImageList masked(4, 3, true, clWhite);
  masked.AddFromSheet(sheet, 3, 6);
  TBitmap target(4, 3);
  target.Canvas().Brush.Color = clGreen;
  target.Canvas().FillRect(Rect(0, 0, 4, 3));
  masked.Draw(target.Canvas(), 0, 0, 1);
  EXPECT_EQ(target.Canvas().Pixel(0, 2), clGreen);
  EXPECT_EQ(target.Canvas().Pixel(1, 1), RGBColor(60, 0, 0));
  masked.Draw(target.Canvas(), 0, 0, 99);  // no such picture: nothing drawn

  // Cells reaching past the sheet (the last column, a third row) are white beyond it.
  TImageList wide(5, 4, false);
  wide.AddFromSheet(sheet, 3, 9);
  ASSERT_EQ(wide.Count(), 9);
  for (int i = 0; i < 9; ++i)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        const int sx = (i % 3) * 6 + x, sy = (i / 3) * 5 + y;
        const TColor want = sx < sheet.Width() && sy < sheet.Height() ? sheet.Canvas().Pixel(sx, sy) : clWhite;
        ASSERT_EQ(wide.Image(i).Canvas().Pixel(x, y), want) << "cell " << i << " at " << x << "," << y;
      }
}

TEST_F(PlatformFiles, PathsResolveWithoutRegardToCaseOrSeparators) {
  std::string sheet = Touch("SLI/il/MR_SYMBOL.BMP");
  std::string blank = Touch("SLI/ROB/BLANK.bin");
  Touch("help/help.htm");
  // Two folders that differ only in case, which needs a case-sensitive file system; a lookup that
  // took the first loose match could end up in the wrong one.
  Touch("Mixed/exact.txt");
  Touch("MIXED/exact.txt");
  std::string base = dir.string();
  EXPECT_EQ(ResolvePath(base, "\\SLI\\IL\\mr_symbol.bmp"), sheet);
  EXPECT_EQ(ResolvePath(base, "/sli//Il\\\\MR_Symbol.BMP"), sheet);
  EXPECT_EQ(ResolvePath(base, "\\SLI\\ROB\\\\blank.BIN"), blank);  // an empty picture folder
  EXPECT_TRUE(FileExists(ResolvePath(base, "\\HELP\\help.htm")));
  EXPECT_EQ(ResolvePath(base, "/MIXED/exact.txt"), (dir / "MIXED/exact.txt").string());  // exact wins
  // Files still to be written: existing folders are matched, the rest kept as written.
  EXPECT_EQ(ResolvePath(base, "\\sli\\New.sav"), (dir / "SLI/New.sav").string());
  EXPECT_EQ(ResolvePath(base, "\\SAVE\\game1.sav"), (dir / "SAVE/game1.sav").string());
  EXPECT_FALSE(FileExists(ResolvePath(base, "\\SAVE\\game1.sav")));

  // DataPath resolves against the global DataFolder, which is swapped for this one call and then
  // put back for later tests.
  std::string keep = DataFolder;
  DataFolder = base;
  EXPECT_EQ(DataPath("\\sli\\IL\\MR_symbol.BMP"), sheet);
  DataFolder = keep;
}

// A folder's names are kept between look-ups; one that changed since is read again, whenever it
// was last changed.
TEST_F(PlatformFiles, ANameAddedToAFolderAfterALookUpIsFound) {
  Touch("Data/a.txt");
  fs::last_write_time(dir / "Data", fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string base = dir.string();
  EXPECT_EQ(ResolvePath(base, "\\DATA\\A.TXT"), (dir / "Data/a.txt").string());
  EXPECT_EQ(ResolvePath(base, "\\DATA\\B.TXT"), (dir / "Data/B.TXT").string());  // not there yet
  const std::string added = Touch("Data/b.txt");
  EXPECT_EQ(ResolvePath(base, "\\DATA\\B.TXT"), added);
  fs::remove(added);
  EXPECT_EQ(ResolvePath(base, "\\DATA\\B.TXT"), (dir / "Data/B.TXT").string());
}

TEST_F(PlatformFiles, JpegDecodesAtFullHalfAndQuarterSizeWhateverTheExtension) {
  std::string p = WriteJpeg("SLI/ROB/9p/PS002.bin", 100, 60);
  TJPEGImage j;
  j.LoadFromFile(p);
  EXPECT_EQ(j.FullWidth(), 100);
  EXPECT_EQ(j.Width(), 100);
  struct Case {
    TJPEGScale scale;
    int w, h;
  };
  // Full size comes last to show that a reduced picture can be enlarged again. The reported size
  // and the decoded picture are both checked, since they must agree at every scale.
  for (Case c : {Case{jsHalf, 50, 30}, Case{jsQuarter, 25, 15}, Case{jsFullSize, 100, 60}}) {
    j.SetScale(c.scale);
    EXPECT_EQ(j.Width(), c.w);
    EXPECT_EQ(j.Height(), c.h);
    ASSERT_EQ(j.Picture().width(), c.w);
    ASSERT_EQ(j.Picture().height(), c.h);
  }
  j.SetScale(jsQuarter);
  TBitmap on(30, 20);
  on.Canvas().Draw(0, 0, j);
  // At quarter size the picture is 25 wide with its colour change near column 12, so columns 3 and
  // 21 lie well inside the halves. The limits are loose because JPEG does not keep colours
  // exactly.
  TColor left = on.Canvas().Pixel(3, 7), right = on.Canvas().Pixel(21, 7);
  EXPECT_GT(ColorR(left), 200);
  EXPECT_LT(ColorB(left), 60);
  EXPECT_GT(ColorB(right), 200);

  TBitmap b;
  b.LoadFromFile(p);  // a bitmap load sniffs the JPEG too
  EXPECT_EQ(b.Width(), 100);
  // The second argument divides the size: 100 / 2 = 50.
  b.LoadScaled(p, 2);
  EXPECT_EQ(b.Width(), 50);
}

// BMP pictures give the pixels the general picture reader gives, whichever way their rows run,
// wherever their pixels start, and when they are short or of another kind.
TEST_F(PlatformFiles, BmpPicturesDecodeAsTheGeneralReaderDecodesThem) {
  auto bytesOf = [](const QImage& img, const char* format) {
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(img.save(&buf, format));
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
  };
  auto put32 = [](std::string& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto get32 = [](const std::string& b, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  auto pattern = [](int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF, (x ^ y) * 13 & 0xFF));
    return img;
  };
  auto expectSame = [&](const std::string& bytes, const QImage& want, const std::string& name) {
    SCOPED_TRACE(name);
    TBitmap b;
    b.LoadFromFile(Touch(name, bytes));
    ASSERT_EQ(b.Width(), want.width());
    ASSERT_EQ(b.Height(), want.height());
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x) differing += (want.pixel(x, y) & 0xFFFFFFu) != b.Canvas().Pixel(x, y);
    EXPECT_EQ(differing, 0);
  };
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {5, 7}, {64, 3}}) {
    const QImage img = pattern(w, h);
    const std::string bmp = bytesOf(img, "BMP");
    ASSERT_EQ(get32(bmp, 28) & 0xFFFF, 24u);
    expectSame(bmp, img, "plain_" + std::to_string(w) + "x" + std::to_string(h) + ".bmp");
    // Rows stored top to bottom, told by a negative height.
    const uint32_t offset = get32(bmp, 10);
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
    std::string topDown = bmp.substr(0, offset);
    for (int r = h - 1; r >= 0; --r) topDown += bmp.substr(offset + stride * r, stride);
    put32(topDown, 22, static_cast<uint32_t>(-h));
    expectSame(topDown, img, "top_down_" + std::to_string(w) + ".bmp");
    // Pixels that start further on than the header ends.
    std::string gap = bmp.substr(0, offset) + std::string(6, '\x5A') + bmp.substr(offset);
    put32(gap, 10, offset + 6);
    expectSame(gap, img, "gap_" + std::to_string(w) + ".bmp");
  }
  // A short file and a picture with a palette decode as the general reader decodes them.
  const std::string full = bytesOf(pattern(9, 6), "BMP");
  const std::string shortFile = full.substr(0, full.size() - 20);
  QImage qtShort;
  ASSERT_TRUE(qtShort.loadFromData(reinterpret_cast<const uchar*>(shortFile.data()), static_cast<int>(shortFile.size())));
  expectSame(shortFile, qtShort.convertToFormat(QImage::Format_RGB32), "short.bmp");
  const QImage indexed = pattern(7, 5).convertToFormat(QImage::Format_Indexed8);
  const std::string palette = bytesOf(indexed, "BMP");
  ASSERT_EQ(get32(palette, 28) & 0xFFFF, 8u);
  expectSame(palette, indexed.convertToFormat(QImage::Format_RGB32), "palette.bmp");
}

TEST_F(PlatformFiles, BrokenPicturesAreReportedWithoutEndingTheProcess) {
  std::string good = WriteJpeg("good.jpg", 64, 64);
  std::ifstream in(good, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Header intact, the rest garbage: the size reads, decoding fails.
  std::string damaged = bytes.substr(0, bytes.size() / 3);
  for (std::size_t i = damaged.size() / 2; i < damaged.size(); ++i) damaged[i] = static_cast<char>(0xFF);
  // The length is given because the bytes include a zero, at which a plain C string would end.
  damaged += std::string("\xFF\xC0\x00\x01", 4);
  // The opening bytes are those of a JPEG, so the file passes for one at first and fails only when
  // its contents are read.
  std::string junk = Touch("junk.bin", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, '\x07'));
  std::string bad = Touch("bad.jpg", damaged);

  TJPEGImage j;
  EXPECT_THROW(j.LoadFromFile(junk), EPictureError);
  EXPECT_THROW(j.LoadFromFile((dir / "missing.bin").string()), EPictureError);
  TBitmap b;
  EXPECT_THROW(b.LoadFromFile(junk), EPictureError);
  EXPECT_THROW(b.LoadFromFile(Touch("text.bmp", "not a picture")), EPictureError);
  // Either outcome is accepted: a decoder may make do with the damaged data or refuse it. If it
  // refuses, the error must be an EPictureError that mentions JPEG.
  try {
    TJPEGImage k;
    k.LoadFromFile(bad);
    (void)k.Picture();
  } catch (const EPictureError& e) {
    EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos);
  }
  QImage out;
  std::string err;
  // The bare decoder reports failure through its result and err, where the classes above throw.
  EXPECT_FALSE(DecodeJpeg(reinterpret_cast<const unsigned char*>(junk.data()), 3, 1, out, err));
  EXPECT_FALSE(err.empty());
  // Still running, and a good picture still decodes.
  j.LoadFromFile(good);
  EXPECT_EQ(j.Picture().width(), 64);
}

TEST(PlatformAdapters, ScriptedDialogsAnswerFromTheQueueAndRecord) {
  // While this object is in place, Dialogs(), Shell() and ScreenInfo() answer from its members, so
  // no window opens and no script runs.
  ScopedScriptedAdapters a;
  a.dialogs.Answers = {mrNo};
  a.dialogs.FileAnswers = {"/tmp/save/game.sav"};
  EXPECT_EQ(MessageDlg("Are you sure you want to quit the game?", TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo), mrNo);
  ShowMessage("Not enough money");
  // The only queued answer was mrNo, for the first question; with none left, this OK box reports
  // mrOk.
  EXPECT_EQ(MessageBoxCaption("Couldnt execute the application", "Error", TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK), mrOk);
  EXPECT_EQ(a.dialogs.Texts(), (std::vector<std::string>{"Are you sure you want to quit the game?", "Not enough money",
                                                         "Couldnt execute the application"}));
  EXPECT_EQ(a.dialogs.Messages[2].Caption, "Error");
  EXPECT_EQ(Dialogs().SaveFileDialog(TFileDialogRequest{"", "/tmp/save", "", ""}), "/tmp/save/game.sav");
  EXPECT_EQ(Dialogs().OpenFileDialog(TFileDialogRequest{}), "");  // nothing queued: cancelled
  EXPECT_EQ(a.dialogs.SaveRequests.at(0).InitialDir, "/tmp/save");

  // The scripted failure is passed back to the caller, and the call is recorded all the same.
  a.shell.Result = false;
  EXPECT_FALSE(Shell().RunScript("/data/BIN/AUT/quillon.bat", {"/w800", "/h600", "/b16"}));
  EXPECT_EQ(a.shell.Calls.at(0).What, "run");
  EXPECT_EQ(a.shell.Calls.at(0).Args, (std::vector<std::string>{"/w800", "/h600", "/b16"}));
  a.screen.Value = TScreenMetrics{1024, 768, 16, 120};
  EXPECT_EQ(ScreenInfo().Metrics().PixelsPerInch, 120);
}

}  // namespace

#include "platform/Sound.h"

namespace {

TEST_F(PlatformFiles, SoundsPlayOrStaySilentWithoutFailing) {
  // A 10 ms mono 8-bit WAV; with or without an audio device the call returns at once.
  std::string wav("RIFF", 4);
  // WAV numbers are stored low byte first: 8000, or 0x1F40, is written as 40 1F 00 00.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 255); };
  auto u16 = [&](uint16_t v) { wav += static_cast<char>(v & 255); wav += static_cast<char>(v >> 8); };
  // The RIFF size leaves out its own field and the tag before it: 36 bytes of remaining header
  // plus 80 of samples.
  u32(36 + 80);
  wav += "WAVEfmt ";
  // A 16-byte format block: plain PCM, one channel, 8000 samples and so 8000 bytes a second, one
  // byte per sample frame, 8 bits per sample.
  u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
  wav += "data";
  u32(80);
  // 8-bit WAV samples are unsigned with their middle at 0x80, so this is silence.
  wav += std::string(80, '\x80');
  std::string path = Touch("EFF/1CLICK.wav", wav);
  SoundPlayer().PlayAsync(path);
  SoundPlayer().PlayAsync(path);  // replaces the one still playing
  SoundPlayer().PlayAsync((dir / "EFF/missing.WAV").string());
  SoundPlayer().PlayAsync(Touch("EFF/broken.wav", "RIFF...."));
  // PlayAsync gives no result to check; reaching this point without an exception or a crash is the
  // whole test.
  SUCCEED();
}

}  // namespace
