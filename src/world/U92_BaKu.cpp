// Station purchase: station prices and daily profits.
#include "world/U92_BaKu.h"

#include "game/U00_FUNC.h"

int32_t StationPrice(byte country, byte type, byte daily) {
  if (country < 1 || country > MaxCountries || type < 1 || type > 5) return 0;
  const int level = Countries[country].Level;
  // Every result is whole: the rounding only removes floating-point noise.
  const int32_t price = RoundHalfEven(level * 0.2 * StationPriceBase[type] * 1000);
  if (!daily) return price;
  return RoundHalfEven((0.01 * type + 0.09) * price);
}
