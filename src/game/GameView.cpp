// The view the screens start play with.
#include "game/GameView.h"

namespace {

GameView& Silent() {
  static GameView none;
  return none;
}

GameView* inUse = nullptr;

}  // namespace

GameView& PlayView() { return inUse ? *inUse : Silent(); }

void SetPlayView(GameView* view) { inUse = view; }
