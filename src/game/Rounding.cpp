// Rounding to whole numbers, ties to even.
#include "game/Rounding.h"

#include <cmath>
#include <cstdint>

// ---- rounding ----

// nearbyint follows the current rounding mode, which the program never changes from to-nearest-even.
// Values beyond the target range saturate rather than wrap.
int RoundHalfEven(double x) {
  double r = std::nearbyint(x);
  if (std::isnan(r)) return 0;
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(r);
}

int64_t RoundHalfEven64(double x) {
  double r = std::nearbyint(x);
  if (std::isnan(r)) return 0;
  if (r >= 9223372036854775807.0) return INT64_MAX;
  if (r <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(r);
}
