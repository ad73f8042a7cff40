// The main menu, the program's main window, and the way back to it after a game.
#pragma once

#include <string>

#include "game/U60_DATA.h"
#include "platform/Components.h"
#include "platform/Form.h"

class TF_MENI : public TForm {
 public:
  TF_MENI();

  TLabel Label1, lbTessel, Label2, lbQuorredition;
  TSpeedButton sbtNEW, sbtLOAD, sbtScore, sbtHelp, sbtABOUT, sbtEXIT;
  TButton BTNAPRAVIZAPIS;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;

  void sbtNEWClick();
  void sbtLOADClick();
  void sbtScoreClick();
  void sbtHelpClick();
  void sbtABOUTClick();
  void sbtEXITClick();
  void BTNAPRAVIZAPISClick();

  // The portraits of nine named units, three columns 53 pixels apart from (x0, y0).
  void DrawMenuPortraitGrid(word x0, word y0);
  // 41 small portraits along the bottom edge.
  void DrawMenuPortraitStrip();
  // Developer check: a message for every catalogue item in use without a portrait file.
  void CheckPortraitFiles();
};

extern TF_MENI* F_MENI;

// The names of the menu's portrait grid, in cell order 1..9.
extern const char* const MenuGridNames[9];
// The catalogue id a strip cell shows: the first id from 50 + 12 cell upward whose portrait file
// exists; 0 when none exists up to the highest catalogue id.
word MenuStripItem(int cell);
// "Version: 1.60.0.5" from the settings.
std::string VersionLine();

// Every ending of a game takes this step before it brings the menu back.
void ResetWorldForMenu();

// Saved games (their file format is in U5_meni_save).
bool LoadGame();
void SaveGame();
