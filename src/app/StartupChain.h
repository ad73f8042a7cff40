// The start-up chain: the settings, the data folder and the whole world, built in its fixed order.
#pragma once

// Settings, DataFolder and the world, in the order the game has always built them.
void RunStartupChain();
