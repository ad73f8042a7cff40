// Buying and selling at the current country's market: goods into and out of the cargo, units for the forces.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "state/Codes.h"

struct TradeResult : ActionAnswer {
  byte cargoEntry = 0;  // the cargo entry that took the goods
  byte offerLeft = 0;   // the pieces the offer bought from has left
};

// How a sale changed the market's offers, so that a view of them can follow.
struct OfferChange {
  enum Kind : uint8_t { None, Raised, Added };
  Kind kind = None;
  int index = 0;  // the market's offer raised or added
};

struct SaleResult : ActionAnswer {
  word item = 0;
  byte sold = 0;
  bool entryRemoved = false;  // the cargo entry was emptied and the later ones moved up
  OfferChange change;
  int32_t gain = 0;  // the change of the agency's profit
  bool won = false;  // the mission test after the sale decided it won
};

struct UnitPurchase : ActionAnswer {
  byte slot = 0;  // the owned-unit slot the unit took
};

// Buys count pieces of an offer, as the market shows it, into the cargo. Pieces of the same item and
// price share an entry up to 255; the market's own offer of the item loses the pieces.
TradeResult BuyToCargo(Campaign& c, const TItem& offer, byte count);
// Sells count pieces (AllPieces for all) of cargo entry k at its price here; the goods go back onto
// the market. The mission test runs after every sale, even a refused one.
SaleResult SellFromCargo(Campaign& c, byte k, byte count);
// Prices every cargo entry at the current country's local price, as the market opens.
void PriceCargoHere(Campaign& c);

// Whether the agency may take the offered unit into its forces: the cargo-plane limit, the money and
// the cargo space.
ActionAnswer CanBuyUnit(const Campaign& c, const TItem& offer);
// Takes the offered unit into the agency's forces and pays for one piece; refused when every unit
// slot is in use, with nothing charged.
UnitPurchase BuyUnit(Campaign& c, const TItem& offer);
