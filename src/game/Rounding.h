// Rounding to whole numbers the way the game always has: ties go to the even number.
#pragma once

#include <cstdint>

#include "state/Money.h"  // Saturate32

// Rounds to the nearest whole number, ties to the even one (as the game has always rounded).
int RoundHalfEven(double x);
int64_t RoundHalfEven64(double x);
