// The mission log: what the agency destroyed and robbed, summed up when the mission ends.
#pragma once

#include "game/GameState.h"

// Logs a computer unit destroyed (kind 1, side 2, its catalogue id) or a bank robbed (kind 4).
// The log keeps at most MaxMissionLog entries.
void AddMissionLogEntry(Campaign& c, byte kind, word id, byte side);
