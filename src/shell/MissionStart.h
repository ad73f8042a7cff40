// Starting a mission from the table: the world it sets, the starting capital and the goal texts.
#pragma once

#include <string>

#include "game/GameState.h"

// Turns mission index 1..ScenarioCount into the running game; any other index changes nothing.
void StartScenario(byte index);
// Game.StartingCapital := cash + the units' catalogue prices + the stations' prices.
void ComputeStartingCapital();
// The goal sentence, with its time text when withTime is nonzero; empty for an unknown goal type.
std::string GoalText(byte goalType, word target, word amount, word days, byte withTime);

// How many countries receive each political status in a world of that code (all 0 for an unknown code).
void SetStatusQuota(word worldCode);
