// The battle board: its 18 fields and their geometry, and moving units on it.
#include "combat/BattleBoard.h"

namespace {

// Keeps the board's field records and their screen places in step with what the view shows.
// Callers address a field by side, column and row, change its unit data here and reach the screen
// only through the current view, which falls back to nullView, so the calls need no null check.
// ClearBattleBoard comes first, since it gives the fields the positions that hit tests and
// animations read. A field's place stays put while unit data travels between records; colour
// follows different rules in the three moves.
BattleView nullView;
BattleView* currentView = &nullView;

constexpr int ColumnPitch = TileWidth + 37;
constexpr int RowPitch = TileWidth + 51;
constexpr int RowTwoShift = 26;  // row 2 stands nearer the opponent

}  // namespace

BattleView& CurrentBattleView() { return *currentView; }
void SetBattleView(BattleView* view) { currentView = view ? view : &nullView; }

TBattleField EmptyBattleField() {
  TBattleField f;
  f.BackgroundNo = 100;
  // Needed because an unowned field is marked by 100, not 0, so a zeroed record would not read as
  // empty.
  f.Owner = OwnerNone;
  return f;
}

// Column 0 is the front, so the halves count in opposite directions: with a 74-pixel tile, the
// player's columns 0 and 2 start at 278 and 56, the computer's at 446 and 668.
int FieldScreenX(byte side, byte column) {
  if (side == SidePlayer) return 56 + (2 - column) * ColumnPitch;
  return 446 + column * ColumnPitch;
}

int FieldScreenY(byte side, byte row) {
  int y = 31 + (row - 1) * RowPitch;
  (void)side;
  return y;
}

void SetBoardGeometry(Campaign& camp) {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        TBattleField& f = camp.battleFields[s][c][r];
        int x = FieldScreenX(s, c);
        if (r == 2) x += s == SidePlayer ? RowTwoShift : -RowTwoShift;
        f.X = static_cast<word>(x);
        f.Y = static_cast<word>(FieldScreenY(s, r));
      }
}

void ClearBattleBoard(Campaign& camp) {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        TBattleField f = EmptyBattleField();
        f.Colour = s == SidePlayer ? ColourBlue : ColourRed;
        camp.battleFields[s][c][r] = f;
      }
  // Must follow the loop, since copying the template over a field also wipes its X and Y.
  SetBoardGeometry(camp);
}

TFieldPos FieldAt(const Campaign& camp, int x, int y) {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        const TBattleField& f = camp.battleFields[s][c][r];
        // The area is TileWidth in both directions, so a point on the lower strip of a taller tile
        // finds no field.
        if (f.X < x && x < f.X + TileWidth && f.Y < y && y < f.Y + TileWidth) return TFieldPos{s, c, r};
      }
  return TFieldPos{};
}

int SwapWaitX(const Campaign& camp, TFieldPos a, TFieldPos b) {
  const TBattleField& fb = Field(camp, b);
  const int x = Field(camp, a).Owner == OwnerComputer ? fb.X + TileWidth : fb.X - TileWidth;
  // For a player unit and a field b at x 56, 56 - 74 gives -18, so the tile waits at 130 instead.
  return x < 0 ? fb.X + TileWidth : x;
}

namespace {

// The unit of field a goes to field b; a is left empty. Colours and places stay with the fields.
void TakeUnitOf(TBattleField& a, TBattleField& b) {
  b.Item = a.Item;
  b.Strength = a.Strength;
  b.Rank = a.Rank;
  b.Slot = a.Slot;
  b.Owner = a.Owner;
  b.Experience = a.Experience;
  b.Moved = a.Moved;
  a.Item = 0;
  a.Strength = 0;
  a.Rank = 0;
  a.Slot = 0;
  a.Experience = 0;
  a.Moved = 0;
  a.Owner = OwnerNone;
}

}  // namespace

// The two fields must differ and `to` should be free: its old unit is overwritten, and moving a
// field onto itself would clear the unit just copied.
void MoveFieldUnit(Campaign& camp, TFieldPos from, TFieldPos to) {
  TBattleField& a = Field(camp, from);
  TBattleField& b = Field(camp, to);
  TakeUnitOf(a, b);
  b.Colour = a.Colour;  // the unit takes its field's colour along, and the start field keeps it too
  // Both frames are drawn once both fields hold their new colour.
  CurrentBattleView().DrawFieldFrame(to);
  CurrentBattleView().DrawFieldFrame(from);
}

void AnimateFieldMove(Campaign& camp, TFieldPos from, TFieldPos to) {
  TBattleField& a = Field(camp, from);
  if (!IsBoardField(to)) {
    CurrentBattleView().MoveFieldTile(from, OffBoardX, a.Y, LeaveStep);
    return;
  }
  TBattleField& b = Field(camp, to);
  // The animation runs before the data moves, because the view composes the tile from the data
  // still in `from`.
  CurrentBattleView().MoveFieldTile(from, b.X, b.Y, MoveStep);
  TakeUnitOf(a, b);
}

void SwapFieldUnits(Campaign& camp, TFieldPos a, TFieldPos b) {
  // Shown first, while each record still describes the unit standing there.
  CurrentBattleView().AnimateSwap(a, b);
  TBattleField& fa = Field(camp, a);
  TBattleField& fb = Field(camp, b);
  std::swap(fa.Item, fb.Item);
  std::swap(fa.Strength, fb.Strength);
  std::swap(fa.Rank, fb.Rank);
  std::swap(fa.Owner, fb.Owner);
  std::swap(fa.Slot, fb.Slot);
  std::swap(fa.Experience, fb.Experience);
  std::swap(fa.Colour, fb.Colour);
  std::swap(fa.Moved, fb.Moved);
}
