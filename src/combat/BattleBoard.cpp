// The battle board: its 18 fields and their geometry, moving units on it, and the turns of a battle.
#include "combat/BattleBoard.h"

#include <string>

#include "combat/BattleEnd.h"
#include "combat/ComputerSide.h"
#include "combat/Hits.h"
#include "game/GameClock.h"
#include "game/Random.h"
#include "state/Codes.h"

TBattleBoard BattleFields;

namespace {

BattleView nullView;
BattleView* currentView = &nullView;

constexpr int ColumnPitch = TileWidth + 37;
constexpr int RowPitch = TileWidth + 51;
constexpr int RowTwoShift = 26;  // row 2 stands nearer the opponent

bool IsSecretary(word item) {
  return item >= 1 && item <= MaxCatalogue && Catalogue[item].Category == ItemCategory::Mercenary &&
         Catalogue[item].Kind == MercenaryKind::Secretary;
}

// The side whose half holds the acting side's way at position p: 0..2 own columns 2, 1, 0; 3..5 the
// opponent's columns 0, 1, 2.
TFieldPos WayField(byte actingSide, byte row, int p) {
  if (p <= 2) return TFieldPos{actingSide, static_cast<byte>(2 - p), row};
  return TFieldPos{static_cast<byte>(3 - actingSide), static_cast<byte>(p - 3), row};
}

}  // namespace

BattleView& CurrentBattleView() { return *currentView; }
void SetBattleView(BattleView* view) { currentView = view ? view : &nullView; }

TBattleField EmptyBattleField() {
  TBattleField f;
  f.BackgroundNo = 100;
  f.Owner = OwnerNone;
  return f;
}

int FieldScreenX(byte side, byte column) {
  if (side == SidePlayer) return 56 + (2 - column) * ColumnPitch;
  return 446 + column * ColumnPitch;
}

int FieldScreenY(byte side, byte row) {
  int y = 31 + (row - 1) * RowPitch;
  (void)side;
  return y;
}

void SetBoardGeometry() {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        TBattleField& f = BattleFields[s][c][r];
        int x = FieldScreenX(s, c);
        if (r == 2) x += s == SidePlayer ? RowTwoShift : -RowTwoShift;
        f.X = static_cast<word>(x);
        f.Y = static_cast<word>(FieldScreenY(s, r));
      }
}

void ClearBattleBoard() {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        TBattleField f = EmptyBattleField();
        f.Colour = s == SidePlayer ? ColourBlue : ColourRed;
        BattleFields[s][c][r] = f;
      }
  SetBoardGeometry();
}

TFieldPos FieldAt(int x, int y) {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        const TBattleField& f = BattleFields[s][c][r];
        if (f.X < x && x < f.X + TileWidth && f.Y < y && y < f.Y + TileWidth) return TFieldPos{s, c, r};
      }
  return TFieldPos{};
}

int SwapWaitX(TFieldPos a, TFieldPos b) {
  const TBattleField& fb = Field(b);
  const int x = Field(a).Owner == OwnerComputer ? fb.X + TileWidth : fb.X - TileWidth;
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

void MoveFieldUnit(TFieldPos from, TFieldPos to) {
  TBattleField& a = Field(from);
  TBattleField& b = Field(to);
  TakeUnitOf(a, b);
  b.Colour = a.Colour;  // the unit takes its field's colour along, and the start field keeps it too
  // Both frames are drawn once both fields hold their new colour.
  CurrentBattleView().DrawFieldFrame(to);
  CurrentBattleView().DrawFieldFrame(from);
}

void AnimateFieldMove(TFieldPos from, TFieldPos to) {
  TBattleField& a = Field(from);
  if (!IsBoardField(to)) {
    CurrentBattleView().MoveFieldTile(from, OffBoardX, a.Y, LeaveStep);
    return;
  }
  TBattleField& b = Field(to);
  CurrentBattleView().MoveFieldTile(from, b.X, b.Y, MoveStep);
  TakeUnitOf(a, b);
}

void SwapFieldUnits(TFieldPos a, TFieldPos b) {
  CurrentBattleView().AnimateSwap(a, b);
  TBattleField& fa = Field(a);
  TBattleField& fb = Field(b);
  std::swap(fa.Item, fb.Item);
  std::swap(fa.Strength, fb.Strength);
  std::swap(fa.Rank, fb.Rank);
  std::swap(fa.Owner, fb.Owner);
  std::swap(fa.Slot, fb.Slot);
  std::swap(fa.Experience, fb.Experience);
  std::swap(fa.Colour, fb.Colour);
  std::swap(fa.Moved, fb.Moved);
}

// ---- turns ----

TNextField NextFieldOf(byte side, byte column, byte row, byte actingSide) {
  TNextField n;
  if (side == actingSide) {
    n.Side = column == 0 ? static_cast<byte>(3 - actingSide) : actingSide;
    n.Column = column == 0 ? 0 : static_cast<byte>(column - 1);
  } else {
    n.Side = side;
    n.Column = static_cast<byte>(column + 1);
  }
  if (n.Column <= 2 && row >= 1 && row <= 3) n.Occupied = BattleFields[n.Side][n.Column][row].Item != 0;
  return n;
}

TFieldPos FindRowAttacker(byte row, byte actingSide) {
  for (int p = 5; p >= 0; --p) {
    const TFieldPos f = WayField(actingSide, row, p);
    if (Field(f).Owner == actingSide) return f;
  }
  return TFieldPos{};
}

void AttackHQ(TFieldPos from) {
  BattleView& view = CurrentBattleView();
  TBattleField& a = Field(from);
  const bool playerUnit = a.Owner == OwnerPlayer;
  const byte hitSide = playerUnit ? SideComputer : SidePlayer;
  const int x = playerUnit ? 667 : 59;
  const int y = 160;
  view.MoveToApproach(from, x, y);
  view.PlayUnitSound(a.Item);
  view.HQHitEffect(hitSide, HQHitExplosionSet(a.Item), 60, 90);
  byte& hq = Encounter.Sides[hitSide].HQ;
  const int damage = -RollDamage(a.Strength, a.Rank, a.Experience, hq, 1, HQExperience);
  hq = static_cast<byte>(damage >= hq ? 0 : hq - damage);
  view.DrawHQValue(hitSide);
  if (playerUnit && a.Slot >= 1 && a.Slot <= MaxOwnedUnits && OwnedUnits[a.Slot].Item != 0 &&
      OwnedUnits[a.Slot].Experience < 0xFFFF)
    ++OwnedUnits[a.Slot].Experience;
  view.ReturnFromApproach(from, x, y);
  if (Encounter.Sides[SidePlayer].HQ == 0) Encounter.Result = Stored(BattleResult::Lost);
  if (Encounter.Sides[SideComputer].HQ == 0) Encounter.Result = Stored(BattleResult::Won);
  if (Encounter.EnemyFirst != 0 && playerUnit && Encounter.EnemyGroup == 0)
    Encounter.Result = Stored(BattleResult::EnemyRetreated);
}

void PlayHalfTurn(byte side) {
  BattleView& view = CurrentBattleView();
  for (byte r = 1; r <= 3; ++r) {
    const TFieldPos p = FindRowAttacker(r, side);
    if (!IsBoardField(p)) continue;
    const TNextField next = NextFieldOf(p.Side, p.Column, r, side);
    if (next.Column == HQColumn) {
      AttackHQ(p);
      if (Encounter.Result >= 200) return;
      continue;
    }
    const TFieldPos n{next.Side, next.Column, r};
    const TNextField behind = NextFieldOf(n.Side, n.Column, r, side);
    const bool retreatPossible = behind.Column != HQColumn && !behind.Occupied;
    const TBattleField& target = Field(n);
    const int ax = next.Occupied ? (side == SidePlayer ? target.X - TileWidth : target.X + TileWidth) : target.X;
    const int ay = target.Y;
    view.MoveToApproach(p, ax, ay);
    if (!next.Occupied) {
      MoveFieldUnit(p, n);
      continue;
    }
    const TBattleField& a = Field(p);
    if (IsSecretary(a.Item)) {
      view.PlayUnitSound(a.Item);
      view.ConversionEffect(n, 90);
      view.ReturnFromApproach(p, ax, ay);
      const TBattleField& t = Field(n);
      if (RollConversion(a.Strength, a.Rank, a.Experience, t.Strength, t.Rank, t.Experience, t.Item) &&
          ApplyConversion(side, n)) {
        view.DrawFieldUnit(n);
        view.DrawFieldFrame(n);
      }
      continue;
    }
    const TAttackResult result = ResolveAttack(p, n, retreatPossible);
    GainExperience(p, result);
    GainExperience(n, result);
    if (side == SideComputer && result.Outcome != OutcomeDestroyed) WriteBackStrength(n);
    if (result.Outcome == OutcomeSurvived) {
      view.ReturnFromApproach(p, ax, ay);
      continue;
    }
    if (result.Outcome == OutcomeRetreated) {
      const TFieldPos b{behind.Side, behind.Column, r};
      view.MoveFieldTile(n, Field(b).X, Field(b).Y, MoveStep);
      MoveFieldUnit(n, b);
    }
    view.MoveFromApproach(p, ax, ay, n);
    MoveFieldUnit(p, n);
  }
}

namespace {

void PlayHalfTurnOf(byte side) {
  if (side == SideComputer) RepositionComputerUnits();
  PlayHalfTurn(side);
  AdvanceClock(0, 0, HalfTurnMinutes);
  CurrentBattleView().DrawClockBox(483, 534);
}

}  // namespace

void PlayTurn() {
  Encounter.Result = 0;
  const byte first = Encounter.EnemyFirst != 0 ? SideComputer : SidePlayer;
  PlayHalfTurnOf(first);
  if (Encounter.Result >= 200) {
    EndBattleWithResult();
    return;
  }
  PlayHalfTurnOf(static_cast<byte>(3 - first));
  ++Encounter.Turn;
  CurrentBattleView().SetTurnCaption("Turn " + std::to_string(Encounter.Turn));
  if (Encounter.Result >= 200) {
    EndBattleWithResult();
    return;
  }
  if (Encounter.Turn > BattleTurns) ApplyTurnLimit();
}
