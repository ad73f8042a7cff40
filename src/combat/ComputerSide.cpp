// The computer side: its catalogue pickers, the area test, and its units' placement and moves on the board.
#include "combat/ComputerSide.h"
#include "game/GameView.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "combat/BattleBoard.h"
#include "combat/BattleView.h"
#include "game/Texts.h"

#include "game/Random.h"
#include "game/OwnedUnits.h"
#include "platform/Clock.h"
#include "state/Codes.h"

namespace {

// Picks catalogue units and items for the computer, then puts its force on the battle board and
// rearranges it before its turns. Both pickers scan the catalogue in id order into a capped
// candidate list and let DrawCandidate choose one entry. For a battle, the encounter's ForceRows
// are expanded into camp.computerForce, a formation for that many units is drawn, and each unit is
// written into camp.battleFields. Repositioning later works from the fields alone. The random
// generator is shared state, which several steps seed again before drawing.
struct TCandidates {
  word Ids[CategoryItemPickSize] = {};
  int Count = 0;
  int Limit = 0;
  explicit TCandidates(int limit) : Limit(limit) {}
  bool Full() const { return Count >= Limit; }
  void Add(word id) {
    if (!Full()) Ids[Count++] = id;
  }
};

// The draw both pickers share: a fresh runtime seed feeds the own generator.
word DrawCandidate(const TCandidates& c) {
  if (c.Count == 0) return 0;
  Randomize();
  int32_t x = Random(500);
  RandomSeed(static_cast<uint32_t>(x) + Clock().TickCount());
  // The two clamps hold k in 1..Count whatever the generator returns. With 3 candidates the index
  // k - 1 stays in 0..2, so an unfilled entry cannot be drawn.
  int k = RandomRange(1, c.Count + 1);
  if (k < 1) k = 1;
  if (k > c.Count) k = c.Count;
  return c.Ids[k - 1];
}

// Entry 0 of the catalogue is no item: its Id holds the highest id to search. The cap keeps the
// pickers' loops inside the array.
int HighestId(const Campaign& camp) {
  int hi = camp.catalogue[0].Id;
  return hi > MaxCatalogue ? MaxCatalogue : hi;
}

bool ProducedOrMadeIn(const TItem& it, byte country) {
  if (it.Origin == country) return true;
  for (int p = 1; p <= 5; ++p)
    if (it.Producers[p] == country) return true;
  return false;
}

// The first search's rule by category and kind; false for pairs that have no rule.
bool PassesCountryRule(const Campaign& camp, const TItem& it, byte country) {
  byte c = it.Category, k = it.Kind;
  using enum HardMercenaryKind;
  // A tie to the country is not enough for these two categories: the unit must also fit the
  // country's level.
  if (c == ItemCategory::Army || c == ItemCategory::AirForce)
    return ProducedOrMadeIn(it, country) && UnitFitsCountryLevel(camp, it.Id, country);
  if ((c == ItemCategory::Mercenary && k >= MercenaryKind::Secretary && k <= MercenaryKind::Politician) ||
      (c == ItemCategory::HardMercenary && k == Agent))
    return it.Holder == Holder::Computer;
  if (c == ItemCategory::HardMercenary && (k == Bodyguard || k == Soldier || k == SpecialSoldier))
    return UnitFitsCountryLevel(camp, it.Id, country);
  // Origin is read as an area code here, so a unit with Origin 0 passes for every country, and one
  // with a group or continent code passes for each member.
  if (c == ItemCategory::HardMercenary && k >= Criminal && k <= SpecialPolice)
    return it.Holder != Holder::Computer && CountryInArea(camp, country, it.Origin);
  if (c == ItemCategory::HardMercenary && (k == CriminalVehicle || k == PoliceVehicle)) return true;
  return false;
}

std::string KindName(const Campaign& camp, byte category, byte kind) {
  if (category < 1 || category > 10 || kind < 1 || kind > 10) return std::string();
  return camp.itemCategories[category].Kinds[kind].Name.Str();
}

void DeveloperNotice(const std::string& text) {
  if (Settings.ReleaseMode == 0) PlayView().Developer(text);
}

}  // namespace

// Area codes share one byte: below 150 a single country, 151..200 a country group, from 201 a
// continent. Area 153 tests membership of group 3, and area 203 tests for continent 3. A country
// above 150 matches only its own code or area 0, which also keeps it away from the tables below.
bool CountryInArea(const Campaign& camp, byte country, byte area) {
  if (area == 0) return true;
  if (country > 150) return area == country;
  if (area < 150) return area == country;
  if (area >= 151 && area <= 200) {
    int g = area - 150;
    if (g > camp.countryGroups.High) return false;
    return camp.countryGroups[g].Members.test(country);
  }
  if (area >= 201) {
    if (country < 1) return false;
    return camp.countries[country].Continent == area - 200;
  }
  return false;
}

// Searches in up to four passes, each run only if the earlier ones found nothing: the country rule
// from id 41 up, the patron's units of a fitting level, the patron's units of any level, then any
// unit of the kind. Holder is tested in the first pass only. Each pass stops at 15 candidates, so
// lower ids are preferred when there are many.
word PickCountryUnit(const Campaign& camp, byte category, byte kind, byte country) {
  const int hi = HighestId(camp);
  const byte patron = (country >= 1 && country <= MaxCountries) ? camp.countries[country].Patron : 0;
  TCandidates c(CountryUnitPickSize);
  for (int id = 41; id <= hi && !c.Full(); ++id) {
    const TItem& it = camp.catalogue[id];
    if (it.Id == 0 || it.Holder == Holder::Agency || it.Category != category || it.Kind != kind) continue;
    if (PassesCountryRule(camp, it, country)) c.Add(static_cast<word>(id));
  }
  if (c.Count == 0) {
    for (int id = 1; id <= hi && !c.Full(); ++id) {
      const TItem& it = camp.catalogue[id];
      if (it.Id == 0 || it.Category != category || it.Kind != kind) continue;
      if (it.Origin == patron && UnitFitsCountryLevel(camp, it.Id, country)) c.Add(static_cast<word>(id));
    }
  }
  if (c.Count == 0) {
    DeveloperNotice("NOTHING FOR " + KindName(camp, category, kind) + ", NOW PICKING WITHOUT REGARD TO RANK");
    for (int id = 1; id <= hi && !c.Full(); ++id) {
      const TItem& it = camp.catalogue[id];
      if (it.Id != 0 && it.Category == category && it.Kind == kind && it.Origin == patron) c.Add(static_cast<word>(id));
    }
  }
  // Last resort, so the search always ends: any unit of the kind, the computer's own range first.
  if (c.Count == 0) {
    auto ofKind = [&](int id) {
      const TItem& it = camp.catalogue[id];
      return it.Id != 0 && it.Category == category && it.Kind == kind;
    };
    for (int id = 41; id <= hi && !c.Full(); ++id)
      if (ofKind(id)) c.Add(static_cast<word>(id));
    for (int id = 1; id <= 40 && id <= hi && !c.Full(); ++id)
      if (ofKind(id)) c.Add(static_cast<word>(id));
  }
  return DrawCandidate(c);
}

// Pass the same kind twice to search for one kind. Only the first 50 matches in id order take part
// in the draw.
word PickCategoryItem(const Campaign& camp, byte category, byte kindA, byte kindB) {
  const int hi = HighestId(camp);
  TCandidates c(CategoryItemPickSize);
  for (int id = 41; id <= hi && !c.Full(); ++id) {
    const TItem& it = camp.catalogue[id];
    if (it.Id == 0 || it.Category != category || (it.Kind != kindA && it.Kind != kindB)) continue;
    if (it.Holder == Holder::Agency || it.Holder == Holder::Computer) continue;
    c.Add(static_cast<word>(id));
  }
  if (c.Count == 0) {
    DeveloperNotice("NOTHING FOR " + KindName(camp, category, kindA));
    return 0;
  }
  return DrawCandidate(c);
}

// ---- the computer side on the board ----

namespace {

const TItem* BoardItem(const Campaign& camp, word item) {
  return item >= 1 && item <= MaxCatalogue ? &camp.catalogue[item] : nullptr;
}

byte ForceLevel(const Campaign& camp, byte country, int i) { return camp.countries[country].ForceLevels[i]; }

// The digit of a row (1..3) in a decimal row mask.
bool MaskHasRow(word mask, int row) {
  // For mask 101, row 1 gives 101 / 100 = 1, row 2 gives 10 % 10 = 0 and row 3 gives 101 % 10 = 1,
  // so rows 1 and 3 are occupied.
  const int divisor = row == 1 ? 100 : row == 2 ? 10 : 1;
  return (mask / divisor) % 10 == 1;
}

int Power(const TBattleField& f) { return f.Strength + f.Rank; }

}  // namespace

// Two rules hold for each record: the ones in every used option add up to Units, and used options
// stand first without a gap. PlaceComputerUnits depends on both, since it counts the used options
// and then draws a number from 1 to that count.
const Arr<TFormation, 1, 10>& Formations() {
  // Masks are decimal: 10 is "010", the middle row alone.
  struct TRow {
    byte Units;
    word Options[3][3];
  };
  static const TRow rows[9] = {
      {1, {{10, 0, 0}}},
      {2, {{101, 0, 0}, {110, 0, 0}}},
      {3, {{111, 0, 0}, {10, 101, 0}}},
      {4, {{111, 10, 0}, {10, 111, 0}, {111, 0, 10}}},
      {5, {{111, 101, 0}, {101, 111, 0}, {111, 0, 101}}},
      {6, {{111, 111, 0}, {111, 10, 101}, {10, 101, 111}}},
      {7, {{111, 101, 101}, {10, 111, 111}, {111, 101, 101}}},
      {8, {{111, 101, 111}, {111, 111, 101}}},
      {9, {{111, 111, 111}}},
  };
  static const Arr<TFormation, 1, 10> table = [] {
    Arr<TFormation, 1, 10> t{};
    // Shifts the zero-based literal rows to the one-based records, so rows[3] becomes record 4.
    // Options 1..3 are the ones filled; columns keep their numbers 0..2.
    for (int i = 0; i < 9; ++i) {
      t[i + 1].Units = rows[i].Units;
      for (int o = 0; o < 3; ++o)
        for (int c = 0; c <= 2; ++c) t[i + 1].Options[o + 1][c] = rows[i].Options[o][c];
    }
    return t;
  }();
  return table;
}

// The encounter code decides which force levels set the base. In the default case the base is n
// itself, so there a unit's position in the force drives its experience.
byte ComputerUnitExperience(const Campaign& camp, word item, byte country, byte n) {
  if (country == 0) CurrentBattleView().Tell("Computer unit experience: no country given");
  const int f1 = ForceLevel(camp, country, 1), f2 = ForceLevel(camp, country, 2), f3 = ForceLevel(camp, country, 3);
  int base;
  switch (camp.encounter.Code) {
    case 45: case 101: base = f1; break;
    case 21: case 42: case 102: case 202: base = (f1 + f3) / 2; break;
    case 31: case 103: case 203: base = f2; break;
    // The level counts in reverse here: a first force level of 5 gives base 1, a level of 1 gives
    // base 5.
    case 43: case 206: base = 6 - f1; break;
    case 46: case 52: case 53: case 54: case 104: case 204: case 205: base = (f1 + f2) / 2; break;
    default: base = n; break;  // coup, espionage, elimination and groups met in a country
  }
  // Mixing in n gives units of the same item different seeds even when they are created within one
  // clock tick.
  RandomSeed(Clock().TickCount() + 101u * n + 2u * item);
  const int r = RandomRange(1, 51) - 25;
  // With base 3, difficulty 2, r = 0 and day 10 this is 36 + 20 + 0 + 5 = 61. The bounds below
  // keep the result within a byte.
  int e = 12 * base + 10 * camp.game.Difficulty + r + camp.game.Day / 2;
  if (e < 0) e = 1;
  if (e > 120) e = 121;
  return static_cast<byte>(e);
}

// Starts from an empty force, so a second call replaces the first. Units keep the order of the
// ForceRows, and whatever exceeds MaxComputerUnits is dropped from the end.
void FillComputerForce(Campaign& camp) {
  camp.computerForce = {};
  for (int r = 1; r <= 3; ++r) {
    const TForceRow& row = camp.encounter.ForceRows[r];
    if (row.Item == 0 || row.Count == 0) continue;
    for (int j = 1; j <= row.Count && camp.computerForce.Count < MaxComputerUnits; ++j) {
      TComputerForceUnit& u = camp.computerForce.Units[++camp.computerForce.Count];
      u.Item = row.Item;
      // The third unit of row 2 passes n = 6, so later rows and later units get larger values.
      u.Experience = ComputerUnitExperience(camp, row.Item, camp.encounter.Country, static_cast<byte>(r * j));
    }
  }
}

void PlaceComputerUnit(Campaign& camp, word item, byte experience, byte side, byte column, byte row) {
  TBattleField& f = camp.battleFields[side][column][row];
  const TItem* it = BoardItem(camp, item);
  int strength = 0;
  if (it) {
    const int type = camp.encounter.CombatType;
    // A positive Skills[1] takes precedence over the strength of the combat type. An unknown item
    // or combat type leaves the strength at 0.
    strength = it->Skills[1] > 0 ? it->Skills[1] : (type >= 1 && type <= 5 ? it->Skills[type] : 0);
  }
  f.Strength = static_cast<byte>(std::max(strength, 0));
  f.Experience = experience;
  f.Rank = static_cast<sbyte>(experience / ExperiencePerRank);
  // Computer units have no owned slot, so the field's Slot carries the rank plus 240 instead.
  f.Slot = static_cast<word>(f.Rank + 240);
  f.Item = item;
  f.Owner = OwnerComputer;
}

void PlaceComputerUnits(Campaign& camp) {
  const int count = camp.computerForce.Count;
  int record = 0;
  // Testing count > 0 matters because record 10 is empty and would otherwise match an empty force.
  // A force with no matching record is not placed at all.
  for (int i = 1; i <= 10 && record == 0; ++i)
    if (count > 0 && Formations()[i].Units == count) record = i;
  if (record == 0) return;
  const TFormation& formation = Formations()[record];
  int k = 0;
  for (int o = 1; o <= 9; ++o)
    if (formation.Options[o][0] != 0) ++k;
  Randomize();
  const int option = Random(k) + 1;
  int u = 0;
  // Fields are filled from the front column back and by row within a column, so the first units of
  // the force stand in front. Four units with masks 10, 111, 0 put unit 1 in the front middle and
  // units 2..4 behind it.
  for (byte c = 0; c <= 2; ++c)
    for (byte r = 1; r <= 3; ++r) {
      if (!MaskHasRow(formation.Options[option][c], r) || u >= count) continue;
      const TComputerForceUnit& unit = camp.computerForce.Units[++u];
      PlaceComputerUnit(camp, unit.Item, unit.Experience, SideComputer, c, r);
      const TFieldPos pos{SideComputer, c, r};
      CurrentBattleView().DrawFieldUnit(pos);
      std::string name, kindName;
      UnitNameLines(camp, unit.Item, name, kindName);
      CurrentBattleView().DrawFieldNameLines(unit.Item, Field(camp, pos).X, Field(camp, pos).Y, name, kindName);
    }
}

void PlaceComputerSide(Campaign& camp) {
  // The force must be filled first, because placement reads its count and units from
  // camp.computerForce.
  FillComputerForce(camp);
  PlaceComputerUnits(camp);
}

void RepositionComputerUnits(Campaign& camp) {
  BattleView& view = CurrentBattleView();
  view.ClearRepositioningLog();
  struct TRowRecord {
    byte Row = 0;
    byte Side = 0, Column = 0;  // the row's most advanced player unit; side 0 none
    int Power = 0;
    TFieldPos Front;  // the red field nearest the player's back; side 0 none
  };
  // Lists the side and column pairs of one row from the player's back to the computer's back. The
  // order gives the loops below their meaning: walking forward, the last player unit seen is the
  // most advanced.
  static const byte walk[6][2] = {{1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
  TRowRecord rows[4];
  int players = 0;
  for (byte r = 1; r <= 3; ++r) {
    TRowRecord& rec = rows[r];
    rec.Row = r;
    for (const auto& w : walk) {
      const TBattleField& f = camp.battleFields[w[0]][w[1]][r];
      if (f.Item != 0 && f.Owner == OwnerPlayer) {
        ++players;
        rec.Side = w[0];
        rec.Column = w[1];
        rec.Power = Power(f);
      }
    }
    // Walking backwards leaves the lowest matching index in Front, which is the red field nearest
    // the player's back.
    for (int i = 5; i >= 0; --i)
      if (Field(camp, TFieldPos{walk[i][0], walk[i][1], r}).Colour == ColourRed) rec.Front = TFieldPos{walk[i][0], walk[i][1], r};
  }
  // Orders rows by the power of their foremost player unit. A row whose unit has reached side 2,
  // column 1 is swapped forward whatever its power, though a stronger row later in the same pass
  // can still displace it.
  for (int i = 1; i <= 2; ++i)
    for (int j = i; j <= 3; ++j)
      if ((rows[j].Side == 2 && rows[j].Column == 1) || rows[j].Power > rows[i].Power) std::swap(rows[i], rows[j]);
  for (int i = 1; i <= 3; ++i)
    view.LogRepositioning("CONTACT ROW:" + std::to_string(rows[i].Row) + " SIDE:" + std::to_string(rows[i].Side) +
                          " FRONT:" + std::to_string(rows[i].Column) + " pcSIDE:" + std::to_string(rows[i].Front.Side) +
                          " pcFRONT:" + std::to_string(rows[i].Front.Column));

  struct TUnit {
    TFieldPos Pos;
    int Power = 0;
  };
  // Two sides of three columns and three rows make 18 fields; index 0 stays unused.
  TUnit units[19];
  int n = 0;
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        const TBattleField& f = camp.battleFields[s][c][r];
        if (f.Item != 0 && f.Owner == OwnerComputer) units[++n] = TUnit{TFieldPos{s, c, r}, Power(f)};
      }
  if (n == 0) return;
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i; j <= n; ++j)
      if (units[j].Power > units[i].Power) std::swap(units[i], units[j]);
  for (int i = 1; i <= n; ++i)
    view.LogRepositioning("RED BR pcOBJ-a: " + std::to_string(i) + "   " + "STR:    " + std::to_string(units[i].Power));

  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) camp.battleFields[s][c][r].Moved = 0;

  // Pairs the i-th strongest computer unit with the red field of the i-th row, for at most three
  // pairs and no more than either side has units. A row without a red field ends the moves, since
  // break skips the remaining pairs too.
  for (int i = 1; i <= 3 && i <= n && i <= players; ++i) {
    const TFieldPos target = rows[i].Front;
    if (!IsBoardField(target)) break;
    // The source is where the unit stood when the list was made, even if a move since has changed it.
    const TFieldPos source = units[i].Pos;
    TBattleField& t = Field(camp, target);
    TBattleField& from = Field(camp, source);
    if (from.Item == 0) continue;  // nothing left there to move
    if (t.Item == 0) {
      AnimateFieldMove(camp, source, target);
      t.Moved = 1;
    } else if (!(source == target) && std::abs(Power(from) - Power(t)) >= 2 && from.Moved == 0) {
      SwapFieldUnits(camp, source, target);
      from.Moved = 1;
      t.Moved = 1;
    }
  }
}
