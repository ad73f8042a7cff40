// The turns of a battle: each row's attacker, its way across the board, and the attacks on the HQs.
#include "combat/Turns.h"

#include <string>

#include "combat/BattleEnd.h"
#include "combat/ComputerSide.h"
#include "combat/Hits.h"
#include "game/GameClock.h"
#include "game/Random.h"
#include "state/Codes.h"

namespace {

bool IsSecretary(const Campaign& camp, word item) {
  return item >= 1 && item <= MaxCatalogue && camp.catalogue[item].Category == ItemCategory::Mercenary &&
         camp.catalogue[item].Kind == MercenaryKind::Secretary;
}

// The side whose half holds the acting side's way at position p: 0..2 own columns 2, 1, 0; 3..5 the
// opponent's columns 0, 1, 2.
TFieldPos WayField(byte actingSide, byte row, int p) {
  // A higher p is further forward, up to 5 at the opponent's rear column. Taking the other side as
  // 3 minus this one requires the two side codes to add up to 3.
  if (p <= 2) return TFieldPos{actingSide, static_cast<byte>(2 - p), row};
  return TFieldPos{static_cast<byte>(3 - actingSide), static_cast<byte>(p - 3), row};
}

}  // namespace

// One step forward counts down through the acting side's own columns, crosses from column 0 to the
// opponent's column 0, then counts up. From the opponent's column 2 it gives column 3, past the
// board, where the HQ stands.
TNextField NextFieldOf(const Campaign& camp, byte side, byte column, byte row, byte actingSide) {
  TNextField n;
  if (side == actingSide) {
    n.Side = column == 0 ? static_cast<byte>(3 - actingSide) : actingSide;
    n.Column = column == 0 ? 0 : static_cast<byte>(column - 1);
  } else {
    n.Side = side;
    n.Column = static_cast<byte>(column + 1);
  }
  // Column 3 is no index into battleFields, so Occupied keeps its default there.
  if (n.Column <= 2 && row >= 1 && row <= 3) n.Occupied = camp.battleFields[n.Side][n.Column][row].Item != 0;
  return n;
}

// Searches from the opponent's rear back to the side's own rear, so the most advanced unit acts
// for the row. With units at positions 0 and 3, the one at 3 is returned. A row without units
// gives a default position, which the caller must check with IsBoardField.
TFieldPos FindRowAttacker(const Campaign& camp, byte row, byte actingSide) {
  for (int p = 5; p >= 0; --p) {
    const TFieldPos f = WayField(actingSide, row, p);
    if (Field(camp, f).Owner == actingSide) return f;
  }
  return TFieldPos{};
}

void AttackHQ(Campaign& camp, TFieldPos from) {
  BattleView& view = CurrentBattleView();
  TBattleField& a = Field(camp, from);
  const bool playerUnit = a.Owner == OwnerPlayer;
  const byte hitSide = playerUnit ? SideComputer : SidePlayer;
  const int x = playerUnit ? 667 : 59;
  const int y = 160;
  view.MoveToApproach(from, x, y);
  view.PlayUnitSound(a.Item);
  view.HQHitEffect(hitSide, HQHitExplosionSet(camp, a.Item), 60, 90);
  byte& hq = camp.encounter.Sides[hitSide].HQ;
  // With experience 10 each HQ point is worth 11. An HQ of 20 has value 220; an attacker of value
  // 300 leads by 80 and takes 5 points, or 6 with the extra roll.
  const int damage = -RollDamage(a.Strength, a.Rank, a.Experience, hq, 1, HQExperience);
  hq = static_cast<byte>(damage >= hq ? 0 : hq - damage);
  view.DrawHQValue(hitSide);
  // An HQ attack earns a player unit one point whatever the damage. The slot test leaves out slot
  // 0, which has no owned unit to credit.
  if (playerUnit && a.Slot >= 1 && a.Slot <= MaxOwnedUnits && camp.ownedUnits[a.Slot].Item != 0 &&
      camp.ownedUnits[a.Slot].Experience < 0xFFFF)
    ++camp.ownedUnits[a.Slot].Experience;
  view.ReturnFromApproach(from, x, y);
  if (camp.encounter.Sides[SidePlayer].HQ == 0) camp.encounter.Result = Stored(BattleResult::Lost);
  if (camp.encounter.Sides[SideComputer].HQ == 0) camp.encounter.Result = Stored(BattleResult::Won);
  // When the enemy attacked first and belongs to no group, a player unit reaching its HQ is enough
  // to end the battle. This test comes last, so it also replaces a Won set just above.
  if (camp.encounter.EnemyFirst != 0 && playerUnit && camp.encounter.EnemyGroup == 0)
    camp.encounter.Result = Stored(BattleResult::EnemyRetreated);
}

// Each row gets at most one action, by its foremost unit: attack the HQ, step onto a free field,
// try a conversion or fight.
void PlayHalfTurn(Campaign& camp, byte side) {
  BattleView& view = CurrentBattleView();
  for (byte r = 1; r <= 3; ++r) {
    const TFieldPos p = FindRowAttacker(camp, r, side);
    if (!IsBoardField(p)) continue;
    const TNextField next = NextFieldOf(camp, p.Side, p.Column, r, side);
    if (next.Column == HQColumn) {
      AttackHQ(camp, p);
      // The battle is decided, so the remaining rows no longer act.
      if (camp.encounter.Result >= 200) return;
      continue;
    }
    const TFieldPos n{next.Side, next.Column, r};
    const TNextField behind = NextFieldOf(camp, n.Side, n.Column, r, side);
    // The target can fall back only onto an empty board field directly behind it, seen from the
    // attacker.
    const bool retreatPossible = behind.Column != HQColumn && !behind.Occupied;
    const TBattleField& target = Field(camp, n);
    // The attacker stops one tile short of an occupied field, on the side it comes from, but goes
    // right onto a free one.
    const int ax = next.Occupied ? (side == SidePlayer ? target.X - TileWidth : target.X + TileWidth) : target.X;
    const int ay = target.Y;
    view.MoveToApproach(p, ax, ay);
    if (!next.Occupied) {
      MoveFieldUnit(camp, p, n);
      continue;
    }
    const TBattleField& a = Field(camp, p);
    // A Secretary does no damage and is drawn back to its own field before the roll, so it stays
    // there whether or not the target changes sides.
    if (IsSecretary(camp, a.Item)) {
      view.PlayUnitSound(a.Item);
      view.ConversionEffect(n, 90);
      view.ReturnFromApproach(p, ax, ay);
      const TBattleField& t = Field(camp, n);
      if (RollConversion(camp, a.Strength, a.Rank, a.Experience, t.Strength, t.Rank, t.Experience, t.Item) &&
          ApplyConversion(camp, side, n)) {
        view.DrawFieldUnit(n);
        view.DrawFieldFrame(n);
      }
      continue;
    }
    const TAttackResult result = ResolveAttack(camp, p, n, retreatPossible);
    GainExperience(camp, p, result);
    // A destroyed target has left its field without an owner, so this call then does nothing.
    GainExperience(camp, n, result);
    // Must run before the moves below, while the surviving or retreating player unit is still on
    // n.
    if (side == SideComputer && result.Outcome != OutcomeDestroyed) WriteBackStrength(camp, n);
    if (result.Outcome == OutcomeSurvived) {
      view.ReturnFromApproach(p, ax, ay);
      continue;
    }
    if (result.Outcome == OutcomeRetreated) {
      const TFieldPos b{behind.Side, behind.Column, r};
      view.MoveFieldTile(n, Field(camp, b).X, Field(camp, b).Y, MoveStep);
      // The beaten unit has to leave n first, because the attacker moves onto that field next.
      MoveFieldUnit(camp, n, b);
    }
    view.MoveFromApproach(p, ax, ay, n);
    MoveFieldUnit(camp, p, n);
  }
}

namespace {

void PlayHalfTurnOf(Campaign& camp, byte side) {
  if (side == SideComputer) RepositionComputerUnits(camp);
  PlayHalfTurn(camp, side);
  // The clock advances even when this half-turn has decided the battle.
  AdvanceClock(camp, 0, 0, HalfTurnMinutes);
  CurrentBattleView().DrawClockBox(483, 534);
}

}  // namespace

void PlayTurn(Campaign& camp) {
  // Clears the previous result, since any value from 200 up ends the battle.
  camp.encounter.Result = 0;
  const byte first = camp.encounter.EnemyFirst != 0 ? SideComputer : SidePlayer;
  PlayHalfTurnOf(camp, first);
  // A result in the first half-turn denies the other side its move and leaves the turn uncounted;
  // one in the second half-turn is handled after the count.
  if (camp.encounter.Result >= 200) {
    EndBattleWithResult(camp);
    return;
  }
  PlayHalfTurnOf(camp, static_cast<byte>(3 - first));
  ++camp.encounter.Turn;
  CurrentBattleView().SetTurnCaption("Turn " + std::to_string(camp.encounter.Turn));
  if (camp.encounter.Result >= 200) {
    EndBattleWithResult(camp);
    return;
  }
  if (camp.encounter.Turn > BattleTurns) ApplyTurnLimit(camp);
}
