// The end of mission and statistics screen, with the mission's figures and score.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "shell/MissionScore.h"

// The icon kinds DrawStatIcon draws.
constexpr byte StatIconUnit = 0;
constexpr byte StatIconBank = 1;

// Tag 0: the end of a decided mission (modeless, after the map closed); closing enters a won
// mission's score in its table, or returns a lost one to the menu. Tag 1: the statistics of the
// running mission (modal over the map).
class MissionEndScreen : public TForm {
 public:
  MissionEndScreen();

  TLabel TitleLabel;
  TButton CloseButton, MinimizeButton;
  TSpeedButton QuickHelpButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void CloseButtonClick() { Close(); }
  void MinimizeButtonClick();
  void QuickHelpButtonClick();

  void DrawMissionStatistics();
  // A 25 x 25 icon: a unit's portrait (id a catalogue item), or a robbed bank (id its country).
  void DrawStatIcon(int x, int y, word id, byte kind);
};
