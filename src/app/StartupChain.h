// The start-up chain: the settings, the data folder and the whole world, built in its fixed order.
#pragma once

#include "state/Campaign.h"

// Settings, DataFolder and the campaign's world, in the order the game has always built them.
void RunStartupChain(Campaign& c);
