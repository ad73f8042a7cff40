// The computer side's force: how many units it fields, its attack templates, and the mission log of its losses.
#include "combat/ComputerForces.h"
#include "game/GameView.h"

#include <string>

#include "combat/ComputerSide.h"
#include "game/Random.h"
#include "game/Rounding.h"
#include "platform/Clock.h"

// By class, then by total; within a total in the order the draw counts them.
const TAttackTemplate AttackTemplates[AttackTemplateCount] = {
    // lawyers
    {20, 1, {1, 0, 0, 0, 0, 0}}, {20, 2, {2, 0, 0, 0, 0, 0}}, {20, 3, {3, 0, 0, 0, 0, 0}},
    {20, 4, {4, 0, 0, 0, 0, 0}}, {20, 5, {5, 0, 0, 0, 0, 0}}, {20, 6, {6, 0, 0, 0, 0, 0}},
    {20, 7, {7, 0, 0, 0, 0, 0}}, {20, 8, {8, 0, 0, 0, 0, 0}}, {20, 9, {9, 0, 0, 0, 0, 0}},
    // army
    {30, 1, {1, 0, 0, 0, 0, 0}}, {30, 2, {2, 0, 0, 0, 0, 0}},
    {30, 3, {3, 0, 0, 0, 0, 0}}, {30, 3, {2, 1, 0, 0, 0, 0}}, {30, 3, {0, 3, 0, 0, 0, 0}}, {30, 3, {2, 0, 1, 0, 0, 0}},
    {30, 4, {3, 1, 0, 0, 0, 0}}, {30, 4, {2, 2, 0, 0, 0, 0}}, {30, 4, {0, 4, 0, 0, 0, 0}},
    {30, 4, {3, 0, 1, 0, 0, 0}}, {30, 4, {2, 0, 2, 0, 0, 0}}, {30, 4, {3, 0, 0, 1, 0, 0}},
    {30, 5, {3, 2, 0, 0, 0, 0}}, {30, 5, {1, 4, 0, 0, 0, 0}}, {30, 5, {0, 3, 0, 2, 0, 0}}, {30, 5, {0, 4, 0, 1, 0, 0}},
    {30, 6, {3, 1, 2, 0, 0, 0}}, {30, 6, {3, 1, 0, 2, 0, 0}}, {30, 6, {0, 4, 0, 2, 0, 0}},
    {30, 7, {4, 0, 3, 0, 0, 0}}, {30, 7, {2, 0, 0, 4, 0, 1}}, {30, 7, {0, 5, 0, 1, 0, 1}},
    {30, 8, {4, 3, 0, 1, 0, 0}}, {30, 9, {4, 2, 0, 3, 0, 0}},
    // coup defenders (one template of total 6 is listed twice)
    {37, 1, {0, 0, 0, 1, 0, 0}}, {37, 2, {0, 0, 0, 2, 0, 0}},
    {37, 3, {0, 0, 2, 1, 0, 0}}, {37, 3, {0, 0, 2, 0, 0, 1}}, {37, 3, {0, 0, 3, 0, 0, 0}}, {37, 3, {0, 0, 0, 2, 0, 1}},
    {37, 4, {0, 1, 0, 3, 0, 0}}, {37, 4, {0, 0, 2, 2, 0, 0}}, {37, 4, {0, 0, 3, 0, 0, 1}},
    {37, 5, {0, 0, 3, 2, 0, 0}}, {37, 5, {0, 0, 2, 3, 0, 0}}, {37, 5, {0, 0, 3, 0, 0, 2}},
    {37, 6, {0, 0, 3, 1, 0, 2}}, {37, 6, {0, 0, 3, 1, 0, 2}}, {37, 6, {0, 0, 4, 0, 0, 2}},
    {37, 7, {0, 0, 4, 0, 0, 3}}, {37, 7, {0, 0, 2, 4, 0, 1}}, {37, 7, {0, 0, 3, 2, 0, 2}},
    {37, 8, {0, 0, 5, 2, 0, 1}}, {37, 8, {0, 0, 4, 3, 0, 1}}, {37, 8, {0, 0, 3, 3, 0, 2}},
    {37, 9, {0, 0, 4, 4, 0, 1}}, {37, 9, {0, 0, 3, 4, 0, 2}}, {37, 9, {0, 0, 3, 3, 0, 3}}, {37, 9, {0, 0, 2, 4, 0, 3}},
    // criminals (no template of total 1: a force of 1 is raised to 2)
    {40, 2, {0, 2, 0, 0, 0, 0}}, {40, 2, {0, 1, 1, 0, 0, 0}},
    {40, 3, {0, 3, 0, 0, 0, 0}}, {40, 3, {0, 2, 1, 0, 0, 0}},
    {40, 4, {0, 4, 0, 0, 0, 0}}, {40, 4, {0, 3, 1, 0, 0, 0}},
    {40, 5, {0, 4, 1, 0, 0, 0}}, {40, 5, {0, 3, 2, 0, 0, 0}},
    {40, 6, {0, 5, 1, 0, 0, 0}}, {40, 6, {0, 4, 2, 0, 0, 0}}, {40, 6, {0, 3, 3, 0, 0, 0}},
    {40, 7, {0, 5, 2, 0, 0, 0}}, {40, 7, {0, 4, 3, 0, 0, 0}}, {40, 7, {0, 3, 4, 0, 0, 0}},
    {40, 8, {0, 6, 2, 0, 0, 0}}, {40, 8, {0, 5, 3, 0, 0, 0}}, {40, 8, {0, 4, 4, 0, 0, 0}},
    {40, 9, {0, 8, 1, 0, 0, 0}}, {40, 9, {0, 7, 2, 0, 0, 0}}, {40, 9, {0, 6, 3, 0, 0, 0}}, {40, 9, {0, 5, 4, 0, 0, 0}},
    // bank guards
    {42, 1, {0, 0, 1, 0, 0, 0}},
    {42, 2, {0, 0, 2, 0, 0, 0}}, {42, 2, {0, 1, 0, 1, 0, 0}},
    {42, 3, {0, 1, 2, 0, 0, 0}}, {42, 3, {0, 2, 1, 0, 0, 0}},
    {42, 4, {0, 3, 1, 0, 0, 0}}, {42, 4, {0, 2, 2, 0, 0, 0}},
    {42, 5, {1, 2, 2, 0, 0, 0}}, {42, 5, {0, 2, 2, 1, 0, 0}},
    {42, 6, {3, 0, 2, 1, 0, 0}}, {42, 6, {2, 1, 3, 0, 0, 0}},
    {42, 7, {3, 0, 3, 1, 0, 0}}, {42, 8, {3, 0, 3, 2, 0, 0}}, {42, 9, {0, 4, 3, 2, 0, 0}},
    // police
    {45, 1, {0, 1, 0, 0, 0, 0}},
    {45, 2, {2, 0, 0, 0, 0, 0}}, {45, 2, {0, 2, 0, 0, 0, 0}},
    {45, 3, {0, 3, 0, 0, 0, 0}}, {45, 3, {2, 1, 0, 0, 0, 0}},
    {45, 4, {3, 0, 1, 0, 0, 0}}, {45, 4, {2, 1, 1, 0, 0, 0}}, {45, 4, {2, 0, 2, 0, 0, 0}}, {45, 4, {0, 2, 2, 0, 0, 0}},
    {45, 5, {3, 2, 0, 0, 0, 0}}, {45, 5, {4, 0, 1, 0, 0, 0}}, {45, 5, {3, 0, 2, 0, 0, 0}}, {45, 5, {0, 3, 2, 0, 0, 0}},
    {45, 6, {5, 0, 1, 0, 0, 0}}, {45, 6, {4, 0, 2, 0, 0, 0}}, {45, 6, {2, 2, 2, 0, 0, 0}},
    {45, 7, {6, 0, 1, 0, 0, 0}}, {45, 7, {4, 1, 2, 0, 0, 0}}, {45, 7, {2, 2, 3, 0, 0, 0}},
    {45, 8, {5, 2, 1, 0, 0, 0}}, {45, 8, {4, 2, 2, 0, 0, 0}}, {45, 8, {3, 2, 3, 0, 0, 0}},
    {45, 9, {6, 1, 2, 0, 0, 0}}, {45, 9, {4, 2, 3, 0, 0, 0}}, {45, 9, {3, 2, 4, 0, 0, 0}},
    // air force (the second template of total 3 fields two units)
    {50, 1, {0, 1, 0, 0, 0, 0}},
    {50, 2, {2, 0, 0, 0, 0, 0}}, {50, 2, {0, 2, 0, 0, 0, 0}},
    {50, 3, {0, 3, 0, 0, 0, 0}}, {50, 3, {0, 2, 0, 0, 0, 0}},
    {50, 4, {2, 2, 0, 0, 0, 0}}, {50, 4, {0, 4, 0, 0, 0, 0}},
    {50, 5, {2, 3, 0, 0, 0, 0}}, {50, 6, {2, 4, 0, 0, 0, 0}}, {50, 7, {3, 4, 0, 0, 0, 0}},
    {50, 8, {3, 5, 0, 0, 0, 0}}, {50, 9, {2, 7, 0, 0, 0, 0}},
};

// Several encounter codes share one class. A class returned here needs both rows in
// AttackTemplates and a case in ClassSlotKind; 0 means no class, and ChooseComputerForce then
// fields nothing.
byte TemplateClass(word code) {
  switch (code) {
    case 21: case 202: return 20;
    case 31: case 203: return 30;
    case 37: return 37;
    case 43: case 206: return 40;
    case 42: return 42;
    case 45: case 46: case 47: case 48: case 204: return 45;
    case 52: case 53: case 54: case 205: return 50;
    default: return 0;
  }
}

// Gives the category and kind that a template's count at this slot stands for. Slots run from 1 to
// 6, and a slot the class does not use gives an empty kind.
TSlotKind ClassSlotKind(byte templateClass, int slot) {
  static const TSlotKind army[6] = {{5, 5}, {5, 6}, {2, 4}, {2, 5}, {2, 5}, {3, 4}};
  static const TSlotKind criminals[6] = {{5, 1}, {5, 2}, {5, 8}, {0, 0}, {0, 0}, {0, 0}};
  static const TSlotKind bank[6] = {{5, 3}, {5, 4}, {5, 9}, {2, 4}, {0, 0}, {0, 0}};
  static const TSlotKind police[6] = {{5, 3}, {5, 4}, {5, 9}, {0, 0}, {0, 0}, {0, 0}};
  static const TSlotKind air[6] = {{3, 6}, {3, 5}, {3, 7}, {0, 0}, {0, 0}, {0, 0}};
  if (slot < 1 || slot > 6) return {};
  switch (templateClass) {
    case 20: return slot == 1 ? TSlotKind{4, 3} : TSlotKind{};
    // Class 37 has templates of its own but reads their counts with the army's kinds.
    case 30: case 37: return army[slot - 1];
    case 40: return criminals[slot - 1];
    case 42: return bank[slot - 1];
    case 45: return police[slot - 1];
    case 50: return air[slot - 1];
    default: return {};
  }
}

namespace {

// Both draws of the force are seeded from the same terms of the clock.
void SeedForForce(const Campaign& camp) {
  // Seeding anew makes a draw depend on the tick count and the game time, not on earlier draws.
  // Day 10 at 5:20 adds 30 + 75 + 240 = 345 to the ticks.
  RandomSeed(Clock().TickCount() + 3u * camp.game.Day + 15u * camp.game.Hour + 12u * camp.game.Minute);
}

int ForceLevel(const Campaign& camp, int i) {
  const int c = camp.encounter.Country;
  // A country outside the table counts as level 0, so the formulas still give a number.
  return c >= 1 && c <= MaxCountries ? camp.countries[c].ForceLevels[i] : 0;
}

}  // namespace

// Takes a base from the country's force levels, adds the difficulty and a small random shift, then
// limits the sum. For code 45 with first level 3, difficulty 2 and a draw of 2, that is 3 + 2 + 1
// = 6 units.
byte ComputerUnitCount(const Campaign& camp, byte code) {
  const int f1 = ForceLevel(camp, 1), f2 = ForceLevel(camp, 2), f3 = ForceLevel(camp, 3);
  // Stays in force for a code the switch does not know, which is also reported to the developer.
  int base = 4;
  switch (code) {
    case 21: case 202: base = f1 - 1; break;
    case 31: case 46: case 203: case 204: base = f2; break;
    case 37: base = f1 + f2 + 1; break;
    // Halves round to the even number and the division drops the rest: levels 2, 1 and 1 give 4.5,
    // rounded to 4, so 2; levels 2, 3 and 3 give 9.5, rounded to 10, so 5.
    case 42: base = RoundHalfEven(1.5 * f3 + f1 + f2) / 2; break;
    // The one base that falls as a level rises: level 2 gives 5, level 5 gives 2.
    case 43: case 206: base = 7 - f1; break;
    case 45: base = f1; break;
    case 47: base = f1 + f3; break;
    case 48: base = f2 + f3 + 1; break;
    case 52: case 53: case 54: case 205: base = (f1 + f2 - 1) / 2; break;
    default:
      PlayView().Developer("Def. No. of pc units-comb3: no No. of PC unit for this attack type:" + std::to_string(code));
      break;
  }
  SeedForForce(camp);
  // A draw of 0 takes one unit away, 1 changes nothing and 2 adds one.
  int m = RandomRange(0, 3) - 1;
  // These two codes get no random shift, so their count follows from levels and difficulty alone.
  if (code == 37 || code == 48) m = 0;
  int n = base + camp.game.Difficulty + m;
  if (n == 1 && code != 21 && code != 202) n = 2;
  if (n <= 0) n = 1;
  // Template totals end at 9, and one side of the board has 3 columns of 3 rows, so a larger force
  // would match no template.
  if (n > 9) n = 9;
  return static_cast<byte>(n);
}

void ChooseComputerForce(Campaign& camp, word code) {
  // Cleared before anything else, so the early returns below cannot leave rows of an earlier
  // encounter behind.
  for (int r = 1; r <= 3; ++r) camp.encounter.ForceRows[r] = TForceRow{};
  const int g = camp.encounter.EnemyGroup;
  // A group that has a leader brings its own stored rows; neither the unit count nor a template is
  // drawn for it.
  if (g >= 1 && g <= MaxEnemyGroups && camp.enemyGroups[g].Leader != 0) {
    for (int r = 1; r <= 3; ++r) {
      const TEnemyGroupRow& row = camp.enemyGroups[g].Rows[r];
      camp.encounter.ForceRows[r] = TForceRow{row.Category, row.Count, row.Item};
    }
    return;
  }
  // The count works on the low byte while the class is looked up from the whole code. A code of
  // 300 would be counted as 44, but it has no class and so fields nothing.
  const byte n = ComputerUnitCount(camp, static_cast<byte>(code & 0xFF));
  const byte cls = TemplateClass(code);
  // As large as the whole table, so the collecting loop cannot run past its end however many
  // templates match.
  const TAttackTemplate* candidates[AttackTemplateCount];
  int c = 0;
  for (const TAttackTemplate& t : AttackTemplates)
    if (cls != 0 && t.Class == cls && t.Total == n) candidates[c++] = &t;
  // A code without a class (or a total no template has) fields nothing.
  if (c == 0) return;
  SeedForForce(camp);
  // Picks by position among the matches, and the two limits keep the index inside them. A template
  // listed twice holds two places: for class 37 and a total of 6, the repeated mix has two of the
  // three.
  int pick = RandomRange(1, c + 1);
  if (pick < 1) pick = 1;
  if (pick > c) pick = c;
  const TAttackTemplate& t = *candidates[pick - 1];
  // Slots with a count are packed into rows from 1 upwards. Army template {2, 0, 0, 4, 0, 1} gives
  // row 1 two units of kind {5, 5}, row 2 four of {2, 5} and row 3 one of {3, 4}. No template has
  // more than three non-zero counts; a fourth would be dropped by the row limit.
  int row = 1;
  for (int s = 1; s <= 6 && row <= 3; ++s) {
    if (t.Counts[s - 1] == 0) continue;
    const TSlotKind k = ClassSlotKind(cls, s);
    // One item is picked for the whole row, so the units of a row are alike, and the choice
    // depends on the encounter's country.
    const word unit = PickCountryUnit(camp, k.Category, k.Kind, camp.encounter.Country);
    camp.encounter.ForceRows[row++] = TForceRow{k.Category, t.Counts[s - 1], unit};
  }
}
