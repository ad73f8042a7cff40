// The battle screen, and the unit tile that every list of units draws.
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

// ---- the unit tile ----
#include <string>

#include "game/GameState.h"

// Composes the tile of catalogue item `item` into UnitPictureBuffer; the caller draws the buffer.
// value: the strength shown in battle (Encounter.CombatType > 0). slot: 1..239 an owned unit,
// 240..255 a computer unit of rank slot - 240, 0 none. side: 0 the player's, 1 the opponent's.
// noNames leaves the 30 pixels below the picture see-through.
void DrawUnitTile(word item, byte value, byte slot, byte side, bool noNames);
// The unit's name and the name of its kind, each cut to 25 characters.
void UnitNameLines(word item, std::string& name, std::string& kindName);
// A flipped copy of a picture: top to bottom and/or left to right.
TBitmap MirrorBitmap(bool vertical, bool horizontal, const TBitmap& bitmap);
// count filled boxes of width x height on the tile buffer, gap pixels apart.
void DrawStrengthTicks(int x, int y, int width, int height, int gap, int count, TColor colour);
// Keep and put back the battle screen's 74 x 104 area under a moving tile.
void SaveTileBackground(int x, int y);
void RestoreTileBackground(int x, int y);
// One step of a move: the old place restored, the new one saved, the tile drawn there, 40 ms.
void MoveTileStep(int oldX, int oldY, int newX, int newY);
// Moves the tile in UnitPictureBuffer along the line (x0, y0)-(x1, y1), step pixels at a time;
// TileBackgroundBuffer must hold what belongs at (x0, y0) once the tile has left.
void AnimateUnitMove(int x0, int y0, int x1, int y1, int step);
