// Encounter set-up, outcomes and the computer agencies' attack rolls.
#pragma once

#include <cstdint>

// Fills Encounter for the code and returns the code, or 0 when no encounter results.
uint8_t SetUpEncounter(uint8_t code, uint8_t dep, uint8_t arr);
// At departure (when 50) or on arrival (when 234): 0 or the code of an encounter already set up.
uint8_t RollTravelAttack(uint8_t when, uint8_t dep, uint8_t arr);
// 0 or 202..206 for the agency's station in country k, already set up.
uint8_t RollStationAttack(uint8_t k);
