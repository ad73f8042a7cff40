// The game as a player starts it, up to its first painted menu: the start-up benchmark's subject,
// built from the game's own code and libraries only, so that the benchmark harness adds nothing to
// what is timed. At that paint it prints the desktop's size and its resident memory in kB
// ("1024x768 41234") and ends. It takes its working folder as the data folder, as the game does.
#include <cstdio>
#include <cstdlib>

#include "../ResidentMemory.h"
#include "app/Application.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

int main() {
  Application().AfterPaint = [](TForm& form) {
    if (&form != Application().MainForm()) return;
    FlushScreen();
    const TScreenMetrics m = ScreenInfo().Metrics();
    std::printf("%dx%d %ld\n", m.Width, m.Height, ResidentKb());
    std::fflush(stdout);
    std::_Exit(0);
  };
  return RunGame();
}
