// Hit resolution: the damage roll, an attack's outcome, experience, the strength write-back and conversion.
#include "combat/Hits.h"

#include <algorithm>

#include "combat/BattleBoard.h"
#include "game/MissionLog.h"
#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "game/Random.h"
#include "platform/Clock.h"
#include "state/Codes.h"

namespace {

// Valid item numbers run from 1 to MaxCatalogue. Item 0, which an empty field holds, and any
// higher number give null, so callers test the pointer before reading it.
const TItem* ItemOf(const Campaign& camp, word item) {
  return item >= 1 && item <= MaxCatalogue ? &camp.catalogue[item] : nullptr;
}

bool IsKind(const Campaign& camp, word item, byte category, byte kind) {
  const TItem* it = ItemOf(camp, item);
  return it && it->Category == category && it->Kind == kind;
}

// A value of the rolls: strength times ten plus strength times experience over ten.
int RollValue(int strength, int experience) { return strength * 10 + (strength * experience) / 10; }

bool ConvertsWithConvert(byte category, byte kind) {
  return category == ItemCategory::Mercenary && (kind == MercenaryKind::Secretary || kind == MercenaryKind::Escort);
}

}  // namespace

// RollValue reduces each unit to one number, and the difference picks a base loss that chance can
// raise by one. Strength 6 against 4 without experience is 60 - 40 = 20, so the base loss is 2 and
// the extra roll may make it 3. The ratio of 150 then takes one off, which leaves -1 or -2.
int RollDamage(byte attackerStrength, sbyte, word attackerExperience, byte defenderStrength, sbyte,
               word defenderExperience) {
  const int a = RollValue(attackerStrength, attackerExperience & 0xFF);
  const int d = RollValue(defenderStrength, defenderExperience & 0xFF);
  const int diff = a - d;
  int loss = 0;
  if (diff > 0) {
    if (diff <= 15) loss = 1;
    else if (diff <= 30) loss = 2;
    else if (diff <= 45) loss = 3;
    else if (diff <= 60) loss = 4;
    else if (diff <= 900) loss = 5;
    Randomize();
    // The whole tens of the difference select the extra roll: 2, 4, 6 and 8 use threshold 33, the
    // others up to 200 use 20, and a difference of 1 to 9 gets no extra roll.
    const int q = diff / 10;
    if (q == 2 || q == 4 || q == 6 || q == 8) {
      if (Random(100) <= 33) ++loss;
    } else if (q == 1 || q == 3 || q == 5 || q == 7 || (q >= 9 && q <= 200)) {
      if (Random(100) <= 20) ++loss;
    }
  } else {
    // An attacker whose value is not higher can cost the defender one point at most. The threshold
    // falls as the gap widens: equal values use 50, a difference of -25 uses 30, and below -900 p
    // stays -1 and nothing is lost.
    Randomize();
    int p = -1;
    if (diff >= -9) p = 50;
    else if (diff >= -19) p = 40;
    else if (diff >= -29) p = 30;
    else if (diff >= -39) p = 15;
    else if (diff >= -900) p = 5;
    if (p >= 0 && Random(100) <= p) loss = 1;
  }
  // A defender of value 0 has no ratio: the step is skipped rather than divided by zero.
  // 150 <= 100 a / d <= 300, in whole numbers.
  if (d > 0 && 3 * d <= 2 * a && a <= 3 * d && loss > 0) --loss;
  return -loss;
}

// The range test relies on the order of the HardMercenaryKind values, so a kind inserted between
// SpecialPolice and SpecialSoldier would also get set 3.
int HitExplosionSet(const Campaign& camp, word attackerItem) {
  const TItem* it = ItemOf(camp, attackerItem);
  if (!it) return 0;
  if (it->Category == ItemCategory::Mercenary &&
      (it->Kind == MercenaryKind::Secretary || it->Kind == MercenaryKind::Escort))
    return 2;
  if (it->Category == ItemCategory::Mercenary && it->Kind == MercenaryKind::Lawyer) return 1;
  if (it->Category == ItemCategory::HardMercenary && it->Kind >= HardMercenaryKind::SpecialPolice &&
      it->Kind <= HardMercenaryKind::SpecialSoldier)
    return 3;
  return 0;
}

// Differs from HitExplosionSet in set 3, which here starts at Police and also takes in the attack
// helicopter.
int HQHitExplosionSet(const Campaign& camp, word attackerItem) {
  const TItem* it = ItemOf(camp, attackerItem);
  if (!it) return 0;
  if (it->Category == ItemCategory::Mercenary &&
      (it->Kind == MercenaryKind::Secretary || it->Kind == MercenaryKind::Escort))
    return 2;
  if (it->Category == ItemCategory::Mercenary && it->Kind == MercenaryKind::Lawyer) return 1;
  if ((it->Category == ItemCategory::AirForce && it->Kind == AirKind::AttackHelicopter) ||
      (it->Category == ItemCategory::HardMercenary && it->Kind >= HardMercenaryKind::Police &&
       it->Kind <= HardMercenaryKind::SpecialSoldier))
    return 3;
  return 0;
}

// Works directly on the two board fields. It settles the defender's strength or clears its field,
// but moves nobody: PlayHalfTurn carries out the retreat and the advance from the returned
// outcome.
TAttackResult ResolveAttack(Campaign& camp, TFieldPos attacker, TFieldPos defender, bool retreatPossible) {
  BattleView& view = CurrentBattleView();
  TBattleField& a = Field(camp, attacker);
  TBattleField& d = Field(camp, defender);
  view.PlayUnitSound(a.Item);
  view.HitEffect(defender, HitExplosionSet(camp, a.Item), IsKind(camp, a.Item, 4, 3) ? 141 : 100);

  TAttackResult result;
  result.Damage = static_cast<byte>(-RollDamage(a.Strength, a.Rank, a.Experience, d.Strength, d.Rank, d.Experience));
  // Kept as an int because the damage can exceed the strength; a byte would wrap round to a large
  // value.
  const int left = d.Strength - result.Damage;
  if (left > 0) {
    result.Outcome = OutcomeSurvived;
    d.Strength = static_cast<byte>(left);
  } else if (defender.Column == 0 || (defender.Column == 1 && d.Strength >= 2)) {
    // d.Strength still holds the value before the hit here. A beaten unit in column 0 may fall
    // back at any strength, one in column 1 needs at least 2, and one in column 2 is destroyed.
    result.Outcome = OutcomeRetreated;
  } else {
    result.Outcome = OutcomeDestroyed;
  }
  if (result.Outcome == OutcomeRetreated && !retreatPossible) result.Outcome = OutcomeDestroyed;
  // A retreating unit keeps one point, so it stays alive on the field it falls back to.
  if (result.Outcome == OutcomeRetreated) d.Strength = 1;

  if (result.Outcome == OutcomeDestroyed) {
    const byte ownerSide = d.Owner == OwnerPlayer ? SidePlayer : SideComputer;
    // The log entry, the mission check and the removal of the owned unit read the item, owner and
    // slot, so they must come before the field is cleared below.
    AddMissionLogEntry(camp, 1, d.Item, ownerSide);
    CheckMissionEnd(camp, d.Item, 0);
    view.DrawEmptyField(defender);
    if (d.Owner == OwnerPlayer) RemoveOwnedUnit(camp, d.Slot);
    d.Strength = 0;
    d.Slot = 0;
    d.Item = 0;
    d.Owner = OwnerNone;
  } else {
    view.DrawFieldUnit(defender);
  }
  return result;
}

// Destroying the target earns 3 points; otherwise the damage counts, up to 2, so a loss of 4 still
// earns 2 and a miss earns nothing. A player unit's total is kept in its owned unit, a computer
// unit's on the field itself.
void GainExperience(Campaign& camp, TFieldPos field, TAttackResult result) {
  TBattleField& f = Field(camp, field);
  const int points = result.Outcome == OutcomeDestroyed ? 3 : std::min<int>(result.Damage, 2);
  if (f.Owner == OwnerPlayer) {
    if (f.Slot < 1 || f.Slot > MaxOwnedUnits || camp.ownedUnits[f.Slot].Item == 0) return;
    TAgencyUnit& u = camp.ownedUnits[f.Slot];
    // The sum is formed as an int and stops at 65535 instead of wrapping to a low total.
    u.Experience = static_cast<word>(std::min(0xFFFF, u.Experience + points));
    u.Rank = static_cast<byte>(std::min(0xFF, u.Experience / ExperiencePerRank));
    // The field's rank is a signed byte, hence the lower cap of 127 than for the owned unit's
    // rank.
    f.Rank = static_cast<sbyte>(std::min(0x7F, u.Experience / ExperiencePerRank));
  } else if (f.Owner == OwnerComputer) {
    f.Experience = static_cast<word>(std::min(0xFFFF, f.Experience + points));
    f.Rank = static_cast<sbyte>(std::min(0x7F, f.Experience / ExperiencePerRank));
  }
}

void WriteBackStrength(Campaign& camp, TFieldPos field) {
  const TBattleField& f = Field(camp, field);
  if (f.Owner != OwnerPlayer || f.Slot < 1 || f.Slot > MaxOwnedUnits) return;
  TAgencyUnit& u = camp.ownedUnits[f.Slot];
  if (u.Item == 0) return;
  // Secretaries and escorts keep their strength in skill 1 whatever the type of combat; other
  // units use the skill numbered by CombatType.
  const int skill = ConvertsWithConvert(u.Category, u.Kind) ? 1 : camp.encounter.CombatType;
  // Guards the index into Skills: a combat type outside 1 to 5 has no skill to write to.
  if (skill < 1 || skill > 5) return;
  u.Skills[skill] = static_cast<sbyte>(std::min<int>(f.Strength, 127));
}

// Each limit belongs to its own band: -5 still gives 20, -4 to 5 give 23, and 6 gives 26.
int ConversionChance(int diff) {
  if (diff <= -50) return 8;
  if (diff <= -40) return 11;
  if (diff <= -30) return 14;
  if (diff <= -20) return 16;
  if (diff <= -10) return 18;
  if (diff <= -5) return 20;
  if (diff <= 5) return 23;
  if (diff <= 10) return 26;
  if (diff <= 20) return 29;
  if (diff <= 30) return 32;
  if (diff <= 40) return 35;
  if (diff <= 50) return 39;
  return 43;
}

// Experience counts in full here, unlike in RollDamage. Strength 4 with experience 300 is worth 40
// + 120 = 160, where the damage roll would use 44 and get 40 + 17 = 57.
bool RollConversion(const Campaign& camp, byte attackerStrength, sbyte, word attackerExperience,
                    byte targetStrength, sbyte, word targetExperience, word targetItem) {
  const TItem* target = ItemOf(camp, targetItem);
  if (target && target->Category == ItemCategory::AirForce) return false;
  const int diff = RollValue(attackerStrength, attackerExperience) - RollValue(targetStrength, targetExperience);
  const int chance = ConversionChance(diff);
  RandomSeed(Clock().TickCount() + camp.game.Day + camp.game.Hour + 7u * camp.game.Minute);
  // The comparison is strict, so a chance of 23 succeeds on rolls up to 22.
  return RandomRange(1, 100) < chance;
}

bool ApplyConversion(Campaign& camp, byte newSide, TFieldPos field) {
  TBattleField& f = Field(camp, field);
  if (newSide == SidePlayer) {
    // Taking a slot is the one step that can fail, so it comes before any change to the field. At
    // a station the new unit is given the encounter's country, otherwise 0.
    const byte slot = AddOwnedUnit(camp, f.Item, 0, camp.encounter.AtStation != 0 ? camp.encounter.Country : 0);
    if (slot == 0) return false;  // no room in the agency: the unit stays with the computer
    TAgencyUnit& u = camp.ownedUnits[slot];
    if (camp.encounter.CombatType >= 1 && camp.encounter.CombatType <= 5)
      u.Skills[camp.encounter.CombatType] = static_cast<sbyte>(std::min<int>(f.Strength, 127));
    // The field's rank is signed and the owned unit's is not, so a negative rank becomes 0 rather
    // than a large number.
    u.Rank = static_cast<byte>(std::max<int>(f.Rank, 0));
    u.Experience = f.Experience;
    u.Converted = 1;
    f.Slot = slot;
    f.Owner = OwnerPlayer;
    f.Colour = ColourBlue;
  } else {
    if (f.Slot >= 1 && f.Slot <= MaxOwnedUnits) RemoveOwnedUnit(camp, f.Slot);  // never the character in slot 0
    f.Slot = 0;
    f.Owner = OwnerComputer;
    f.Colour = ColourRed;
  }
  return true;
}
