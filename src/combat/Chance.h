// The rolls of the computer agencies' attacks: one seam, so that play can be scripted.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// By default the game's own rolls, which also set up the encounter they hit.
struct Chance {
  virtual ~Chance() = default;
  // when 50 at departure, 234 on arrival: 0 or the code of an encounter already set up.
  virtual byte TravelAttack(Campaign& camp, byte when, byte dep, byte arr);
  // 0 or 202..206 for the agency's station in the country, already set up.
  virtual byte StationAttack(Campaign& camp, byte country);
};

// The rolls the screens start play with: the game's own unless others stand in for them.
Chance& PlayChance();
// Sets (nullptr clears) the rolls that stand in for the game's own; returns the ones they replace.
Chance* SetPlayChance(Chance* chance);
