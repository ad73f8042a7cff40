// The end-of-day report screen: the objective, the stations' daily profit, the world news and the enemy moves seen.
#include "screens/DayReportScreen.h"
#include "world/Stations.h"
#include "game/Rounding.h"

#include <cstdint>

#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/StationRecords.h"
#include "platform/Paths.h"
#include "shell/MissionStart.h"
#include "screens/Played.h"

namespace {

// Paints the end-of-day summary straight from the running game's state at each repaint, keeping
// just the number of days as its own data. ShowReport stores that number and opens the form
// modally; a click closes it. The station table fills the right side, news and enemy moves the
// left, and the objective a bar at the bottom. Helpers outside the class supply the row height and
// the texts, so the wording is kept apart from the drawing.
constexpr int W = 515, H = 348;

bool IsCountry(int c) { return c >= 1 && c <= MaxCountries; }
// Ids start at 1; 0 or an id out of range gives an empty name instead of reading outside the
// table.
std::string CountryName(int c) { return IsCountry(c) ? Played().countries[c].Name.Str() : std::string(); }

int StationCount() {
  int n = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (Played().stations[r].Type != 0) ++n;
  return n;
}

// The width is measured in the canvas's current font, so the font must be set before the call.
void RightText(TCanvas& c, int right, int y, const std::string& s) { c.TextOut(right - c.TextWidth(s), y, s); }

void Line(TCanvas& c, int x0, int y0, int x1, int y1, TColor colour, int width = 1) {
  c.Pen.Color = colour;
  c.Pen.Width = width;
  c.Pen.Style = psSolid;
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

}  // namespace

// Lower rows keep a longer table above the objective bar at y 323: a nineteenth row would start at
// 30 + 19 x 15 = 315, but with 13 pixels it starts at 277.
int StationRowHeight(int stations) { return stations < 19 ? 15 : (stations <= 22 ? 13 : 11); }

std::string DayNewsLine(const TDayNewsEntry& e) {
  const std::string name = CountryName(e.Country);
  // Only sanctions, cold war and war name another country; the others leave Opponent unset.
  auto other = [&e] { return IsCountry(e.Country) ? CountryName(Played().countries[e.Country].Opponent) : std::string(); };
  // The opponent is looked up just in the cases that name one, and from the country's present
  // state, since the entry itself supplies only the country and the status.
  switch (e.NewStatus) {
    case 0: return "situation restored in " + name;
    case 1:
    case 4: return "in " + name;
    case 2: return "in " + name + " by " + other();
    case 3:
    case 5: return "among " + name + " & " + other();
    default: return std::string();
  }
}

// Adds exactly two lines for each move it reports; FormPaint relies on this when it reads the list
// in pairs.
std::vector<std::string> EnemyActivityLines() {
  std::vector<std::string> lines;
  const int count = EnemyMoveCount(Played());
  for (int i = 1; i <= count; ++i) {
    const TEnemyMove& m = Played().enemyMoves[i];
    // A move with Cover 0 went unseen. It still counts in EnemyMoveCount, so the list can be empty
    // although moves took place.
    if (m.Cover == 0) continue;
    const word leader = (m.Group >= 1 && m.Group <= MaxEnemyGroups) ? Played().enemyGroups[m.Group].Leader : 0;
    const std::string who = (leader >= 1 && leader <= MaxCatalogue) ? Played().catalogue[leader].Name.Str() : std::string();
    // Cover 1 reports a departure; any other value left at this point reports an arrival.
    const std::string what =
        m.Cover == 1 ? who + " has left " + CountryName(m.From) : who + " arrived in " + CountryName(m.To);
    const byte type = IsCountry(m.Reporter) ? Played().countries[m.Reporter].StationType : 0;
    const std::string typeName = (type >= 1 && type <= 5) ? Played().stationTypes[type].Name.Str() : std::string();
    lines.push_back("From " + CountryName(m.Reporter) + " " + typeName + ":");
    lines.push_back(what);
  }
  return lines;
}

void DayReportScreen::ShowReport(int days) {
  // The days must be stored first, because ShowModal does not return until the report is closed.
  Days = days;
  ShowModal();
}

DayReportScreen::DayReportScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(W, H);
  SetPosition(poScreenCenter);
  CloseButton.Setup(this, 448, 312, 57, 33, "btCLose");
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  SetDialogKeys({}, {}, true);
}

// The button shows in release mode 0 only; a click on the form closes the report in every mode.
void DayReportScreen::FormActivate() { CloseButton.SetVisible(Settings.ReleaseMode == 0); }

void DayReportScreen::FormClick() { Close(); }

void DayReportScreen::CloseButtonClick() { Close(); }

void DayReportScreen::FormPaint() {
  TCanvas& c = Canvas();
  const int n = StationCount();
  const int r = StationRowHeight(n);

  // Line leaves the pen at its end point, so the LineTo that follows continues from that corner in
  // the same colour and width.
  Line(c, 0, H, 0, 0, clBlack);
  c.LineTo(W, 0);
  Line(c, 0, H - 2, W - 1, H - 2, clBlack, 3);
  c.LineTo(W - 1, 0);
  c.Pen.Width = 1;

  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlue;
  c.FillRect(Rect(1, H - 25, W - 2, H - 2));

  c.Brush.Style = bsClear;
  std::string goal = GoalText(Played(), Played().game.GoalType, Played().game.GoalTarget, Played().game.GoalAmount, Played().game.DeadlineDay, 1);
  // The cut comes before the prefix is added, so up to 200 characters of the objective itself
  // remain.
  if (goal.size() > 200) goal.resize(200);
  goal = "Mission Objective: " + goal;
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  c.TextOut((W - c.TextWidth(goal)) / 2, 324, goal);

  SetPainterFont(c, "ARIAL", 12, clBlack, fsBold);
  // The day counter has already moved on: when Day is 5 the heading reads "End of Day 4".
  c.TextOut(20, 5, "End of Day " + std::to_string(static_cast<int>(Played().game.Day) - 1));
  SetPainterFont(c, "ARIAL", 10, clBlack, fsBold);
  c.TextOut(20, 20, "Daily Report");

  SetPainterFont(c, "ARIAL", 10, clNavy, fsBold);
  c.TextOut(320, 15, std::string("Profit for ") + AgencyWord + " " + StationWord + "s");
  SetPainterFont(c, "ARIAL", 8, clBlack, 0);
  c.TextOut(320, 30, "Type");
  c.TextOut(380, 30, "Location");
  c.TextOut(455, 30, "Daily profit");
  Line(c, 20, 43, 515, 43, clGray);

  // The sum is kept in 64 bits so that many large profits cannot overflow it; Saturate32 brings it
  // into 32-bit range for FormatMoney.
  int64_t total = 0;
  int k = 0;
  for (int s = 1; s <= MaxStations; ++s) {
    const TStation& st = Played().stations[s];
    // This is the same test StationCount uses, so the filled rows number n and the total fits in
    // row n + 1. Rows follow k rather than s, so empty slots leave no gaps.
    if (st.Type == 0) continue;
    ++k;
    const int y = 30 + k * r;
    // Station types start at 1 and the images at 0.
    Pictures().StationImages.Draw(c, 319, y, st.Type - 1);
    SetPainterFont(c, "ARIAL", 8, clBlack, 0);
    c.TextOut(335, y, st.Type <= 5 ? Played().stationTypes[st.Type].Name.Str() : std::string());
    SetPainterFont(c, "ARIAL", 8, clBlack, fsBold);
    c.TextOut(380, y, CountryName(st.Country));
    const int32_t p = StationPrice(Played(), st.Country, st.Type, 1);
    SetPainterFont(c, "ARIAL", 8, clGreen, 0);
    RightText(c, 505, y, FormatMoney(p));
    total += p;
  }
  if (total > 0) {
    const int y = 30 + (n + 1) * r;
    SetPainterFont(c, "ARIAL", 8, clBlack, 0);
    c.TextOut(405, y + 4, "Total:");
    SetPainterFont(c, "ARIAL", 8, clGreen, 0);
    // The sum is for one day and is not multiplied: three days at 500 a day show "3x " followed by
    // the formatted 500.
    RightText(c, 505, y + 4, std::to_string(Days) + "x " + FormatMoney(Saturate32(total)));
    Line(c, 320, y, 515, y, clBlack);
    DrawDataPicture(c, 366, y + 5, "\\SLI\\SCR\\LOV\\GREENdolarM.BMP");
  }

  Line(c, 317, 15, 317, 322, clBlack);

  SetPainterFont(c, "ARIAL", 10, clNavy, fsBold);
  c.TextOut(20, 48, "World News:");
  const int news = DayNewsCount(Played()) <= MaxDayNews ? DayNewsCount(Played()) : MaxDayNews;
  if (news == 0) {
    SetPainterFont(c, "ARIAL", 8, clBlack, fsBold);
    c.TextOut(20, 63, "None");
  }
  for (int i = 1; i <= news; ++i) {
    Line(c, 20, 61 + 14 * i, 300, 61 + 14 * i, clBlack);
    DrawStatusBadge(static_cast<sbyte>(Played().dayNews[i].NewStatus), c, 20, 50 + 14 * i, 0);
    SetPainterFont(c, "ARIAL", 8, clBlack, fsBold);
    // The brush is set again after the badge, so the text has a clear background whatever brush
    // the badge left behind.
    c.Brush.Style = bsClear;
    c.TextOut(104, 48 + 14 * i, DayNewsLine(Played().dayNews[i]));
  }

  SetPainterFont(c, "ARIAL", 10, clNavy, fsBold);
  c.Brush.Style = bsClear;
  c.TextOut(20, 255, "Enemy Activity:");
  // "None" means there were no moves at all; moves that nobody saw get their own message at the
  // end.
  if (EnemyMoveCount(Played()) == 0) {
    SetPainterFont(c, "ARIAL", 8, clBlack, 0);
    c.TextOut(20, 255 + r, "None");
    return;
  }
  const std::vector<std::string> lines = EnemyActivityLines();
  int m = 0;
  // Each pass takes a source line and its sighting. The first pair lands at y 269 and 279, the
  // second at 297 and 307, so the two lines of a pair stand closer together than the pairs do.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    ++m;
    SetPainterFont(c, "ARIAL", 8, clBlack, 0);
    c.TextOut(10, 255 + 14 * m, lines[i]);
    ++m;
    SetPainterFont(c, "ARIAL", 8, clBlack, fsBold);
    c.TextOut(30, 255 + 14 * m - 4, lines[i + 1]);
  }
  if (m == 0) {
    SetPainterFont(c, "ARIAL", 10, clNavy, fsBold);
    c.TextOut(10, 269, "No recorded enemy movement");
  }
}
