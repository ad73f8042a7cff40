// The enemy groups' daily moves and the watch of the agency's stations over them.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "game/GameView.h"

// Every active group moves to another country, logged in EnemyMoves (one entry per move, in group
// order); a group standing nowhere or anywhere is placed instead. resolveAreas 1 at mission start:
// area places are resolved too, and no group is placed where the agency has a station.
void MoveEnemyGroups(Campaign& c, GameView& v, byte resolveAreas);
// The next country of group b: a neighbour, a country of its continent or (unless it keeps to its
// home area) any country; with avoidStations never one where the agency has a station, and 0
// (nowhere) when every other country holds one.
byte ChooseNextCountry(const Campaign& c, byte group, byte avoidStations);
// Whether the agency's stations saw a move: cover 0 nobody, 1 the country left, 2 the country
// reached, 3 both; reporter the watching country (the arrival's watcher when both), 0 for none.
void FindStationCover(const Campaign& c, byte from, byte to, int32_t& cover, int32_t& reporter);
// Developer: free unique units wander to other countries.
void RelocateFreeUnits(Campaign& c, GameView& v);
// EnemyMoves: the count kept in the header's first byte.
int EnemyMoveCount(const Campaign& c);
