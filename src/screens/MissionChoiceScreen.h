// Mission choice: the list of missions, the preview and the goal's picture.
#pragma once

#include <memory>
#include <string>

#include "game/GameState.h"
#include "shell/MissionStart.h"
#include "platform/Components.h"
#include "platform/Form.h"

// ---- the mission choice screen ----

// The list's name of a goal type 1..7; empty for any other.
std::string GoalTypeName(byte goalType);
// "Peaceful", "Normal", "Violent", "Turbulent" by world code; empty for a code without a word.
std::string WorldSituationWord(word worldCode);
// "Hostile" .. "Excellent" by relation bias -100..100; empty outside that range.
std::string AgencyStandingWord(int relationBias);

// The list of missions and the selected one's preview; "Select" starts it and hands over to the
// character screen. Shown without waiting by the menu's "New Game".
class MissionChoiceScreen : public TForm {
 public:
  MissionChoiceScreen();

  TLabel SelectMissionShadowLabel, SelectMissionLabel;
  TStringGrid MissionGrid;
  TButton SelectButton, MinimizeButton;

  // The row last selected: always a mission, 1..ScenarioCount.
  byte SelectedMission = 1;
  int PreviewWidth = 420, PreviewHeight = 590, PreviewX = 350, PreviewY = 10;
  std::unique_ptr<TBitmap> PreviewBitmap;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void MissionGridSelectCell(int col, int row, bool& canSelect);
  void SelectButtonClick();

  void FillMissionGrid();
  // Draws mission m's preview into PreviewBitmap and puts it on the screen.
  void DrawMissionPreview(byte m);
};
