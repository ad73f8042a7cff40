// The mission table.
#pragma once

#include "game/U60_DATA.h"

// The 34 built-in missions; they pick catalogue items, so they are built last.
void InitScenarios();
