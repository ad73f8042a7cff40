// The battle board: its 18 fields and their geometry, and moving units on it.
#pragma once

#include "combat/BattleView.h"
#include "game/GameState.h"

constexpr byte SidePlayer = 1;
constexpr byte SideComputer = 2;
constexpr byte OwnerPlayer = 1;
constexpr byte OwnerComputer = 2;
constexpr byte OwnerNone = 100;  // an empty field
constexpr byte ColourBlue = 1;   // held by the player
constexpr byte ColourRed = 2;    // held by the opponent
constexpr int MoveStep = 25;       // pixels per step of a tile moving on the board
constexpr int LeaveStep = 40;      // pixels per step of a tile leaving the board
constexpr int OffBoardX = 800;     // where a unit leaving the board goes

// One field of the board.
struct TBattleField {
  word X = 0;  // screen position of the field's 74 x 74 picture area
  word Y = 0;
  word Item = 0;  // catalogue id of the unit, 0 empty
  byte BackgroundNo = 100;  // 1..18 once the empty pictures are taken
  byte Strength = 0;  // current strength in the battle's combat type
  sbyte Rank = 0;
  word Experience = 0;  // only computer units carry experience here
  byte Moved = 0;  // the moved mark of one repositioning
  byte Owner = OwnerNone;
  word Slot = 0;  // OwnedUnits slot of a player unit; rank + 240 for a computer unit
  byte Colour = 0;  // ColourBlue or ColourRed
};

// BattleFields[side 1..2][column 0..2][row 1..3].
using TBattleBoard = Arr<Arr<Arr<TBattleField, 1, 3>, 0, 2>, 1, 2>;
extern TBattleBoard BattleFields;

inline TBattleField& Field(TFieldPos f) { return BattleFields[f.Side][f.Column][f.Row]; }
inline bool IsBoardField(TFieldPos f) { return f.Side >= 1 && f.Side <= 2 && f.Column <= 2 && f.Row >= 1 && f.Row <= 3; }

// The empty template: all zero, BackgroundNo 100 and Owner 100.
TBattleField EmptyBattleField();
// Every field to the template, blue on side 1 and red on side 2, with its geometry set.
void ClearBattleBoard();
// X and Y of every field from the board's geometry.
void SetBoardGeometry();
int FieldScreenX(byte side, byte column);
int FieldScreenY(byte side, byte row);

// The field whose picture area holds (x, y), borders excluded; {0, 0, 0} when none.
TFieldPos FieldAt(int x, int y);
// Where the first unit of a swap waits: one tile width beside b towards the rear of a's side
// (left for a player unit, right for a computer unit), or to the right when that x would be negative.
int SwapWaitX(TFieldPos a, TFieldPos b);

// The turn logic's move: the unit and its colour go to `to`, `from` is emptied and takes the same
// colour; both frames are redrawn.
void MoveFieldUnit(TFieldPos from, TFieldPos to);
// A unit moved with animation to another field (colours stay), or off the board when `to` is
// {0, 0, 0}; leaving the board changes no data.
void AnimateFieldMove(TFieldPos from, TFieldPos to);
// Two fields exchange their units with animation, colours and moved marks included.
void SwapFieldUnits(TFieldPos a, TFieldPos b);
