// The agency's own units, cargo load and net worth.
#include "game/OwnedUnits.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/Random.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "state/Codes.h"

namespace {

void DeveloperMessage(const std::string& text) { ShowMessage(text); }

}  // namespace

// ---- owned units, cargo load and net worth ----

byte AddOwnedUnit(word item, byte mode, byte location) {
  const TItem* it = FindCatalogueItem(item);
  if (!it) return 0;
  int slot = 0;
  if (mode == 100) {
    // A character chosen again replaces the first one: give its load back before overwriting it.
    if (OwnedUnits[0].Item != 0 && OwnedUnits[0].Location == 0) ApplyCargoChange(+1, OwnedUnits[0].Item, 1, 1, 1);
  } else {
    for (int s = 1; s <= MaxOwnedUnits && slot == 0; ++s)
      if (OwnedUnits[s].Item == 0) slot = s;
    if (slot == 0) return 0;  // all slots in use: nothing joins, slot 0 keeps the character
  }
  TAgencyUnit& u = OwnedUnits[slot];
  u = TAgencyUnit{};
  u.Item = item;
  for (int s = 1; s <= 5; ++s) u.Skills[s] = it->Skills[s];
  u.Category = it->Category;
  u.Kind = it->Kind;
  u.CargoCapacity = it->CargoCapacity;
  u.Location = location;
  u.Experience = 0;
  u.Rank = 0;
  u.Value = it->Price;

  if (location == 0) ApplyCargoChange(IsCargoPlane(it->Category, it->Kind) ? +1 : -1, item, 1, 1, 0);

  TItem& cat = Catalogue[item];
  if (mode == 100) {
    cat.Unique = 1;
    cat.Holder = Stored(Holder::Agency);
  } else if (cat.Unique == 1) {
    const byte was = cat.Holder;
    if (was == Holder::Nobody) cat.Holder = Stored(Holder::Agency);
    else if (was == Holder::Computer) cat.Holder = Stored(Holder::AgencyFromComputer);
    else if (!Settings.ReleaseMode) DeveloperMessage("OwnedUnits: filling a slot failed");
  }
  return static_cast<byte>(slot);
}

void RemoveOwnedUnit(word slot) {
  if (slot > MaxOwnedUnits) return;
  const word item = OwnedUnits[slot].Item;
  const byte location = OwnedUnits[slot].Location;
  if (item == 0) return;  // a free slot holds nothing to give back
  OwnedUnits[slot] = TAgencyUnit{};
  if (location == 0) ApplyCargoChange(+1, item, 1, 1, 1);

  TItem* cat = item <= MaxCatalogue ? &Catalogue[item] : nullptr;
  if (!cat || cat->Unique != 1) return;
  if (cat->Holder == Holder::Agency) {
    cat->Holder = Stored(Holder::Nobody);
    RandomSeed(Clock().TickCount() + item);
    cat->Origin = static_cast<byte>(RandomRange(1, Game.CountryCount + 1));
  } else if (cat->Holder == Holder::AgencyFromComputer) {
    cat->Holder = Stored(Holder::Computer);
  } else if (!Settings.ReleaseMode) {
    DeveloperMessage("OwnedUnits: clearing a slot failed");
  }
}

void ApplyCargoChange(sbyte sign, word item, byte aircraftExempt, byte count, byte remove) {
  const TItem* it = FindCatalogueItem(item);
  if (!it) return;
  if (IsCargoPlane(it->Category, it->Kind)) {
    const int64_t d = 1000 * static_cast<int64_t>(it->CargoCapacity) * (remove ? -1 : 1);
    Game.MaxCargo = Saturate32(Game.MaxCargo + d);
    Game.FreeCargo = Saturate32(Game.FreeCargo + d);
    Game.Speed = SlowestPlaneSpeed();
    return;
  }
  const bool exempt =
      aircraftExempt != 0 && it->Category == ItemCategory::AirForce && it->Kind != AirKind::AttackHelicopter;
  if (!exempt) Game.FreeCargo = Saturate32(Game.FreeCargo + static_cast<int64_t>(it->Weight) * sign * count);
  if (Game.DebugMessages) DeveloperMessage("Cargo changed, free cargo now: " + std::to_string(Game.FreeCargo));
}

word SlowestPlaneSpeed() {
  word slowest = 0;
  bool found = false;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = OwnedUnits[s];
    if (u.Item == 0 || u.Location != 0 || !IsCargoPlane(u.Category, u.Kind)) continue;
    const TItem* it = FindCatalogueItem(u.Item);
    if (!it) continue;
    if (!found || it->Speed < slowest) slowest = it->Speed;
    found = true;
  }
  return found ? slowest : 3000;
}

bool CargoFits(word item, int32_t weight) {
  const TItem* it = FindCatalogueItem(item);
  if (it && it->Category == ItemCategory::AirForce && it->Kind != AirKind::AttackHelicopter) return true;
  return weight <= Game.FreeCargo;
}

bool HasSpareCargoPlane() {
  int planes = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (OwnedUnits[s].Item != 0 && IsCargoPlane(OwnedUnits[s].Category, OwnedUnits[s].Kind) && ++planes >= 2) return true;
  return false;
}

bool UnitFitsCountryLevel(word item, byte country) {
  const TItem* it = FindCatalogueItem(item);
  if (!it) return false;
  if (it->Category == ItemCategory::Mercenary) return true;
  if (country < 1 || country > MaxCountries) return false;
  const int level = Countries[country].Level;
  if (level < 1 || level > 5) return false;
  return RankRangeByLevel[level].MinRank <= it->Rank && it->Rank <= RankRangeByLevel[level].MaxRank;
}

int32_t AgencyProfit() {
  int64_t sum = Game.Cash;
  const int count = std::min<int>(CargoItems[0].Id, MaxListEntries);
  for (int i = 1; i <= count; ++i) sum += static_cast<int64_t>(CargoItems[i].Price) * CargoItems[i].Quantity;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) sum += StationPrice(Stations[r].Country, Stations[r].Type, 0);
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (OwnedUnits[s].Item != 0) sum += OwnedUnits[s].Value;
  sum -= Game.StartingCapital;
  return Saturate32(sum);
}
