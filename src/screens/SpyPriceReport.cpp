// The price report beside a market offer: what the agency's stations say the item sells for.
#include "screens/SpyPriceReport.h"

#include <string>
#include <vector>

#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "world/Market.h"
#include "screens/Played.h"

namespace {

// Composes the report into the caller's bitmap: a heading, then one 13-pixel line for each row
// that CollectSpyReportRows returns. With no rows it returns false before touching the bitmap.
void RightText(TCanvas& c, int right, int y, const std::string& s) { c.TextOut(right - c.TextWidth(s), y, s); }

std::string CountryName(byte c) { return c >= 1 && c <= MaxCountries ? Played().countries[c].Name.Str() : std::string(); }

}  // namespace

bool ComposeSpyPriceReport(word item, byte category, byte kind, TBitmap& b) {
  const std::vector<TSpyReportRow> rows = CollectSpyReportRows(Played(), item, category, kind);
  if (rows.empty()) return false;
  b.SetSize(195, 230);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clWhite;
  c.FillRect(Rect(0, 34, 195, 230));
  // The background can be empty, for instance after ReleaseSpyReportBackground; the white fill
  // then serves the table area.
  if (!Pictures().SpyReportBackground.Empty()) c.Draw(0, 0, Pictures().SpyReportBackground);
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 8, clWhite, fsBold);
  // The cut at 42 characters includes the 17 of the ending, so a name longer than 25 shortens the
  // phrase.
  c.TextOut(3, 18, (Played().catalogue[item].Name.Str() + " can be sold for:").substr(0, 42));
  c.Font.Color = clGray;
  c.TextOut(2, 34, "Country:");
  RightText(c, 127, 34, "Price:");
  RightText(c, 187, 34, "Profit:");
  c.Pen.Color = clSilver;
  c.Pen.Width = 1;
  for (int k = 0; k <= 15; ++k) {
    c.MoveTo(0, 47 + 13 * k);
    c.LineTo(195, 47 + 13 * k);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int y = 34 + 13 * static_cast<int>(i + 1);
    // Row 0 starts at y = 47 and row 14 at 229, the last pixel line; row 15 would start at 242.
    if (y >= 230) break;  // rows below the picture are cut off
    const TSpyReportRow& r = rows[i];
    // Set anew for each row, because the profit before it left the font bold and coloured.
    SetPainterFont(c, "ARIAL", 8, clGray);
    c.TextOut(2, y, CountryName(r.Country));
    if (r.Price > 0) {
      c.Font.Color = clBlack;
      RightText(c, 127, y, FormatMoney(r.Price));
      SetPainterFont(c, "ARIAL", 8, r.Profit > 0 ? clGreen : r.Profit < 0 ? clRed : clBlack, fsBold);
      RightText(c, 187, y, FormatMoney(r.Profit));
    } else {
      RightText(c, 187, y, "(Not interested)");
    }
  }
  return true;
}

