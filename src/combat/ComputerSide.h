// The computer side: its catalogue pickers, the area test, and its units' placement and moves on the board.
#pragma once

#include "game/GameState.h"

constexpr int CountryUnitPickSize = 15;   // candidates kept by PickCountryUnit
constexpr int CategoryItemPickSize = 50;  // candidates kept by PickCategoryItem

// A catalogue unit of the category and kind suited to the country; 0 when the catalogue holds
// no unit of that kind at all.
word PickCountryUnit(const Campaign& camp, byte category, byte kind, byte country);
// A free catalogue item (held by nobody) of the category and of kind kindA or kindB; 0 when none.
word PickCategoryItem(const Campaign& camp, byte category, byte kindA, byte kindB);
// Whether a country lies in an area code (0 = any area).
bool CountryInArea(const Campaign& camp, byte country, byte area);

// ---- the computer side on the board ----

// A placement record: for each option, one row mask per column 0 (front), 1, 2 (back); a mask is a
// three-digit decimal number whose digits stand for rows 1, 2, 3. An option whose front mask is 0 is unused.
struct TFormation {
  byte Units = 0;
  Arr<Arr<word, 0, 2>, 1, 9> Options;
};
// The placements by number of units (records 1..9; 10 is empty), built once.
const Arr<TFormation, 1, 10>& Formations();
// The campaign's computer force from the encounter's ForceRows (at most MaxComputerUnits units).
void FillComputerForce(Campaign& camp);
// A computer unit's experience (0..121) by the encounter and the country's force levels.
byte ComputerUnitExperience(const Campaign& camp, word item, byte country, byte n);
// Chooses a formation option and places the computer force on side 2.
void PlaceComputerUnits(Campaign& camp);
void PlaceComputerUnit(Campaign& camp, word item, byte experience, byte side, byte column, byte row);
// At the opening of the battle screen: the force list and its placement.
void PlaceComputerSide(Campaign& camp);
// Before every computer half-turn: the strongest computer units face the strongest player units.
void RepositionComputerUnits(Campaign& camp);
