// The end of mission and statistics screen, with the mission's figures and score.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/Screens.h"
#include "shell/MissionScore.h"

// The icon kinds DrawStatIcon draws.
constexpr byte StatIconUnit = 0;
constexpr byte StatIconBank = 1;

// The end of a decided mission (modeless, after the map closed): closing enters a won mission's
// score in its table, or returns a lost one to the menu. The statistics of the running mission
// (modal over the map): closing changes nothing.
class MissionEndScreen : public TForm {
 public:
  MissionEndScreen();

  // Shows the page modally, or modelessly.
  void Open(MissionEndPage page);
  void OpenModeless(MissionEndPage page);
  // The page shown, and the one the next showing takes unless it is given another.
  MissionEndPage Page = MissionEndPage::MissionOver;
  bool Statistics() const { return Page == MissionEndPage::Statistics; }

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
