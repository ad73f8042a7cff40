// The market: each country's offer of goods, its local prices and quantities, and the views of it.
#pragma once

#include <string>
#include <vector>

#include "game/GameState.h"

// Rebuilds the market's offers, those of the current country, in catalogue order.
void BuildCountryMarket(Campaign& c);
// Whether the current country's market offers the catalogue item.
bool IsOfferedHere(const Campaign& c, word item);
// The local price of an item in a country, from the given (catalogue) price; 0 = not traded there.
int32_t LocalPrice(const Campaign& c, word item, int32_t price, word country, byte category, byte kind);
// The number of pieces the country's market offers.
byte OfferQuantity(const Campaign& c, word item, byte country);

// Price class 1..16 of a category and kind; 0 for none.
int MarketPriceClass(byte category, byte kind);
// Percentage of price change by political status (0..5) and price class.
int MarketStatusPercent(byte status, int priceClass);

// Whether the view of that number has entries (0 always has).
bool MarketHasCategory(const Campaign& c, word category);
// Rebuilds a view's list (entry 0's Id: its length) from the market's offers.
void FillMarketViewList(const Campaign& c, byte category, TItem (&view)[MaxListEntries + 1]);
// True while the agency owns fewer than MaxCargoPlanes cargo planes.
bool CanAddCargoPlane(const Campaign& c);
// Deletes cargo entry k, moving the later ones up.
void RemoveCargoEntry(Campaign& c, byte k);
// The kind name of a category and kind ("" for none).
std::string KindName(const Campaign& c, byte category, byte kind);
// "", "*", "**" or "***" for ranks 0..3.
std::string RankStars(byte rank);

// ---- what the agency's stations report of an item's price ----

struct TSpyReportRow {
  byte Country = 0;
  int32_t Price = 0;
  int32_t Profit = 0;
};
constexpr int MaxSpyReportRows = 40;

// One row per station, in descending order of the local price there.
std::vector<TSpyReportRow> CollectSpyReportRows(const Campaign& c, word item, byte category, byte kind);
