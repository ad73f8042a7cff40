// What the units travelling with the agency cost to repair, and what they bring when sold.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// The sum of a unit's five strengths.
int SkillSum(const TSkills& s);

// The price of restoring an owned unit's strengths to its catalogue item's.
int32_t EscortRepairCost(byte slot);
// What the agency gets for a unit: 70 % of its catalogue price.
int32_t EscortSalePrice(word item);
