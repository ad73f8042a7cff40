// The tutorial popup: numbered steps of explanation that the screens open while the tutorial mission runs.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// One line of a step's text on the popup.
struct TTutorialLine {
  byte Step = 0;
  word X = 10;
  word Y = 0;
  byte Size = 11;
  TColor Colour = clYellow;
  const char* Text = "";
};

// The lines of a step, top to bottom; empty for a number that is no step.
std::vector<TTutorialLine> TutorialStepLines(byte step);
// A step's line as painted: at a smaller size and, when even that is too wide, cut with "...", so
// that it stays inside the popup and clear of the guide's portrait.
struct TPlacedTutorialLine {
  int X = 10, Y = 0, Size = 11;
  TColor Colour = clYellow;
  std::string Text;
};
std::vector<TPlacedTutorialLine> PlaceTutorialLines(byte step, int popupWidth, const TRect& portrait, TCanvas& measure);
// Where the guide's portrait of a step lies on a popup of the given width; empty when there is none.
TRect TutorialPortraitBox(byte step, int popupWidth);
// The catalogue id of the guide shown on a step (400 Amanda .. 406 Marina); 0 outside the ranges.
word TutorialGuide(byte step);

// The popup, at a page of the tutorial's steps.
class TutorialDialog : public TForm {
 public:
  TutorialDialog();

  // Shows the popup modally at a page.
  void Open(int page);

  TSpeedButton QuitTutorialButton;
  // The tutorial's page: openers set it before showing, the painter copies the step shown into it,
  // and the last click of a sequence sets the page the next opener waits for.
  int Page = 0;
  // The step on the popup: taken from Page on activation, advanced by clicks.
  byte TutorialStep = 0;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void QuitTutorialButtonClick();

  // The step's pictures and arrows, then its lines.
  void DrawTutorialStep(byte step);

 private:
  void MoveOn(int left, int top, byte next);
  void EndTutorial();
};
