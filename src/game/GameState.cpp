// The program's settings and their colours, and the empty list entry.
#include "game/GameState.h"

// Holds the one settings object the program shares, fills its colour tables in code, and builds
// the blank record that a cleared list entry starts from.
TSettings Settings;

TItem EmptyItem() {
  TItem e;
  e.Rank = 1;
  return e;
}

void InitSettingsColours() {
  const TColor status[6] = {RGBColor(0, 128, 0),    RGBColor(201, 209, 46), RGBColor(192, 192, 192),
                            RGBColor(214, 113, 12), RGBColor(253, 131, 113), RGBColor(255, 0, 0)};
  const TColor statusText[6] = {RGBColor(255, 255, 0), clBlack, clBlack, clBlack, clBlack, RGBColor(255, 255, 0)};
  for (int i = 0; i <= 5; ++i) {
    Settings.StatusColours[i] = status[i];
    Settings.StatusTextColours[i] = statusText[i];
  }
  // Black goes in first and entries 1, 3 and 5 are overwritten afterwards, so this loop has to run
  // before those assignments; entries 2 and 4 keep black.
  for (int i = 1; i <= 5; ++i) {
    Settings.RelationColours[i] = clBlack;
    Settings.RelationTextColours[i] = clBlack;
  }
  Settings.RelationColours[1] = RGBColor(65, 65, 65);
  Settings.RelationTextColours[1] = RGBColor(255, 0, 0);
  Settings.RelationColours[3] = RGBColor(147, 147, 147);
  Settings.RelationTextColours[3] = RGBColor(0, 255, 0);
  Settings.RelationColours[5] = RGBColor(224, 224, 224);
  Settings.RelationTextColours[5] = RGBColor(0, 0, 128);
}
