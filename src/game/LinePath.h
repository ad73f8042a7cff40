// The straight path a moving tile or plane follows, point by point.
#pragma once

#include <cstdint>

#include "game/GameState.h"

struct TPathPoint {
  int32_t X = 0, Y = 0;
};
// Element 0 is the header (X = number of points), 1..50 the points.
using TLinePath = Arr<TPathPoint, 0, 50>;
constexpr int MaxPathPoints = 50;
void ComputeLinePath(word x0, word y0, word x1, word y1, byte step, TLinePath& path);
