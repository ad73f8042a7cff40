// The score screen: the ten best of a mission, browsed from the menu or after a won mission.
#include "screens/ScoreTableScreen.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "game/NewGame.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "screens/Screens.h"
#include "screens/Played.h"

namespace {

// Shows one mission's ranking and, after a mission, enters the new score into it. Open and
// OpenModeless record where the call came from; FormActivate reads that to choose between browsing
// and inserting. ShowMissionTable loads the rows into table_, and FormPaint draws from that copy
// without touching the file. Choosing a mission in the list loads its table and repaints, while
// closing resets the world and returns to the menu.
void Text(TCanvas& c, int x, int y, const std::string& s, TColor colour, TFontStyles style, int size) {
  SetPainterFont(c, "arial", size, colour, style);
  c.Brush.Style = bsClear;
  c.TextOut(x, y, s);
}

}  // namespace

// ---------------------------------------------------------------- the score screen

ScoreTableScreen::ScoreTableScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 502);
  SetWindowState(wsMaximized);
  Color = clBlack;
  Font.Name = "MS Sans Serif";

  TitleShadowLabel.Setup(this, 345, 9, 0, 0, "Score Table");
  TitleShadowLabel.SetTransparent(true);
  TitleShadowLabel.SetFont(FontPx("Arial", 21, clBlack, fsBold));
  TitleLabel.Setup(this, 344, 7, 0, 0, "Score Table");
  TitleLabel.SetTransparent(true);
  TitleLabel.SetFont(FontPx("Arial", 21, clRed, fsBold));
  MissionNameLabel.Setup(this, 281, 36, 248, 29, "");
  MissionNameLabel.SetAutoSize(false);
  // With auto-size off the label keeps its 248 pixels, so titles stay centred about x = 405 (281 +
  // 124).
  MissionNameLabel.SetTransparent(true);
  MissionNameLabel.SetAlignment(taCenter);
  MissionNameLabel.SetFont(FontPx("Arial", 19, clYellow, fsBold | fsUnderline));

  TableComboBox.Setup(this, 16, 16, 193, 23);
  TableComboBox.SetStyle(csDropDownList);
  TableComboBox.SetFont(FontPx("Arial", 12, clBlack, fsBold));
  TableComboBox.SetColor(clBtnFace);  // the menu colour
  TableComboBox.OnChange = [this] { TableComboBoxChange(); };

  SubmitButton.Setup(this, 504, 1, 183, 18, "Submit Your Score to the Web");
  SubmitButton.SetFont(FontPx("Arial", 12, clBlack, fsBold));
  SubmitButton.OnClick = [this] { SubmitButtonClick(); };
  CloseButton.Setup(this, 689, 1, 81, 18, "Close");
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  SetDialogKeys({&CloseButton}, {&CloseButton});
  MinimizeButton.Setup(this, 772, 1, 25, 18, "_");
  MinimizeButton.OnClick = [this] { MinimizeButtonClick(); };
}

// Index 0 holds the prompt, so missions start at index 1 and unused ones leave no gap: with 1, 3
// and 4 in use, mission 3 stands at index 2. A list index is therefore not a mission number.
void ScoreTableScreen::FillScoreTableList() {
  TableComboBox.Clear();
  TableComboBox.Add("Select score table");
  for (int m = 1; m <= MaxScenarios; ++m)
    if (MissionInUse(Played(), m)) TableComboBox.Add(Played().scenarios[m].Title.Str());
}

// Keeps the mission's own table number in tableNo_, because InsertScore needs it later. Here m
// indexes scenarios unchecked, so 0 must be turned away before the call.
void ScoreTableScreen::ShowMissionTable(byte m) {
  tableNo_ = Played().scenarios[m].ScoreTableNo;
  MissionNameLabel.SetCaption(Played().scenarios[m].Title.Str());
  LoadScoreTable(tableNo_, table_);
}

void ScoreTableScreen::Open(ScoreTableFrom from) {
  // Must be set before the form shows, since FormActivate decides by it.
  From = from;
  ShowModal();
}

void ScoreTableScreen::OpenModeless(ScoreTableFrom from) {
  From = from;
  Show();
}

void ScoreTableScreen::FormActivate() {
  FillScoreTableList();
  const bool insert = From != ScoreTableFrom::Menu && MissionInUse(Played(), Played().game.ScenarioIndex);
  if (!insert) {
    // Browsing (or a mission without a table): the first mission's table, nothing entered.
    TableComboBox.SetItemIndex(0);
    ShowMissionTable(1);
    return;
  }
  TableComboBox.SetItemIndex(1);
  ShowMissionTable(Played().game.ScenarioIndex);
  // Works on the rows and table number that ShowMissionTable has just set, so it has to come after
  // that call.
  InsertScore(Played(), tableNo_, table_);
  Invalidate();
}

void ScoreTableScreen::TableComboBoxChange() {
  const byte m = NthPresentScenario(Played(), TableComboBox.ItemIndex());
  if (m == 0) return;
  // Browsing changes the shared game state too: this is the same field FormActivate reads to find
  // the mission to score.
  Played().game.ScenarioIndex = m;
  // Back to the prompt; the chosen mission is then named only by MissionNameLabel.
  TableComboBox.SetItemIndex(0);
  ShowMissionTable(m);
  Invalidate();
}

void ScoreTableScreen::SubmitButtonClick() { Navigator().ShowScoreMail(); }

void ScoreTableScreen::MinimizeButtonClick() { Application().Minimize(); }

void ScoreTableScreen::FormClose() {
  ResetWorld(Played());
  // Gone from the screen before pending input is delivered, so nothing reaches it on the way out.
  Hide();
  Navigator().HideMainMenu();
  Application().ProcessMessages();
  Navigator().ShowMainMenu();
}

void ScoreTableScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\full\\NEBOhel.JPG");

  c.Pen.Color = clSilver;
  c.Pen.Style = psSolid;
  c.Brush.Color = clSilver;
  c.Brush.Style = bsSolid;
  // Band 0 lies behind the headings and band k behind row k. Each is 17 high with a gap of 17: row
  // 1 has its band at 100 to 117 and its text at y = 102.
  for (int r = 0; r <= ScoreRows; ++r) c.Rectangle(2, 66 + 34 * r, 798, 83 + 34 * r);

  Text(c, 22, 66, "NAME", clRed, fsBold, 9);
  Text(c, 160, 66, AgencyWord, clRed, fsBold, 9);
  Text(c, 340, 66, "TIME", clRed, fsBold, 9);
  Text(c, 665, 66, "SCORE", clRed, fsBold, 9);

  for (int k = 1; k <= ScoreRows; ++k) {
    const int y = 68 + 34 * k;
    Text(c, 3, y, std::to_string(k), clRed, fsBold, 10);
    const TScoreEntry& e = table_[k];
    // A score of 0 or less marks an empty row, which still shows its rank.
    if (e.Score <= 0) continue;
    Text(c, 22, y, e.PlayerName.Str(), clNavy, fsBold, 10);
    Text(c, 160, y, e.AgencyName.Str(), clNavy, fsBold, 10);
    Text(c, 340, y, std::to_string(e.Days) + " Days  " + std::to_string(e.Hours) + " Hours", clNavy, 0, 10);
    Text(c, 665, y, std::to_string(e.Score), clRed, fsBold, 10);
  }
}
