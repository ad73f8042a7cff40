// The two random number generators every draw of the game goes through.
#pragma once

#include <cstdint>

// The program's own multiply-with-carry generator; callers reseed it right before each draw,
// with the tick count plus terms of their own.
struct TRandomState {
  uint32_t X0 = 0, X1 = 0, X2 = 0, X3 = 0, Carry = 0;
};

void RandomSeed(uint32_t seed);
double RandomNext();                         // 0 <= r < 1
int32_t RandomRange(int32_t lo, int32_t hi);  // lo..hi - 1; lo when hi = lo

// The runtime's linear congruential generator.
void Randomize();           // seeds from the universal time of day in milliseconds
int32_t Random(int32_t n);  // 0..n - 1; 0 for n <= 0

// The tick count the seeds read: the clock's, moved on by every MoveSeedTick.
uint32_t SeedTick();
// Stands in for a wait whose only purpose is a later tick count for the next seed: the seeds'
// tick moves on by ms at once, so every draw is still seeded from its own tick and nobody waits.
void MoveSeedTick(uint32_t ms);

// The generators' state, read and set whole (the tests look into them).
TRandomState RandomGeneratorState();
void SetRandomGeneratorState(const TRandomState& state);
uint32_t RuntimeSeed();
void SetRuntimeSeed(uint32_t seed);

// Both generators and the seeds' tick as at program start (tests start from a clean process state).
void ResetRandomGenerators();
