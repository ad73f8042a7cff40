// The agency's own units, its cargo load and speed, and its net worth.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// Puts a catalogue unit into a slot: mode 100 the character's slot 0, otherwise the first free
// slot 1..239. Returns the slot; 0 with nothing changed when no slot is free (mode other than 100).
byte AddOwnedUnit(word item, byte mode, byte location);
void RemoveOwnedUnit(word slot);
// Keeps MaxCargo, FreeCargo and Speed in step when count pieces of an item join (sign -1) or leave (+1).
void ApplyCargoChange(sbyte sign, word item, byte aircraftExempt, byte count, byte remove);
word SlowestPlaneSpeed();  // 3000 when no cargo plane travels with the agency
bool CargoFits(word item, int32_t weight);
bool HasSpareCargoPlane();
bool UnitFitsCountryLevel(word item, byte country);
// Net worth gain since the mission start; saturates at the 32-bit limits.
int32_t AgencyProfit();
