// Mission choice: the screen, starting a mission from the table, the starting capital and the goal texts.
#pragma once

#include <memory>
#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Turns mission index 1..ScenarioCount into the running game; any other index changes nothing.
void StartScenario(byte index);
// Game.StartingCapital := cash + the units' catalogue prices + the stations' prices.
void ComputeStartingCapital();
// The goal sentence, with its time text when withTime is nonzero; empty for an unknown goal type.
std::string GoalText(byte goalType, word target, word amount, word days, byte withTime);
// Draws the goal sentence and, for goal types 1 and 2, its picture.
void DrawGoal(byte goalType, word target, word amount, word days, TCanvas& canvas, word textX, word textY,
              word pictureX, word pictureY, byte area);

// How many countries receive each political status in a world of that code (all 0 for an unknown code).
void SetStatusQuota(word worldCode);

// ---- the mission choice screen ----

// The list's name of a goal type 1..7; empty for any other.
std::string GoalTypeName(byte goalType);
// "Peaceful", "Normal", "Violent", "Turbulent" by world code; empty for a code without a word.
std::string WorldSituationWord(word worldCode);
// "Hostile" .. "Excellent" by relation bias -100..100; empty outside that range.
std::string AgencyStandingWord(int relationBias);

// The list of missions and the selected one's preview; "Select" starts it and hands over to the
// character screen. Shown without waiting by the menu's "New Game".
class MissionChoice : public TForm {
 public:
  MissionChoice();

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

extern MissionChoice* missionChoice;
