// The turns of a battle: each row's attacker, its way across the board, and the attacks on the HQs.
#pragma once

#include "combat/BattleBoard.h"

constexpr int BattleTurns = 10;  // the turn limit applies after the tenth turn
constexpr int HalfTurnMinutes = 5;
constexpr int HQColumn = 3;      // NextFieldOf's column for the opponent's HQ

// The field along `actingSide`'s way after (side, column): own column 2, 1, 0, then the opponent's
// 0, 1, 2 and HQColumn for the opponent's HQ. Occupied is never true for the HQ.
struct TNextField {
  byte Side = 0;
  byte Column = 0;
  bool Occupied = false;
};
TNextField NextFieldOf(const Campaign& camp, byte side, byte column, byte row, byte actingSide);
// The acting side's most advanced unit in the row; {0, 0, 0} when it has none there.
TFieldPos FindRowAttacker(const Campaign& camp, byte row, byte actingSide);
// The unit on `from` hits the opposing HQ; may set Encounter.Result.
void AttackHQ(Campaign& camp, TFieldPos from);
// Every row's action of one side.
void PlayHalfTurn(Campaign& camp, byte side);
// One turn ("FIGHT"): two half-turns, the turn count, and the end of the battle or the turn limit.
void PlayTurn(Campaign& camp);
