// What the battle screen, the map in every view and colouring, and the menu show, pixel for pixel:
// each picture's checksum was taken from the screens as they were drawn before their drawing was
// made faster (and taken again, with that drawing, when the pictures themselves changed), so any
// pixel that changes fails here. A second paint must show the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "TestCampaign.h"
#include "BankRobbery.h"
#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "combat/BattleBoard.h"
#include "screens/BattleScreen.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "screens/MainMenuScreen.h"
#include "shell/MissionStart.h"
#include "screens/MapScreen.h"

namespace {

// FNV-1a over the red, green and blue of every pixel, row by row.
std::uint64_t Checksum(const QImage& shot) {
  const QImage img = shot.convertToFormat(QImage::Format_RGB32);
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      for (int shift : {16, 8, 0}) {
        h ^= (row[x] >> shift) & 0xFFu;
        h *= 1099511628211ull;
      }
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%016llxull", static_cast<unsigned long long>(v));
  return buf;
}

// The whole form as the player sees it (canvas and components), painted afresh.
QImage Painted(TForm& form, const std::string& name) {
  form.Repaint();
  const QImage shot = form.GrabScreen(Rect(0, 0, form.Width(), form.Height())).Picture();
  SaveScreenshot(shot, "pixels_" + name);
  return shot;
}

// Paints twice and checks both paints against the checksum taken before.
void ExpectPicture(TForm& form, const std::string& name, std::uint64_t expected) {
  const std::uint64_t first = Checksum(Painted(form, name));
  EXPECT_EQ(Hex(first), Hex(expected)) << name;
  EXPECT_EQ(Hex(Checksum(Painted(form, name))), Hex(first)) << name << ", painted again";
}

class ScreenPixels : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScenario(Live, 2);
    Game.TutorialMode = 0;
    Settings.ReleaseMode = 1;
  }
};

TEST_F(ScreenPixels, BattleScreenWithEighteenUnitsAndInDeployment) {
  for (int s = 1; s <= MaxOwnedUnits; ++s) OwnedUnits[s] = TAgencyUnit{};
  for (int n = 0; n < 6; ++n) AddOwnedUnit(Live, UrbanUnit(n), 0, 0);
  SetUpBankRobbery();
  Encounter.Sides[1].PictureKind = 2;  // a station's picture, from a folder whose case differs on disk
  Encounter.Sides[1].PictureId = 20;
  Encounter.Sides[2].PictureKind = 1;
  Encounter.Sides[2].PictureId = UrbanUnit(2);
  ClearBattleBoard(Live);
  OpenBattleScreen();

  Game.CombatPhase = 1010;  // deployment: the roster strip shows the agency's units
  ExpectPicture(*TheScreens().Battle(), "battle_deployment", 0x803ea054f587b70aull);

  Game.CombatPhase = 1020;
  int n = 0;
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r, ++n) {
        TBattleField& f = Field(Live, TFieldPos{s, c, r});
        f.Item = UrbanUnit(n % 4);
        f.Strength = static_cast<byte>(1 + n % 8);
        f.Owner = s == 1 ? OwnerPlayer : OwnerComputer;
        f.Slot = s == 1 ? static_cast<byte>(1 + n % 6) : static_cast<byte>(241 + n % 9);
      }
  ExpectPicture(*TheScreens().Battle(), "battle_18_units", 0x52de5ab32314b4f3ull);
  TheScreens().Battle()->Hide();
}

TEST_F(ScreenPixels, MapInEveryViewAndColouring) {
  const struct {
    int view, mode;
    std::uint64_t sum;
  } cases[] = {
      {10, 1, 0xcd942382e0dff252ull},
      {10, 2, 0xcd942382e0dff252ull},
      {10, 101, 0xa8b43c3f84bf5285ull},
      {10, 102, 0xa8b43c3f84bf5285ull},
      {1, 1, 0xb2978bd0b44a1551ull},
      {1, 2, 0x69f45dd23678db28ull},
      {1, 101, 0x53191ab788d86692ull},
      {1, 102, 0xb1fce0c9e32825acull},
      {2, 1, 0x693eaa6841392dcdull},
      {2, 2, 0xfe07865f0b946d41ull},
      {2, 102, 0xdb075c5e1e56c5d9ull},
      {3, 1, 0x84f381e7f57ba526ull},
      {3, 2, 0x66763626affcab9full},
      {3, 102, 0xff3d8fa2a88dce31ull},
      {4, 1, 0xe8b0ae055f9834daull},
      {4, 2, 0xed609fded42efb90ull},
      {4, 102, 0x1b1d8e9d2e82f69full},
      {5, 1, 0x2a820e7863dd4ff2ull},
      {5, 2, 0x0937fc6b553bcae8ull},
      {5, 102, 0x40da6b848ce4a35bull},
      {6, 1, 0xe8ebff2fed203484ull},
      {6, 2, 0x88a292280fbc8781ull},
      {6, 102, 0x186296bd661c75d3ull},
  };
  TheScreens().Map()->Show();
  Application().ProcessMessages();
  for (const auto& c : cases) {
    Game.MapView = static_cast<byte>(c.view);
    Game.MapMode = static_cast<byte>(c.mode);
    TheScreens().Map()->LoadMapPicture(c.view);
    ExpectPicture(*TheScreens().Map(), "map_" + std::to_string(c.view) + "_" + std::to_string(c.mode), c.sum);
  }
  // A country in a new colour on a map that is already filled.
  Game.MapView = 10;
  Game.MapMode = 1;
  TheScreens().Map()->LoadMapPicture(10);
  TheScreens().Map()->Repaint();
  Countries[Game.CurrentCountry].Status = static_cast<byte>((Countries[Game.CurrentCountry].Status + 1) % 6);
  ExpectPicture(*TheScreens().Map(), "map_changed", 0x1aba06cf05ec9b68ull);
  TheScreens().Map()->Hide();
}

TEST_F(ScreenPixels, MainMenu) {
  Settings.DisplayChecked = 1;  // the display check is a screen of its own
  if (TheScreens().MainMenu()->Visible()) TheScreens().MainMenu()->Hide();
  TheScreens().MainMenu()->Show();
  Application().ProcessMessages();
  ExpectPicture(*TheScreens().MainMenu(), "menu", 0xe5949845463c06c7ull);
  TheScreens().MainMenu()->Hide();
}

}  // namespace
