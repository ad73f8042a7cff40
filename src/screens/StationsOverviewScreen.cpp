// The stations overview: every station the agency holds, with its profit, defences and units.
#include "screens/StationsOverviewScreen.h"

#include <vector>

#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "game/StationRecords.h"
#include "screens/Played.h"

// Lists the agency's stations in a table, one row per used station record, with type, country,
// daily profit, strength bars and units. FormPaint lays down the background and panels and then
// calls DrawStationList, which takes its rows from ListedStationRecords and its spacing from the
// station count. The spacing and the limit of 22 rows go together: row 18 at 26 pixels starts at
// 40 + 468 = 508 and row 22 at 22 pixels at 40 + 484 = 524, both above the unit strip at 565.
// Nothing is kept between paints.
int StationListRowHeight(int stations) { return stations <= 18 ? 26 : 22; }

// The leading spaces line amounts up only in a fixed-width font, which is why DrawStationList
// switches to Courier New for this column. 9999 gets two spaces, 10000 gets one, and 999001 gives
// an empty text.
std::string StationProfitText(int32_t d) {
  if (d < 10000) return "  " + FormatMoney(d);
  if (d <= 99999) return " " + FormatMoney(d);
  if (d <= 999000) return FormatMoney(d);
  return std::string();
}

std::vector<int> ListedStationRecords() {
  std::vector<int> rows;
  // Unused records are skipped without using up a row, so the result can have gaps in its numbers.
  for (int r = 1; r <= MaxStations && rows.size() < 22; ++r)
    if (Played().stations[r].Type != 0) rows.push_back(r);
  return rows;
}

StationsOverviewScreen::StationsOverviewScreen() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  CloseButton.Setup(this, 692, 3, 73, 17, "CLOSE");
  CloseButton.OnClick = [this] { Close(); };
  SetDialogKeys({&CloseButton}, {&CloseButton});
  MinimizeButton.Setup(this, 767, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };
}

void StationsOverviewScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\BAZA1.JPG");
  DrawUnitStrip(c, 2, 565, 0);
  DrawAgencyPanel(c, 600, 415);
  DrawStationList();
}

void StationsOverviewScreen::DrawStationList() {
  TCanvas& c = Canvas();
  const int h = StationListRowHeight(CountStations(Played()));
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  c.TextOut(5, 5, std::string(AgencyWord) + " " + StationWord + "s" + " Worldwide");
  SetPainterFont(c, "ARIAL", 9, clYellow, fsBold);
  c.TextOut(5, 40, "Station Type");
  c.TextOut(105, 40, "Location");
  c.TextOut(215, 40, "Daily Profit");
  c.TextOut(295, 40, "Station Stength");
  c.TextOut(445, 40, "Units in station");
  SetPainterFont(c, "ARIAL", 7, clYellow, fsBold);
  c.TextOut(295, 53, "Army");
  c.TextOut(332, 53, "Urban");
  c.TextOut(369, 53, "Air");
  c.TextOut(406, 53, "Legal");
  const struct {
    int x, defence;
    TColor colour;
  } bars[4] = {{295, 3, clGreen}, {332, 4, clGray}, {369, 5, clBlue}, {406, 2, clWhite}};
  int j = 0;
  for (int r : ListedStationRecords()) {
    const TStation& s = Played().stations[r];
    // j is raised before use, so the first row starts one row height below the headings at 40.
    const int y = 40 + h * ++j;
    // Set again for each row, because the row before it ended in Courier New and drew pictures and
    // bars since.
    c.Brush.Style = bsClear;
    SetPainterFont(c, "ARIAL", 9, clYellow, fsBold);
    DrawOrReportPicture([&] {
      TJPEGImage pic;
      pic.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(s.Type) + ".JPG"));
      pic.SetScale(jsQuarter);
      c.Draw(5, y - 4, pic);
    });
    c.TextOut(45, y, s.Type <= 5 ? Played().stationTypes[s.Type].Name.Str() : std::string());
    if (s.Country >= 1 && s.Country <= MaxCountries) {
      const TCountry& k = Played().countries[s.Country];
      // FlagIndex counts from 1 and the image list from 0; an index of 0 draws no flag.
      if (k.FlagIndex >= 1) Pictures().FlagImages.Draw(c, 105, y, k.FlagIndex - 1);
      c.TextOut(130, y, k.Name.Str());
    }
    c.Font.Name = "COURIER NEW";
    c.TextOut(215, y, StationProfitText(StationPrice(Played(), s.Country, s.Type, 1)));
    // A type outside 1 to 5 borrows the figures of type 1, which keeps the index in range; its
    // name was left blank above.
    const TStationType& st = Played().stationTypes[s.Type >= 1 && s.Type <= 5 ? s.Type : 1];
    for (const auto& b : bars) DrawSegmentBar(b.x, y + 9, 4, 3, 2, st.Defence[b.defence], b.colour, c);
    for (const auto& b : bars) DrawSegmentBar(b.x, y + 4, 4, 8, 2, s.Defence[b.defence], b.colour, c);
    DrawUnitStrip(c, 435, y - 4, s.Country);
  }
}
