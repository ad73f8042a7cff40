// The score screen: the ten best of a mission, browsed from the menu or after a won mission.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/Screens.h"
#include "shell/ScoreTableFiles.h"

// From the menu: browse the tables (modal). After a won mission: enter Game.Score into the table of
// mission Game.ScenarioIndex (modeless). Closing returns to the menu.
class ScoreTableScreen : public TForm {
 public:
  ScoreTableScreen();

  // Shows the table modally, or modelessly, as opened from where.
  void Open(ScoreTableFrom from);
  void OpenModeless(ScoreTableFrom from);
  // Where the showing was opened from, kept for the next one unless it is given another.
  ScoreTableFrom From = ScoreTableFrom::MissionEnd;

  TLabel TitleShadowLabel, TitleLabel, MissionNameLabel;
  TComboBox TableComboBox;
  TSpeedButton SubmitButton;
  TButton CloseButton, MinimizeButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void TableComboBoxChange();
  void SubmitButtonClick();
  void CloseButtonClick() { Close(); }
  void MinimizeButtonClick();

  void FillScoreTableList();
  // The table of mission m on the screen (its title and rows).
  void ShowMissionTable(byte m);
  // The rows shown.
  const ScoreRowTable& Table() const { return table_; }

 private:
  ScoreRowTable table_;
  byte tableNo_ = 0;  // the file the rows were read from, which an entered score rewrites
};
