// The main menu, the program's main window, and the way back to it after a game.
#include "screens/MainMenuScreen.h"

#include <algorithm>

#include "game/Sounds.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "game/Missions.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/NameFile.h"
#include "shell/SavedGames.h"
#include "shell/ScoreTableFiles.h"
#include "state/Codes.h"
#include "game/NewGame.h"
#include "screens/SaveLoad.h"
#include "screens/Screens.h"
#include "screens/Played.h"

const char* const MenuGridNames[9] = {"F-16A Falcon",  "Commando", "Schulz",     "Christina", "Springf. 1911",
                                      "SAM-6",         "LAV 300",  "Learjet 35", "Ms. White"};

std::string VersionLine() {
  return "Version: " + Settings.VersionText.Str() + Settings.VersionSeparator.Str() + std::to_string(Settings.Build);
}

namespace {

// The id a strip cell shows, as MenuStripItem tells, with its portrait file.
word StripItem(int cell, std::string& file) {
  const int last = std::min<int>(Played().catalogue[0].Id, MaxCatalogue);
  for (int id = 50 + 12 * cell; id <= last; ++id)
    if (id >= 1 && Played().catalogue[id].Id != 0) {
      std::string path = PortraitFile(static_cast<word>(id));
      if (!FileExists(path)) continue;
      file = std::move(path);
      return static_cast<word>(id);
    }
  return 0;
}

}  // namespace

word MenuStripItem(int cell) {
  std::string file;
  return StripItem(cell, file);
}

MainMenuScreen::MainMenuScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 540);
  SetWindowState(wsMaximized);
  Color = clBlack;
  Font.Name = "MS Sans Serif";

  struct Title {
    TLabel* label;
    int left, top, width, height, px;
    const char* caption;
    TColor colour;
  };
  // Each yellow title lies over its blue twin, which gives it a shadow: the blue ones come first.
  const Title titles[] = {
      {&TitleShadowLabel, 370, 43, 358, 34, 29, "Varrenhold", clBlue},
      {&TitleLabel, 368, 40, 358, 34, 29, "Varrenhold", clYellow},
      {&EditionShadowLabel, 453, 73, 195, 24, 21, "Duskmere Edition", clBlue},
      {&EditionLabel, 451, 71, 195, 24, 21, "Duskmere Edition", clYellow},
  };
  for (const Title& t : titles) {
    t.label->SetFont(FontPx("Arial", t.px, t.colour, fsBold));
    t.label->Setup(this, t.left, t.top, t.width, t.height, t.caption);
    t.label->SetTransparent(true);
  }

  struct Button {
    TSpeedButton* button;
    int top;
    const char* caption;
  };
  const Button buttons[] = {
      {&NewGameButton, 41, "New Game"},   {&LoadGameButton, 97, "Load Game"}, {&ScoreTablesButton, 212, "Score Tables"},
      {&HelpButton, 271, "Help"},     {&AboutButton, 329, "About"},   {&ExitButton, 436, "Exit"},
  };
  for (const Button& b : buttons) {
    b.button->SetFont(FontPx("Arial", 16, clYellow, fsBold));
    b.button->Setup(this, 24, b.top, 129, 33, b.caption);
    b.button->SetFlat(true);
  }
  NewGameButton.OnClick = [this] { NewGameButtonClick(); };
  LoadGameButton.OnClick = [this] { LoadGameButtonClick(); };
  ScoreTablesButton.OnClick = [this] { ScoreTablesButtonClick(); };
  HelpButton.OnClick = [this] { HelpButtonClick(); };
  AboutButton.OnClick = [this] { AboutButtonClick(); };
  ExitButton.OnClick = [this] { ExitButtonClick(); };

  WriteDefaultFilesButton.Setup(this, -8, 512, 57, 25, "BTNAPRAVIZAPIS");
  WriteDefaultFilesButton.OnClick = [this] { WriteDefaultFilesButtonClick(); };
}

void MainMenuScreen::FormActivate() {
  if (Settings.DisplayChecked == 0) Navigator().ShowDisplayMode();
  if (Settings.ReleaseMode) WriteDefaultFilesButton.Hide();
  if (Settings.ReleaseMode == 0) CheckPortraitFiles();
}

void MainMenuScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\paris.bmp");
  DrawMenuPortraitGrid(477, 140);
  DrawDataPicture(c, 523, 345, "\\SLI\\SCR\\LABEL\\LOGO.BMP", true);
  SetPainterFont(c, "ARIAL", 9, clRed, fsBold);
  c.Brush.Style = bsClear;
  c.TextOut(670, 3, VersionLine());
  DrawMenuPortraitStrip();
}

void MainMenuScreen::DrawMenuPortraitGrid(word x0, word y0) {
  TCanvas& c = Canvas();
  for (int k = 1; k <= 9; ++k) {
    const word id = FindOrPickItem(Played(), MenuGridNames[k - 1], 2, 2, 0, 0, 3, 0, 0);
    const int x = x0 + 53 * ((k - 1) / 3);
    const int y = y0 + 53 * ((k - 1) % 3);
    DrawOrReportPicture([&] { c.Draw(x, y, KeptPortrait(PortraitFile(id), jsHalf, jsFullSize)); });
  }
}

void MainMenuScreen::DrawMenuPortraitStrip() {
  TCanvas& c = Canvas();
  for (int i = 0; i <= 40; ++i) {
    const int x = 2 + 27 * i, y = 560;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Brush.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Rectangle(x, y, x + 25, y + 25);
    // A cell with no portrait from its id to the end of the catalogue stays black.
    std::string file;
    if (StripItem(i, file) == 0) continue;
    // A portrait file that exists but cannot be decoded leaves its cell black, reported once.
    DrawOrReportPicture([&] {
      const TBitmap& portrait = KeptPortrait(file, jsQuarter, jsHalf);
      c.Draw(x + (25 - portrait.Width()) / 2, y + (25 - portrait.Height()) / 2, portrait);
    });
  }
}

const TBitmap& MainMenuScreen::KeptPortrait(const std::string& file, TJPEGScale wide, TJPEGScale narrow) {
  auto key = std::make_pair(file, static_cast<int>(wide));
  if (auto it = keptPortraits_.find(key); it != keptPortraits_.end()) return it->second;
  TJPEGImage portrait;
  portrait.LoadFromFile(file);
  portrait.SetScale(portrait.FullWidth() > 55 ? wide : narrow);
  (void)portrait.Picture();  // decoded first: a file that cannot be decoded keeps no place
  TBitmap& kept = keptPortraits_[std::move(key)];
  kept.Assign(portrait);
  return kept;
}

void MainMenuScreen::FormHide() { keptPortraits_.clear(); }

void MainMenuScreen::CheckPortraitFiles() {
  const int last = std::min<int>(Played().catalogue[0].Id, MaxCatalogue);
  for (int id = 1; id <= last; ++id)
    if (Played().catalogue[id].Id != 0 && !FileExists(PortraitFile(static_cast<word>(id))))
      ShowMessage("no picture for " + Played().catalogue[id].Name.Str() + "  " + Played().catalogue[id].Picture.Str());
}

void MainMenuScreen::NewGameButtonClick() {
  PlayClickSound();
  Navigator().ShowMissionChoice();
  Hide();
}

void MainMenuScreen::LoadGameButtonClick() {
  PlayClickSound();
  if (!LoadGame()) return;
  Navigator().ShowMapModal();
  // Back at the menu with the game neither left by "Exit" nor decided (its showing ended some
  // other way): the next game must not find this one's world.
  if (Settings.GameRunning != 0 && Played().game.MissionResult == MissionResult::Open && !Application().Terminated()) ResetWorld(Played());
}

void MainMenuScreen::ScoreTablesButtonClick() {
  Navigator().ShowScoreTable(ScoreTableFrom::Menu);
}

void MainMenuScreen::HelpButtonClick() { Navigator().ShowHelpPage(); }

void MainMenuScreen::AboutButtonClick() {
  PlayClickSound();
  Played().game.DialogCode = Stored(DialogCode::About);
  Navigator().ShowCodedMessage();
}

void MainMenuScreen::ExitButtonClick() {
  PlayClickSound();
  Close();  // restores the display and frees the spy report's background
  Navigator().EndProgram();
}

void MainMenuScreen::FormClose() {
  // Also reached when the window itself is closed: the display found at start comes back either way.
  if (Settings.DisplayModeChanged)
    Navigator().ChangeScreenMode(Settings.SavedWidth, Settings.SavedHeight, Settings.SavedColours, Settings.SavedBitsPerPixel);
  ReleaseSpyReportBackground();
}

void MainMenuScreen::WriteDefaultFilesButtonClick() {
  WriteDefaultNameFile();
  ResetAllScoreTables(Played());
}
