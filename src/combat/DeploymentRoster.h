// The deployment roster: which owned units may fight a battle, the strip's places, and deploying a unit.
#pragma once

#include "combat/BattleView.h"
#include "game/GameState.h"

constexpr int VisibleRosterPlaces = 4;

// Whether the owned unit may fight in the campaign's battle (by its catalogue strengths).
bool MayFight(const Campaign& camp, word slot);
// Empties the strip: every entry gets its position and no unit.
void InitRosterSlots(Campaign& camp);
// Fills the strip (at most MaxRosterEntries) and the encounter's UsableUnitCount.
void BuildCombatRoster(Campaign& camp);
// x of place n (1..4) within the strip.
int RosterSlotX(int n);
// The slot of the unit shown at the screen point (both edges count), 0 on no place or an empty one.
word RosterUnitAt(const Campaign& camp, int x, int y);
bool CanScrollRosterBack(const Campaign& camp);
bool CanScrollRosterOn(const Campaign& camp);
// The strength an owned unit brings onto a field: Convert for a Secretary or an Escort, else its
// strength of the combat type; negative strengths count as 0.
byte FieldStrengthOf(const Campaign& camp, word slot);
// A roster unit dropped on an empty field of side 1 (the screen has refused other drops).
void DeployRosterUnit(Campaign& camp, word slot, byte column, byte row);
// "Finish Deploy": the fight begins.
void FinishDeployment(Campaign& camp);
