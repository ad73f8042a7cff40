// Buying and raising stations in the current country, and what they earn.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "state/Codes.h"

// What BuyStation(t) charges in the current country: the full price, or the difference to the
// station already there.
int32_t StationCost(byte type);
// Whether the current country can get a station of any type: it has one, or a record is free.
bool StationPurchasePossible();
struct StationResult : ActionAnswer {
  bool won = false;  // the mission test after the purchase decided it won
};
// Charges the cost and places or raises the station in Game.CurrentCountry, then runs the mission
// test. Refused, with nothing charged, when no station record is free for a new station or the cash
// does not cover the cost.
StationResult BuyStation(byte type);

// The daily profit of all the agency's stations.
int32_t StationsDailyProfit();
