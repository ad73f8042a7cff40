// New-game reset and the clearing of tables.
#pragma once

#include "game/GameState.h"

// Game and Encounter from their templates: day 1, 00:00, Standard colouring, welcome, Speed 1.
void NewGameReset();
void ClearCargoAndStations();    // cargo list emptied and every station record freed
void ClearMarketList();          // MarketOffers
void ClearFilteredMarketList();  // CategoryOffers
void ClearAgencyUnits();         // every OwnedUnits slot, the character's too
void ClearEnemyGroups();         // keeps each record's HomeArea
void ClearMissionLog();
// Rebuilds what a game changes, for the next game.
void ResetWorld();
