// The agency's own units, its cargo load and speed, and its net worth.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// Puts a catalogue unit into a slot: mode 100 the character's slot 0, otherwise the first free
// slot 1..239. Returns the slot; 0 with nothing changed when no slot is free (mode other than 100).
byte AddOwnedUnit(Campaign& c, word item, byte mode, byte location);
void RemoveOwnedUnit(Campaign& c, word slot);
// Keeps MaxCargo, FreeCargo and Speed in step when count pieces of an item join (sign -1) or leave (+1).
void ApplyCargoChange(Campaign& c, sbyte sign, word item, byte aircraftExempt, byte count, byte remove);
word SlowestPlaneSpeed(const Campaign& c);  // 3000 when no cargo plane travels with the agency
bool CargoFits(const Campaign& c, word item, int32_t weight);
bool HasSpareCargoPlane(const Campaign& c);
bool UnitFitsCountryLevel(const Campaign& c, word item, byte country);
// Net worth gain since the mission start; saturates at the 32-bit limits.
int32_t AgencyProfit(const Campaign& c);
