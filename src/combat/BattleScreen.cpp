// The battle screen.
#include "combat/BattleScreen.h"

#include <algorithm>

#include "game/GameClock.h"
#include "game/GameState.h"
#include "game/LinePath.h"
#include "game/SharedPictures.h"
#include "world/EncounterDialog.h"
#include "world/MapScreen.h"

// Runs the encounter dialog over the battle screen and draws unit tiles sliding across its canvas.
// Activation starts a timer, whose first usable tick shows the dialog and then closes the form;
// closing resets the encounter and brings back the map if it was visible before. The tile
// functions share one background buffer, so only one tile can be in motion at a time, and the
// picture to move must already be in UnitPictureBuffer.
BattleScreen* battleScreen = nullptr;

BattleScreen::BattleScreen() {
  SetClientSize(800, 600);
  StartTimer.SetInterval(1000);
  StartTimer.SetEnabled(false);
  StartTimer.OnTimer = [this] { StartTimerTimer(); };
}

void BattleScreen::FormActivate() {
  EncounterDialogShown = false;
  StartTimer.SetEnabled(true);
  mapWasShown_ = mapScreen && mapScreen->Visible();
  if (mapWasShown_) mapScreen->Hide();
}

void BattleScreen::StartTimerTimer() {
  // Only once the screen is up with nothing modal above it.
  if (!Visible() || !Enabled() || EncounterDialogShown) return;
  // Timer and flag are both set before the modal dialog, so a tick arriving while it is open
  // cannot open a second one.
  StartTimer.SetEnabled(false);
  EncounterDialogShown = true;
  EncounterPaymentDone = false;
  encounterDialog->Tag = 1;
  encounterDialog->ShowModal();
  // Tag 100: the encounter ended without a fight. A fight has no board to be fought on yet.
  Close();
}

void BattleScreen::FormClose() {
  StartTimer.SetEnabled(false);
  Encounter = TEncounter{};
  if (mapWasShown_ && mapScreen) mapScreen->Show();
  mapWasShown_ = false;
}

namespace {

// Null without a battle screen, in which case the tile functions return without drawing or
// waiting.
TCanvas* BattleCanvas() { return battleScreen ? &battleScreen->Canvas() : nullptr; }

}  // namespace

void SaveTileBackground(int x, int y) {
  TCanvas* screen = BattleCanvas();
  if (!screen) return;
  TileBackgroundBuffer.SetSize(TileWidth, TileHeight);
  TileBackgroundBuffer.Canvas().CopyRect(Rect(0, 0, TileWidth, TileHeight), *screen,
                                         Rect(x, y, x + TileWidth, y + TileHeight));
}

void RestoreTileBackground(int x, int y) {
  TCanvas* screen = BattleCanvas();
  if (!screen) return;
  screen->CopyRect(Rect(x, y, x + TileWidth, y + TileHeight), TileBackgroundBuffer.Canvas(),
                   Rect(0, 0, TileWidth, TileHeight));
}

void MoveTileStep(int oldX, int oldY, int newX, int newY) {
  TCanvas* screen = BattleCanvas();
  if (!screen) return;
  // The order matters because neighbouring steps overlap: going from x 100 to 125, a 74-pixel tile
  // covers 49 pixels twice. Saving first would lose the old background and store part of the tile
  // as background.
  RestoreTileBackground(oldX, oldY);
  SaveTileBackground(newX, newY);
  screen->Draw(newX, newY, UnitPictureBuffer);
  Delay(40);
}

void AnimateUnitMove(int x0, int y0, int x1, int y1, int step) {
  TLinePath path;
  // Clamped before the casts, since a negative coordinate would wrap to a large word: -18 would
  // become 65518.
  ComputeLinePath(static_cast<word>(std::max(0, x0)), static_cast<word>(std::max(0, y0)),
                  static_cast<word>(std::max(0, x1)), static_cast<word>(std::max(0, y1)),
                  static_cast<byte>(std::clamp(step, 0, 255)), path);
  // Entry 0 holds the number of points; the points themselves start at 1.
  const int n = std::clamp<int>(path[0].X, 0, MaxPathPoints);
  if (n == 0) {
    MoveTileStep(x0, y0, x1, y1);
    return;
  }
  // The exact start and end are joined to the path, so n points make n + 1 steps: 3 points take 4
  // steps, or 160 ms of waiting.
  MoveTileStep(x0, y0, path[1].X, path[1].Y);
  for (int i = 1; i < n; ++i) MoveTileStep(path[i].X, path[i].Y, path[i + 1].X, path[i + 1].Y);
  MoveTileStep(path[n].X, path[n].Y, x1, y1);
}
