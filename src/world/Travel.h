// A trip: interception, the flight, arrival with its market and encounters, and the end of day.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// The combat module's rolls and set-up that trips and country actions call; tests may script them.
struct TEncounterCalls {
  uint8_t (*Roll)(uint8_t when, uint8_t dep, uint8_t arr);
  uint8_t (*SetUp)(uint8_t code, uint8_t dep, uint8_t arr);
};
extern TEncounterCalls EncounterCalls;

// What a trip shows; the map installs it at start. Unset steps show nothing.
struct TTravelView {
  void (*ShowFlight)(int tag);        // the flight screen with its path code, modally
  void (*Fight)();                    // the battle screen, modally
  void (*LeaveStateChanged)();        // Game.Welcome changed
  void (*ShowClock)();                // the clock box after the clock moved
  void (*FlightOver)();               // the flight has ended: input made during it is dropped
  void (*Arrived)(byte destination);  // the current country changed: the agency panel
  void (*CountryShown)(byte destination);  // the new market is built: map and country panel
  void (*EndMission)();               // a decided mission ends the trip
};
extern TTravelView TravelView;

// The whole trip to destination: interception, flight, arrival, encounters, end of day.
void TravelTo(byte destination);

// Miles between two countries' world points (32 miles a pixel); country 26 measured from or to a
// European country uses its European point.
int32_t CountryDistance(byte a, byte b);
