// What the units travelling with the agency cost to repair, and what they bring when sold.
#include "world/Escort.h"

#include <cstdint>

#include "game/Rounding.h"

int SkillSum(const TSkills& s) {
  int n = 0;
  for (int i = 1; i <= 5; ++i) n += s[i];
  return n;
}

int32_t EscortRepairCost(byte slot) {
  const word item = OwnedUnits[slot].Item;
  if (item < 1 || item > MaxCatalogue) return 0;
  const int total = SkillSum(Catalogue[item].Skills);
  if (total <= 0) return 0;  // an item with no strengths has nothing to restore
  const int missing = total - SkillSum(OwnedUnits[slot].Skills);
  return RoundHalfEven(static_cast<double>(missing) / total * Catalogue[item].Price);
}

int32_t EscortSalePrice(word item) {
  if (item > MaxCatalogue) return 0;
  return RoundHalfEven(Catalogue[item].Price * 0.7);
}
