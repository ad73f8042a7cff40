// The battle screen.
#pragma once

#include "platform/Components.h"
#include "platform/Form.h"

// Shown modally after SetUpEncounter; closing it resets Encounter. Each showing opens the encounter
// dialog once; until the board is built, a chosen fight closes the screen with no result.
class BattleScreen : public TForm {
 public:
  BattleScreen();

  TTimer StartTimer;  // opens the encounter dialog once the screen is up
  bool EncounterDialogShown = false;

  void FormActivate() override;
  void FormClose() override;
  void StartTimerTimer();

 private:
  bool mapWasShown_ = false;
};

extern BattleScreen* battleScreen;

// ---- a unit tile moving over the battle screen ----
// Keep and put back the battle screen's 74 x 104 area under a moving tile.
void SaveTileBackground(int x, int y);
void RestoreTileBackground(int x, int y);
// One step of a move: the old place restored, the new one saved, the tile drawn there, 40 ms.
void MoveTileStep(int oldX, int oldY, int newX, int newY);
// Moves the tile in UnitPictureBuffer along the line (x0, y0)-(x1, y1), step pixels at a time;
// TileBackgroundBuffer must hold what belongs at (x0, y0) once the tile has left.
void AnimateUnitMove(int x0, int y0, int x1, int y1, int step);
