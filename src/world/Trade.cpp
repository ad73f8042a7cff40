// Buying and selling at the current country's market: goods into and out of the cargo, units for the forces.
#include "world/Trade.h"

#include <algorithm>

#include "game/Catalogue.h"
#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "state/Money.h"
#include "world/Market.h"

namespace {

byte AddPieces(byte q, int n) { return static_cast<byte>(std::min(255, q + n)); }
byte TakePieces(byte q, int n) { return static_cast<byte>(q > n ? q - n : 0); }

int OfferIndex(const Campaign& c, word item) {
  const int n = std::min<int>(c.marketOffers[0].Id, MaxListEntries);
  for (int i = 1; i <= n; ++i)
    if (c.marketOffers[i].Id == item) return i;
  return 0;
}

// The market's own offer of an item sells pieces: the views of it follow on their own.
void TakeFromMarket(Campaign& c, word item, byte count) {
  if (const int i = OfferIndex(c, item)) c.marketOffers[i].Quantity = TakePieces(c.marketOffers[i].Quantity, count);
}

ActionAnswer Refused(Refusal r, std::string message) { return ActionAnswer{r, std::move(message)}; }

}  // namespace

TradeResult BuyToCargo(Campaign& c, const TItem& offer, byte count) {
  TradeResult r;
  r.offerLeft = offer.Quantity;
  if (offer.Quantity == 0 || offer.Quantity < count) {
    r.refusal = Refusal::SoldOut;
    return r;
  }
  if (!CanPay(c.game, int64_t(count) * offer.Price)) {
    r.refusal = Refusal::NotEnoughMoney;
    r.message = "Not enough money";
    return r;
  }
  if (int64_t(count) * offer.Weight > c.game.FreeCargo) {
    r.refusal = Refusal::NoCargoSpace;
    r.message = "Not enough free cargo space";
    return r;
  }
  int n = std::min<int>(c.cargoItems[0].Id, MaxListEntries);
  int target = 0;
  for (int i = 1; i <= n && target == 0; ++i) {
    const TItem& e = c.cargoItems[i];
    if (e.Id == offer.Id && e.Price == offer.Price && e.Quantity > 0) target = i;
  }
  // An entry holds at most 255 pieces; more start an entry of their own.
  if (target && c.cargoItems[target].Quantity + count > 255) target = 0;
  if (target == 0 && n >= MaxListEntries) {
    r.refusal = Refusal::CargoListFull;
    r.message = "Your cargo list is full";
    return r;
  }
  // A document is unique: while the agency carries it, no market offers it.
  if (offer.Category == ItemCategory::Document) c.catalogue[offer.Id].Holder = Stored(Holder::Agency);
  Pay(c.game, int64_t(offer.Price) * count);
  ApplyCargoChange(c, -1, offer.Id, 0, count, 0);
  r.offerLeft = TakePieces(offer.Quantity, count);
  TakeFromMarket(c, offer.Id, count);
  if (target) {
    c.cargoItems[target].Quantity = AddPieces(c.cargoItems[target].Quantity, count);
  } else {
    target = ++n;
    c.cargoItems[target] = offer;
    c.cargoItems[target].OfferPrice = offer.Price;
    c.cargoItems[target].Quantity = count;
    c.cargoItems[0].Id = static_cast<word>(n);
  }
  r.cargoEntry = static_cast<byte>(target);
  return r;
}

namespace {

void SellEntry(Campaign& c, byte k, byte count, SaleResult& r) {
  if (k < 1 || k > std::min<int>(c.cargoItems[0].Id, MaxListEntries)) {
    r.refusal = Refusal::NothingToSell;
    return;
  }
  TItem& e = c.cargoItems[k];
  r.item = e.Id;
  if (e.Quantity == 0) {
    r.refusal = Refusal::NothingToSell;
    return;
  }
  if (e.OfferPrice == 0) {
    r.refusal = Refusal::NotInterested;
    r.message = (c.countries[c.game.CurrentCountry].Name.Str() + " not interested for this item").substr(0, 42);
    return;
  }
  const int n = count == AllPieces ? e.Quantity : std::min<int>(count, e.Quantity);
  if (e.Category == ItemCategory::Document && e.Id <= MaxCatalogue && c.catalogue[e.Id].Holder == Holder::Agency)
    c.catalogue[e.Id].Holder = Stored(Holder::Nobody);
  AddCash(c.game, int64_t(e.OfferPrice) * n);
  c.game.FreeCargo = Saturate32(int64_t(c.game.FreeCargo) + int64_t(e.Weight) * n);
  r.sold = static_cast<byte>(n);

  const int offered = std::min<int>(c.marketOffers[0].Id, MaxListEntries);
  if (const int i = OfferIndex(c, e.Id)) {
    c.marketOffers[i].Quantity = AddPieces(c.marketOffers[i].Quantity, n);
    r.change = OfferChange{OfferChange::Raised, i};
  } else if (offered < MaxListEntries && e.Id <= MaxCatalogue) {
    // The goods go onto the market at the price just paid; a full list takes no more offers.
    TItem offer = c.catalogue[e.Id];
    offer.Quantity = static_cast<byte>(n);
    offer.Price = e.OfferPrice;
    c.marketOffers[offered + 1] = offer;
    c.marketOffers[0].Id = static_cast<word>(offered + 1);
    r.change = OfferChange{OfferChange::Added, offered + 1};
  }
  e.Quantity = static_cast<byte>(e.Quantity - n);
  r.entryRemoved = e.Quantity == 0;
  if (r.entryRemoved) RemoveCargoEntry(c, k);
}

}  // namespace

SaleResult SellFromCargo(Campaign& c, byte k, byte count) {
  const int64_t before = AgencyProfit(c);
  SaleResult r;
  SellEntry(c, k, count, r);
  r.gain = Saturate32(int64_t(AgencyProfit(c)) - before);
  // A deadline may have passed: the test runs on a refused sale too.
  CheckMissionEnd(c, 0, 0);
  r.won = c.game.MissionResult == MissionResult::Won;
  return r;
}

void PriceCargoHere(Campaign& c) {
  const int n = std::min<int>(c.cargoItems[0].Id, MaxListEntries);
  for (int r = 1; r <= n; ++r) {
    TItem& e = c.cargoItems[r];
    const TItem& cat = c.catalogue[e.Id <= MaxCatalogue ? e.Id : 0];
    e.OfferPrice = LocalPrice(c, e.Id, cat.Price, c.game.CurrentCountry, e.Category, e.Kind);
  }
}

ActionAnswer CanBuyUnit(const Campaign& c, const TItem& offer) {
  if (IsCargoPlane(offer) && !CanAddCargoPlane(c))
    return Refused(Refusal::TooManyPlanes, "You already have maximum number of cargo planes");
  if (!CanPay(c.game, offer.Price)) return Refused(Refusal::NotEnoughMoney, "Not enough money");
  if (!CargoFits(c, offer.Id, offer.Weight)) return Refused(Refusal::NoCargoSpace, "Not enough free cargo space");
  return ActionAnswer{};
}

UnitPurchase BuyUnit(Campaign& c, const TItem& offer) {
  UnitPurchase p;
  p.slot = AddOwnedUnit(c, offer.Id, 0, 0);
  // All unit slots in use: nothing joins and nothing is charged.
  if (p.slot == 0) {
    p.refusal = Refusal::NoUnitSlot;
    p.message = std::string("No room for more units in your ") + AgencyWord;
    return p;
  }
  Pay(c.game, offer.Price);
  TakeFromMarket(c, offer.Id, 1);
  // The unit is worth what was paid, as the strip and the map count it.
  c.ownedUnits[p.slot].Value = offer.Price;
  return p;
}
