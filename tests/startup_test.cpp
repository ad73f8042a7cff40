// Start-up: the application, the screens in their order, and the screens that still stand in.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "combat/U80_combat.h"
#include "shell/U01_tut.h"
#include "shell/U5_meni.h"
#include "shell/U97_Qhelp.h"
#include "shell/u100_pobeda.h"
#include "shell/u102_skor.h"
#include "world/U50_MAP.h"

namespace {

class Startup : public ScreenTest {};

TEST_F(Startup, MenuIsTheMainWindowAndTheScreensComeInTheirOrder) {
  const auto& forms = Application().Forms();
  // Stops the test here if the list is too short, because index 30 is read further down.
  ASSERT_GE(forms.size(), 31u);
  EXPECT_EQ(Application().MainForm(), F_MENI);
  EXPECT_EQ(forms[0], F_MENI);
  EXPECT_EQ(forms[3], f_mapa);
  EXPECT_EQ(forms[30], F_tut);
  // The version is kept in three parts, text, separator and build number, and is checked as the
  // one string they make together.
  EXPECT_EQ(Settings.VersionText.Str() + Settings.VersionSeparator.Str() + std::to_string(Settings.Build), "1.60.0.5");
  EXPECT_EQ(Settings.ReleaseMode, 1);
}

TEST_F(Startup, ScreensNotYetBuiltCloseOnAClickOrAKey) {
  // The casts give the list one common element type, since the screens are of different classes.
  for (TForm* f : {static_cast<TForm*>(F_COMBAT), static_cast<TForm*>(F_tut), static_cast<TForm*>(F_QHELP),
                   static_cast<TForm*>(F_SKOR)}) {
    f->Show();
    ASSERT_TRUE(f->Visible());
    f->FormClick();
    EXPECT_FALSE(f->Visible());
    f->Show();
    int key = VK_ESCAPE;
    f->FormKeyDown(key, 0);
    EXPECT_FALSE(f->Visible());
  }
}

TEST_F(Startup, AnEndedGameReturnsToTheMenuEvenBeforeTheEndScreenExists) {
  // The running game and the hidden menu are set up first, so that the checks at the end show
  // changes made by closing the end screen.
  Settings.GameRunning = 1;
  F_MENI->Hide();
  F_pobeda->Show();
  Application().ProcessMessages();
  EXPECT_TRUE(F_pobeda->Visible());
  F_pobeda->FormClick();
  EXPECT_FALSE(F_pobeda->Visible());
  EXPECT_TRUE(F_MENI->Visible());
  EXPECT_EQ(Settings.GameRunning, 0);
}

}  // namespace
