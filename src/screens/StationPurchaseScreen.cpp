// Station purchase: buying or raising a station in the current country.
#include "screens/StationPurchaseScreen.h"
#include "world/Stations.h"

#include "screens/SharedPictures.h"
#include "game/Rounding.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "screens/Panels.h"

// ---------------------------------------------------------------- station purchase

#include <algorithm>
#include <string>

#include "game/StationRecords.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Screens.h"
#include "screens/Played.h"

namespace {

// Lets the player pick one of five station types for the current country and buy it. FormActivate
// preselects the next type above the owned one, FormMouseDown moves the choice, and BuyButtonClick
// passes it to BuyStation. SelectedStationLevel links these steps with the painting. Ask runs the
// whole dialog and reports through Bought whether a purchase went through.
constexpr int PictureSize = 50, PictureGap = 20, FirstPictureX = 36, PictureY = 30;

// Squares repeat every 70 pixels: type 1 starts at x = 36, type 3 at 176 and type 5 at 316.
int PictureX(int type) { return FirstPictureX + (PictureSize + PictureGap) * (type - 1); }

// A current country outside 1..MaxCountries counts as having no station, so countries is not
// indexed with it.
byte CurrentStationType() {
  const byte c = Played().game.CurrentCountry;
  return c >= 1 && c <= MaxCountries ? Played().countries[c].StationType : 0;
}

// The width is measured in the canvas's current font, so the font must be set before the call.
void RightText(TCanvas& c, int right, int y, const std::string& s) { c.TextOut(right - c.TextWidth(s), y, s); }

void BlueLine(TCanvas& c, int y) {
  c.Pen.Color = clBlue;
  c.Pen.Width = 1;
  c.MoveTo(50, y);
  c.LineTo(350, y);
}

}  // namespace

byte StationTypeAt(int x, int y) {
  if (y < PictureY || y > PictureY + PictureSize) return 0;
  // The 20-pixel gaps belong to no type: x = 86 is still type 1, x = 87 to 105 gives 0, and x =
  // 106 begins type 2.
  for (int k = 1; k <= 5; ++k)
    if (x >= PictureX(k) && x <= PictureX(k) + PictureSize) return static_cast<byte>(k);
  return 0;
}

StationPurchaseScreen::StationPurchaseScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(395, 366);
  SetPosition(poScreenCenter);
  TitleLabel.Setup(this, 108, 8, 191, 18);
  TitleLabel.SetAutoSize(false);
  TitleLabel.SetAlignment(taCenter);
  TitleLabel.SetTransparent(true);
  TitleLabel.SetFont(FontPx("Arial", 15, clYellow, fsBold));
  BuyButton.Setup(this, 276, 326, 89, 33, "BUY");
  BuyButton.OnClick = [this] { BuyButtonClick(); };
  CancelButton.Setup(this, 36, 326, 81, 33, "CANCEL");
  CancelButton.OnClick = [this] { CancelButtonClick(); };
  SetDialogKeys({&BuyButton}, {&CancelButton});
}

void StationPurchaseScreen::FormActivate() {
  const byte s = CurrentStationType();
  // No station selects type 1 and type 2 selects 3; at the top type the selection stays at 5, the
  // one already owned.
  SelectedStationLevel = static_cast<byte>(s >= 5 ? 5 : s + 1);
  if (s == 0) {
    TitleLabel.SetCaption(std::string("Establish ") + AgencyWord + " " + StationWord);
    BuyButton.SetCaption("BUY");
  } else {
    TitleLabel.SetCaption(std::string("Improve ") + AgencyWord + " " + StationWord);
    BuyButton.SetCaption("IMPROVE");
  }
}

void StationPurchaseScreen::DrawTypeFrame(byte type, TColor colour) {
  TCanvas& c = Canvas();
  c.Pen.Color = colour;
  c.Pen.Width = 3;
  // A clear brush leaves the picture inside the frame untouched, so a frame can be recoloured
  // without drawing the picture again.
  c.Brush.Style = bsClear;
  const int x = PictureX(type);
  c.Rectangle(x - 3, 27, x + 53, 83);
  c.Pen.Width = 1;
}

void StationPurchaseScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\BAZA1.JPG");
  for (int k = 1; k <= 5; ++k) DrawTypeFrame(static_cast<byte>(k), clSilver);
  const byte s = CurrentStationType();
  for (int k = 1; k <= 5; ++k) {
    // Each picture is guarded separately, so one unreadable file does not keep the others from
    // being drawn.
    DrawOrReportPicture([&] {
      TJPEGImage pic;
      pic.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(k) + ".JPG"));
      pic.SetScale(jsHalf);
      c.Draw(PictureX(k), PictureY, pic);
    });
    if (k <= s) DrawTypeFrame(static_cast<byte>(k), clRed);
  }
  DrawInfoBlock(SelectedStationLevel);
  // Drawn last, so lime covers the silver or red below. Owning type 2 with 3 selected gives red,
  // red, lime, silver, silver.
  DrawTypeFrame(SelectedStationLevel, clLime);
  DrawShadowEdge(c, Width(), Height());
}

void StationPurchaseScreen::DrawInfoBlock(byte t) {
  // Protects the lookups by type further down, admitted[t] among them.
  if (t < 1 || t > 5) return;
  TCanvas& c = Canvas();
  const TStationType& st = Played().stationTypes[t];
  c.Pen.Color = clSilver;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
  c.Brush.Color = clSilver;
  // The filled rectangle wipes the previous type's text, which lets FormMouseDown redraw this
  // block alone.
  c.Rectangle(36, 90, 364, 320);
  auto text = [&](int x, int y, int size, const std::string& s) {
    SetPainterFont(c, "ARIAL", size, clBlack, fsBold);
    c.TextOut(x, y, s);
  };
  text(50, 90, 8, "Station Type:");
  text(150, 90, 13, st.Name.Str());
  BlueLine(c, 107);
  text(50, 128, 8, "Capacity: ");
  text(150, 128, 10, std::to_string(st.Capacity) + " units");
  DrawSegmentBar(203, 131, 9, 10, 3, st.Capacity, clBlue, c);
  // Clear again after the bar, so that the next text is written without a filled box behind it.
  c.Brush.Style = bsClear;
  static const char* const admitted[6] = {"", "(human units only)", "(human units only)",
                                          "(except aircraft/helicopter units)", "(except aircraft units)",
                                          "(all units)"};
  text(150, 147, 8, admitted[t]);
  BlueLine(c, 161);
  text(50, 166, 8, "Station Strength:");
  // The number in each row is its index into st.Defence, which does not follow the order on
  // screen: 3, 4, 5, then 2.
  const struct {
    const char* label;
    int defence, y;
    TColor colour;
  } rows[4] = {{"Army:", 3, 166, clGreen}, {"Urban:", 4, 179, clGray}, {"Air:", 5, 192, clBlue}, {"Legal:", 2, 205, clWhite}};
  for (const auto& r : rows) {
    text(150, r.y, 8, r.label);
    text(190, r.y, 8, std::to_string(st.Defence[r.defence]));
    DrawSegmentBar(205, r.y + 4, 8, 6, 3, st.Defence[r.defence], r.colour, c);
    c.Brush.Style = bsClear;
  }
  BlueLine(c, 218);
  text(50, 223, 8, "Features:");
  text(150, 223, 8, "- Show prices in country");
  text(150, 242, 8, "- Detect enemy units in country");
  if (t >= 4) text(150, 261, 8, "- Detect enemy units in neighborhood");
  BlueLine(c, 275);
  text(50, 280, 8, "Profit per day:");
  SetPainterFont(c, "ARIAL", 11, clBlack, fsBold);
  RightText(c, 210, 280, FormatMoney(StationPrice(Played(), Played().game.CurrentCountry, t, 1)));
  DrawDataPicture(c, 215, 276, "\\SLI\\SCR\\LOV\\GREENdolar.BMP");
  text(50, 299, 8, "PRICE:");
  SetPainterFont(c, "ARIAL", 11, clBlack, fsBold);
  RightText(c, 210, 299, FormatMoney(StationCost(Played(), t)));
  DrawDataPicture(c, 215, 299, "\\SLI\\SCR\\LOV\\REDdolar.BMP");
}

void StationPurchaseScreen::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
  const byte k = StationTypeAt(x, y);
  // Owned and lower types cannot be chosen, so with type 5 in place every click is ignored.
  if (k == 0 || k <= CurrentStationType()) return;
  // Silver is right for the old choice: whenever a click gets this far, the selection lies above
  // the owned types, whose frames are red.
  DrawTypeFrame(SelectedStationLevel, clSilver);
  SelectedStationLevel = k;
  DrawTypeFrame(k, clLime);
  DrawInfoBlock(k);
}

bool StationPurchaseScreen::Ask() {
  // Cleared first, or a purchase from an earlier showing would be reported again after a cancel.
  Bought = false;
  ShowModal();
  return Bought;
}

void StationPurchaseScreen::BuyButtonClick() {
  PlayClickSound();
  const StationResult r = BuyStation(Played(), SelectedStationLevel);
  // The screen does not judge the purchase itself. On a refusal it shows BuyStation's message and
  // stays open, with Bought still false, so the player can choose again or cancel.
  if (!r.Done()) {
    ShowMessage(r.message);
    return;
  }
  Navigator().MapStationButtonOn();
  Bought = true;
  Close();
}

void StationPurchaseScreen::CancelButtonClick() { Close(); }
