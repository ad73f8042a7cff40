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

byte Chance::TravelAttack(byte when, byte dep, byte arr) { return RollTravelAttack(when, dep, arr); }

byte Chance::StationAttack(byte country) { return RollStationAttack(country); }

Chance& PlayChance() { return inUse ? *inUse : Rolls(); }

Chance* SetPlayChance(Chance* chance) {
  Chance* before = inUse;
  inUse = chance;
  return before;
}
