// The dark texts the screens write on the generated pictures stand out from them (contrast 4.5 : 1).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "TestWorld.h"
#include "game/Countries.h"
#include "screens/Panels.h"
#include "screens/SharedPictures.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "screens/RegionArrows.h"

namespace {

// Measures how well texts can be read on the program's pictures. A text is drawn on a copy of its
// picture, the pixels it turned to its colour are found, and the picture's colour under them is
// compared with the text's. Luminance is the relative luminance of the web accessibility
// guidelines and Contrast the ratio built on it. The logo test needs no drawing, as its tagline is
// part of the picture: it compares the two colours it finds there.
double Luminance(TColor c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

// The order of the arguments does not matter. Adding 0.05 keeps the divisor above 0 for black:
// white on black gives 1.05 / 0.05 = 21, equal colours give 1.
double Contrast(TColor a, TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TBitmap Picture(const std::string& file) {
  TBitmap b;
  b.Assign(LoadPictureFile(DataPath(file)));
  return b;
}

// Colour must be the one Write inks with, since WorstContrast recognises the text by it.
struct TextCase {
  const char* Name;
  const char* File;
  TColor Colour;
  std::function<void(TCanvas&)> Write;  // as the screen writes it, in the picture's coordinates
};

// The worst contrast between the text's colour and the picture under any pixel the text inks.
double WorstContrast(const TBitmap& picture, const TextCase& k, int& inked) {
  TBitmap written = picture;
  k.Write(written.Canvas());
  // The start value lies above any ratio and stays if nothing is inked, which would pass the 4.5
  // check. Callers therefore also demand a minimum of inked pixels.
  double worst = 1e9;
  inked = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      // Blended pixels at the letters' edges do not match the colour exactly and are left out, as
      // are pixels that had the colour already and cannot be told from ink.
      if (written.Canvas().Pixel(x, y) != k.Colour || picture.Canvas().Pixel(x, y) == k.Colour) continue;
      ++inked;
      worst = std::min(worst, Contrast(k.Colour, picture.Canvas().Pixel(x, y)));
    }
  return worst;
}

class ReadableTexts : public WorldTest {};

TEST_F(ReadableTexts, DarkTextsOnTheScreensPicturesStandOut) {
  auto label = [](int x, int y, const char* text, int size, TFontStyles style, TColor colour) {
    // Captures by value, since the table calls this after label has returned. The clear brush
    // keeps the picture between the letters; a solid one would give the text a background of its
    // own.
    return [=](TCanvas& c) {
      SetPainterFont(c, "ARIAL", size, colour, style);
      c.Brush.Style = bsClear;
      c.TextOut(x, y, text);
    };
  };
  auto credit = [](int x, byte line, TColor colour) {
    return [=](TCanvas& c) { DrawImageCredit(x, 587, c, colour, clBlack, line); };
  };
  const TextCase cases[] = {
      {"briefing: Mission:", "\\SLI\\SCR\\FULL\\MISSION.JPG", clBlack, label(5, 2, "Mission:", 10, 0, clBlack)},
      {"briefing: Mission Objective:", "\\SLI\\SCR\\FULL\\MISSION.JPG", clBlack,
       label(5, 39, "Mission Objective:", 10, 0, clBlack)},
      {"briefing: Mission Time:", "\\SLI\\SCR\\FULL\\MISSION.JPG", clBlack, label(5, 73, "Mission Time:", 10, 0, clBlack)},
      {"briefing credit", "\\SLI\\SCR\\FULL\\MISSION.JPG", clGreen, credit(5, 5, clGreen)},
      {"character credit", "\\SLI\\SCR\\cupa.JPG", clNavy, credit(5, 4, clNavy)},
      {"escort credit", "\\SLI\\SCR\\FULL\\GRAD2.JPG", clNavy, credit(235, 3, clNavy)},
      {"statistics credit", "\\SLI\\SCR\\FULL\\grad3.JPG", clBlue, credit(5, 1, clBlue)},
      {"mission choice credit", "\\SLI\\SCR\\FULL\\grad4.JPG", clGray, credit(5, 2, clGray)},
      {"map panel: You are in:", "\\SLI\\SCR\\K00.BMP", clNavy, label(18, 115, "You are in:", 7, fsBold, clNavy)},
  };
  for (const TextCase& k : cases) {
    SCOPED_TRACE(k.Name);
    int inked = 0;
    const double worst = WorstContrast(Picture(k.File), k, inked);
    EXPECT_GT(inked, 20);
    EXPECT_GE(worst, 4.5);
  }
}

TEST_F(ReadableTexts, ContinentArrowNamesStandOutFromTheSea) {
  for (int view = 1; view <= 6; ++view) {
    SCOPED_TRACE(view);
    const TBitmap picture = Picture("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP");
    const TextCase names{"arrow names", "", clBlack, [view](TCanvas& c) {
                           DrawRegionArrows(view, c);
                           // The arrows themselves are pictures, not text: put them back.
                           for (int a = 1; a <= 5; ++a) {
                             // Entries with X 0 are skipped. For the others a white square of 20
                             // by 20 covers the arrow, so its dark pixels are not counted as black
                             // text.
                             const TRegionArrow& r = RegionArrow(view, a);
                             if (r.X == 0) continue;
                             c.Brush.Style = bsSolid;
                             c.Brush.Color = clWhite;
                             c.FillRect(Rect(r.X - 10, r.Y - 10, r.X + 10, r.Y + 10));
                           }
                         }};
    int inked = 0;
    const double worst = WorstContrast(picture, names, inked);
    EXPECT_GT(inked, 60);
    EXPECT_GE(worst, 4.5);
  }
}

// The logo's tagline lies on a band of its own inside the logo: no see-through pixel between its
// letters lets the menu's picture show, and the two colours of the band differ enough.
TEST_F(ReadableTexts, TheLogosTaglineHasABandOfItsOwn) {
  const TBitmap logo = Picture("\\SLI\\SCR\\LABEL\\LOGO.BMP");
  const TColor key = logo.Canvas().Pixel(0, logo.Height() - 1);
  // The bounds start inside out, so the first pixel found sets all four. If none is found, right
  // stays -1 and the width check below fails.
  int left = logo.Width(), right = -1, top = logo.Height(), bottom = -1;
  for (int y = logo.Height() - 24; y < logo.Height(); ++y)
    for (int x = 72; x < logo.Width(); ++x)
      if (logo.Canvas().Pixel(x, y) != key) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left + 100);
  std::set<TColor> colours;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) colours.insert(logo.Canvas().Pixel(x, y));
  EXPECT_EQ(colours.count(key), 0u);
  // With exactly two colours, begin and rbegin are the pair to compare. The assertion must stop
  // the test first, as an empty set has nothing to dereference.
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_GE(Contrast(*colours.begin(), *colours.rbegin()), 4.5);
}

}  // namespace
