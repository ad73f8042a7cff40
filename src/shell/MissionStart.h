// Starting a mission from the table: the world it sets, the starting capital and the goal texts.
#pragma once

#include <string>

#include "game/GameState.h"

// Turns mission index 1..ScenarioCount into the running game; any other index changes nothing.
void StartScenario(Campaign& c, byte index);
// The starting capital := cash + the units' catalogue prices + the stations' prices.
void ComputeStartingCapital(Campaign& c);
// The chosen character joins the agency as its leader, in slot 0.
void JoinCharacter(Campaign& c, word item);
// The names the player chose for themselves and the agency (cut to the saved length).
void NameAgency(Campaign& c, const std::string& player, const std::string& agency);

// The goal sentence, with its time text when withTime is nonzero; empty for an unknown goal type.
std::string GoalText(const Campaign& c, byte goalType, word target, word amount, word days, byte withTime);

// The country of an area (a group or a continent code) for a starting station: one that holds no
// station yet and does not hate the agency (relation -30 or more); when the area has no such country,
// one without a station whatever its relation; 0 when none is left.
byte StationPlace(const Campaign& c, word area);

// How many countries receive each political status in a world of that code (all 0 for an unknown code).
void SetStatusQuota(Campaign& c, word worldCode);
