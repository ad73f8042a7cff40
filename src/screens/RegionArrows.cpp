// The arrows on each continent's map that lead to the neighbouring continents.
#include "screens/RegionArrows.h"
#include "game/Countries.h"

#include <cstdlib>
#include <string>

#include "game/Rounding.h"
#include "screens/SharedPictures.h"

namespace {
// One fixed table holds the arrows and serves both the drawing and the hit test, so a click
// matches what is seen. InitRegionArrows has to fill it first; until then the slots are empty,
// nothing is drawn and no click hits. Both indexes count from 1, and an X of 0 marks an empty
// slot.
Arr<Arr<TRegionArrow, 1, 5>, 1, 6> RegionArrows;
}

// Indexes the table directly, without the view check of the two functions below, so the caller
// keeps view in 1..6 and slot in 1..5.
const TRegionArrow& RegionArrow(int view, int slot) { return RegionArrows[view][slot]; }

void InitRegionArrows() {
  struct Row {
    int Continent, Slot, X, Y, Picture, Target;
  };
  static const Row rows[] = {
      {1, 1, 12, 353, 1, 2},  {1, 2, 586, 419, 3, 4}, {1, 3, 229, 527, 4, 6}, {1, 4, 586, 33, 3, 5},
      {2, 1, 586, 200, 3, 1}, {2, 2, 183, 529, 4, 3}, {2, 3, 12, 372, 1, 5},  {2, 4, 586, 500, 3, 6},
      {3, 1, 12, 273, 1, 5},  {3, 2, 427, 12, 2, 2},  {3, 3, 586, 88, 3, 1},  {3, 4, 586, 392, 3, 6},
      {4, 1, 12, 45, 1, 1},   {4, 2, 586, 511, 3, 5}, {4, 3, 12, 517, 1, 6},
      {5, 1, 12, 407, 1, 6},  {5, 2, 12, 52, 1, 4},   {5, 3, 586, 385, 3, 3}, {5, 4, 586, 220, 3, 2},
      {6, 1, 586, 20, 3, 4},  {6, 2, 326, 12, 2, 1},  {6, 3, 12, 350, 1, 3},  {6, 4, 12, 64, 1, 2},
      {6, 5, 586, 515, 3, 5},
  };
  // Clears first because the rows do not name every slot: continent 4 has three arrows, so its
  // slots 4 and 5 must stay at X 0.
  for (auto& c : RegionArrows)
    for (auto& a : c) a = TRegionArrow{};
  for (const Row& r : rows)
    RegionArrows[r.Continent][r.Slot] = TRegionArrow{static_cast<word>(r.X), static_cast<word>(r.Y),
                                                      static_cast<byte>(r.Picture), static_cast<byte>(r.Target)};
}

int RegionArrowAt(int view, int x, int y) {
  if (view < 1 || view > 6) return 0;
  for (int a = 1; a <= 5; ++a) {
    const TRegionArrow& r = RegionArrows[view][a];
    // Without the X test an empty slot would answer to clicks near (0, 0). An arrow at (12, 353)
    // takes y from 338 to 368.
    if (r.X > 0 && std::abs(x - r.X) <= 15 && std::abs(y - r.Y) <= 15) return a;
  }
  return 0;
}

void DrawRegionArrows(int view, TCanvas& canvas) {
  if (view < 1 || view > 6) return;
  canvas.Font.Name = "ARIAL";
  canvas.Font.Height = 0;
  canvas.Font.Size = RoundHalfEven(Settings.FontScale * 8);
  canvas.Font.Style = 0;
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = bsClear;
  for (int a = 1; a <= 5; ++a) {
    const TRegionArrow& r = RegionArrows[view][a];
    if (r.X == 0) continue;
    Pictures().ArrowImages.Draw(canvas, r.X - 10, r.Y - 10, r.Picture - 1);
    const std::string name = ContinentName(r.Target);
    // Picture 3 arrows stand near the right edge at X 586, so their name is moved left to end at X
    // + 10 instead of starting at X - 10.
    const int shift = r.Picture == 3 ? canvas.TextWidth(name) - 20 : 0;
    canvas.TextOut(r.X - 10 - shift, r.Y + 10, name);
  }
}
