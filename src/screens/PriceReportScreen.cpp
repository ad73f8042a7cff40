// The price report beside a market offer, and the developer table of standard prices.
#include "screens/PriceReportScreen.h"

#include <algorithm>
#include <string>

#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "screens/DeveloperServiceScreen.h"
#include "world/Market.h"

PriceReportScreen* priceReport = nullptr;

namespace {

void RightText(TCanvas& c, int right, int y, const std::string& s) { c.TextOut(right - c.TextWidth(s), y, s); }

std::string CountryName(byte c) { return c >= 1 && c <= MaxCountries ? Countries[c].Name.Str() : std::string(); }

}  // namespace

bool ComposeSpyPriceReport(word item, byte category, byte kind, TBitmap& b) {
  const std::vector<TSpyReportRow> rows = CollectSpyReportRows(Live, item, category, kind);
  if (rows.empty()) return false;
  b.SetSize(195, 230);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clWhite;
  c.FillRect(Rect(0, 34, 195, 230));
  if (!SpyReportBackground.Empty()) c.Draw(0, 0, SpyReportBackground);
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 8, clWhite, fsBold);
  c.TextOut(3, 18, (Catalogue[item].Name.Str() + " can be sold for:").substr(0, 42));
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
    if (y >= 230) break;  // rows below the picture are cut off
    const TSpyReportRow& r = rows[i];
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

// ---------------------------------------------------------------- developer table

PriceReportScreen::PriceReportScreen() {
  SetClientSize(798, 534);
  SetCaption("F_SPY");
  PriceTableList.Setup(this, 16, 104, 753, 441);
  PriceTableList.SetFont(FontPx("Courier New", 11));
}

void PriceReportScreen::FormActivate() {
  static const byte pairs[19][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 1}, {2, 3},
                                    {2, 4}, {2, 5}, {2, 6}, {2, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 6}, {3, 7}};
  PriceTableList.Clear();
  auto pad = [](std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
  };
  for (const auto& p : pairs) {
    const TItemKind& k = ItemCategories[p[0]].Kinds[p[1]];
    std::string line = pad(k.Name.Str().substr(0, 15), 20);
    for (int r = 0; r <= 3; ++r) line += pad(FormatMoney(k.Prices[r]) + std::to_string(r) + "*", 14);
    line += "0$4*";
    PriceTableList.Add(line);
  }
  developerService->ShowModal();
}
