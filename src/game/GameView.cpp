// The view the screens start play with.
#include "game/GameView.h"

namespace {

GameView& Silent() {
  static GameView none;
  return none;
}

GameView* screens = nullptr;
GameView* standIn = nullptr;

}  // namespace

GameView& PlayView() {
  if (standIn) return *standIn;
  return screens ? *screens : Silent();
}

void SetScreensView(GameView* view) { screens = view; }

GameView* SetPlayView(GameView* view) {
  GameView* before = standIn;
  standIn = view;
  return before;
}
