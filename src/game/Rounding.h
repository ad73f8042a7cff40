// Rounding to whole numbers the way the game always has: ties go to the even number.
#pragma once

#include <cstdint>

// Rounds to the nearest whole number, ties to the even one (as the game has always rounded).
int RoundHalfEven(double x);
int64_t RoundHalfEven64(double x);
// A 64-bit sum held to the 32-bit range: money saturates instead of wrapping.
int32_t Saturate32(int64_t v);
