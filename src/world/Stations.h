// Buying and raising stations in the current country, and what they earn.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "state/Codes.h"

// What BuyStation(t) charges in the current country: the full price, or the difference to the
// station already there.
int32_t StationCost(const Campaign& c, byte type);
// Whether the current country can get a station of any type: it has one, or a record is free.
bool StationPurchasePossible(const Campaign& c);
struct StationResult : ActionAnswer {
  bool won = false;  // the mission test after the purchase decided it won
};
// Charges the cost and places or raises the station in the current country, then runs the mission
// test. Refused, with nothing charged, when no station record is free for a new station or the cash
// does not cover the cost.
StationResult BuyStation(Campaign& c, byte type);

// Whether a station of the type takes the owned unit: air units only from type 4, army units from type 2.
ActionAnswer StationAccepts(const Campaign& c, word unit, byte stationType);
// The owned unit stays at the station in the current country and leaves the cargo.
void StationUnit(Campaign& c, word unit);
// The owned unit leaves the station here to travel with the agency; refused when the cargo has no room.
ActionAnswer UnitJoinsEscort(Campaign& c, word unit);

// The daily profit of all the agency's stations.
int32_t StationsDailyProfit(const Campaign& c);
