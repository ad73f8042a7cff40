// The straight path of a moving tile.
#include "game/LinePath.h"

#include <algorithm>
#include <cstdlib>

// ---- line path ----

void ComputeLinePath(word x0, word y0, word x1, word y1, byte step, TLinePath& path) {
  for (TPathPoint& p : path) p = TPathPoint{};
  if (step < 1) return;
  const int32_t dx = std::abs(int32_t(x1) - int32_t(x0));
  const int32_t dy = std::abs(int32_t(y1) - int32_t(y0));
  const bool alongX = dx >= dy;
  const int32_t len = alongX ? dx : dy;
  const int32_t minor = alongX ? dy : dx;
  if (len <= step) return;
  int32_t n = len / step;
  if (len % step < 3) --n;  // the last point would lie too close to the end
  if (n <= 0) return;
  // Long lines on a large board are cut to the points the path can hold.
  n = std::min(n, MaxPathPoints);
  const int32_t sx = x1 >= x0 ? 1 : -1;
  const int32_t sy = y1 >= y0 ? 1 : -1;
  const int32_t minorStep = minor * step / len;
  const int32_t ax = alongX ? step : minorStep;
  const int32_t ay = alongX ? minorStep : step;
  for (int32_t k = 1; k <= n; ++k) {
    path[k].X = x0 + sx * ax * k;
    path[k].Y = y0 + sy * ay * k;
  }
  path[0].X = n;
}
