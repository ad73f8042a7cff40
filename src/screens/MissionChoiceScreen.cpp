// Mission choice: the list of missions, the preview and the goal's picture.
#include "screens/MissionChoiceScreen.h"
#include "screens/GoalPicture.h"
#include "screens/Lettering.h"

#include <cstdint>

#include "screens/UnitTile.h"
#include "game/Countries.h"
#include "game/Rounding.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "state/Codes.h"
#include "screens/Screens.h"
#include "screens/Played.h"

// ---------------------------------------------------------------- the mission choice screen

std::string GoalTypeName(byte goalType) {
  // The names stand in the order of the goal numbers, which start at 1: goal 1 reads entry 0,
  // "Quick Profit", and goal 7 reads entry 6. Any other number gives an empty string.
  static const char* const Names[] = {"Quick Profit",  "Find and Destroy", "Establish base",      "Rob a Bank",
                                      "Find & Rescue", "Make Profit",      "Overthrow Government"};
  return goalType >= 1 && goalType <= 7 ? Names[goalType - 1] : "";
}

// Below 21 only the exact codes 5, 10 and 20 have a word; 15, for example, gives an empty string,
// which DrawMissionPreview takes as an unknown code.
std::string WorldSituationWord(word worldCode) {
  if (worldCode == 5) return "Peaceful";
  if (worldCode == 10) return "Normal";
  if (worldCode == 20) return "Violent";
  if (worldCode >= 21 && worldCode <= 900) return "Turbulent";
  return "";
}

// The limits are tested in rising order, so each belongs to the lower word: -50 is "Hostile" and
// -49 "Not Friendly", 20 is "Normal" and 21 "Friendly". Outside -100..100 the result is empty.
std::string AgencyStandingWord(int relationBias) {
  if (relationBias < -100 || relationBias > 100) return "";
  if (relationBias <= -50) return "Hostile";
  if (relationBias <= -20) return "Not Friendly";
  if (relationBias <= 20) return "Normal";
  if (relationBias <= 50) return "Friendly";
  return "Excellent";
}

namespace {

// Guards every use of a row as an index into scenarios. Row 0, the header, fails, and so does a
// row beyond either the loaded count or the size of the table.
bool IsMissionRow(int row) { return row >= 1 && row <= Played().scenarioCount && row <= MaxScenarios; }

TFont ArialPoints(int nominal, TFontStyles style) {
  TFont f;
  f.Name = "ARIAL";
  // The scaled size is rounded to a whole number with halves going to the even side: 10 at a scale
  // of 1.25 is 12.5 and becomes 12, while 9 at 1.5 is 13.5 and becomes 14.
  f.Size = RoundHalfEven(nominal * Settings.FontScale);
  f.Style = style;
  f.Color = clBlack;
  return f;
}

}  // namespace

MissionChoiceScreen::MissionChoiceScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 532);
  SetWindowState(wsMaximized);
  SetCaption("F_SCEN");
  Color = clBlack;

  // A black copy of the title, one pixel right of and below the yellow one, serves as its shadow;
  // the two positions must move together.
  SelectMissionShadowLabel.SetFont(FontPx("Arial", 16, clBlack, fsBold));
  SelectMissionShadowLabel.Setup(this, 26, 11, 116, 19, "Select Mission:");
  SelectMissionShadowLabel.SetTransparent(true);
  SelectMissionLabel.SetFont(FontPx("Arial", 16, clYellow, fsBold));
  SelectMissionLabel.Setup(this, 25, 10, 116, 19, "Select Mission:");
  SelectMissionLabel.SetTransparent(true);

  MissionGrid.SetColor(clSilver);
  MissionGrid.Setup(this, 23, 40, 313, 175);
  MissionGrid.SetDefaultRowHeight(20);
  MissionGrid.SetRowSelect(true);
  MissionGrid.SetFixedRows(1);
  MissionGrid.OnSelectCell = [this](int col, int row, bool& can) { MissionGridSelectCell(col, row, can); };

  SelectButton.SetFont(FontPx("Arial", 16, clBlack, fsBold));
  SelectButton.Setup(this, 203, 223, 133, 25, "Select");
  SelectButton.OnClick = [this] { SelectButtonClick(); };

  MinimizeButton.Setup(this, 774, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };
}

void MissionChoiceScreen::FormActivate() {
  PreviewWidth = 420;
  PreviewHeight = 590;
  PreviewX = 350;
  PreviewY = 10;
  // Created before the grid is touched, because selecting a row draws the preview into this
  // bitmap. FormClose frees it.
  PreviewBitmap = std::make_unique<TBitmap>(PreviewWidth, PreviewHeight);
  // One row more than there are missions, for the header.
  MissionGrid.SetRowCount(Played().scenarioCount + 1);
  FillMissionGrid();
  SelectedMission = 1;
  MissionGrid.SetTopRow(1);
  MissionGrid.SetRow(1);
  // Set again after the grid calls, so the choice starts at mission 1 whatever select events they
  // raised.
  SelectedMission = 1;
  // These widths, and the font below, replace the ones FillMissionGrid has just set; the grid's
  // total width stays as computed there.
  MissionGrid.SetColWidth(1, 44);
  MissionGrid.SetColWidth(2, 135);
  MissionGrid.SetColWidth(3, 108);
  MissionGrid.SetColumnFont(2, ArialPoints(10, fsBold));
}

void MissionChoiceScreen::FillMissionGrid() {
  MissionGrid.SetColCount(4);
  const int widths[4] = {0, 15, 140, 130};
  int sum = 0;
  for (int c = 0; c < 4; ++c) {
    MissionGrid.SetColWidth(c, widths[c]);
    sum += widths[c];
  }
  // The columns add up to 285, so the grid becomes 311 wide. Column 0 has width 0 and stays out of
  // sight.
  MissionGrid.SetWidth(sum + 26);
  MissionGrid.ClearCells();
  MissionGrid.SetCell(1, 0, "No");
  MissionGrid.SetCell(2, 0, "Mission Name");
  MissionGrid.SetCell(3, 0, "Mission Goal");
  MissionGrid.SetColumnFont(2, ArialPoints(9, fsBold));
  MissionGrid.SetColumnFont(3, ArialPoints(9, 0));
  int row = 0;
  for (int m = 1; m <= Played().scenarioCount && m <= MaxScenarios; ++m) {
    const TScenario& s = Played().scenarios[m];
    if (s.Id == 0 && s.Title.empty()) continue;
    ++row;
    MissionGrid.SetCell(1, row, std::to_string(row));
    MissionGrid.SetCell(2, row, s.Title.Str());
    MissionGrid.SetCell(3, row, GoalTypeName(s.GoalType));
  }
}

void MissionChoiceScreen::MissionGridSelectCell(int /*col*/, int row, bool& canSelect) {
  // The header row is never a mission.
  if (!IsMissionRow(row)) {
    canSelect = false;
    return;
  }
  // Stored before drawing, since FormPaint later redraws the preview from this field. A refused
  // row leaves both the field and the picture as they were.
  SelectedMission = static_cast<byte>(row);
  DrawMissionPreview(SelectedMission);
}

void MissionChoiceScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\grad4.JPG");
  // Must follow the background, which would otherwise paint over the preview.
  DrawMissionPreview(SelectedMission);
  DrawImageCredit(5, 587, c, clGray, clBlack, 2);
}

// Until the next FormActivate makes a new bitmap, DrawMissionPreview returns at once.
void MissionChoiceScreen::FormClose() { PreviewBitmap.reset(); }

void MissionChoiceScreen::SelectButtonClick() {
  PlayClickSound();
  const int row = MissionGrid.Row();
  if (!IsMissionRow(row)) return;
  // The first row is the tutorial mission. Any other choice clears the mode, so it does not carry
  // over from an earlier game.
  if (row == 1) {
    Played().game.TutorialMode = 1;
    // The tutorial's timers of the map, station, market and briefing screens.
    Navigator().StartTutorialTimers();
  } else {
    Played().game.TutorialMode = 0;
  }
  StartScenario(Played(), static_cast<byte>(row));
  Hide();
  Close();
  Navigator().ShowCharacterScreen();
}

void MissionChoiceScreen::DrawMissionPreview(byte m) {
  if (!PreviewBitmap || !IsMissionRow(m)) return;
  const TScenario& S = Played().scenarios[m];
  TBitmap& bmp = *PreviewBitmap;
  TCanvas& c = bmp.Canvas();
  // Called again before each group of texts, because the sizes differ and the drawing helpers in
  // between work on the same canvas. The clear brush lets the background show behind the letters.
  auto font = [&c](int size) {
    c.Font.Name = "ARIAL";
    c.Font.Height = 0;
    c.Font.Size = RoundHalfEven(size * Settings.FontScale);
    c.Font.Style = fsBold;
    c.Brush.Style = bsClear;
  };
  // The same picture as in FormPaint, shifted so that its point (350, 10) falls on the bitmap's
  // corner. The copy then continues the screen's background without a visible seam.
  DrawDataPicture(c, -PreviewX, -PreviewY, "\\SLI\\SCR\\FULL\\grad4.JPG");
  font(11);
  DrawShadowText(c, 1, 1, "Objective:", clYellow);
  DrawShadowText(c, 1, 27, "Time:", clYellow);
  DrawShadowText(c, 1, 53, "Initial Cash:", clYellow);
  DrawShadowText(c, 1, 115, std::string("Initial ") + AgencyWord + " Forces:", clYellow);
  DrawShadowText(c, 1, 425, std::string("Initial ") + AgencyWord + " " + StationWord + "s", clYellow);
  DrawDataPicture(c, 163, 51, "\\SLI\\SCR\\lov\\greenDolar.BMP");
  font(11);
  // StartCash counts thousands: 250 is shown as 250000 in money format.
  DrawShadowText(c, 86, 53, FormatMoney(S.StartCash * 1000), clYellow);

  // For an Eliminate goal, GoalAmount is the number of an enemy group, so it is checked before it
  // indexes Groups. Other goals, or a number out of range, pass area 0.
  const byte area = (S.GoalType == GoalType::Eliminate && S.GoalAmount >= 1 && S.GoalAmount <= MaxEnemyGroups)
                        ? S.Groups[S.GoalAmount].HomeArea
                        : 0;
  DrawGoal(S.GoalType, S.GoalTarget, S.GoalAmount, S.Days, c, 86, 1, 336, 1, area);
  font(11);
  DrawShadowText(
      c, 86, 27,
      S.GoalType == GoalType::Profit ? std::string("As soon as possible!") : std::to_string(S.Days) + " Days",
      clYellow);

  // With all fifteen slots filled, the tiles form three rows of five: slots 1 to 5 at y 135, 6 to
  // 10 at 230 and 11 to 15 at 325, each 84 pixels after the last.
  int x = 1, y = 135;
  for (int k = 1; k <= 15; ++k) {
    const word item = S.Units[k].Item;
    if (item == 0) continue;
    if (k == 6 || k == 11) {
      y += 95;
      x = 0;
    }
    DrawUnitTile(item, 0, 0, 0, false);
    // The tile is composed in a shared buffer, so it must be copied before the next DrawUnitTile
    // call replaces it.
    c.Draw(x, y, Pictures().UnitPictureBuffer);
    x += 84;
  }

  // With every slot filled, nine stations stand in the first row, the ninth at x 377, and slots 10
  // to 15 in a second row 50 pixels lower.
  x = 1;
  y = 445;
  for (int k = 1; k <= 15; ++k) {
    const byte type = S.Stations[k].Type;
    if (type == 0) continue;
    if (k == 10) {
      y += 50;
      x = 0;
    }
    DrawOrReportPicture([&] {
      TJPEGImage picture;
      picture.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG"));
      picture.SetScale(jsQuarter);
      c.Draw(x, y, picture);
    });
    font(7);
    DrawShadowText(c, x, y + 24, type <= 5 ? Played().stationTypes[type].Name.Str() : std::string(), clYellow);
    x += 47;
  }

  font(10);
  DrawShadowText(c, 1, 540, "World Situation:", clYellow);
  // An empty word leaves the value blank on the screen; only with ReleaseMode 0 does a message
  // report the number. The standing below is handled the same way.
  const std::string world = WorldSituationWord(S.WorldCode);
  if (!world.empty()) {
    c.Font.Color = clYellow;
    c.TextOut(211, 540, world);
  } else if (Settings.ReleaseMode == 0) {
    ShowMessage("U20 WORLD CODE " + std::to_string(S.WorldCode));
  }
  DrawShadowText(c, 1, 557, std::string(AgencyWord) + " Status in The World:", clYellow);
  const std::string standing = AgencyStandingWord(S.RelationBias);
  if (!standing.empty()) {
    c.Font.Color = clYellow;
    c.TextOut(211, 557, standing);
  } else if (Settings.ReleaseMode == 0) {
    ShowMessage("U20 RELATION BIAS " + std::to_string(S.RelationBias));
  }

  // Everything above went into the bitmap, so the finished preview reaches the form in one step.
  // Drawing straight to the form's canvas lets a newly selected row show without waiting for
  // FormPaint.
  Canvas().Draw(PreviewX, PreviewY, bmp);
}
