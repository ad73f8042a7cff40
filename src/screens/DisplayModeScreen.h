// The display-mode screen: the font scale, the display found at start and the switch to 800 x 600.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Runs once per program run, shown modally by the menu's first activation. It closes at once on a
// desktop of at least 800 x 600; after a switch of a smaller desktop its timer closes it.
class DisplayModeScreen : public TForm {
 public:
  DisplayModeScreen();

  TTimer CloseTimer;

  void FormActivate() override;
  void FormPaint() override {}
  void CloseTimerTimer();
  // Records the display found at start and switches it to 800 x 600 when it is smaller than that;
  // false when the switch could not be started (the two messages have been shown).
  bool DetectAndSwitchScreen();
};

// 2 to the power bpp, held at the largest 32-bit value for depths of 31 bits and more.
int32_t ColoursFor(int32_t bitsPerPixel);
// The switches the display-mode batch file receives: "/w800", "/h600", "/b16".
std::vector<std::string> ResolutionArguments(int32_t width, int32_t height, int32_t bitsPerPixel);

// Starts the batch file with the mode; true when it was started (the colours are not used).
bool ChangeScreenMode(int32_t width, int32_t height, int32_t colours, int32_t bitsPerPixel);
// Starts DataFolder + "\BIN\AUT\quillon.bat" with the mode's switches, without waiting for it;
// on failure shows "Couldnt execute the application" and returns false.
bool RunResolutionBatch(int32_t width, int32_t height, int32_t bitsPerPixel);

// How the program ends (closing the main window and the message loop); tests put their own here.
extern void (*EndProgram)();
