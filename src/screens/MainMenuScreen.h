// The main menu, the program's main window, and the way back to it after a game.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

class MainMenuScreen : public TForm {
 public:
  MainMenuScreen();

  TLabel TitleShadowLabel, TitleLabel, EditionShadowLabel, EditionLabel;
  TSpeedButton NewGameButton, LoadGameButton, ScoreTablesButton, HelpButton, AboutButton, ExitButton;
  TButton WriteDefaultFilesButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;

  void NewGameButtonClick();
  void LoadGameButtonClick();
  void ScoreTablesButtonClick();
  void HelpButtonClick();
  void AboutButtonClick();
  void ExitButtonClick();
  void WriteDefaultFilesButtonClick();

  // The portraits of nine named units, three columns 53 pixels apart from (x0, y0).
  void DrawMenuPortraitGrid(word x0, word y0);
  // 41 small portraits along the bottom edge.
  void DrawMenuPortraitStrip();
  // Developer check: a message for every catalogue item in use without a portrait file.
  void CheckPortraitFiles();
};

// The names of the menu's portrait grid, in cell order 1..9.
extern const char* const MenuGridNames[9];
// The catalogue id a strip cell shows: the first id from 50 + 12 cell upward whose portrait file
// exists; 0 when none exists up to the highest catalogue id.
word MenuStripItem(int cell);
// "Version: 1.60.0.5" from the settings.
std::string VersionLine();
