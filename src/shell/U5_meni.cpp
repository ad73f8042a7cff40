// The main menu, the program's main window, and the way back to it after a game.
#include "shell/U5_meni.h"

#include <algorithm>

#include "game/U00_FUNC.h"
#include "game/U21_Dsc.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/U20_scen.h"
#include "shell/U_rezol.h"
#include "shell/u102_skor.h"
#include "shell/u22_igrac.h"
#include "world/U50_MAP.h"
#include "world/U70_BUY.h"
#include "world/U82_porRaz.h"

// Paints the main menu and starts what its buttons lead to: a new game, a loaded game, the score
// tables, help, the about box or the program's end. The constructor places the controls and ties
// each button to its handler; FormPaint then builds the picture from back to front. Screens opened
// with ShowModal return to a menu that is still there, while New Game hides the menu until another
// screen shows it again. Closing goes through FormClose, which restores the display mode, so Close
// has to run before EndProgram.
TF_MENI* F_MENI = nullptr;

const char* const MenuGridNames[9] = {"F-16A Falcon",  "Commando", "Schulz",     "Christina", "Springf. 1911",
                                      "SAM-6",         "LAV 300",  "Learjet 35", "Ms. White"};

void ResetWorldForMenu() { ResetWorld(); }

std::string VersionLine() {
  return "Version: " + Settings.VersionText.Str() + Settings.VersionSeparator.Str() + std::to_string(Settings.Build);
}

// Cell 0 searches from id 50, cell 1 from 62 and cell 40 from 530. The search does not stop at the
// next cell's start, so when ids 50 to 61 have no portrait, cells 0 and 1 show the same one.
word MenuStripItem(int cell) {
  // Entry 0 of MRO is no item: its Id holds the highest id in use. The limit keeps the search
  // inside the table.
  const int last = std::min<int>(MRO[0].Id, MaxCatalogue);
  for (int id = 50 + 12 * cell; id <= last; ++id)
    if (id >= 1 && MRO[id].Id != 0 && FileExists(PortraitFile(static_cast<word>(id)))) return static_cast<word>(id);
  return 0;
}

TF_MENI::TF_MENI() {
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
      {&Label1, 370, 43, 358, 34, 29, "Varrenhold", clBlue},
      {&lbTessel, 368, 40, 358, 34, 29, "Varrenhold", clYellow},
      {&Label2, 453, 73, 195, 24, 21, "Duskmere Edition", clBlue},
      {&lbQuorredition, 451, 71, 195, 24, 21, "Duskmere Edition", clYellow},
  };
  for (const Title& t : titles) {
    t.label->SetFont(FontPx("Arial", t.px, t.colour, fsBold));
    t.label->Setup(this, t.left, t.top, t.width, t.height, t.caption);
    // An opaque yellow title would hide the blue twin beneath it with its own background.
    t.label->SetTransparent(true);
  }

  struct Button {
    TSpeedButton* button;
    int top;
    const char* caption;
  };
  const Button buttons[] = {
      {&sbtNEW, 41, "New Game"},   {&sbtLOAD, 97, "Load Game"}, {&sbtScore, 212, "Score Tables"},
      {&sbtHelp, 271, "Help"},     {&sbtABOUT, 329, "About"},   {&sbtEXIT, 436, "Exit"},
  };
  for (const Button& b : buttons) {
    b.button->SetFont(FontPx("Arial", 16, clYellow, fsBold));
    b.button->Setup(this, 24, b.top, 129, 33, b.caption);
    b.button->SetFlat(true);
  }
  // The handlers capture the form itself, which is sound because the buttons are its members and
  // do not outlive it.
  sbtNEW.OnClick = [this] { sbtNEWClick(); };
  sbtLOAD.OnClick = [this] { sbtLOADClick(); };
  sbtScore.OnClick = [this] { sbtScoreClick(); };
  sbtHelp.OnClick = [this] { sbtHelpClick(); };
  sbtABOUT.OnClick = [this] { sbtABOUTClick(); };
  sbtEXIT.OnClick = [this] { sbtEXITClick(); };

  BTNAPRAVIZAPIS.Setup(this, -8, 512, 57, 25, "BTNAPRAVIZAPIS");
  BTNAPRAVIZAPIS.OnClick = [this] { BTNAPRAVIZAPISClick(); };
}

// The display mode screen comes first and is modal, so the rest waits until it closes. Outside
// release mode the developer button stays visible and the portrait check can raise one message per
// item.
void TF_MENI::FormActivate() {
  if (Settings.DisplayChecked == 0 && F0_KARA) F0_KARA->ShowModal();
  if (Settings.ReleaseMode) BTNAPRAVIZAPIS.Hide();
  if (Settings.ReleaseMode == 0) CheckPortraitFiles();
}

// Each picture covers what was drawn before it, so the background must stay first. The inner
// blocks free each bitmap as soon as it is on the canvas.
void TF_MENI::FormPaint() {
  TCanvas& c = Canvas();
  {
    TBitmap background;
    background.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\paris.bmp"));
    c.Draw(0, 0, background);
  }
  DrawMenuPortraitGrid(477, 140);
  {
    TBitmap logo;
    logo.LoadFromFile(DataPath("\\SLI\\SCR\\LABEL\\LOGO.BMP"));
    logo.Transparent = true;
    c.Draw(523, 345, logo);
  }
  SetPainterFont(c, "ARIAL", 9, clRed, fsBold);
  // A clear brush lets the background show between the letters of the version text.
  c.Brush.Style = bsClear;
  c.TextOut(670, 3, VersionLine());
  DrawMenuPortraitStrip();
}

void TF_MENI::DrawMenuPortraitGrid(word x0, word y0) {
  TCanvas& c = Canvas();
  for (int k = 1; k <= 9; ++k) {
    const word id = FindOrPickItem(MenuGridNames[k - 1], 2, 2, 0, 0, 3, 0, 0);
    // Cells fill downward, then to the right: k = 6 gives column 5 / 3 = 1 and row 5 % 3 = 2,
    // which is (530, 246) from the origin (477, 140). MenuGridNames therefore reads column by
    // column.
    const int x = x0 + 53 * ((k - 1) / 3);
    const int y = y0 + 53 * ((k - 1) % 3);
    TJPEGImage portrait;
    portrait.LoadFromFile(PortraitFile(id));
    portrait.SetScale(portrait.FullWidth() > 55 ? jsHalf : jsFullSize);
    c.Draw(x, y, portrait);
  }
}

void TF_MENI::DrawMenuPortraitStrip() {
  TCanvas& c = Canvas();
  for (int i = 0; i <= 40; ++i) {
    // The last cell starts at x = 2 + 27 * 40 = 1082, and y = 560 lies below the 540 pixel client
    // height set at construction, so the strip needs the maximized window.
    const int x = 2 + 27 * i, y = 560;
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Brush.Color = clBlack;
    // FormPaint leaves the brush clear after the version text; without a solid one the cell would
    // not be blacked out.
    c.Brush.Style = bsSolid;
    c.Rectangle(x, y, x + 25, y + 25);
    // A cell with no portrait from its id to the end of the catalogue stays black.
    const word id = MenuStripItem(i);
    if (id == 0) continue;
    try {
      TJPEGImage portrait;
      portrait.LoadFromFile(PortraitFile(id));
      // A portrait 100 pixels wide is quartered and one 50 wide is halved, so both come to 25 and
      // fill the cell.
      portrait.SetScale(portrait.FullWidth() > 55 ? jsQuarter : jsHalf);
      c.Draw(x + (25 - portrait.Width()) / 2, y + (25 - portrait.Height()) / 2, portrait);
    } catch (const EPictureError&) {
      // A portrait file that exists but cannot be decoded leaves its cell black.
    }
  }
}

void TF_MENI::CheckPortraitFiles() {
  const int last = std::min<int>(MRO[0].Id, MaxCatalogue);
  for (int id = 1; id <= last; ++id)
    if (MRO[id].Id != 0 && !FileExists(PortraitFile(static_cast<word>(id))))
      ShowMessage("nemam sliku za " + MRO[id].Name.Str() + "  " + MRO[id].Picture.Str());
}

void TF_MENI::sbtNEWClick() {
  PlaySoundEffect(ClickSound);
  // Show returns at once, so the menu hides itself here. The way back is a call of F_MENI->Show(),
  // as TF_pobeda::FormClick makes.
  F_SCEN->Show();
  Hide();
}

void TF_MENI::sbtLOADClick() {
  PlaySoundEffect(ClickSound);
  // False from LoadGame ends the click with the menu still up. Otherwise the market is built
  // before the map opens, because ShowModal does not return until the map is closed.
  if (!LoadGame()) return;
  BuildCountryMarket();
  f_mapa->ShowModal();
}

void TF_MENI::sbtScoreClick() {
  // Tag has to be set before ShowModal, which returns only after the screen has been closed.
  F_SKOR->Tag = 101;
  F_SKOR->ShowModal();
}

void TF_MENI::sbtHelpClick() { Shell().OpenDocument(DataPath("\\help\\help.htm")); }

void TF_MENI::sbtABOUTClick() {
  PlaySoundEffect(ClickSound);
  Game.DialogCode = 100;
  F_PORraz->ShowModal();
}

void TF_MENI::sbtEXITClick() {
  PlaySoundEffect(ClickSound);
  Close();  // restores the display and frees the spy report's background
  EndProgram();
}

void TF_MENI::FormClose() {
  // Also reached when the window itself is closed: the display found at start comes back either way.
  if (Settings.DisplayModeChanged)
    ChangeScreenMode(Settings.SavedWidth, Settings.SavedHeight, Settings.SavedColours, Settings.SavedBitsPerPixel);
  ReleaseSpyReportBackground();
}

// Acts at once, without asking for confirmation; FormActivate hides the button in release mode.
void TF_MENI::BTNAPRAVIZAPISClick() {
  WriteDefaultNameFile();
  ResetAllScoreTables();
}
