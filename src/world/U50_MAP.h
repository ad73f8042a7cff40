// The world map, the hub of play, and the start-up chain that builds the world.
#pragma once

// The continent map's region arrows.
void InitRegionArrows();

// The start-up chain: settings, DataFolder and the world, in its fixed order.
void RunStartupChain();
