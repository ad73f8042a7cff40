// The briefing screen: the running mission's objective, briefing text and the agency's forces.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The twelve briefing lines of goal type x 100 + variant, with the running mission's names, money,
// area and days put in; all empty for a key without a text.
Arr<std::string, 1, 12> BriefingLines(word key);

// Shown modally by the character screen's "Confirm" and the map's mission button; a click closes it.
class BriefingScreen : public TForm {
 public:
  BriefingScreen();

  TTimer TutorialTimer;

  void FormPaint() override;
  void FormClick() override;
  void TutorialTimerTimer();

  void DrawBriefingText();
  void DrawStartingForces();

  // The tutorial's hint for its page 13, left on the briefing after the popup closes.
  void DrawTutorialHints(int page);
};
