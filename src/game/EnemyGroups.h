// The enemy groups' daily moves and the attacks they start on the agency and its stations.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// Every active group moves to another country, logged in EnemyMoves (one entry per move, in group
// order); a group standing nowhere or anywhere is placed instead. resolveAreas 1 at mission start:
// area places are resolved too, and no group is placed where the agency has a station.
void MoveEnemyGroups(byte resolveAreas);
// The next country of group b: a neighbour, a country of its continent or (unless it keeps to its
// home area) any country; with avoidStations never one where the agency has a station, and 0
// (nowhere) when every other country holds one.
byte ChooseNextCountry(byte group, byte avoidStations);
// Whether the agency's stations saw a move: cover 0 nobody, 1 the country left, 2 the country
// reached, 3 both; reporter the watching country (the arrival's watcher when both), 0 for none.
void FindStationCover(byte from, byte to, int32_t& cover, int32_t& reporter);
// The day's attacks of the groups that moved: on the agency's stations, then on the agency itself.
void RunStationAttacks();
void RunAttacksOnPlayer();
// Developer: free unique units wander to other countries.
void RelocateFreeUnits();
// EnemyMoves: the count kept in the header's first byte.
int EnemyMoveCount();

// The battles the day's group attacks start. The battle screens install them at start (a rule shows
// nothing itself); tests may script them. Unset, no battle starts.
struct TGroupAttackCalls {
  uint8_t (*SetUp)(uint8_t code, uint8_t dep, uint8_t arr);  // fills Encounter; 0 when none
  void (*Fight)();                                           // the battle screen, modally
  void (*LeaveStateChanged)();  // Game.Welcome was cleared: the map shows that the agency must leave
};
extern TGroupAttackCalls GroupAttackCalls;

// One line per move for the news window's list; the news window defines it (until then lines go nowhere).
void AddNewsWindowLine(const std::string& line);
