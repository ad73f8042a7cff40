// The deployment roster: which owned units may fight a battle, the strip's places, and deploying a unit.
#include "combat/DeploymentRoster.h"

#include <algorithm>

#include "combat/BattleBoard.h"
#include "combat/Encounters.h"
#include "game/OwnedUnits.h"
#include "state/Codes.h"

Arr<TRosterSlot, 1, MaxRosterEntries> RosterStrip;
int RosterCount = 0;
int RosterScroll = 0;

namespace {

constexpr int StripX = 17;
constexpr int StripY = 474;
constexpr int PlaceY = 478;

bool FightsWithConvert(byte category, byte kind) {
  return category == ItemCategory::Mercenary && (kind == MercenaryKind::Secretary || kind == MercenaryKind::Escort);
}

}  // namespace

bool MayFight(word slot) {
  if (slot < 1 || slot > MaxOwnedUnits) return false;
  const TAgencyUnit& u = OwnedUnits[slot];
  if (u.Item == 0 || u.Item > MaxCatalogue) return false;
  const byte place = Encounter.AtStation != 0 ? Encounter.Country : 0;
  if (u.Location != place) return false;
  const TItem& it = Catalogue[u.Item];
  switch (Encounter.CombatType) {
    case 2: return it.Skills[2] > 0 || it.Skills[1] > 0;
    case 3: return it.Skills[3] > 0;
    case 4: return it.Skills[4] > 0 || it.Skills[1] > 0;
    case 5:
      if (it.Category != ItemCategory::AirForce || it.Skills[5] <= 0) return false;
      if (it.Kind == AirKind::CargoPlane) return HasSpareCargoPlane(Live) && slot != BestCargoPlane();
      return true;
    default: return false;
  }
}

void InitRosterSlots() {
  for (int k = 1; k <= MaxRosterEntries; ++k) {
    RosterStrip[k].X = static_cast<word>(32 + 104 * (k - 1));
    RosterStrip[k].Y = PlaceY;
    RosterStrip[k].Item = 0;
    RosterStrip[k].Slot = 0;
  }
  RosterCount = 0;
}

void BuildCombatRoster() {
  InitRosterSlots();
  for (int s = 1; s <= MaxOwnedUnits && RosterCount < MaxRosterEntries; ++s) {
    if (!MayFight(static_cast<word>(s))) continue;
    ++RosterCount;
    RosterStrip[RosterCount].Item = OwnedUnits[s].Item;
    RosterStrip[RosterCount].Slot = static_cast<word>(s);
  }
  Encounter.UsableUnitCount = static_cast<word>(RosterCount);
}

int RosterSlotX(int n) { return 15 + 104 * (n - 1); }

word RosterUnitAt(int x, int y) {
  for (int n = 1; n <= VisibleRosterPlaces; ++n) {
    const int px = StripX + RosterSlotX(n);
    if (px <= x && x <= px + TileWidth && PlaceY <= y && y <= PlaceY + TileWidth) {
      const int k = n + RosterScroll;
      return k >= 1 && k <= MaxRosterEntries ? RosterStrip[k].Slot : 0;
    }
  }
  return 0;
}

bool CanScrollRosterBack() { return RosterScroll > 0; }
bool CanScrollRosterOn() { return RosterScroll + VisibleRosterPlaces < RosterCount; }

byte FieldStrengthOf(word slot) {
  if (slot < 1 || slot > MaxOwnedUnits) return 0;
  const TAgencyUnit& u = OwnedUnits[slot];
  const int skill = FightsWithConvert(u.Category, u.Kind) ? 1 : Encounter.CombatType;
  if (skill < 1 || skill > 5) return 0;
  return static_cast<byte>(std::max<int>(u.Skills[skill], 0));
}

void DeployRosterUnit(word slot, byte column, byte row) {
  if (slot < 1 || slot > MaxOwnedUnits || column > 2 || row < 1 || row > 3) return;
  const TAgencyUnit& u = OwnedUnits[slot];
  TBattleField& f = BattleFields[SidePlayer][column][row];
  f.Item = u.Item;
  f.Strength = FieldStrengthOf(slot);
  f.Rank = static_cast<sbyte>(std::min<int>(u.Rank, 127));
  f.Slot = slot;
  f.Owner = OwnerPlayer;
  f.Experience = 0;
  CurrentBattleView().DrawFieldUnit(TFieldPos{SidePlayer, column, row});
  for (int k = 1; k <= MaxRosterEntries; ++k)
    if (RosterStrip[k].Slot == slot) {
      RosterStrip[k].Item = 0;
      RosterStrip[k].Slot = 0;
      CurrentBattleView().ClearRosterPlace(k);
    }
}

void FinishDeployment() { Game.CombatPhase = Stored(CombatPhase::Fight); }
