// The end of a battle: the sale of units with no room, the opponent's retreat and the result handed on.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"

// Sells the units a station or the planes have no room for (converted ones first), one message each
// with its price, then clears every Converted mark.
void SellOverCapacityUnits(Campaign& camp);
// Sells one unit kept at the location (0 travelling with the agency), converted first; false when
// there is none. onlyFreeing: only units whose leaving frees cargo space.
bool SellOneUnitAt(Campaign& camp, byte location, bool onlyFreeing = false);
// A battle with a result (Encounter.Result 200, 210, 220): sale, retreat, outcome, close.
void EndBattleWithResult(Campaign& camp);
// The turn limit: dialogs 115 (and 110 for a defensive group, which moves on), sale, the HQ written
// back; closes the screen, or ends the battle lost when the player's HQ is gone.
void ApplyTurnLimit(Campaign& camp);
