// Scripted rolls, and the view and rolls the screens play with, for tests that play through the rules.
#pragma once

#include <functional>

#include "combat/Chance.h"
#include "game/GameView.h"
#include "app/ScreenView.h"

// Rolls that hit only where the script says; unset, nothing attacks.
struct ScriptedChance : Chance {
  std::function<byte(byte when, byte dep, byte arr)> travel;
  std::function<byte(byte country)> station;
  byte TravelAttack(Campaign&, byte when, byte dep, byte arr) override { return travel ? travel(when, dep, arr) : 0; }
  byte StationAttack(Campaign&, byte country) override { return station ? station(country) : 0; }
};

// The screens play with this view and these rolls until the end of the scope (nullptr keeps what
// is in force); what stood in before comes back. The screens' own view, installed when they are
// made, stays underneath.
class PlayWith {
 public:
  PlayWith(GameView* view, Chance* chance) : setView_(view != nullptr), setChance_(chance != nullptr) {
    if (setView_) oldView_ = SetPlayView(view);
    if (setChance_) oldChance_ = SetPlayChance(chance);
  }
  ~PlayWith() {
    if (setView_) SetPlayView(oldView_);
    if (setChance_) SetPlayChance(oldChance_);
  }
  PlayWith(const PlayWith&) = delete;
  PlayWith& operator=(const PlayWith&) = delete;

 private:
  bool setView_, setChance_;
  GameView* oldView_ = nullptr;
  Chance* oldChance_ = nullptr;
};

// The screens show play, but a battle is only counted (and scripted) instead of fought.
struct ScreensWithoutBattles : ScreenView {
  int battles = 0;
  std::function<void()> onBattle;
  void RunBattle() override {
    ++battles;
    if (onBattle) onBattle();
  }
};
