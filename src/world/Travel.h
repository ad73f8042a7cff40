// A trip: interception, the flight, arrival with its market and encounters, and the end of day.
#pragma once

#include <cstdint>

#include "combat/Chance.h"
#include "game/GameState.h"
#include "game/GameView.h"

// The whole trip to destination: interception, flight, arrival, encounters, end of day, shown as it goes.
void TravelTo(GameView& v, Chance& chance, byte destination);

// Miles between two countries' world points (32 miles a pixel); country 26 measured from or to a
// European country uses its European point.
int32_t CountryDistance(byte a, byte b);
