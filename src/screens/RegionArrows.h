// The arrows on each continent's map that lead to the neighbouring continents.
#pragma once

#include "game/GameState.h"
#include "platform/Graphics.h"

struct TRegionArrow {
  word X = 0;  // centre on the continent picture; 0 = no arrow in this slot
  word Y = 0;
  byte Picture = 0;  // 1..4: image Picture - 1 of ArrowImages
  byte Target = 0;   // the continent it leads to
};
// The continent map's region arrows.
void InitRegionArrows();
// Arrow slot 1..5 of continent view 1..6 (empty when the slot holds no arrow).
const TRegionArrow& RegionArrow(int view, int slot);
// The first arrow 1..5 of a continent view within 15 pixels each way of (x, y); 0 when none.
int RegionArrowAt(int view, int x, int y);
void DrawRegionArrows(int view, TCanvas& canvas);
