// The deployment roster: which owned units may fight a battle, the strip's places, and deploying a unit.
#pragma once

#include "combat/BattleView.h"
#include "game/GameState.h"

constexpr int MaxRosterEntries = 60;
constexpr int VisibleRosterPlaces = 4;

struct TRosterSlot {
  word X = 0;
  word Y = 0;
  word Item = 0;  // 0 an empty place
  word Slot = 0;  // the unit's OwnedUnits slot
};

extern Arr<TRosterSlot, 1, MaxRosterEntries> RosterStrip;
extern int RosterCount;   // entries filled
extern int RosterScroll;  // entries scrolled past

// Whether the owned unit may fight in the battle in Encounter (by its catalogue strengths).
bool MayFight(word slot);
// Empties the strip: every entry gets its position and no unit.
void InitRosterSlots();
// Fills the strip (at most MaxRosterEntries) and Encounter.UsableUnitCount.
void BuildCombatRoster();
// x of place n (1..4) within the strip.
int RosterSlotX(int n);
// The slot of the unit shown at the screen point (both edges count), 0 on no place or an empty one.
word RosterUnitAt(int x, int y);
bool CanScrollRosterBack();
bool CanScrollRosterOn();
// The strength an owned unit brings onto a field: Convert for a Secretary or an Escort, else its
// strength of the combat type; negative strengths count as 0.
byte FieldStrengthOf(word slot);
// A roster unit dropped on an empty field of side 1 (the screen has refused other drops).
void DeployRosterUnit(word slot, byte column, byte row);
// "Finish Deploy": the fight begins.
void FinishDeployment();
