// The game clock: busy waits, moving the clock on, and a trip's flight time.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// Busy wait: ends as soon as the elapsed time plus 15 ms reaches ms; nothing is processed meanwhile.
void Delay(int32_t ms);
// Moves the game clock forward and sets Game.DaysPassed.
void AdvanceClock(Campaign& c, word days, word hours, word minutes);
// Splits the flight time of miles at speed mph.
void TravelTime(word miles, word speed, byte& days, byte& hours, byte& minutes);
