// The battle screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class BattleScreen : public TForm {
 public:
  BattleScreen();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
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
