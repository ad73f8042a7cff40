// The two random number generators.
#include "game/Random.h"

#include <cstdint>

#include "platform/Clock.h"

// ---- random numbers ----

namespace {
// RandomState drives RandomNext and RandomRange, RandSeed drives Random; seeding one does not
// touch the other.
TRandomState RandomState;
uint32_t RandSeed = 0;
uint32_t SeedTickAhead = 0;
}  // namespace

TRandomState RandomGeneratorState() { return RandomState; }
void SetRandomGeneratorState(const TRandomState& state) { RandomState = state; }
uint32_t RuntimeSeed() { return RandSeed; }
void SetRuntimeSeed(uint32_t seed) { RandSeed = seed; }

// The offset lets callers that seed repeatedly within one tick still get different seeds, by
// calling MoveSeedTick in between.
uint32_t SeedTick() { return Clock().TickCount() + SeedTickAhead; }

void MoveSeedTick(uint32_t ms) { SeedTickAhead += ms; }

void RandomSeed(uint32_t seed) {
  // The shifts and xors below turn zero into zero forever, so a zero seed is replaced.
  uint32_t x = seed == 0 ? 0xFFFFFFFFu : seed;
  uint32_t words[5];
  for (uint32_t& w : words) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    w = x;
  }
  RandomState.X0 = words[0];
  RandomState.X1 = words[1];
  RandomState.X2 = words[2];
  RandomState.X3 = words[3];
  RandomState.Carry = words[4];
  // The first 19 results are thrown away to mix the seed words.
  for (int i = 0; i < 19; ++i) RandomNext();
}

double RandomNext() {
  TRandomState& s = RandomState;
  // Multiply-with-carry step: the low 32 bits become the new X0, the high 32 the carry. The
  // multipliers add up to less than 2^32, so the sum fits in 64 bits.
  uint64_t t = 2111111111ull * s.X3 + 1492ull * s.X2 + 1776ull * s.X1 + 5115ull * s.X0 + s.Carry;
  s.X3 = s.X2;
  s.X2 = s.X1;
  s.X1 = s.X0;
  s.X0 = static_cast<uint32_t>(t);
  s.Carry = static_cast<uint32_t>(t >> 32);
  return s.X0 * (1.0 / 4294967296.0);
}

// The result runs from lo up to but not including hi, and is lo when both are equal. For 1 and
// 101, an X0 of 2^31 gives a step of 50 and returns 51.
int32_t RandomRange(int32_t lo, int32_t hi) {
  RandomNext();
  // lo + Trunc(X0 / 2^32 x (hi - lo)), done in integers so that no rounding can reach hi.
  int64_t d = static_cast<int64_t>(hi) - lo;
  uint64_t x = RandomState.X0;
  int64_t step = d >= 0 ? static_cast<int64_t>((x * static_cast<uint64_t>(d)) >> 32)
                        : -static_cast<int64_t>((x * static_cast<uint64_t>(-d)) >> 32);
  return static_cast<int32_t>(lo + step);
}

// Seeds from the milliseconds since midnight, so two calls within the same millisecond restart the
// same sequence.
void Randomize() {
  TTimeOfDay t = Clock().UniversalTime();
  RandSeed = static_cast<uint32_t>(((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond);
}

int32_t Random(int32_t n) {
  // The seed advances, wrapping at 32 bits, even when n is zero or negative.
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  // Scales by the high bits: a seed of 2^30 with n 100 gives 25, and the result stays below n.
  return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n)) >> 32);
}

void ResetRandomGenerators() {
  RandomState = TRandomState{};
  RandSeed = 0;
  SeedTickAhead = 0;
}
