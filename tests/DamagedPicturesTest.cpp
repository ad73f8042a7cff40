// A picture that cannot be read on the game's screens: reported once, and the rest of the screen drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "game/GameState.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/CharacterScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/EscortScreen.h"
#include "world/Market.h"
#include "screens/MarketScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationScreen.h"

namespace fs = std::filesystem;

namespace {

// One row of the table. form and open are callables, so a screen is looked up or shown only when
// its turn comes. The test joins drawnAt and box into one set of rectangles, in the form's own
// coordinates; a row with neither would count every changed pixel as out of place.
struct DamagedCase {
  const char* screen;
  std::function<TForm*()> form;
  std::function<void()> open;
  const char* file;  // as it lies on disk
  std::vector<TPoint> drawnAt;  // where the screen draws it, one place or more
  int scale = 1;  // drawn at 1/scale of its size
  std::function<TRect()> box = nullptr;  // where it shows when the screen sizes it (a grid background, a page)
};

class DamagedPictures : public ScreenTest {
 protected:
  // Both pictures that a case compares are taken from this one state, so nothing here may change
  // between its openings.
  void SetUp() override {
    ScreenTest::SetUp();
    Game.CurrentCountry = 1;
    Game.Cash = 50000000;
    Game.MaxCargo = Game.FreeCargo = 200000;
    Settings.DisplayChecked = 1;  // the menu asks for no display check
    BuildCountryMarket(Live);  // once: its quantities are drawn by chance
  }
  // The flush comes between repaint and grab, so that the grab holds what was just painted.
  static QImage Paint(TForm* f) {
    f->Repaint();
    FlushScreen();
    return f->GrabScreen(Rect(0, 0, f->Width(), f->Height())).Picture();
  }
};

// Each case paints the screen with the intact file, then again from a data folder where that file
// is empty, and compares the two pictures pixel by pixel.
TEST_F(DamagedPictures, EachScreenReportsAnUnreadablePictureOnceAndDrawsTheRest) {
  const std::vector<DamagedCase> cases = {
      {"main menu", [] { return static_cast<TForm*>(TheScreens().MainMenu()); }, [] { TheScreens().MainMenu()->Show(); },
       "SLI/SCR/LABEL/LOGO.BMP", {{523, 345}}},
      {"main menu, its background", [] { return static_cast<TForm*>(TheScreens().MainMenu()); },
       [] { TheScreens().MainMenu()->Show(); }, "SLI/SCR/FULL/paris.bmp", {{0, 0}}},
      {"main menu, a portrait of its grid", [] { return static_cast<TForm*>(TheScreens().MainMenu()); },
       [] { TheScreens().MainMenu()->Show(); }, "SLI/ROB/95/F16AF.bin", {{477, 140}}, 2},
      {"mission choice", [] { return static_cast<TForm*>(TheScreens().MissionChoice()); }, [] { TheScreens().MissionChoice()->Show(); },
       "SLI/SCR/LOV/GREENdolar.BMP", {{350 + 163, 10 + 51}}},
      {"character screen", [] { return static_cast<TForm*>(TheScreens().Character()); }, [] { TheScreens().Character()->Show(); },
       "SLI/SCR/LABEL/igrLAM1.BMP", {{665, 198}}},
      {"mission end, one picture drawn four times", [] { return static_cast<TForm*>(TheScreens().MissionEnd()); },
       [] {
         TheScreens().MissionEnd()->Page = MissionEndPage::MissionOver;
         TheScreens().MissionEnd()->Show();
       },
       "SLI/SCR/LOV/GREENdolarM.BMP", {{490, 59}, {490, 98}, {490, 132}, {490, 232}}},
      {"quick help page, read when it opens", [] { return static_cast<TForm*>(TheScreens().QuickHelp()); },
       [] {
         TheScreens().QuickHelp()->Page = HelpPage::Map;
         TheScreens().QuickHelp()->Show();
       },
       "HELP/QHELPmap.gif", {}, 1, [] { return Bounds(3, 3, 700, 525); }},
      {"station purchase", [] { return static_cast<TForm*>(TheScreens().StationPurchase()); },
       [] {
         TheScreens().StationPurchase()->Bought = false;
         TheScreens().StationPurchase()->Show();
       },
       "SLI/SCR/LOV/REDdolar.BMP", {{215, 299}}},
      {"station screen, a halved photograph", [] { return static_cast<TForm*>(TheScreens().Station()); },
       [] {
         // open runs three times for a case, once intact and twice damaged; the check keeps a
         // later opening from setting up a station where country 1 already has one.
         if (Countries[1].StationIndex == 0) EstablishStation(Live, 1, 1, 1);
         TheScreens().PrepareStation();
         TheScreens().Station()->Show();
       },
       "SLI/SCR/BAZ/B1.JPG", {{10, 5}}, 2},
      {"escort", [] { return static_cast<TForm*>(TheScreens().Escort()); },
       [] {
         TheScreens().PrepareEscort();
         TheScreens().Escort()->Show();
       },
       "SLI/SCR/LABEL/PRbox.BMP", {{224, 110}}},
      {"market cargo grid", [] { return static_cast<TForm*>(TheScreens().Market()); },
       [] {
         TheScreens().PrepareMarket();
         TheScreens().Market()->Show();
       },
       "SLI/SCR/CARGOBUY.BMP", {}, 1,
       [] {
         // The test asks for this box before it opens the market, so the grid must already have
         // its final place and size by then.
         const TStringGrid& g = TheScreens().Market()->CargoGrid;
         return Bounds(g.Left(), g.Top(), g.Width(), g.Height());
       }},
  };
  const std::string oldFolder = DataFolder;
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.screen);
    TForm* form = c.form();
    std::vector<TRect> boxes;
    if (c.box) boxes.push_back(c.box());
    // Read while DataFolder still points at the intact data, since the size of each rectangle
    // comes from the picture itself.
    const QImage picture = LoadPictureFile(DataPath(c.file), c.scale);
    for (const TPoint& p : c.drawnAt) boxes.push_back(Bounds(p.X, p.Y, picture.width(), picture.height()));

    form->Hide();
    c.open();
    Application().ProcessMessages();
    const QImage whole = Paint(form);
    // The intact screen must raise no message, or the single one expected below could not be put
    // down to the damaged file.
    ASSERT_TRUE(adapters.dialogs.Messages.empty()) << adapters.dialogs.Messages[0].Text;

    const fs::path folder = DataFolderWithFile(c.file, "");  // an empty file
    DataFolder = folder.string();
    QImage damaged;
    // The last of the four paints is kept, so the comparison sees the screen as it looks after the
    // report.
    for (int n = 0; n < 2; ++n) {  // shown twice, painted twice each time
      form->Hide();
      c.open();
      Application().ProcessMessages();
      Paint(form);
      damaged = Paint(form);
    }
    form->Hide();
    // Put back before the assertions below: a failing ASSERT leaves the test at once, and the
    // global would otherwise still name the removed folder.
    DataFolder = oldFolder;
    fs::remove_all(folder);
    SaveScreenshot(damaged, std::string("kormak_damaged_") + fs::path(c.file).stem().string());

    // One message for all openings, paints and places: the mission end draws its picture in four
    // places, so four paints make sixteen draws and still one report.
    ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
    EXPECT_EQ(adapters.dialogs.Messages[0].Text, std::string("Cannot read ") + c.file + " in the data folder " + folder.string());
    // Emptied for the next case, whose intact opening expects no messages.
    adapters.dialogs.Messages.clear();
    // The loop reads both pictures with the bounds of the first, so their sizes must match.
    ASSERT_EQ(whole.size(), damaged.size());
    // Only the picture is missing: every pixel outside the places it is drawn is as before.
    int missing = 0, elsewhere = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) {
        if (whole.pixel(x, y) == damaged.pixel(x, y)) continue;
        bool inPicture = false;
        // Right and bottom edges are outside: Bounds(3, 3, 700, 525) covers x 3 to 702 and y 3 to
        // 527.
        for (const TRect& b : boxes) inPicture |= x >= b.Left && x < b.Right && y >= b.Top && y < b.Bottom;
        (inPicture ? missing : elsewhere) += 1;
      }
    // Without a difference inside the rectangles, the intact screen never showed the picture and
    // the case would prove nothing.
    EXPECT_GT(missing, 0);
    EXPECT_EQ(elsewhere, 0);
  }
}

}  // namespace
