// The market: each country's offer of goods, its local prices and quantities.
#pragma once

#include "game/U60_DATA.h"

// Rebuilds RZ, the offers of Game.CurrentCountry, in catalogue order.
void BuildCountryMarket();
// Whether the current country's market offers the catalogue item.
bool IsOfferedHere(word item);
// The local price of an item in a country, from the given (catalogue) price; 0 = not traded there.
int32_t KS50_KORIGOVANA_CENA(word item, int32_t price, word country, byte category, byte kind);
// The number of pieces the country's market offers.
byte OfferQuantity(word item, byte country);

// Price class 1..16 of a category and kind; 0 for none.
int MarketPriceClass(byte category, byte kind);
// Percentage of price change by political status (0..5) and price class.
int MarketStatusPercent(byte status, int priceClass);
