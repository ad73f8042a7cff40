// The computer side: its catalogue pickers and the area test.
#pragma once

#include "game/GameState.h"

constexpr int CountryUnitPickSize = 15;   // candidates kept by PickCountryUnit
constexpr int CategoryItemPickSize = 50;  // candidates kept by PickCategoryItem

// A catalogue unit of the category and kind suited to the country; 0 when the catalogue holds
// no unit of that kind at all.
word PickCountryUnit(byte category, byte kind, byte country);
// A free catalogue item (held by nobody) of the category and of kind kindA or kindB; 0 when none.
word PickCategoryItem(byte category, byte kindA, byte kindB);
// Whether a country lies in an area code (0 = any area).
bool CountryInArea(byte country, byte area);
