// The units travelling with the agency: repairing them and selling them, and what that costs or brings.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "state/Codes.h"

// The sum of a unit's five strengths.
int SkillSum(const TSkills& s);

// The price of restoring an owned unit's strengths to its catalogue item's.
int32_t EscortRepairCost(const Campaign& c, byte slot);
// What the agency gets for a unit: 70 % of its catalogue price.
int32_t EscortSalePrice(const Campaign& c, word item);

// A question or notice for the coded message dialog, as recorded in the saved dialog fields.
struct DialogRequest {
  int32_t code = 0, arg1 = 0, arg2 = 0;
};

// Records the repair question for the unit in slot (its item and the cost); the dialog's other
// saved field keeps what it held.
DialogRequest RepairQuestion(Campaign& c, byte slot);
// Restores the unit's strengths to its catalogue item's and pays for it; refused when the cash
// does not cover the cost.
ActionAnswer RepairUnit(Campaign& c, byte slot);

struct SaleAsk {
  DialogRequest dialog;   // code 0 when there is nothing in the slot to sell
  bool question = false;  // a question to answer; otherwise a notice why the unit cannot go
};
// Records, in dialog fields cleared first, why a cargo plane cannot be sold (the only one, or its
// load does not fit the other planes), or else the question whether to sell the unit at its price.
SaleAsk UnitSaleQuestion(Campaign& c, byte slot);
// Sells the unit in slot at its price and runs the mission test; true when that won the mission.
bool SellUnit(Campaign& c, byte slot);
