// Buying and raising stations in the current country, and what they earn.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// What BuyStation(t) charges in the current country: the full price, or the difference to the
// station already there.
int32_t StationCost(byte type);
// Whether the current country can get a station of any type: it has one, or a record is free.
bool StationPurchasePossible();
// Charges the cost and places or raises the station in Game.CurrentCountry; false, with nothing
// charged, when no station record is free for a new station.
bool BuyStation(byte type);

// The daily profit of all the agency's stations.
int32_t StationsDailyProfit();
