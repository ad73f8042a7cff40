// The mission-end test: whether the mission is won or lost now.
#pragma once

#include "game/GameState.h"

// Decides Game.MissionResult (1 won, -1 lost) after lostItem (a destroyed unit's catalogue id, or 0)
// or a successful action (1 bank robbery, 2 coup); a decided result is never changed.
void CheckMissionEnd(Campaign& c, word lostItem, byte actionKind);
