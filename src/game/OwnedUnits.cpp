// The agency's own units, cargo load and net worth.
#include "game/OwnedUnits.h"
#include "game/GameView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/Random.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "state/Codes.h"

// ---- owned units, cargo load and net worth ----

byte AddOwnedUnit(Campaign& c, word item, byte mode, byte location) {
  // An unknown item also returns 0, the same value as the character's slot, so the result alone
  // does not tell success from failure.
  const TItem* it = FindCatalogueItem(c, item);
  if (!it) return 0;
  int slot = 0;
  if (mode == 100) {
    // A character chosen again replaces the first one: give its load back before overwriting it.
    if (c.ownedUnits[0].Item != 0 && c.ownedUnits[0].Location == 0) ApplyCargoChange(c, +1, c.ownedUnits[0].Item, 1, 1, 1);
  } else {
    for (int s = 1; s <= MaxOwnedUnits && slot == 0; ++s)
      if (c.ownedUnits[s].Item == 0) slot = s;
    if (slot == 0) return 0;  // all slots in use: nothing joins, slot 0 keeps the character
  }
  // The slot must be filled before the cargo change below, because SlowestPlaneSpeed scans the
  // slots and has to see a new cargo plane.
  TAgencyUnit& u = c.ownedUnits[slot];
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

  // Location 0 means the unit travels with the agency; elsewhere it leaves cargo and speed alone.
  // For a cargo plane the last argument, not the sign, decides the direction.
  if (location == 0) ApplyCargoChange(c, IsCargoPlane(it->Category, it->Kind) ? +1 : -1, item, 1, 1, 0);

  // A chosen character becomes unique and held by the agency whatever its holder was. Other unique
  // units remember where they came from, Nobody or Computer, so that RemoveOwnedUnit can restore
  // that holder.
  TItem& cat = c.catalogue[item];
  if (mode == 100) {
    cat.Unique = 1;
    cat.Holder = Stored(Holder::Agency);
  } else if (cat.Unique == 1) {
    const byte was = cat.Holder;
    if (was == Holder::Nobody) cat.Holder = Stored(Holder::Agency);
    else if (was == Holder::Computer) cat.Holder = Stored(Holder::AgencyFromComputer);
    else if (!Settings.ReleaseMode) PlayView().Developer("OwnedUnits: filling a slot failed");
  }
  return static_cast<byte>(slot);
}

void RemoveOwnedUnit(Campaign& c, word slot) {
  if (slot > MaxOwnedUnits) return;
  const word item = c.ownedUnits[slot].Item;
  const byte location = c.ownedUnits[slot].Location;
  if (item == 0) return;  // a free slot holds nothing to give back
  // Item and location were copied first because this wipes them. The slot must be empty before the
  // cargo change, or the departing plane would still count towards the slowest speed.
  c.ownedUnits[slot] = TAgencyUnit{};
  if (location == 0) ApplyCargoChange(c, +1, item, 1, 1, 1);

  TItem* cat = item <= MaxCatalogue ? &c.catalogue[item] : nullptr;
  // Items that are not unique have no holder to restore.
  if (!cat || cat->Unique != 1) return;
  if (cat->Holder == Holder::Agency) {
    cat->Holder = Stored(Holder::Nobody);
    // A unique unit released to nobody gets a new random origin from 1 to CountryCount, as the
    // upper bound is exclusive. Adding the item id gives different units released in the same tick
    // different seeds.
    RandomSeed(Clock().TickCount() + item);
    cat->Origin = static_cast<byte>(RandomRange(1, c.game.CountryCount + 1));
  } else if (cat->Holder == Holder::AgencyFromComputer) {
    cat->Holder = Stored(Holder::Computer);
  } else if (!Settings.ReleaseMode) {
    PlayView().Developer("OwnedUnits: clearing a slot failed");
  }
}

// A cargo plane changes capacity: MaxCargo and FreeCargo move together and Speed is recomputed,
// while sign and count are ignored. Any other item changes only FreeCargo, by weight times sign
// times count; three pieces of weight 50 with sign -1 take 150. The sums are done in 64 bits and
// saturated, so they cannot wrap.
void ApplyCargoChange(Campaign& c, sbyte sign, word item, byte aircraftExempt, byte count, byte remove) {
  const TItem* it = FindCatalogueItem(c, item);
  if (!it) return;
  if (IsCargoPlane(it->Category, it->Kind)) {
    // A CargoCapacity of 20 adds 20000 to both totals, or takes 20000 off when remove is set.
    const int64_t d = 1000 * static_cast<int64_t>(it->CargoCapacity) * (remove ? -1 : 1);
    c.game.MaxCargo = Saturate32(c.game.MaxCargo + d);
    c.game.FreeCargo = Saturate32(c.game.FreeCargo + d);
    c.game.Speed = SlowestPlaneSpeed(c);
    return;
  }
  // With aircraftExempt set, air force units other than attack helicopters take up no cargo space.
  const bool exempt =
      aircraftExempt != 0 && it->Category == ItemCategory::AirForce && it->Kind != AirKind::AttackHelicopter;
  if (!exempt) c.game.FreeCargo = Saturate32(c.game.FreeCargo + static_cast<int64_t>(it->Weight) * sign * count);
  if (c.game.DebugMessages) PlayView().Developer("Cargo changed, free cargo now: " + std::to_string(c.game.FreeCargo));
}

word SlowestPlaneSpeed(const Campaign& c) {
  word slowest = 0;
  bool found = false;
  // Slot 0, the character, is not scanned. The found flag rather than a zero speed marks the first
  // plane, so a plane with speed 0 still counts as slowest.
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = c.ownedUnits[s];
    if (u.Item == 0 || u.Location != 0 || !IsCargoPlane(u.Category, u.Kind)) continue;
    const TItem* it = FindCatalogueItem(c, u.Item);
    if (!it) continue;
    if (!found || it->Speed < slowest) slowest = it->Speed;
    found = true;
  }
  return found ? slowest : 3000;
}

// The item only decides the exemption, which matches the one in ApplyCargoChange; the weight
// compared is the caller's figure, not the item's own.
bool CargoFits(const Campaign& c, word item, int32_t weight) {
  const TItem* it = FindCatalogueItem(c, item);
  if (it && it->Category == ItemCategory::AirForce && it->Kind != AirKind::AttackHelicopter) return true;
  return weight <= c.game.FreeCargo;
}

// Counts planes at any location, unlike SlowestPlaneSpeed, and stops at the second one.
bool HasSpareCargoPlane(const Campaign& c) {
  int planes = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (c.ownedUnits[s].Item != 0 && IsCargoPlane(c.ownedUnits[s].Category, c.ownedUnits[s].Kind) && ++planes >= 2) return true;
  return false;
}

bool UnitFitsCountryLevel(const Campaign& c, word item, byte country) {
  const TItem* it = FindCatalogueItem(c, item);
  if (!it) return false;
  // Mercenaries are accepted before the country is looked at, so they fit even with an invalid
  // country number.
  if (it->Category == ItemCategory::Mercenary) return true;
  if (country < 1 || country > MaxCountries) return false;
  const int level = c.countries[country].Level;
  if (level < 1 || level > 5) return false;
  // Both ends are inclusive: a range of 2 to 4 accepts ranks 2, 3 and 4.
  return c.rankRangeByLevel[level].MinRank <= it->Rank && it->Rank <= c.rankRangeByLevel[level].MaxRank;
}

// Adds cash, cargo, stations and units, then subtracts the starting capital. Cash 5000, two items
// at 300 and a unit worth 1000 against a capital of 4000 give 2600.
int32_t AgencyProfit(const Campaign& c) {
  int64_t sum = c.game.Cash;
  // Entry 0's Id holds the list length; the cap keeps the loop inside the array.
  const int count = std::min<int>(c.cargoItems[0].Id, MaxListEntries);
  for (int i = 1; i <= count; ++i) sum += static_cast<int64_t>(c.cargoItems[i].Price) * c.cargoItems[i].Quantity;
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type != 0) sum += StationPrice(c, c.stations[r].Country, c.stations[r].Type, 0);
  // Starts at 1, so the character's value is left out.
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (c.ownedUnits[s].Item != 0) sum += c.ownedUnits[s].Value;
  sum -= c.game.StartingCapital;
  return Saturate32(sum);
}
