// The rolls of the computer agencies' attacks.
#include "combat/Chance.h"

#include "combat/Encounters.h"

namespace {

Chance& Rolls() {
  static Chance game;
  return game;
}

Chance* inUse = nullptr;

}  // namespace

byte Chance::TravelAttack(Campaign& camp, byte when, byte dep, byte arr) {
  return RollTravelAttack(camp, when, dep, arr);
}

byte Chance::StationAttack(Campaign& camp, byte country) { return RollStationAttack(camp, country); }

Chance& PlayChance() { return inUse ? *inUse : Rolls(); }

// Passing the returned pointer back restores the earlier state, null included; the object is not
// owned here.
Chance* SetPlayChance(Chance* chance) {
  Chance* before = inUse;
  inUse = chance;
  return before;
}
