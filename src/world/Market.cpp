// The market: each country's offer of goods, its local prices and quantities, and the views of it.
#include "world/Market.h"
#include "game/GameView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/Catalogue.h"
#include "game/Rounding.h"
#include "game/Random.h"
#include "game/Texts.h"
#include "game/OwnedUnits.h"
#include "platform/Clock.h"
#include "state/Codes.h"

namespace {

// Price step by political status (rows 0..5) and price class (columns 1..16).
constexpr int8_t StatusSteps[6][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 0, 1, 5, 1, 2, 6, 2, 2, 3, 0, 0, -1, -1, -1, -1},
    {5, 4, 1, 0, 3, 5, 3, 2, 3, 4, 3, 1, -2, -2, -2, -2},
    {4, 4, 7, 2, 6, 7, 5, 3, 5, 5, 4, 2, -1, -1, -1, -1},
    {4, 0, 4, 5, 5, 6, 6, 4, 6, 5, 0, 2, -2, -2, -2, -2},
    {5, 5, 7, 4, 6, 7, 7, 5, 7, 7, 5, 1, -2, -2, -2, -2},
};

// Base quantities by category 1..7 and kind 1..10; 0 = none.
constexpr uint8_t BaseQuantities[8][11] = {
    {},
    {0, 14, 12, 6, 8, 6, 4, 4, 4, 0, 0},
    {0, 10, 10, 8, 10, 8, 6, 0, 0, 0, 0},
    {0, 4, 4, 4, 6, 6, 6, 6, 0, 0, 0},
    {},
    {0, 10, 10, 10, 10, 10, 6, 0, 0, 0, 0},
    {0, 10, 14, 10, 0, 0, 0, 0, 0, 0, 0},
    {},
};

// Percentages that OfferQuantity adds to a quantity, indexed by the country's Level and Status;
// Status 5 alone takes half away.
constexpr int LevelCorrection[6] = {0, -20, -10, 0, 15, 30};
constexpr int StatusCorrection[6] = {0, -35, -20, -40, -30, -50};

// A step is worth 5 % except step 7, which gives 40 and not 35. Negative steps lower the price: -2
// is -10 %.
int StepPercent(int step) { return step == 7 ? 40 : 5 * step; }

bool OnePieceOnly(byte category, byte kind) {
  return category == ItemCategory::Mercenary || category == ItemCategory::Document ||
         (category == ItemCategory::HardMercenary && kind == HardMercenaryKind::Agent);
}

// Entries 1 to 5 of Producers are searched. IsOfferedHere has turned away country 0 by then, so a
// zero entry cannot match.
bool ProducedHere(const TItem& it, byte here) {
  for (int p = 1; p <= 5; ++p)
    if (it.Producers[p] == here) return true;
  return false;
}

// Null for a number outside 1..MaxCountries; LocalPrice then returns 0, while OfferQuantity just
// leaves out its corrections.
const TCountry* CountryOf(const Campaign& c, int country) {
  if (country < 1 || country > MaxCountries) return nullptr;
  return &c.countries[country];
}

}  // namespace

// The class picks a column of StatusSteps, so kinds sharing a class react alike to the political
// status: kinds 1 to 4 of category 3 all give 7, and kind 5 gives 5 + 3 = 8. Class 0 means no
// status change to the price, not that the item is untraded.
int MarketPriceClass(byte category, byte kind) {
  switch (category) {
    case 1: return 1;
    case 2:
      if (kind == 1) return 2;
      if (kind == 2 || kind == 3) return 3;
      if (kind >= 4 && kind <= 6) return kind;  // 4, 5, 6
      return 0;
    case 3:
      if (kind >= 1 && kind <= 4) return 7;
      if (kind >= 5 && kind <= 7) return kind + 3;  // 8, 9, 10
      return 0;
    case 6: return (kind >= 1 && kind <= 3) ? 11 : 0;
    case 4: return 12;
    case 5: return 13;
    case 7:
      if (kind >= 1 && kind <= 4) return 14;
      if (kind == 5) return 15;
      if (kind == 6) return 16;
      return 0;
    default: return 0;
  }
}

// Classes count from 1 and columns from 0: status 3 with class 3 reads column 2, step 7, so 40 %.
// Values outside the table give 0, which leaves the price as it is.
int MarketStatusPercent(byte status, int priceClass) {
  if (status > 5 || priceClass < 1 || priceClass > 16) return 0;
  return StepPercent(StatusSteps[status][priceClass - 1]);
}

bool IsOfferedHere(const Campaign& c, word item) {
  if (item < 1 || item > MaxCatalogue) return false;
  const TItem& it = c.catalogue[item];
  const byte here = c.game.CurrentCountry;
  // Nowhere (before a mission places the agency) nothing is on offer.
  if (here < 1 || here > c.game.CountryCount || here > MaxCountries) return false;
  // A unique item in the hands of the agency or the computer is on no market, not even in its
  // country of origin.
  if (it.Unique &&
      (it.Holder == Holder::Agency || it.Holder == Holder::AgencyFromComputer || it.Holder == Holder::Computer))
    return false;
  // Five of these kinds are never for sale and three depend only on the country's level, whatever
  // their rank or origin. The remaining kinds go on to the general rules below.
  if (it.Category == ItemCategory::HardMercenary) {
    const byte k = it.Kind;
    if (k == HardMercenaryKind::Criminal || k == HardMercenaryKind::Police || k == HardMercenaryKind::SpecialPolice ||
        k == HardMercenaryKind::CriminalVehicle || k == HardMercenaryKind::PoliceVehicle)
      return false;
    if (k == HardMercenaryKind::Bodyguard || k == HardMercenaryKind::Soldier || k == HardMercenaryKind::SpecialSoldier)
      return UnitFitsCountryLevel(c, item, here);
  }
  // This has to precede the rank rules, which would turn away a unique item of rank 0 at its
  // origin unless it is also produced there.
  if (it.Unique && it.Origin == here) return true;
  switch (it.Rank) {
    case 0: return ProducedHere(it, here);
    case 1:
    case 2: return ProducedHere(it, here) || it.Origin == here;
    case 3: return it.Origin == here;
    default: return false;
  }
}

// The steps build on each other, each rounded: discount at the origin, then political status, then
// the country's drift. A price of 1000 at the origin becomes 900, with 40 % for status 1260, and
// with a drift of 5 finally 1323. The result is held within 32 bits.
int32_t LocalPrice(const Campaign& c, word item, int32_t price, word country, byte category, byte kind) {
  if (item > MaxCatalogue) return 0;
  const TCountry* there = CountryOf(c, country);
  if (!there) return 0;
  const TItem& it = c.catalogue[item];
  // Unique items skip the level test, so they have a price in any valid country.
  if (!it.Unique && !UnitFitsCountryLevel(c, item, static_cast<byte>(country))) return 0;
  const int pct = MarketStatusPercent(there->Status, MarketPriceClass(category, kind));
  int64_t p = price;
  // The discount needs the agency to be in the country of origin as well; a price asked for from
  // abroad goes without it.
  if (it.Origin == c.game.CurrentCountry && it.Origin == country)
    p = RoundHalfEven64(static_cast<double>(p) * (category == ItemCategory::Document ? 0.8 : 0.9));
  int64_t x = p + RoundHalfEven64(static_cast<double>(p) * 0.01 * pct);
  int64_t result = x + RoundHalfEven64(static_cast<double>(int64_t(there->PriceDrift) * x) * 0.01);
  return Saturate32(result);
}

byte OfferQuantity(const Campaign& c, word item, byte country) {
  if (item > MaxCatalogue) return 0;
  const TItem& it = c.catalogue[item];
  if (OnePieceOnly(it.Category, it.Kind)) return 1;
  int b = 0;
  if (it.Category <= 7 && it.Kind <= 10) b = BaseQuantities[it.Category][it.Kind];
  // Reseeding from the tick count, item and game minute means that rebuilding the same market
  // later can give other quantities.
  RandomSeed(Clock().TickCount() + 3u * item + 5u * c.game.Minute);
  const int r = RandomRange(-50, 51);
  int q = b + RoundHalfEven(double(b * r) * 0.01);
  if (q < 0) q = 1;
  const TCountry* there = CountryOf(c, country);
  int e = 0, f = 0;
  if (there) {
    if (there->Level <= 5) e = LevelCorrection[there->Level];
    if (there->Status <= 5) f = StatusCorrection[there->Status];
  }
  // Both corrections are percentages of q and do not compound: q = 8 with +30 and -35 gives 8 + 2
  // - 3 = 7.
  int result = q + RoundHalfEven(double(q * e) * 0.01) + RoundHalfEven(double(q * f) * 0.01);
  if (result < 0) result = 1;
  // The cap must come before the cast, as 256 would turn into 0 in a byte.
  if (result > 255) result = 255;
  return static_cast<byte>(result);
}

// Entry 0 carries no offer; its Id is the length of the list. Skipped items leave no gaps because
// count rises only for an accepted offer, and once MaxListEntries is reached the later catalogue
// items are left out.
void BuildCountryMarket(Campaign& c) {
  const TItem empty = EmptyItem();
  for (int i = 0; i <= MaxListEntries; ++i) c.marketOffers[i] = empty;
  // Entry 0 of the catalogue likewise gives the last id to visit.
  int hi = c.catalogue[0].Id;
  if (hi > MaxCatalogue) hi = MaxCatalogue;
  int count = 0;
  for (int id = 1; id <= hi && count < MaxListEntries; ++id) {
    const TItem& it = c.catalogue[id];
    if (it.Id == 0 || !IsOfferedHere(c, static_cast<word>(id))) continue;
    if (it.Price <= 0) {
      if (Settings.ReleaseMode == 0) PlayView().Developer("MarketOffers[n].Price=0");
      continue;
    }
    const int32_t local = LocalPrice(c, static_cast<word>(id), it.Price, c.game.CurrentCountry, it.Category, it.Kind);
    // An offer the country would price at nothing is no offer: it would be free goods.
    if (local <= 0) {
      if (Settings.ReleaseMode == 0) PlayView().Developer("LocalPrice: MarketOffers[n].Price=0");
      continue;
    }
    ++count;
    c.marketOffers[count] = it;
    // Only the offer gets the local price; the catalogue keeps the base price that later
    // calculations start from.
    c.marketOffers[count].Price = local;
    c.marketOffers[count].Quantity = OfferQuantity(c, static_cast<word>(id), c.game.CurrentCountry);
    c.marketOffers[0].Id = static_cast<word>(count);
  }
}

std::string KindName(const Campaign& c, byte category, byte kind) {
  if (category < 1 || category > 10 || kind < 1 || kind > 10) return std::string();
  return c.itemCategories[category].Kinds[kind].Name.Str();
}

std::string RankStars(byte rank) { return std::string(std::min<int>(rank, 3), '*'); }

bool MarketHasCategory(const Campaign& c, word category) {
  const int n = std::min<int>(c.marketOffers[0].Id, MaxListEntries);
  for (int i = 0; i <= n; ++i)
    if (c.marketOffers[i].Category == category) return true;
  return false;
}

// The view receives copies, so later changes to the market's offers show only after another fill.
// Category 0 takes every offer, and the Mercenary view also includes HardMercenary. Do not pass
// the market's own list as the view: it is cleared first.
void FillMarketViewList(const Campaign& c, byte category, TItem (&view)[MaxListEntries + 1]) {
  const TItem empty = EmptyItem();
  for (int i = 0; i <= MaxListEntries; ++i) view[i] = empty;
  const int n = std::min<int>(c.marketOffers[0].Id, MaxListEntries);
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    const TItem& it = c.marketOffers[i];
    if (it.Id == 0) continue;
    const bool in = category == 0 || it.Category == category ||
                    (category == ItemCategory::Mercenary && it.Category == ItemCategory::HardMercenary);
    if (in) view[++count] = it;
  }
  view[0].Id = static_cast<word>(count);
}

bool CanAddCargoPlane(const Campaign& c) {
  int planes = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (c.ownedUnits[s].Item != 0 && IsCargoPlane(c.ownedUnits[s].Category, c.ownedUnits[s].Kind)) ++planes;
  return planes < MaxCargoPlanes;
}

// With 5 entries and k = 2, entries 3 to 5 move to 2 to 4, entry 5 is blanked and the length
// becomes 4. Afterwards k names what was the next entry, so indexes held by a caller are out of
// date. A k outside the list changes nothing.
void RemoveCargoEntry(Campaign& c, byte k) {
  int n = std::min<int>(c.cargoItems[0].Id, MaxListEntries);
  if (k < 1 || k > n) return;
  for (int i = k; i < n; ++i) c.cargoItems[i] = c.cargoItems[i + 1];
  c.cargoItems[n] = EmptyItem();
  c.cargoItems[0].Id = static_cast<word>(n - 1);
}

// The row limit applies in station record order before sorting, so it does not select the best
// prices.
std::vector<TSpyReportRow> CollectSpyReportRows(const Campaign& c, word item, byte category, byte kind) {
  std::vector<TSpyReportRow> rows;
  if (item < 1 || item > MaxCatalogue) return rows;
  const int32_t catalogue = c.catalogue[item].Price;
  for (int r = 1; r <= MaxStations && static_cast<int>(rows.size()) < MaxSpyReportRows; ++r) {
    if (c.stations[r].Type == 0) continue;
    TSpyReportRow row;
    row.Country = c.stations[r].Country;
    row.Price = LocalPrice(c, item, catalogue, row.Country, category, kind);
    // A country that does not trade the item keeps its row with a profit of 0. Otherwise 1200
    // there against 900 here gives 300; if the item has no price here, the whole price there
    // counts as profit.
    if (row.Price > 0) {
      const int64_t here = LocalPrice(c, item, catalogue, c.game.CurrentCountry, category, kind);
      row.Profit = Saturate32(row.Price - here);
    }
    rows.push_back(row);
  }
  // The exchange sort the report has always used: descending, equal prices in no promised order.
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < n - 1; ++i)
    for (int j = i + 1; j < n; ++j)
      if (rows[i].Price < rows[j].Price) std::swap(rows[i], rows[j]);
  return rows;
}
