// Hit resolution: the damage roll, an attack's outcome, experience, the strength write-back and conversion.
#pragma once

#include "combat/BattleView.h"
#include "game/GameState.h"

constexpr byte OutcomeDestroyed = 0;
constexpr byte OutcomeRetreated = 1;
constexpr byte OutcomeSurvived = 2;
constexpr int HQExperience = 10;  // an HQ defends as a unit of this experience

struct TAttackResult {
  byte Outcome = OutcomeSurvived;
  byte Damage = 0;  // 0..6
};

// The defender's loss of strength as a signed amount, 0 to -6; ranks take no part and experience
// counts as its low byte.
int RollDamage(byte attackerStrength, sbyte attackerRank, word attackerExperience, byte defenderStrength,
               sbyte defenderRank, word defenderExperience);
// The explosion set of a unit hit and of an HQ hit, by the attacker's catalogue item.
int HitExplosionSet(const Campaign& camp, word attackerItem);
int HQHitExplosionSet(const Campaign& camp, word attackerItem);
// The attacker on `attacker` hits the unit on `defender`: effect, damage, and the defender's new
// strength, retreat strength or destruction (a retreat that is not possible destroys it).
TAttackResult ResolveAttack(Campaign& camp, TFieldPos attacker, TFieldPos defender, bool retreatPossible);
// Experience for the unit on the field by the attack's result (nothing for an empty field).
void GainExperience(Campaign& camp, TFieldPos field, TAttackResult result);
// A player unit hit by the computer keeps its new field strength in its owned unit.
void WriteBackStrength(Campaign& camp, TFieldPos field);
// Whether a Secretary converts the target; an aircraft never.
bool RollConversion(const Campaign& camp, byte attackerStrength, sbyte attackerRank, word attackerExperience,
                    byte targetStrength, sbyte targetRank, word targetExperience, word targetItem);
// The conversion chance by the difference of the two values.
int ConversionChance(int diff);
// The unit on the field changes to newSide; false (nothing changes) when the player converts and
// every owned-unit slot is in use.
bool ApplyConversion(Campaign& camp, byte newSide, TFieldPos field);
