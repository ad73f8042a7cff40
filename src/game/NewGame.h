// New-game reset and the clearing of tables.
#pragma once

#include "game/GameState.h"

// Game and Encounter from their templates: day 1, 00:00, Standard colouring, welcome, Speed 1.
void NewGameReset(Campaign& c);
void ClearCargoAndStations(Campaign& c);  // cargo list emptied and every station record freed
void ClearMarketList(Campaign& c);        // the market offers
void ClearAgencyUnits(Campaign& c);       // every unit slot, the character's too
void ClearEnemyGroups(Campaign& c);       // keeps each record's HomeArea
void ClearMissionLog(Campaign& c);
// Rebuilds what a game changes, for the next game.
void ResetWorld(Campaign& c);
