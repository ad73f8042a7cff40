// The agency's cash: every change of it goes through here, held to the 32-bit range of the saved field.
#pragma once

#include <cstdint>

struct TGameState;

// A 64-bit sum held to the 32-bit range: money saturates instead of wrapping.
int32_t Saturate32(int64_t v);

// Adds a gain (or, negative, a loss) to the cash.
void AddCash(TGameState& game, int64_t amount);
// Whether the cash covers a cost; exact cash is enough.
bool CanPay(const TGameState& game, int64_t cost);
// Takes a cost from the cash. Callers that refuse what the agency cannot afford ask CanPay first;
// payments that may leave the cash below zero (taxes, ransoms) are taken as they are.
void Pay(TGameState& game, int64_t cost);
