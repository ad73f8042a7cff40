// Start-up: the application, the screens in their order, and the screens that still stand in.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "combat/BattleScreen.h"
#include "shell/Tutorial.h"
#include "shell/MainMenu.h"
#include "world/MapScreen.h"

namespace {

class Startup : public ScreenTest {};

TEST_F(Startup, MenuIsTheMainWindowAndTheScreensComeInTheirOrder) {
  // Forms other tests of this process made before may come first; the screens follow in their order.
  const auto& forms = Application().Forms();
  const auto first = std::find(forms.begin(), forms.end(), static_cast<TForm*>(mainMenu));
  ASSERT_NE(first, forms.end());
  ASSERT_GE(forms.end() - first, 31);
  EXPECT_EQ(Application().MainForm(), mainMenu);
  EXPECT_EQ(first[3], mapScreen);
  EXPECT_EQ(first[30], tutorialPopup);
  EXPECT_EQ(Settings.VersionText.Str() + Settings.VersionSeparator.Str() + std::to_string(Settings.Build), "1.60.0.5");
  EXPECT_EQ(Settings.ReleaseMode, 1);
}

}  // namespace
