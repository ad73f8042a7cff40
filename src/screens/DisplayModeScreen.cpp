// The display-mode screen: the font scale, the display found at start and the switch to 800 x 600.
#include "screens/DisplayModeScreen.h"

#include "game/GameClock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Screens.h"

namespace {

void TerminateApplication() { Application().Terminate(); }

}  // namespace

void (*EndProgram)() = TerminateApplication;

int32_t ColoursFor(int32_t bitsPerPixel) {
  // 2^32 colours of a 32-bit display do not fit the field; the value is only recorded, never used.
  if (bitsPerPixel <= 0) return 1;
  if (bitsPerPixel >= 31) return INT32_MAX;
  return static_cast<int32_t>(int64_t{1} << bitsPerPixel);
}

std::vector<std::string> ResolutionArguments(int32_t width, int32_t height, int32_t bitsPerPixel) {
  return {"/w" + std::to_string(width), "/h" + std::to_string(height), "/b" + std::to_string(bitsPerPixel)};
}

bool RunResolutionBatch(int32_t width, int32_t height, int32_t bitsPerPixel) {
  const std::string batch = DataPath("\\BIN\\AUT\\quillon.bat");
  // The batch file runs as a program with its own argument list, never through a command line.
  const bool started =
      FileExists(batch) && Shell().RunScript(batch, ResolutionArguments(width, height, bitsPerPixel));
  if (!started)
    MessageBoxCaption("Couldnt execute the application", "Error", TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
  return started;
}

bool ChangeScreenMode(int32_t width, int32_t height, int32_t /*colours*/, int32_t bitsPerPixel) {
  return RunResolutionBatch(width, height, bitsPerPixel);
}

bool DisplayModeScreen::DetectAndSwitchScreen() {
  const TScreenMetrics m = ScreenInfo().Metrics();
  Settings.SavedWidth = m.Width;
  Settings.SavedHeight = m.Height;
  Settings.SavedBitsPerPixel = m.BitsPerPixel;
  Settings.SavedColours = ColoursFor(m.BitsPerPixel);
  // The game plays in its own 800 x 600 window: any desktop that holds it needs no switch.
  if (m.Width >= 800 && m.Height >= 600) {
    Settings.DisplayModeChanged = 0;
    return true;
  }
  TCanvas& c = Canvas();
  c.Font.Name = "CURIER NEW";
  c.Font.Size = 8;
  c.Font.Height = 0;
  c.Font.Style = fsBold;
  c.Font.Color = clBlack;
  c.Brush.Style = bsClear;
  c.TextOut(10, 15, "CHANGING SCREEN RESOLUTION TO 800x600....");
  Delay(1000);
  if (ChangeScreenMode(800, 600, Settings.SavedColours, Settings.SavedBitsPerPixel)) {
    Delay(3000);  // the display settles
    Settings.DisplayModeChanged = 1;
    return true;
  }
  ShowMessage(std::string(" AUTOMATIC CHANGE FAILED!") + LineBreak + "YOU MUST MANUALLY CHANGE" + LineBreak +
              "    SCREEN RESOLUTION TO" + LineBreak + "  800x600 WITH 256 COLORS" + LineBreak +
              " AND START PROGRAM AGAIN");
  return false;
}

DisplayModeScreen::DisplayModeScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(536, 348);
  SetWindowState(wsMaximized);
  Font.Name = "MS Sans Serif";
  CloseTimer.SetInterval(1000);
  CloseTimer.OnTimer = [this] { CloseTimerTimer(); };
  CloseTimer.SetEnabled(true);
}

void DisplayModeScreen::FormActivate() {
  // Its timer closes only an enabled screen: a later display check (a new start-up) must close too.
  SetEnabled(true);
  Settings.FontScale = FontScaleFor(ScreenInfo().Metrics().PixelsPerInch);
  BringToFront();
  Settings.DisplayChecked = 1;
  if (DetectAndSwitchScreen()) {
    // Nothing was switched, so there is nothing to wait for: the menu gets the screen at once.
    if (Settings.DisplayModeChanged == 0) {
      SetEnabled(false);
      Close();
    }
    return;
  }
  Close();
  Navigator().CloseMap();
  EndProgram();
}

void DisplayModeScreen::CloseTimerTimer() {
  if (!Active() || !Enabled()) return;
  // Disabled for good: later ticks find nothing to do.
  SetEnabled(false);
  Delay(250);
  Close();
}
