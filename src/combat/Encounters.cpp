// Encounter set-up, outcomes and the computer agencies' attack rolls.
#include "combat/Encounters.h"

// Until battles exist, no roll yields an encounter and no encounter is set up.
uint8_t SetUpEncounter(uint8_t, uint8_t, uint8_t) { return 0; }
uint8_t RollTravelAttack(uint8_t, uint8_t, uint8_t) { return 0; }
uint8_t RollStationAttack(uint8_t) { return 0; }
