// A trip: interception, the flight, arrival with its market and encounters, and the end of day; the country actions.
#pragma once

#include <cstdint>
#include <string>

#include "combat/Chance.h"
#include "game/GameState.h"
#include "game/GameView.h"

// Where a trip left the agency. Beside it the EncounterOutcome and Welcome fields keep the saved values.
enum class TripEnd { Arrived, TurnedBack, MustLeave, MissionDecided };

// The whole trip to destination: interception, flight, arrival, encounters, end of day, shown as it goes.
TripEnd TravelTo(Campaign& c, GameView& v, Chance& chance, byte destination);
// The agency lands in destination: the new country's market, then the arrival's encounter and the
// first enemy group standing there.
void ArriveIn(Campaign& c, GameView& v, Chance& chance, byte destination);

// A coup is refused where the agency has a Base already; message says so.
struct CoupCheck {
  bool allowed = true;
  std::string message;
};
CoupCheck CanStartCoup(const Campaign& c);

// What a country action (coup 37, bank robbery 42, document theft 47, elimination 48) came to.
struct ActionEnd {
  bool started = false;  // false: the briefing was not answered "Yes"
  byte outcome = 0;      // EncounterOutcome after the battle
  bool missionDecided = false;
};
// The briefing (not for the bank), the battle, then leaving the country when the battle says so
// (never in the tutorial) and the end of a decided mission.
ActionEnd StartCountryAction(Campaign& c, GameView& v, byte code);

// Miles between two countries' world points (32 miles a pixel); country 26 measured from or to a
// European country uses its European point.
int32_t CountryDistance(const Campaign& c, byte a, byte b);
