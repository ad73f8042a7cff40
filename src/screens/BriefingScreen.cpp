// The briefing screen: the running mission's objective, briefing text and the agency's forces.
#include "screens/BriefingScreen.h"
#include "game/Countries.h"

#include "screens/UnitTile.h"
#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/Screens.h"
#include "screens/GoalPicture.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {

// At the cap the tiles fill six rows, so rowOffset ends at 5 * 79 = 395 and the stations heading
// below them starts at 523.
constexpr int MaxBriefingTiles = 24;
constexpr int TilesPerRow = 4;
constexpr int StationsPerRow = 8;

// Passes the font's current colour back in, so the caller sets the colour itself. The clear brush
// lets text lie over the background picture without a filled box behind it.
void UseFont(TCanvas& c, const char* face, int size, TFontStyles style) {
  SetPainterFont(c, face, size, c.Font.Color, style);
  c.Brush.Style = bsClear;
}

// In black one pixel right and down, then in yellow at its place.
void Shadowed(TCanvas& c, int x, int y, const std::string& text) {
  c.Font.Color = clBlack;
  c.TextOut(x + 1, y + 1, text);
  c.Font.Color = clYellow;
  c.TextOut(x, y, text);
}

// The range check guards the catalogue index. A target of 0 or past the end gives an empty name,
// and the briefing sentences are still built around it.
std::string TargetName() {
  const word id = Played().game.GoalTarget;
  return id >= 1 && id <= MaxCatalogue ? Played().catalogue[id].Name.Str() : std::string();
}

// Reads GoalAmount as an enemy group number, while BriefingLines also turns the same field into
// money. Outside 1..MaxEnemyGroups the area passed on is 0.
std::string TargetArea() {
  const word g = Played().game.GoalAmount;
  return AreaName(g >= 1 && g <= MaxEnemyGroups ? Played().enemyGroups[g].HomeArea : 0);
}

}  // namespace

Arr<std::string, 1, 12> BriefingLines(word key) {
  Arr<std::string, 1, 12> l;
  // GoalAmount counts thousands here: 250 becomes 250000. The cast widens it before the
  // multiplication, and even the largest word, 65535, gives 65535000, which fits in 32 bits. It is
  // worked out for every key, but only the 100 to 102 texts use it.
  const std::string money = FormatMoney(static_cast<int32_t>(Played().game.GoalAmount) * 1000);
  const std::string name = TargetName();
  const std::string days = std::to_string(Played().game.DeadlineDay);
  auto profitNote = [&l] {
    l[9] = "(*) Profit shows how much money you`ve actually made during the mission.";
    l[10] = "    Profit is a sum of all current agency assets (cash, cargo value,";
    l[11] = "    stations value, units value) MINUS";
    l[12] = "    Initial Agency Capital (cash, stations, units on the mission start)";
  };
  switch (key) {
    case 100:
      l[1] = "Your mission is to make profit* of " + money;
      l[2] = "Mission time: as soon as possible.";
      profitNote();
      break;
    case 101:
      l[1] = "Your mission is to make profit* of " + money;
      l[2] = "Stay away from the trouble and focus on trade.";
      l[4] = "Mission time: as soon as possible.";
      profitNote();
      break;
    case 102:
      l[1] = "Your mission is to make profit* of " + money;
      l[2] = "Try to increase small initial capital by bank attacks.";
      l[4] = "Mission time: as soon as possible.";
      profitNote();
      break;
    case 200:
      l[1] = "This is a `Find and Destroy` mission.";
      l[2] = "You`ll have is to find and eliminate " + name + ".";
      l[4] = name + " is hiding somewhere in the " + TargetArea() + ".";
      l[5] = "First, try to make money, then buy more agency units";
      l[6] = "and establish stations. Then, go for " + name + ".";
      l[8] = "Mission time: " + days + " days.";
      break;
    case 201:
      l[1] = "Your mission is to find and eliminate " + name + ".";
      l[2] = name + " is hiding somewhere in the " + TargetArea() + ".";
      l[4] = "Travel extensively in order to intercept the target.";
      l[6] = "Mission time is very short: " + days + " days;";
      l[7] = "use your time wisely.";
      break;
    case 202:
      l[1] = "Your mission is to find and eliminate " + name + ".";
      l[3] = name + " can be in every country in the world;";
      l[4] = "finding him will be extremely difficult.";
      l[6] = "Earn money, buy units and establish Agency Bases* around the world.";
      l[7] = "Also, travel extensively in order to intercept the target.";
      l[11] = "(*) Agency Base can track enemy movement in all neighbor countries.";
      l[12] = "   Thus it is so important to strategically establish Bases around the world.";
      break;
    case 600:
      l[1] = "Your mission is to make maximum profit(*) -";
      l[2] = "- earn as much money as you can.";
      l[4] = "Mission time: " + days + " days.";
      profitNote();
      break;
    case 601:
      l[1] = "Your mission is to make maximum profit(*): ";
      l[2] = "earn as much money as you can.";
      l[3] = "Mission time: " + days + " days.";
      l[5] = "Time is short in this mission.";
      l[6] = "In order to save time, use fast cargo planes";
      l[7] = "and try to trade between neighbor countries.";
      profitNote();
      break;
    case 602:
      l[1] = "Your mission is to make maximum profit(*): ";
      l[2] = "earn as much money as you can.";
      l[4] = "Mission time: " + days + " days.";
      l[6] = "Try to increase small initial capital by bank attacks.";
      profitNote();
      break;
    case 700:
      l[1] = "Your task is to overthrow government in USA.";
      l[2] = "Hire appropriate Agency units, travel to USA and";
      break;
    default: break;
  }
  return l;
}

BriefingScreen::BriefingScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 543);
  SetWindowState(wsMaximized);
  SetCaption("F_misija");
  Color = clBlack;
  TutorialTimer.SetInterval(500);
  TutorialTimer.OnTimer = [this] { TutorialTimerTimer(); };
  TutorialTimer.SetEnabled(true);
}

void BriefingScreen::FormClick() {
  Hide();
  Close();
}

// Polled every 500 ms. The early returns leave the timer running, so the check repeats while the
// form is hidden or another tutorial is showing. Once the tutorial has been requested, or tutorial
// mode is found off, the timer stops and later ticks cannot open it again.
void BriefingScreen::TutorialTimerTimer() {
  if (!Visible()) return;
  if (Played().game.TutorialMode) {
    if (Navigator().TutorialShowing()) return;
    Navigator().ShowTutorial(5);
  }
  TutorialTimer.SetEnabled(false);
}

// The full-screen picture goes first because everything else is drawn over it. The grey line at x
// = 495 separates the mission text on the left from the forces, which start at x = 500.
void BriefingScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\MISSION.JPG");
  c.Pen.Color = clGray;
  c.Pen.Width = 1;
  c.Pen.Style = psSolid;
  c.MoveTo(495, 4);
  c.LineTo(495, 595);
  DrawBriefingText();
  DrawStartingForces();
  DrawImageCredit(5, 587, c, clGreen, clOlive, 5);
}

void BriefingScreen::DrawBriefingText() {
  TCanvas& c = Canvas();
  UseFont(c, "COURIER NEW", 22, fsBold);
  c.Font.Color = clBlack;
  // The title makes its own one-pixel shadow because Shadowed always finishes in yellow and this
  // text is red.
  c.TextOut(6, 11, Played().game.ScenarioName.Str());
  c.Font.Color = clRed;
  c.TextOut(5, 10, Played().game.ScenarioName.Str());

  UseFont(c, "ARIAL", 10, 0);
  c.Font.Color = clBlack;
  c.TextOut(5, 2, "Mission:");
  c.TextOut(5, 39, "Mission Objective:");
  c.TextOut(5, 73, "Mission Time:");

  UseFont(c, "ARIAL", 11, fsBold);
  switch (Played().game.GoalType) {
    case 1: Shadowed(c, 5, 86, "As soon as possible."); break;
    case 2:
    case 4:
    case 5:
    case 6: Shadowed(c, 5, 86, std::to_string(Played().game.DeadlineDay) + " days."); break;
    case 3: Shadowed(c, 5, 86, ""); break;
    default: break;
  }

  const word g = Played().game.GoalAmount;
  // GoalAmount names an enemy group only for an Eliminate goal. For other goals a small amount
  // such as 3 would wrongly pick group 3's home area, so the area stays 0.
  const byte area = Played().game.GoalType == GoalType::Eliminate && g >= 1 && g <= MaxEnemyGroups ? Played().enemyGroups[g].HomeArea : 0;
  DrawGoal(Played().game.GoalType, Played().game.GoalTarget, Played().game.GoalAmount, Played().game.DeadlineDay, c, 5, 52, 315, 5, area);

  // Goal type 2 with variant 1 gives key 201.
  const Arr<std::string, 1, 12> lines = BriefingLines(static_cast<word>(Played().game.GoalType * 100 + Played().game.BriefingVariant));
  UseFont(c, "COURIER NEW", 13, fsBold);
  // The first pass draws the whole block in black, shifted by one pixel, and the second draws it
  // in yellow in place, so no shadow falls over finished text.
  for (int pass = 0; pass < 2; ++pass) {
    const int d = pass == 0 ? 1 : 0;
    c.Font.Color = pass == 0 ? clBlack : clYellow;
    c.TextOut(5 + d, 264 + d, "Mission Briefing");
    for (int i = 1; i <= 8; ++i) c.TextOut(5 + d, 310 + d + 23 * (i - 1), lines[i]);
  }
  UseFont(c, "COURIER NEW", 10, fsBold);
  for (int pass = 0; pass < 2; ++pass) {
    const int d = pass == 0 ? 1 : 0;
    c.Font.Color = pass == 0 ? clBlack : clYellow;
    for (int i = 9; i <= 12; ++i) c.TextOut(5 + d, 510 + d + 20 * (i - 9), lines[i]);
  }
}

void BriefingScreen::DrawStartingForces() {
  TCanvas& c = Canvas();
  UseFont(c, "ARIAL", 9, fsBold);
  Shadowed(c, 500, 4, "YOUR AGENCY UNITS");
  UseFont(c, "ARIAL", 7, fsBold);
  Shadowed(c, 500, 17, "-serve for attack, personal protection and station defense");
  Shadowed(c, 500, 30, "-units can be purchased/sold/repaired or transferred in stations");

  // Four tiles to a row, counted by tiles drawn: slots freed in play leave no holes in the rows.
  int rowOffset = 0, x = 0, drawn = 0;
  for (int s = 1; s <= MaxOwnedUnits && drawn < MaxBriefingTiles; ++s) {
    const word item = Played().ownedUnits[s].Item;
    if (item == 0) continue;
    // Tested before drawing, so a row opens only when another unit needs it and rowOffset stays at
    // the last row in use. The stations heading relies on that.
    if (drawn > 0 && drawn % TilesPerRow == 0) {
      rowOffset += 79;
      x = 0;
    }
    // The tile is composed in the shared buffer and must be copied to the canvas before the next
    // unit replaces it.
    DrawUnitTile(item, 0, 0, 0, true);
    c.Draw(500 + x, 44 + rowOffset, Pictures().UnitPictureBuffer);
    x += 75;
    ++drawn;
  }

  // Follows the last tile row: up to four units put the heading at 128, a fifth moves it to 207.
  int ys = rowOffset + 128;
  UseFont(c, "ARIAL", 9, fsBold);
  Shadowed(c, 500, ys, "YOUR AGENCY STATIONS");
  UseFont(c, "ARIAL", 7, fsBold);
  Shadowed(c, 500, ys + 13, "-inform about current market prices in country");
  Shadowed(c, 500, ys + 26, "-detect enemy movement and earn daily profit");
  ys += 42;

  // Eight stations to a row, counted by stations drawn, so every row stays on the screen.
  rowOffset = 0;
  x = 0;
  drawn = 0;
  for (int r = 1; r <= MaxStations; ++r) {
    const TStation& st = Played().stations[r];
    if (st.Type == 0) continue;
    // The ninth station drawn starts a second row, 50 pixels lower.
    if (drawn > 0 && drawn % StationsPerRow == 0) {
      rowOffset += 50;
      x = 0;
    }
    DrawOrReportPicture([&] {
      TJPEGImage picture;
      picture.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(st.Type) + ".JPG"));
      picture.SetScale(jsQuarter);
      c.Draw(500 + x, ys + rowOffset, picture);
    });
    // The country range is tested before it is used as an index. FlagIndex counts from 1, with 0
    // for no flag, so flag 1 is image 0 in the list.
    if (st.Country >= 1 && st.Country <= MaxCountries && Played().countries[st.Country].FlagIndex != 0)
      Pictures().FlagImages.Draw(c, 507 + x, ys + rowOffset - 3, Played().countries[st.Country].FlagIndex - 1);
    UseFont(c, "ARIAL", 7, fsBold);
    // Names are cut to five characters to suit the 37-pixel column step; shorter ones stay whole.
    // A type above 5 gets an empty caption, and its name is not looked up.
    Shadowed(c, 500 + x, ys + rowOffset + 24, st.Type <= 5 ? Played().stationTypes[st.Type].Name.Str().substr(0, 5) : "");
    x += 37;
    ++drawn;
  }
}

// Both hints belong to tutorial page 13; for any other page nothing is drawn.
void BriefingScreen::DrawTutorialHints(int page) {
  if (page != 13) return;
  WriteTutorialHint(Canvas(), 221, 186, 220, 185, "Now, read mission briefing", 13);
  WriteTutorialHint(Canvas(), 240, 204, 241, 205, "then click to continue.", 13);
}
