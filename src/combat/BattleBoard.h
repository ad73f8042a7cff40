// The battle board: its 18 fields and their geometry, and moving units on it.
#pragma once

#include "combat/BattleView.h"
#include "game/GameState.h"

constexpr byte SidePlayer = 1;
constexpr byte SideComputer = 2;
constexpr byte ColourBlue = 1;   // held by the player
constexpr byte ColourRed = 2;    // held by the opponent
constexpr int MoveStep = 25;       // pixels per step of a tile moving on the board
constexpr int LeaveStep = 40;      // pixels per step of a tile leaving the board
constexpr int OffBoardX = 800;     // where a unit leaving the board goes

// A field of the campaign's board.
inline TBattleField& Field(Campaign& camp, TFieldPos f) { return camp.battleFields[f.Side][f.Column][f.Row]; }
inline const TBattleField& Field(const Campaign& camp, TFieldPos f) {
  return camp.battleFields[f.Side][f.Column][f.Row];
}
inline bool IsBoardField(TFieldPos f) { return f.Side >= 1 && f.Side <= 2 && f.Column <= 2 && f.Row >= 1 && f.Row <= 3; }

// The empty template: all zero, BackgroundNo 100 and Owner 100.
TBattleField EmptyBattleField();
// Every field to the template, blue on side 1 and red on side 2, with its geometry set.
void ClearBattleBoard(Campaign& camp);
// X and Y of every field from the board's geometry.
void SetBoardGeometry(Campaign& camp);
int FieldScreenX(byte side, byte column);
int FieldScreenY(byte side, byte row);

// The field whose picture area holds (x, y), borders excluded; {0, 0, 0} when none.
TFieldPos FieldAt(const Campaign& camp, int x, int y);
// Where the first unit of a swap waits: one tile width beside b towards the rear of a's side
// (left for a player unit, right for a computer unit), or to the right when that x would be negative.
int SwapWaitX(const Campaign& camp, TFieldPos a, TFieldPos b);

// The turn logic's move: the unit and its colour go to `to`, `from` is emptied and takes the same
// colour; both frames are redrawn.
void MoveFieldUnit(Campaign& camp, TFieldPos from, TFieldPos to);
// A unit moved with animation to another field (colours stay), or off the board when `to` is
// {0, 0, 0}; leaving the board changes no data.
void AnimateFieldMove(Campaign& camp, TFieldPos from, TFieldPos to);
// Two fields exchange their units with animation, colours and moved marks included.
void SwapFieldUnits(Campaign& camp, TFieldPos a, TFieldPos b);
