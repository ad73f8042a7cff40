// The end of mission and statistics screen: the agency's figures, the icons of what it has done, the score.
#include "screens/MissionEndScreen.h"

#include <algorithm>
#include <cstdlib>

#include "game/Texts.h"
#include "game/NewGame.h"
#include "game/OwnedUnits.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/GoalPicture.h"
#include "screens/Screens.h"
#include "state/Codes.h"
#include "state/Money.h"
#include "screens/Played.h"

namespace {

// Paints the agency's balance sheet over a full-size picture and, when the mission is over,
// decides where the player goes next. Open and OpenModeless store the page before showing the
// window, and the page then steers the title, the score and what closing does. A paint first
// stores a fresh score in the game state, then draws the background, and then the figures and icon
// grids on top, so that order has to be kept. The grids are filled from the stations, the owned
// units and the mission log, whose entry 0 holds the number of entries and is clamped here to
// 0..MaxMissionLog.
int LogCount() { return std::clamp<int>(Played().missionLog[0].Value, 0, MaxMissionLog); }

bool Won() { return Played().game.MissionResult == MissionResult::Won; }

// Texts on the picture carry a black shadow one pixel down and right.
void Shadowed(TCanvas& c, int x, int y, const std::string& s, TColor colour, int size, TFontStyles style) {
  // The font is set once, in black for the shadow, and then only its colour changes, so both
  // passes match exactly. The clear brush keeps the upper text from blotting out the shadow, and
  // it stays clear afterwards: code that fills a box next must set bsSolid again.
  SetPainterFont(c, "ARIAL", size, clBlack, style);
  c.Brush.Style = bsClear;
  c.TextOut(x + 1, y + 1, s);
  c.Font.Color = colour;
  c.TextOut(x, y, s);
}

// A money figure ending at x 786, in the font last set.
void Amount(TCanvas& c, int y, int64_t value, TColor colour, int size, TFontStyles style) {
  const std::string s = FormatMoney(Saturate32(value));
  // TextWidth measures with the canvas font, so the font has to be set before the width is taken.
  // A text 60 pixels wide starts at x 726.
  SetPainterFont(c, "ARIAL", size, colour, style);
  Shadowed(c, 786 - c.TextWidth(s), y, s, colour, size, style);
}

void YellowLine(TCanvas& c, int x0, int y, int x1) {
  c.Pen.Color = clYellow;
  c.Pen.Width = 1;
  c.Pen.Style = psSolid;
  c.Pen.Mode = pmCopy;
  c.MoveTo(x0, y);
  c.LineTo(x1, y);
}

void DrawPicture(TCanvas& c, int x, int y, const std::string& rel) { DrawDataPicture(c, x, y, rel); }

std::string FirstLetters(byte country) {
  // A number outside 1..MaxCountries gives an empty text, so callers may pass 0 for "no country".
  return country >= 1 && country <= MaxCountries ? Played().countries[country].Name.Str().substr(0, 3) : std::string();
}

void DrawFlag(TCanvas& c, int x, int y, byte country) {
  if (country >= 1 && country <= MaxCountries) Pictures().FlagImages.Draw(c, x, y, Played().countries[country].FlagIndex - 1);
}

}  // namespace

MissionEndScreen::MissionEndScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(800, 600);
  SetWindowState(wsMaximized);
  Color = clBlack;
  Font.Name = "MS Sans Serif";

  // Created empty, because the text depends on the page; FormActivate writes it at each
  // activation.
  TitleLabel.Setup(this, 336, 6, 0, 0, "");
  TitleLabel.SetTransparent(true);
  TitleLabel.SetFont(FontPx("Arial", 19, clYellow, fsBold));
  CloseButton.Setup(this, 683, 3, 81, 17, "Close");
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  MinimizeButton.Setup(this, 767, 2, 25, 18, "_");
  MinimizeButton.OnClick = [this] { MinimizeButtonClick(); };
  QuickHelpButton.Setup(this, 760, 147, 25, 27, "?");
  QuickHelpButton.SetHint("Quick Help");
  QuickHelpButton.OnClick = [this] { QuickHelpButtonClick(); };
}

void MissionEndScreen::Open(MissionEndPage page) {
  // Set before ShowModal, because activation, painting and closing all read Page.
  Page = page;
  ShowModal();
}

void MissionEndScreen::OpenModeless(MissionEndPage page) {
  Page = page;
  Show();
}

void MissionEndScreen::FormActivate() { TitleLabel.SetCaption(MissionEndTitle(Played(), Statistics())); }

void MissionEndScreen::MinimizeButtonClick() { Application().Minimize(); }

void MissionEndScreen::QuickHelpButtonClick() { Navigator().ShowQuickHelp(HelpPage::MissionEnd); }

void MissionEndScreen::FormClose() {
  if (Page != MissionEndPage::MissionOver) return;  // the statistics: the map is still open beneath
  if (Won()) {
    // Computed again here: the table must never receive a score from an older paint.
    Played().game.Score = ComputeMissionScore(Played(), false);
    // This path leaves without ResetWorld, so the won game and its score are still in place when
    // the table opens.
    Navigator().ShowScoreTableModeless(ScoreTableFrom::MissionEnd);
    return;
  }
  // A mission that was not won ends here. The world is already reset when ProcessMessages runs,
  // and a paint of this window at that moment would draw and score the reset world, which is why
  // it is hidden first.
  ResetWorld(Played());
  Hide();  // before pending input is delivered
  Navigator().HideMainMenu();
  Application().ProcessMessages();
  Navigator().ShowMainMenu();
}

void MissionEndScreen::FormPaint() {
  // The score first, so that a picture that fails to load cannot leave it stale.
  Played().game.Score = ComputeMissionScore(Played(), Statistics());
  DrawDataPicture(Canvas(), 0, 0, "\\SLI\\SCR\\FULL\\grad3.JPG");
  DrawMissionStatistics();
  DrawImageCredit(5, 587, Canvas(), clBlue, clNavy, 1);
}

void MissionEndScreen::DrawStatIcon(int x, int y, word id, byte kind) {
  TCanvas& c = Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlack;
  c.FillRect(Bounds(x, y, 25, 25));
  DrawOrReportPicture([&] {
    TJPEGImage pic;
    if (kind == StatIconBank) {
      pic.LoadFromFile(DataPath("\\SLI\\SCR\\LOV\\D100.JPG"));
      pic.SetScale(jsQuarter);
    } else {
      pic.LoadFromFile(PortraitFileOrBlank(id));
      // Brings portraits near the 25-pixel tile: one 100 wide is quartered to 25, one 50 wide is
      // halved to 25. At the limit, 54 becomes 27 and the centring below moves it one pixel left
      // of the tile.
      pic.SetScale(pic.FullWidth() > 54 ? jsQuarter : jsHalf);
    }
    c.Draw(x + (25 - pic.Width()) / 2, y + (25 - pic.Height()) / 2, pic);
  });
  if (kind == StatIconBank) {
    // The range is checked before narrowing to a byte, since 257 would otherwise turn into country
    // 1. An id past the range becomes 0, for which neither flag nor letters are drawn.
    const byte country = id <= MaxCountries ? static_cast<byte>(id) : 0;
    DrawFlag(c, x + 9, y - 4, country);
    Shadowed(c, x, y + 24, FirstLetters(country), clYellow, 8, 0);
  }
}

void MissionEndScreen::DrawMissionStatistics() {
  TCanvas& c = Canvas();
  // Taken once, so all amounts on the page agree. The score is not among them: the last line reads
  // it from the game state, where FormPaint has just stored it.
  const TMissionFigures f = ComputeMissionFigures(Played());
  const std::string agency = AgencyWord;

  Shadowed(c, 5, 5, "Mission:", clYellow, 10, 0);
  Shadowed(c, 5, 39, "Mission Objective:", clYellow, 10, 0);
  Shadowed(c, 5, 73, "Mission Time:", clYellow, 10, 0);
  Shadowed(c, 5, 18, Played().game.ScenarioName.Str(), clYellow, 11, fsBold);
  if (Played().game.GoalType != GoalType::Coup)
    Shadowed(c, 5, 86, MissionTimeLine(Played().game.GoalType, Played().game.DeadlineDay), clYellow, 11, fsBold);

  // For an Eliminate goal GoalAmount is read as the number of an enemy group, whose home area goes
  // to DrawGoal. Any other goal, or a number outside the groups, passes area 0 and leaves the
  // array untouched.
  const word group = Played().game.GoalAmount;
  const byte area = Played().game.GoalType == GoalType::Eliminate && group >= 1 && group <= MaxEnemyGroups
                        ? Played().enemyGroups[group].HomeArea
                        : byte{0};
  DrawGoal(Played().game.GoalType, Played().game.GoalTarget, Played().game.GoalAmount, Played().game.DeadlineDay, c, 5, 52, 270, 0, area);

  for (int y : {59, 98, 132, 232}) DrawPicture(c, 490, y, "\\SLI\\SCR\\LOV\\GREENdolarM.BMP");
  DrawPicture(c, 490, 27, "\\SLI\\SCR\\LOV\\REDdolarM.BMP");

  // IAC, (1) and (2).
  Shadowed(c, 530, 25, "(IAC) Initial " + agency + " Capital:", clYellow, 9, fsBold);
  Shadowed(c, 530, 38, "(Cash + Units + Stations)", clYellow, 7, 0);
  Amount(c, 25, f.Initial, clRed, 9, fsBold);
  Shadowed(c, 530, 57, "(1) " + agency + " Cash:", clYellow, 10, fsBold);
  Amount(c, 57, f.Cash, clLime, 10, fsBold);
  YellowLine(c, 530, 72, 780);
  Shadowed(c, 530, 96, "(2) " + agency + " Cargo Value:", clYellow, 10, fsBold);
  Amount(c, 96, f.Cargo, clLime, 10, fsBold);
  YellowLine(c, 530, 111, 780);

  // (3) the stations.
  Shadowed(c, 3, 130, agency + " " + StationWord + "s", clYellow, 10, fsBold);
  YellowLine(c, 3, 145, 783);
  Shadowed(c, 530, 130, "(3) Stations value:", clYellow, 10, fsBold);
  Amount(c, 130, f.Stations, clLime, 10, fsBold);
  int n = 0;
  for (int r = 1; r <= MaxStations; ++r) {
    const TStation& s = Played().stations[r];
    if (s.Type == 0) continue;
    // 25 stations to a row: the first stands at (33, 150), the 25th at (753, 150), the 26th at
    // (33, 191). n counts stations found rather than slots, so empty slots leave no gaps.
    const int x = 30 * (n % 25 + 1) + 3, y = 150 + 41 * (n / 25);
    ++n;
    DrawOrReportPicture([&] {
      TJPEGImage pic;
      pic.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(s.Type) + ".JPG"));
      pic.SetScale(jsQuarter);
      c.Draw(x, y, pic);
    });
    DrawFlag(c, x + 7, y - 3, s.Country);
    Shadowed(c, x, y + 25, FirstLetters(s.Country), clYellow, 8, 0);
  }

  // (4) the units.
  Shadowed(c, 5, 230, agency + " Units", clYellow, 10, fsBold);
  YellowLine(c, 5, 245, 785);
  Shadowed(c, 530, 230, "(4) " + agency + " Units value:", clYellow, 10, fsBold);
  Amount(c, 230, f.Units, clLime, 10, fsBold);
  n = 0;
  // Starts at 1 because slot 0 holds the player's character, not a unit.
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    if (Played().ownedUnits[s].Item == 0) continue;
    DrawStatIcon(27 * (n % 28 + 1) + 5, 250 + 30 * (n / 28), Played().ownedUnits[s].Item, StatIconUnit);
    ++n;
  }

  // (5) the profit.
  c.Brush.Style = bsSolid;
  c.Brush.Color = clGreen;
  c.FillRect(Rect(530, 300, 790, 314));
  Shadowed(c, 530, 300, "(5) Profit: (1+2+3+4-IAC)", clLime, 10, fsBold);
  Amount(c, 300, f.Profit, clLime, 10, fsBold);

  // (6) the destroyed computer units: 140 icons at most.
  Shadowed(c, 5, 340, "Enemy units destroyed", clYellow, 10, fsBold);
  YellowLine(c, 5, 355, 785);
  Shadowed(c, 530, 340, "(6) Value of destroyed units", clYellow, 10, fsBold);
  Amount(c, 340, f.Destroyed, clLime, 10, fsBold);
  n = 0;
  const int entries = LogCount();
  for (int e = 1; e <= entries && n < MaxDestroyedCounted - 1; ++e) {
    if (Played().missionLog[e].Kind != LogDestroyedUnit) continue;
    // 28 icons to a row, so 140 fill five rows, the last one at y 468. For this kind of entry
    // Value is a catalogue item; in the bank entries below it is a country.
    DrawStatIcon(27 * (n % 28 + 1) + 5, 360 + 27 * (n / 28), Played().missionLog[e].Value, StatIconUnit);
    ++n;
  }

  // The robbed banks: 50 icons at most.
  Shadowed(c, 3, 480, "Banks robbed:", clYellow, 10, fsBold);
  YellowLine(c, 3, 495, 783);
  n = 0;
  for (int e = 1; e <= entries && n < MaxBankIcons; ++e) {
    if (Played().missionLog[e].Kind != LogRobbedBank) continue;
    const int x = 30 * (n % 25 + 1) + 3, y = 500 + 41 * (n / 25);
    ++n;
    // FrameRect draws with the brush, and DrawStatIcon leaves its own brush behind, so style and
    // colour are set again for each bank.
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.FrameRect(Rect(x - 1, y - 1, x + 27, y + 27));
    DrawStatIcon(x, y, Played().missionLog[e].Value, StatIconBank);
  }

  // The score line.
  const std::string line = "SCORE = (5) " + FormatMoney(f.Profit) + "/10.000 + " + "(6) " +
                           FormatMoney(Saturate32(f.Destroyed)) + "/100.000  " + MissionTimeText(Played(), Statistics()) + " = " +
                           std::to_string(Played().game.Score);
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  Shadowed(c, 400 - c.TextWidth(line) / 2, 580, line, clYellow, 11, fsBold);
}
