// The agency's cash and its one saturation to the saved field's range.
#include "state/Money.h"

#include "state/Records.h"

int32_t Saturate32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

void AddCash(TGameState& game, int64_t amount) { game.Cash = Saturate32(static_cast<int64_t>(game.Cash) + amount); }

bool CanPay(const TGameState& game, int64_t cost) { return cost <= game.Cash; }

void Pay(TGameState& game, int64_t cost) { game.Cash = Saturate32(static_cast<int64_t>(game.Cash) - cost); }
