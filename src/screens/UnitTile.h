// The unit tile that every list of units draws: picture, names, strength, rank; and its moves.
#pragma once

#include <string>

#include "game/GameState.h"
#include "game/Texts.h"
#include "platform/Graphics.h"

// Composes the tile of catalogue item `item` into UnitPictureBuffer; the caller draws the buffer.
// value: the strength shown in battle (Encounter.CombatType > 0). slot: 1..239 an owned unit,
// 240..255 a computer unit of rank slot - 240, 0 none. side: 0 the player's, 1 the opponent's.
// noNames leaves the 30 pixels below the picture see-through.
void DrawUnitTile(word item, byte value, byte slot, byte side, bool noNames);
// While kept (a battle's run), each portrait is read and decoded once; the files are read on every
// tile otherwise. Either way what was kept is forgotten.
void KeepUnitPortraits(bool keep);
// A portrait as tiles and panels show it: halved when wider than 55 pixels, mirrored for the
// opponent. The kept one, or one read into `loaded`: the item's portrait (the blank one if it has
// none), or the picture in a file.
const TBitmap& UnitPortrait(word item, bool mirrored, TBitmap& loaded);
const TBitmap& PortraitPicture(const std::string& file, bool mirrored, TBitmap& loaded);
// A flipped copy of a picture: top to bottom and/or left to right.
TBitmap MirrorBitmap(bool vertical, bool horizontal, const TBitmap& bitmap);
// count filled boxes of width x height on the tile buffer, gap pixels apart.
void DrawStrengthTicks(int x, int y, int width, int height, int gap, int count, TColor colour);
