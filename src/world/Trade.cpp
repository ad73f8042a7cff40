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

int OfferIndex(word item) {
  const int n = std::min<int>(MarketOffers[0].Id, MaxListEntries);
  for (int i = 1; i <= n; ++i)
    if (MarketOffers[i].Id == item) return i;
  return 0;
}

// The market's own offer of an item sells pieces: the views of it follow on their own.
void TakeFromMarket(word item, byte count) {
  if (const int i = OfferIndex(item)) MarketOffers[i].Quantity = TakePieces(MarketOffers[i].Quantity, count);
}

ActionAnswer Refused(Refusal r, std::string message) { return ActionAnswer{r, std::move(message)}; }

}  // namespace

TradeResult BuyToCargo(const TItem& offer, byte count) {
  TradeResult r;
  r.offerLeft = offer.Quantity;
  if (offer.Quantity == 0 || offer.Quantity < count) {
    r.refusal = Refusal::SoldOut;
    return r;
  }
  if (!CanPay(Game, int64_t(count) * offer.Price)) {
    r.refusal = Refusal::NotEnoughMoney;
    r.message = "Not enough money";
    return r;
  }
  if (int64_t(count) * offer.Weight > Game.FreeCargo) {
    r.refusal = Refusal::NoCargoSpace;
    r.message = "Not enough free cargo space";
    return r;
  }
  int n = std::min<int>(CargoItems[0].Id, MaxListEntries);
  int target = 0;
  for (int i = 1; i <= n && target == 0; ++i) {
    const TItem& e = CargoItems[i];
    if (e.Id == offer.Id && e.Price == offer.Price && e.Quantity > 0) target = i;
  }
  // An entry holds at most 255 pieces; more start an entry of their own.
  if (target && CargoItems[target].Quantity + count > 255) target = 0;
  if (target == 0 && n >= MaxListEntries) {
    r.refusal = Refusal::CargoListFull;
    r.message = "Your cargo list is full";
    return r;
  }
  // A document is unique: while the agency carries it, no market offers it.
  if (offer.Category == ItemCategory::Document) Catalogue[offer.Id].Holder = Stored(Holder::Agency);
  Pay(Game, int64_t(offer.Price) * count);
  ApplyCargoChange(Live, -1, offer.Id, 0, count, 0);
  r.offerLeft = TakePieces(offer.Quantity, count);
  TakeFromMarket(offer.Id, count);
  if (target) {
    CargoItems[target].Quantity = AddPieces(CargoItems[target].Quantity, count);
  } else {
    target = ++n;
    CargoItems[target] = offer;
    CargoItems[target].OfferPrice = offer.Price;
    CargoItems[target].Quantity = count;
    CargoItems[0].Id = static_cast<word>(n);
  }
  r.cargoEntry = static_cast<byte>(target);
  return r;
}

namespace {

void SellEntry(byte k, byte count, SaleResult& r) {
  if (k < 1 || k > std::min<int>(CargoItems[0].Id, MaxListEntries)) {
    r.refusal = Refusal::NothingToSell;
    return;
  }
  TItem& e = CargoItems[k];
  r.item = e.Id;
  if (e.Quantity == 0) {
    r.refusal = Refusal::NothingToSell;
    return;
  }
  if (e.OfferPrice == 0) {
    r.refusal = Refusal::NotInterested;
    r.message = (Countries[Game.CurrentCountry].Name.Str() + " not interested for this item").substr(0, 42);
    return;
  }
  const int n = count == AllPieces ? e.Quantity : std::min<int>(count, e.Quantity);
  if (e.Category == ItemCategory::Document && e.Id <= MaxCatalogue && Catalogue[e.Id].Holder == Holder::Agency)
    Catalogue[e.Id].Holder = Stored(Holder::Nobody);
  AddCash(Game, int64_t(e.OfferPrice) * n);
  Game.FreeCargo = Saturate32(int64_t(Game.FreeCargo) + int64_t(e.Weight) * n);
  r.sold = static_cast<byte>(n);

  const int offered = std::min<int>(MarketOffers[0].Id, MaxListEntries);
  if (const int i = OfferIndex(e.Id)) {
    MarketOffers[i].Quantity = AddPieces(MarketOffers[i].Quantity, n);
    r.change = OfferChange{OfferChange::Raised, i};
  } else if (offered < MaxListEntries && e.Id <= MaxCatalogue) {
    // The goods go onto the market at the price just paid; a full list takes no more offers.
    TItem offer = Catalogue[e.Id];
    offer.Quantity = static_cast<byte>(n);
    offer.Price = e.OfferPrice;
    MarketOffers[offered + 1] = offer;
    MarketOffers[0].Id = static_cast<word>(offered + 1);
    r.change = OfferChange{OfferChange::Added, offered + 1};
  }
  e.Quantity = static_cast<byte>(e.Quantity - n);
  r.entryRemoved = e.Quantity == 0;
  if (r.entryRemoved) RemoveCargoEntry(k);
}

}  // namespace

SaleResult SellFromCargo(byte k, byte count) {
  const int64_t before = AgencyProfit(Live);
  SaleResult r;
  SellEntry(k, count, r);
  r.gain = Saturate32(int64_t(AgencyProfit(Live)) - before);
  // A deadline may have passed: the test runs on a refused sale too.
  CheckMissionEnd(Live, 0, 0);
  r.won = Game.MissionResult == MissionResult::Won;
  return r;
}

void PriceCargoHere() {
  const int n = std::min<int>(CargoItems[0].Id, MaxListEntries);
  for (int r = 1; r <= n; ++r) {
    TItem& e = CargoItems[r];
    const TItem& cat = Catalogue[e.Id <= MaxCatalogue ? e.Id : 0];
    e.OfferPrice = LocalPrice(e.Id, cat.Price, Game.CurrentCountry, e.Category, e.Kind);
  }
}

ActionAnswer CanBuyUnit(const TItem& offer) {
  if (IsCargoPlane(offer) && !CanAddCargoPlane())
    return Refused(Refusal::TooManyPlanes, "You already have maximum number of cargo planes");
  if (!CanPay(Game, offer.Price)) return Refused(Refusal::NotEnoughMoney, "Not enough money");
  if (!CargoFits(Live, offer.Id, offer.Weight)) return Refused(Refusal::NoCargoSpace, "Not enough free cargo space");
  return ActionAnswer{};
}

UnitPurchase BuyUnit(const TItem& offer) {
  UnitPurchase p;
  p.slot = AddOwnedUnit(Live, offer.Id, 0, 0);
  // All unit slots in use: nothing joins and nothing is charged.
  if (p.slot == 0) {
    p.refusal = Refusal::NoUnitSlot;
    p.message = std::string("No room for more units in your ") + AgencyWord;
    return p;
  }
  Pay(Game, offer.Price);
  TakeFromMarket(offer.Id, 1);
  // The unit is worth what was paid, as the strip and the map count it.
  OwnedUnits[p.slot].Value = offer.Price;
  return p;
}
