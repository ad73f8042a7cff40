// The program's settings and the empty list entry; the campaign's records come with it.
#pragma once

#include "state/Campaign.h"

// The program's settings: display, colours, version, release mode.
extern TSettings Settings;

// Every field 0 but Rank 1: what a cleared list entry holds.
TItem EmptyItem();

// Fills the colour tables of Settings (module initialization of the game state).
void InitSettingsColours();
