// The deployment roster: which owned units may fight a battle, the strip's places, and deploying a unit.
#include "combat/DeploymentRoster.h"

#include <algorithm>

#include "combat/BattleBoard.h"
#include "combat/Encounters.h"
#include "game/OwnedUnits.h"
#include "state/Codes.h"

namespace {

// Selects the owned units that can take part in the current battle, lists them in the on-screen
// strip and copies a chosen one onto the player's side of the board. BuildCombatRoster empties the
// strip and refills it through MayFight, RosterUnitAt turns a screen point into an owned slot, and
// DeployRosterUnit writes the field and clears the strip entry. FinishDeployment then switches the
// combat phase. The strip lives in camp.rosterStrip, with rosterCount and rosterScroll deciding
// what is reachable.
constexpr int StripX = 17;
constexpr int StripY = 474;
constexpr int PlaceY = 478;

bool FightsWithConvert(byte category, byte kind) {
  return category == ItemCategory::Mercenary && (kind == MercenaryKind::Secretary || kind == MercenaryKind::Escort);
}

}  // namespace

bool MayFight(const Campaign& camp, word slot) {
  if (slot < 1 || slot > MaxOwnedUnits) return false;
  const TAgencyUnit& u = camp.ownedUnits[slot];
  if (u.Item == 0 || u.Item > MaxCatalogue) return false;
  // A unit's Location must equal the station's country for a station battle, or 0, travelling with
  // the agency, for any other.
  const byte place = camp.encounter.AtStation != 0 ? camp.encounter.Country : 0;
  if (u.Location != place) return false;
  const TItem& it = camp.catalogue[u.Item];
  switch (camp.encounter.CombatType) {
    case 2: return it.Skills[2] > 0 || it.Skills[1] > 0;
    case 3: return it.Skills[3] > 0;
    case 4: return it.Skills[4] > 0 || it.Skills[1] > 0;
    case 5:
      if (it.Category != ItemCategory::AirForce || it.Skills[5] <= 0) return false;
      // The best cargo plane serves as the agency's HQ in air combat, so it cannot also be
      // deployed; other cargo planes fight only when there is a spare.
      if (it.Kind == AirKind::CargoPlane) return HasSpareCargoPlane(camp) && slot != BestCargoPlane(camp);
      return true;
    default: return false;
  }
}

void InitRosterSlots(Campaign& camp) {
  for (int k = 1; k <= MaxRosterEntries; ++k) {
    camp.rosterStrip[k].X = static_cast<word>(32 + 104 * (k - 1));
    camp.rosterStrip[k].Y = PlaceY;
    camp.rosterStrip[k].Item = 0;
    camp.rosterStrip[k].Slot = 0;
  }
  camp.rosterCount = 0;
}

void BuildCombatRoster(Campaign& camp) {
  InitRosterSlots(camp);
  for (int s = 1; s <= MaxOwnedUnits && camp.rosterCount < MaxRosterEntries; ++s) {
    if (!MayFight(camp, static_cast<word>(s))) continue;
    ++camp.rosterCount;
    camp.rosterStrip[camp.rosterCount].Item = camp.ownedUnits[s].Item;
    camp.rosterStrip[camp.rosterCount].Slot = static_cast<word>(s);
  }
  // Counts the listed units, so it cannot exceed MaxRosterEntries even if more units qualify.
  camp.encounter.UsableUnitCount = static_cast<word>(camp.rosterCount);
}

int RosterSlotX(int n) { return 15 + 104 * (n - 1); }

word RosterUnitAt(const Campaign& camp, int x, int y) {
  for (int n = 1; n <= VisibleRosterPlaces; ++n) {
    // StripX 17 plus 15 gives 32 for place 1, the same x that InitRosterSlots stores. Both
    // formulas must change together.
    const int px = StripX + RosterSlotX(n);
    if (px <= x && x <= px + TileWidth && PlaceY <= y && y <= PlaceY + TileWidth) {
      const int k = n + camp.rosterScroll;
      return k >= 1 && k <= MaxRosterEntries ? camp.rosterStrip[k].Slot : 0;
    }
  }
  return 0;
}

bool CanScrollRosterBack(const Campaign& camp) { return camp.rosterScroll > 0; }
// With 6 entries and 4 visible places, scrolls 0 and 1 may go on, while 2 + 4 = 6 stops.
bool CanScrollRosterOn(const Campaign& camp) { return camp.rosterScroll + VisibleRosterPlaces < camp.rosterCount; }

byte FieldStrengthOf(const Campaign& camp, word slot) {
  if (slot < 1 || slot > MaxOwnedUnits) return 0;
  const TAgencyUnit& u = camp.ownedUnits[slot];
  // Strength comes from the owned unit's own skills, whereas MayFight tests the catalogue's.
  const int skill = FightsWithConvert(u.Category, u.Kind) ? 1 : camp.encounter.CombatType;
  if (skill < 1 || skill > 5) return 0;
  return static_cast<byte>(std::max<int>(u.Skills[skill], 0));
}

void DeployRosterUnit(Campaign& camp, word slot, byte column, byte row) {
  if (slot < 1 || slot > MaxOwnedUnits || column > 2 || row < 1 || row > 3) return;
  const TAgencyUnit& u = camp.ownedUnits[slot];
  TBattleField& f = camp.battleFields[SidePlayer][column][row];
  f.Item = u.Item;
  f.Strength = FieldStrengthOf(camp, slot);
  f.Rank = static_cast<sbyte>(std::min<int>(u.Rank, 127));
  f.Slot = slot;
  f.Owner = OwnerPlayer;
  f.Experience = 0;
  CurrentBattleView().DrawFieldUnit(TFieldPos{SidePlayer, column, row});
  // The entry is emptied in place and rosterCount stays as it was, so the other units keep their
  // positions and scrolling is unaffected.
  for (int k = 1; k <= MaxRosterEntries; ++k)
    if (camp.rosterStrip[k].Slot == slot) {
      camp.rosterStrip[k].Item = 0;
      camp.rosterStrip[k].Slot = 0;
      CurrentBattleView().ClearRosterPlace(k);
    }
}

void FinishDeployment(Campaign& camp) { camp.game.CombatPhase = Stored(CombatPhase::Fight); }
