// The seven map pictures of the data folder: the world (K10) and the six continents (K1..K6).
#pragma once

#include <string>

#include "platform/Types.h"

constexpr int MapWidth = 600, MapHeight = 552;

// Colours of the pictures before the game fills them: the fills replace the land of the countries;
// the sea and the land of no country (or of another continent) are never filled.
constexpr TColor MapSeaColour = 0x3C6EAA;
constexpr TColor MapSeaPlateColour = 0xC8DCEE;  // the pale sea under the continent arrows' names
constexpr TColor MapLandColour = 0xF0ECDC;
constexpr TColor MapOtherLandColour = 0xB4AA8C;
constexpr TColor MapNameColour = 0xFFFFFF;  // the continent names on the world picture

// Draws "<outDir>/SLI/SCR/K10.BMP" and K1.BMP..K6.BMP (600 x 552, 24-bit) and checks that every
// country's fill seeds lie in its own closed area and that the continent-map points fit the
// continent pictures. On failure returns false with a reason in error.
bool DrawMaps(const std::string& outDir, std::string& error);
