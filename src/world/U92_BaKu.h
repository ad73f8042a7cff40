// Station purchase: the price and daily profit of a station type in a country.
#pragma once

#include <cstdint>

#include "game/U60_DATA.h"

// Fixed base of each station type 1..5; a station costs 200 x base x the country level.
constexpr int32_t StationPriceBase[6] = {0, 500, 1000, 1500, 3000, 6000};

// The price of station type t in country c, or its daily profit when daily is set.
// Unknown countries and types cost and earn 0.
int32_t StationPrice(byte country, byte type, byte daily);
