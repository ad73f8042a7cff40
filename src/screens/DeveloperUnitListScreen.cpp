// The developer's unit list: the category buttons and the list drawing.
#include "screens/DeveloperUnitListScreen.h"

#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/Played.h"

namespace {

// The first three letters of a country's name, or its number for a group or a continent.
std::string CountryShort(int country) {
  // Such numbers have no entry to take a name from, so the test must come before the lookup.
  if (country > Played().game.CountryCount || country > MaxCountries) return std::to_string(country);
  return Played().countries[country].Name.Str().substr(0, 3);
}

}  // namespace

DeveloperUnitListScreen::DeveloperUnitListScreen() {
  SetClientSize(800, 536);
  SetCaption("F_ALL");
  SetPosition(poScreenCenter);
  struct Place {
    TButton* B;
    const char* Caption;
    int Left, Width;
  };
  const Place places[] = {{&ArmyButton, "btArmy", 0, 41}, {&AirForceButton, "btAir", 41, 41},   {&SecretaryButton, "btSec", 82, 41},
                          {&LawyerButton, "btLaw", 123, 41}, {&HardMercenaryButton, "btPol", 164, 41},  {&MassDestructionButton, "btBIO", 205, 41},
                          {&SpyGoodsButton, "BTspy", 246, 41}, {&UnusedButton1, "Button1", 300, 65}, {&UnusedButton2, "Button2", 365, 65},
                          {&UnusedButton3, "Button3", 430, 65}};
  for (const Place& p : places) p.B->Setup(this, p.Left, 0, p.Width, 17, p.Caption);
  // Kind 0 asks for the whole category. Secretaries and lawyers share category 4 and are told
  // apart by kinds 1 and 3.
  ArmyButton.OnClick = [this] { Select(2, 0); };
  AirForceButton.OnClick = [this] { Select(3, 0); };
  SecretaryButton.OnClick = [this] { Select(4, 1); };
  LawyerButton.OnClick = [this] { Select(4, 3); };
  HardMercenaryButton.OnClick = [this] { Select(5, 0); };
  MassDestructionButton.OnClick = [this] { Select(6, 0); };
  SpyGoodsButton.OnClick = [this] { Select(7, 0); };
}

void DeveloperUnitListScreen::Select(byte category, byte kind) {
  // The choice is stored before drawing so that FormPaint can draw the same list again after the
  // window was covered.
  Category = category;
  Kind = kind;
  DrawUnitOverview(Category, Kind);
}

void DeveloperUnitListScreen::FormActivate() {
  // Every activation returns to this starting list and drops the category chosen last time.
  Category = 5;
  Kind = 2;
}

void DeveloperUnitListScreen::FormPaint() { DrawUnitOverview(Category, Kind); }

void DeveloperUnitListScreen::DrawUnitOverview(byte category, byte kind) {
  static const int Columns[5] = {2, 160, 320, 480, 640};
  TCanvas& c = Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clSilver;
  c.FillRect(Rect(0, 0, 800, 600));
  int shown = 0;
  for (int id = 1; id <= MaxCatalogue; ++id) {
    const TItem& it = Played().catalogue[id];
    if (it.Category != category || (kind != 0 && it.Kind != kind)) continue;
    if (shown >= 5 * 24) break;  // beyond the fifth column nothing would be on the screen
    // The 30th match has shown = 29: column 29 / 24 = 1 at x = 160, row 29 % 24 = 5 at y = 22 +
    // 110 = 132. The break above also keeps the index within the five columns.
    const int x = Columns[shown / 24], y = 22 + 22 * (shown % 24);
    ++shown;
    const std::string portrait = PortraitFile(static_cast<word>(id));
    if (FileExists(portrait)) {
      c.Brush.Style = bsSolid;
      c.Brush.Color = clBlack;
      c.FillRect(Bounds(x, y, 25, 25));
      // A broken portrait leaves its box empty and is reported once.
      DrawOrReportPicture([&] {
        TJPEGImage pic;
        pic.LoadFromFile(portrait);
        // The scale brings portraits near the 25-pixel box: 100 pixels wide becomes 25 at a
        // quarter, 50 becomes 25 at a half. It has to be set before Width and Height are used for
        // centring.
        pic.SetScale(pic.FullWidth() > 55 ? jsQuarter : jsHalf);
        c.Draw(x + (25 - pic.Width()) / 2, y + (25 - pic.Height()) / 2, pic);
      });
    }
    SetPainterFont(c, "ARIAL", 7, clBlack);
    c.Brush.Style = bsClear;
    c.TextOut(x + 26, y, std::to_string(id));
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.TextOut(x + 43, y, it.Name.Str());
    c.Brush.Style = bsClear;
    // The price text is cut to four characters to fit the narrow column, so a long amount is not
    // shown whole.
    c.TextOut(x + 112, y, std::to_string(it.Rank) + "*   " + FormatMoney(it.Price).substr(0, 4));
    c.TextOut(x + 43, y + 11, CountryShort(it.Origin));
    // Producer 1 starts at x + 63 and producer 5 at x + 143. An empty entry leaves its gap, so the
    // position still tells the producer's number.
    for (int k = 1; k <= 5; ++k)
      if (it.Producers[k] != 0) c.TextOut(x + 43 + 20 * k, y + 11, CountryShort(it.Producers[k]));
  }
  c.Brush.Style = bsClear;
}
