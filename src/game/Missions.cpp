// The mission table: the 34 built-in missions and their enemy-group templates.
#include "game/Missions.h"

#include <string>
#include <vector>

#include "game/Catalogue.h"
#include "game/Random.h"
#include "state/Codes.h"

namespace {

// Rewrites the campaign's mission records from built-in tables. InitScenarios clears the records,
// then FillMissions runs one chained TMissionBuilder per mission, which writes units, stations,
// relations and enemy groups straight into that mission's record. Unit names and picks are
// resolved against the catalogue through FindOrPickItem, so the catalogue has to be filled first,
// and random picks can differ from one run to the next. Enemy groups are copied from a template
// table that is built once and shared.
enum : byte { Cell = 1, House = 2, Building = 3, Complex = 4, Base = 5 };

// One template row, written as {count, category, kind}: {2, 5, 3} asks for two units of category 5
// and kind 3.
struct TRowSpec {
  byte Count, Category, Kind;
};

using TTemplates = Arr<TEnemyGroup, 1, EnemyGroupTemplateCount>;

// Builds the group in a local and stores it whole, so rows that are not listed keep their
// TEnemyGroup defaults. t must lie in 1..EnemyGroupTemplateCount, the bounds of the table.
void DefineTemplate(TTemplates& templates, int t, byte code, word leader, byte place, byte aggressive,
                    std::initializer_list<TRowSpec> rows, byte homeArea, byte unitCountry) {
  TEnemyGroup g;
  g.Code = code;
  g.Leader = leader;
  // The place is stored unresolved: codes such as 201 lie above the country numbers 1 to 117 and
  // stay in the template as given.
  g.Country = place;
  g.Aggressive = aggressive;
  int r = 1;
  for (const TRowSpec& row : rows) {
    // Rows are filled from 1 to 3; a fourth one in the list would be dropped.
    if (r > 3) break;
    g.Rows[r].Count = row.Count;
    g.Rows[r].Category = row.Category;
    g.Rows[r].Kind = row.Kind;
    ++r;
  }
  g.HomeArea = homeArea;
  g.UnitCountry = unitCountry;
  templates[t] = g;
}

// Arguments run number, code, leader, place, aggressive, rows, home area, unit country. Template 5
// thus has leader 23, place 250, home area 0 and unit country 29. Templates at place 250 have home
// area 0, while the others repeat their place there. Missions refer to templates by number, so
// renumbering one changes which group a mission gets.
TTemplates BuildEnemyGroupTemplates() {
  TTemplates t{};
  DefineTemplate(t, 1, 41, 321, 201, 0, {{2, 5, 3}, {2, 5, 4}}, 201, 5);
  DefineTemplate(t, 2, 41, 413, 202, 0, {{3, 5, 3}, {4, 5, 4}}, 202, 26);
  DefineTemplate(t, 3, 31, 414, 203, 0, {{2, 2, 4}, {4, 2, 5}}, 203, 9);
  DefineTemplate(t, 4, 41, 21, 204, 0, {{2, 2, 5}, {1, 4, 1}, {3, 5, 8}}, 204, 26);
  DefineTemplate(t, 5, 41, 23, 250, 0, {{4, 5, 8}, {3, 5, 2}}, 0, 29);
  DefineTemplate(t, 6, 41, 25, 201, 0, {{3, 5, 2}, {2, 5, 8}}, 201, 26);
  DefineTemplate(t, 7, 31, 28, 250, 1, {{3, 3, 4}, {3, 2, 5}, {3, 3, 4}}, 0, 26);
  DefineTemplate(t, 8, 41, 27, 203, 0, {{3, 3, 4}, {4, 5, 8}, {1, 4, 1}}, 203, 9);
  DefineTemplate(t, 9, 31, 29, 202, 0, {{2, 2, 5}, {2, 3, 5}, {4, 5, 5}}, 202, 9);
  DefineTemplate(t, 10, 41, 30, 250, 0, {{4, 5, 8}, {4, 5, 1}, {1, 2, 5}}, 0, 26);
  DefineTemplate(t, 11, 31, 31, 206, 0, {{4, 2, 4}, {3, 3, 4}, {1, 4, 1}}, 206, 26);
  DefineTemplate(t, 12, 31, 32, 204, 0, {{3, 2, 4}, {1, 3, 4}, {4, 2, 5}}, 204, 26);
  DefineTemplate(t, 13, 41, 27, 203, 0, {{3, 5, 8}, {3, 2, 4}, {1, 4, 1}}, 203, 29);
  DefineTemplate(t, 14, 41, 33, 204, 1, {{4, 5, 8}, {2, 2, 4}, {2, 5, 2}}, 204, 26);
  return t;
}

// The test a catalogue item must pass once its category and kind match. Origin checks country and
// rank, RankWindow rank alone, Capacity the load and sometimes the country, Any nothing more; None
// means that such units cannot be picked.
enum class TPickRule { None, Origin, Any, RankWindow, Capacity };

// The tests run in sequence and a later match overwrites an earlier one. The cargo plane test
// stands last so that capacity decides for those planes even if their category was given another
// rule before.
TPickRule PickRuleFor(byte category, byte kind) {
  TPickRule rule = TPickRule::None;
  using enum HardMercenaryKind;
  const bool hard = category == ItemCategory::HardMercenary;
  if (category == ItemCategory::Army || category == ItemCategory::AirForce) rule = TPickRule::Origin;
  if ((category == ItemCategory::Mercenary && kind >= MercenaryKind::Secretary && kind <= MercenaryKind::Lawyer) ||
      (hard && kind == Agent))
    rule = TPickRule::Any;
  if (hard && (kind == Bodyguard || kind == Soldier || kind == SpecialSoldier)) rule = TPickRule::RankWindow;
  // This range test relies on the numeric order of HardMercenaryKind: a kind inserted between
  // Criminal and SpecialPolice would get the rank window too.
  if (hard && kind >= Criminal && kind <= SpecialPolice) rule = TPickRule::RankWindow;
  if (hard && (kind == CriminalVehicle || kind == PoliceVehicle)) rule = TPickRule::Any;
  if (IsCargoPlane(category, kind)) rule = TPickRule::Capacity;
  return rule;
}

bool PassesPickRule(const TItem& it, TPickRule rule, byte country, byte minRank, byte maxRank, byte capMin,
                    byte capMax) {
  switch (rule) {
    case TPickRule::Origin: {
      // A country counts as the source if the item originates there or if it is one of the five
      // producers; the rank window applies in both cases.
      bool here = it.Origin == country;
      for (int p = 1; p <= 5 && !here; ++p) here = it.Producers[p] == country;
      return here && it.Rank >= minRank && it.Rank <= maxRank;
    }
    case TPickRule::Any: return true;
    case TPickRule::RankWindow: return it.Rank >= minRank && it.Rank <= maxRank;
    case TPickRule::Capacity:
      if (it.CargoCapacity < capMin || it.CargoCapacity > capMax) return false;
      // Country 26 accepts planes originating in 26, country 29 accepts those from anywhere but
      // 26, and other values leave the origin open. Rank plays no part in this rule.
      if (country == 26) return it.Origin == 26;
      if (country == 29) return it.Origin != 26;
      return true;
    default: return false;
  }
}

// Writes matching ids to ids[0] onward in ascending order and returns how many there are. The scan
// stops once PickListSize ids are found, so matches with higher ids then have no chance of being
// drawn.
int CollectCandidates(const Campaign& c, word (&ids)[PickListSize], byte category, byte kind, TPickRule rule, byte country, byte minRank,
                      byte maxRank, byte capMin, byte capMax) {
  int count = 0;
  // Entry 0 of the catalogue is a header whose Id gives the highest id in use; it is capped so
  // that the scan stays inside the table.
  int hi = c.catalogue[0].Id;
  if (hi > MaxCatalogue) hi = MaxCatalogue;
  for (int id = 1; id <= hi && count < PickListSize; ++id) {
    const TItem& it = c.catalogue[id];
    // Empty catalogue slots have Id 0. Items already held by the agency or the computer are passed
    // over, so the result depends on who holds what at the time of the call.
    if (it.Id == 0 || it.Holder == Holder::Agency || it.Holder == Holder::Computer) continue;
    if (it.Category != category || it.Kind != kind) continue;
    if (PassesPickRule(it, rule, country, minRank, maxRank, capMin, capMax)) ids[count++] = static_cast<word>(id);
  }
  return count;
}

// One mission under construction: fills its record entry by entry.
class TMissionBuilder {
 public:
  // Binds S to the campaign's own record, so each chained call takes effect immediately and there
  // is no final step to commit. no must be a valid scenario index.
  TMissionBuilder(Campaign& c, int no) : C(c), No(no), S(c.scenarios[no]) {}

  TMissionBuilder& Head(const std::string& title, byte goal, word target, word amount, word days, int32_t cash,
                        byte start, word world, sbyte bias, byte variant) {
    S.Id = static_cast<word>(No);
    S.Title = title;
    // Score tables are numbered from 101: mission 1 gets 101 and mission 34 gets 134, which still
    // fits in a byte.
    S.ScoreTableNo = static_cast<byte>(100 + No);
    S.GoalType = goal;
    S.GoalTarget = target;
    S.GoalAmount = amount;
    S.Days = days;
    S.StartCash = cash;
    S.StartPlace = start;
    S.WorldCode = world;
    S.RelationBias = bias;
    S.BriefingVariant = variant;
    return *this;
  }

  // A named unit, count times.
  TMissionBuilder& N(const char* name, int count = 1, byte station = 0) {
    // The zeros ask for no category or kind, so the name has to match a catalogue item for the
    // lookup to be useful. An id of 0 still takes up a unit entry in Put.
    word id = FindOrPickItem(C, name, 0, 0, 0, 0, 0, 0, 0);
    return Put(id, count, station);
  }
  // A named unit kept by a station.
  TMissionBuilder& NS(const char* name, byte station, int count = 1) { return N(name, count, station); }
  // A picked unit; the same pick within a mission is one draw.
  TMissionBuilder& P(byte category, byte kind, byte minRank, byte maxRank, int count = 1, byte from = 0,
                     byte station = 0) {
    return Put(Pick(category, kind, from, minRank, maxRank, 0, 0), count, station);
  }
  // A cargo plane picked by capacity.
  TMissionBuilder& Cargo(byte capMin, byte capMax, byte from, int count = 1) {
    // The rank window 0 to 3 has no influence on a capacity pick; it merely forms part of the key
    // under which Pick remembers the draw.
    return Put(Pick(3, 2, from, 0, 3, capMin, capMax), count, 0);
  }
  // An entry left empty.
  TMissionBuilder& Gap() {
    // Advancing the counter without writing leaves the entry as InitScenarios cleared it and keeps
    // the numbers of the units after it.
    ++UnitNo;
    return *this;
  }
  // Stations are numbered from 1 in call order, and count repeats the same one: a base followed by
  // four cells fills stations 1 to 5. Inserting a station shifts the numbers of those behind it.
  // Anything beyond 15 is dropped.
  TMissionBuilder& St(byte type, word place, int count = 1) {
    for (int i = 0; i < count && StationNo < 15; ++i) {
      ++StationNo;
      S.Stations[StationNo].Type = type;
      S.Stations[StationNo].Place = place;
    }
    return *this;
  }
  // The first ten relations are kept in call order and further ones are ignored.
  TMissionBuilder& Rel(int32_t spec, int32_t value) {
    if (RelationNo < 10) {
      ++RelationNo;
      S.Relations[RelationNo].Spec = spec;
      S.Relations[RelationNo].Value = value;
    }
    return *this;
  }
  TMissionBuilder& Group(byte slot, byte templ) {
    // The template replaces the whole slot, including the Aggressive value of 1 that InitScenarios
    // put there.
    CopyEnemyGroupTemplate(C, static_cast<byte>(No), slot, templ);
    return *this;
  }

 private:
  // One remembered draw: the complete set of pick arguments as the key, and the id they produced.
  struct TDrawn {
    byte Category, Kind, Country, MinRank, MaxRank, CapMin, CapMax;
    word Id;
  };

  // Looks for an earlier draw with identical arguments before asking the catalogue. Count and
  // station are not part of the key, so the same unit can be spread over several stations. A
  // failed draw is remembered as 0 as well. The memory belongs to the builder, so the next mission
  // draws afresh.
  word Pick(byte category, byte kind, byte country, byte minRank, byte maxRank, byte capMin, byte capMax) {
    for (const TDrawn& d : Drawn)
      if (d.Category == category && d.Kind == kind && d.Country == country && d.MinRank == minRank &&
          d.MaxRank == maxRank && d.CapMin == capMin && d.CapMax == capMax)
        return d.Id;
    word id = FindOrPickItem(C, "", category, kind, country, minRank, maxRank, capMin, capMax);
    Drawn.push_back({category, kind, country, minRank, maxRank, capMin, capMax, id});
    return id;
  }

  // Units fill entries 1 to 15 in call order, and whatever exceeds 15 is dropped without notice.
  TMissionBuilder& Put(word id, int count, byte station) {
    for (int i = 0; i < count && UnitNo < 15; ++i) {
      ++UnitNo;
      S.Units[UnitNo].Item = id;
      // An unresolved unit keeps its entry, so later units do not move up, but it gets no station.
      S.Units[UnitNo].Station = id ? station : 0;
    }
    return *this;
  }

  Campaign& C;
  int No;
  TScenario& S;
  // Each counter holds the last entry used. It is raised before writing, because the record's
  // lists are filled from index 1.
  int UnitNo = 0, StationNo = 0, RelationNo = 0;
  std::vector<TDrawn> Drawn;
};

// Reads the name while the missions are being built, so a title keeps the catalogue name of that
// moment. An id outside 1..MaxCatalogue gives an empty string.
std::string LeaderName(const Campaign& c, word id) {
  return (id >= 1 && id <= MaxCatalogue) ? c.catalogue[id].Name.Str() : std::string();
}

// Each statement creates a temporary builder for one mission, and the order of calls in the chain
// fixes the entry numbers. Head takes title, goal, target, amount, days, cash, start place, world
// code, relation bias and briefing variant; mission 1 therefore has goal 6, 5 days, 650 cash and
// start place 37.
void FillMissions(Campaign& c) {
  using M = TMissionBuilder;
  M(c, 1).Head("Tutorial Mission", 6, 0, 0, 5, 650, 37, 10, 0, 1)
      .N("AH-64 Apache").N("Gomes").N("Nancy").N("Ms. Moreau").N("Corporal II", 2).N("Christina").N("C-130J")
      .NS("Knauf", 3)
      .St(House, 29).St(Cell, 26).St(Building, 37);
  M(c, 2).Head("Deep Undercover", 1, 0, 3300, 0, 350, 201, 10, 0, 1)
      .N("Corporal", 2).N("Antonina").N("Hawk II").N("Bombardier 700")
      .St(House, 202).St(Cell, 203).St(Cell, 201);
  // Target 27 is also the leader of template 13, placed in group slot 1. The other missions with
  // goal code 2 pair target and template the same way, so change both together or the target will
  // not be leading a group.
  M(c, 3).Head(LeaderName(c, 27), 2, 27, 1, 3, 3100, 203, 20, 0, 1)
      .N("Cobra AH-1G").N("Patricia").N("F-5 Tiger").P(5, 5, 1, 2, 2).N("C-130E")
      .St(Cell, 203)
      .Group(1, 13);
  M(c, 4).Head("Dictator", 2, 31, 1, 10, 1250, 206, 20, 0, 0)
      .P(5, 6, 1, 2, 3).P(5, 5, 1, 2, 2).P(5, 1, 0, 1, 2).N("Bombardier 700").P(3, 6, 1, 2, 1, 29)
      .St(Base, 206).St(Cell, 206, 4)
      .Group(1, 11);
  M(c, 5).Head("Death Squad", 1, 0, 14000, 0, 880, 202, 20, 0, 2)
      .N("Sniper", 2).N("Pro-Group", 2).N("Mirage V").NS("Tiger", 3).N("Hummer HHV").N("Bombardier 700")
      .St(House, 201).St(Cell, 202).St(Base, 206)
      .Rel(203, -50).Rel(204, -50);
  M(c, 6).Head("Black Team", 6, 0, 0, 4, 650, 201, 10, 40, 1)
      .N("Knudsen").N("Sharon").N("Ms. Roberts").P(5, 5, 1, 2, 2).N("Felecia").Cargo(2, 2, 29)
      .St(House, 201).St(Cell, 201);
  M(c, 7).Head("Operation Moscow", 6, 0, 0, 7, 9000, 26, 20, 20, 1)
      .N("SpecNaz", 2).N("MiG-23 Flogger").N("MIG-25 Foxbat").N("Suhoj 27").N("DELGA", 2).N("Nancy")
      .N("An-72 Coaler", 2)
      .St(Building, 26).St(Cell, 151, 2).St(Cell, 201, 2);
  M(c, 8).Head(LeaderName(c, 29), 2, 29, 1, 10, 3000, 202, 10, 10, 0)
      .P(5, 6, 1, 2, 3).N("Hummer HHV").N("Cobra AH-1S").NS("Cobra AH-1S", 1).N("Cobra AH-1S").N("C-130H")
      .N("Hummer HHV")
      .St(Building, 29).St(Cell, 202, 2)
      .Rel(38, -100)
      .Group(1, 9);
  M(c, 9).Head("Colonel " + LeaderName(c, 32), 2, 32, 1, 12, 550, 204, 20, 0, 0)
      .P(5, 6, 1, 2, 4).NS("Cobra AH-1G", 1).NS("Cobra AH-1S", 1).NS("Cobra AH-1F", 2).NS("AH-64 Apache", 2)
      .N("Louella").N("DC9 (C-9A)")
      .St(Base, 204).St(Building, 204)
      .Group(1, 12);
  // The gap is entry 9: eight units come before it, and the next named unit lands in entry 10.
  M(c, 10).Head("ASIS-Sidney", 1, 0, 50000, 0, 5800, 91, 10, 0, 0)
      .N("F/A-18A Hornet").N("F/A-18C Hornet").NS("Bradley M2", 1).NS("LAV 25G", 2).NS("LAV 25G", 3)
      .N("Rosemary").N("Crystal").N("Sergeant III").Gap().N("Robinson").N("Bae 146", 2)
      .St(Base, 91).St(House, 85).St(Building, 89).St(Cell, 48).St(Cell, 201).St(Cell, 202).St(Cell, 203)
      .St(Cell, 204).St(Cell, 205).St(Cell, 206)
      .Rel(83, -30).Rel(87, -40).Rel(74, -45);
  // The counts add up to exactly 15 units, so another unit added to this chain would be dropped.
  M(c, 11).Head("Royal Air Force", 6, 0, 0, 25, 5000, 9, 10, -30, 0)
      .NS("Tornado Mk1", 1, 2).N("Jaguar", 2).N("Sea Harrier", 2).N("Hawk II", 2).NS("AH-64 Apache", 1, 2)
      .NS("F-4G Phantom", 5, 2).N("C-130H", 2).N("C-130J")
      .St(Base, 9).St(Cell, 202).St(Cell, 205).St(Cell, 203).St(Base, 204);
  M(c, 12).Head("Prime Minister", 2, 30, 1, 18, 3900, 201, 20, 15, 2)
      .P(5, 5, 1, 2, 3).N("Weber").N("Hummer HHV").NS("Hummer HHV", 1).N("CH-124 SK").NS("CH-124 SK", 9)
      .NS("Cobra AH-1S", 1).N("KIOWA").N("F-16C Falcon").N("F-16A Falcon", 2).N("C-130H").N("C-130E")
      .St(Building, 201).St(Cell, 201).St(Cell, 202, 2).St(Cell, 203, 2).St(Cell, 204, 2).St(Base, 205)
      .St(Cell, 206)
      .Group(1, 10);
  M(c, 13).Head("Central Intelligence", 1, 0, 20000, 0, 1500, 29, 10, -10, 0)
      .N("Gomes").N("Thompson").P(4, 1, 0, 3).P(4, 3, 0, 3).N("Marines", 2).P(3, 5, 1, 1, 1, 29).N("C-130E")
      .N("C-130H")
      .St(Base, 29).St(Building, 152).St(Building, 161).St(Cell, 204).St(Cell, 203)
      .Rel(202, 100).Rel(203, 100).Rel(151, -50).Rel(26, -100).Rel(38, -100).Rel(81, -40).Rel(87, -100)
      .Rel(83, -50);
  M(c, 14).Head("KGB Contract", 1, 0, 10000, 0, 500, 26, 10, 20, 0)
      .N("Smirnov").N("Gloria").P(4, 3, 0, 3).P(5, 5, 2, 3, 2).P(3, 5, 2, 3, 1, 26).Cargo(8, 12, 26)
      .St(Base, 26).St(Building, 83).St(Building, 38).St(Cell, 151).St(Cell, 206)
      .Rel(202, -100).Rel(203, -100).Rel(151, 100).Rel(26, 100).Rel(38, 100).Rel(81, 100).Rel(87, 100)
      .Rel(83, 100);
  M(c, 15).Head("Find " + LeaderName(c, 21), 2, 21, 1, 4, 1200, 204, 10, 40, 1)
      .N("Marines", 2).N("Lieutenant II", 3).N("Cobra AH-1F", 2).N("C-17 GlobeMas.")
      .St(Complex, 59).St(Base, 29).St(Cell, 204).St(House, 204)
      .Rel(204, 0).Rel(66, -50).Rel(73, -50).Rel(59, 100).Rel(61, -50)
      .Group(1, 4);
  M(c, 16).Head("Corporation", 6, 0, 0, 150, 20000, 202, 5, 20, 0)
      .Cargo(7, 9, 29).P(5, 1, 1, 3, 2).N("Ms. Stuart").P(5, 1, 1, 3).N("Mr. Jacobs").N("Ms. Witt").N("Ms. Hays")
      .N("GulfStream")
      .St(House, 201).St(House, 202).St(House, 203).St(House, 204).St(House, 205).St(House, 206);
  M(c, 17).Head("CIA Central America", 1, 0, 10000, 0, 800, 29, 10, 20, 2)
      .Cargo(8, 12, 29, 2).P(3, 5, 2, 3, 2, 29).P(5, 6, 2, 3, 3).P(4, 1, 0, 3)
      .St(Base, 29).St(Building, 54).St(Building, 37)
      .Rel(38, 100).Rel(29, 100).Rel(201, -90).Rel(204, -90).Rel(205, -90).Rel(206, -90);
  M(c, 18).Head("BND", 6, 0, 0, 65, 25000, 6, 20, -5, 0)
      .NS("Luchspanzer", 6, 2).N("Tornado Mk1").NS("Luchspanzer", 6).N("Tornado Mk1").N("Tornado Mk2")
      .NS("Tiger", 6, 2).NS("EuroCopter", 6).NS("Schneider", 19).N("Fischer").N("Weber").N("ATR 72")
      .St(Cell, 116).St(Cell, 53).St(House, 19).St(House, 20).St(Cell, 75).St(Base, 6).St(Cell, 203)
      .St(Cell, 202);
  // A start cash of 200000 is beyond a 16-bit word, hence the int32_t parameter in Head.
  M(c, 19).Head("CIA Unlimited", 6, 0, 0, 100, 200000, 29, 20, -20, 0)
      .N("Sniper", 2).N("F/A-18C Hornet").N("Anderson").N("Jackson").N("Marines", 2).NS("KIOWA", 1, 2)
      .NS("KIOWA", 2).N("Rosemary").N("GulfStream", 3)
      .St(Base, 29).St(Building, 62).St(Cell, 51).St(Building, 9).St(House, 88).St(House, 201)
      .St(Cell, 202, 2).St(Cell, 203, 2).St(Cell, 204).St(Cell, 205, 2).St(Cell, 206, 2)
      .Rel(38, -50).Rel(29, 100).Rel(160, -20).Rel(162, -20);
  // World code 525 would not fit in a byte.
  M(c, 20).Head("Asia in Flames", 6, 0, 0, 150, 500, 205, 525, 0, 0)
      .N("F-4G Phantom").P(5, 5, 0, 1, 3).N("BTR-60").N("BTR-80").N("Mirage F1").P(4, 3, 0, 3).N("Tiger", 2)
      .N("Boeing 747")
      .St(House, 9).St(House, 202).St(Cell, 205).St(Building, 205).St(Base, 205).St(House, 201);
  M(c, 21).Head("Drug Baron II", 2, 27, 1, 7, 1500, 29, 10, 0, 0)
      .N("LAV 25F").N("Hummer HHV").N("Marines", 3).NS("Marines", 1).NS("Corporal II", 2).NS("Corporal II", 3)
      .N("C-130H")
      .St(Cell, 203, 3).St(Cell, 202, 3).St(Cell, 201).St(Cell, 204).St(Cell, 205)
      .Group(1, 8);
  M(c, 22).Head("Red Tycoon", 6, 0, 0, 130, 50000, 26, 5, 0, 0)
      .N("An124 Condor").N("Benz").N("Alexandra").N("Ekaterina").N("Antonina").N("B-Professional", 3)
      .N("Guards", 4)
      .St(Complex, 26).St(Cell, 151).St(Cell, 162);
  M(c, 23).Head("World War III", 6, 0, 0, 100, 200, 202, 25, 0, 0)
      .Cargo(3, 5, 29).P(5, 6, 1, 2, 4).N("Lieutenant", 3).N("Bradley M3").N("F-5 Tiger", 4).N("C-17 GlobeMas.")
      .St(Cell, 201).St(Cell, 202).St(Cell, 204);
  M(c, 24).Head("Cold War", 6, 0, 0, 120, 300, 201, 23, 0, 0)
      .N("Learjet 35", 2).P(5, 7, 0, 3).P(5, 1, 0, 2, 2).P(4, 3, 0, 3).N("F/A-18A Hornet", 2).N("F-15C Eagle", 2)
      .P(5, 5, 1, 2, 5)
      .St(Cell, 201).St(Cell, 204).St(Cell, 205).St(Cell, 206);
  M(c, 25).Head("Oil Wars", 6, 0, 0, 45, 500, 203, 425, 0, 0)
      .N("C-17 GlobeMas.", 2).N("Bradley M2", 3).N("Bradley M3", 2).N("A-10 Thunderbolt", 2).P(5, 6, 1, 2, 4)
      .St(Cell, 204).St(House, 204).St(Cell, 204).St(House, 29).St(House, 26);
  M(c, 26).Head(LeaderName(c, 23), 2, 23, 1, 30, 3000, 204, 10, 40, 2)
      .P(5, 6, 1, 2, 3).N("C-5A Galaxy").N("AH-64 Apache", 3)
      .St(Building, 59).St(House, 204, 2)
      .Rel(204, 0).Rel(66, -100).Rel(73, -100).Rel(59, 100).Rel(61, -100)
      .Group(1, 5);
  // The three picks of category 5, kind 1 share one key, so a single draw supplies four entries:
  // two without a station, one for station 1 and one for station 4.
  M(c, 27).Head("Law Firm", 6, 0, 0, 95, 10000, 49, 5, -10, 0)
      .N("Melissa").N("Judith").N("Nancy").N("Ms. Kimura").N("Ms. Nakamura").NS("Mr. Ortiz", 5)
      .NS("Ms. McCarthy", 6).P(5, 1, 2, 3, 2).N("Benz").P(5, 1, 2, 3, 1, 0, 1).P(5, 1, 2, 3, 1, 0, 4)
      .N("Cessna 550").N("Melissa", 2)
      .St(Base, 29).St(House, 9).St(House, 88).St(Building, 39).St(Cell, 203).St(Cell, 204).St(Cell, 205)
      .St(Cell, 206);
  M(c, 28).Head("MOSSAD Operation", 1, 0, 50000, 0, 5800, 59, 10, -20, 0)
      .N("Wagner").N("Becker").NS("Lavi", 1).N("Kfir").NS("M113 A2", 1).NS("M113 A2", 2).NS("M113 A2", 3)
      .N("Pro-Group", 2).NS("Pro-Group", 4).N("Sergeant III").NS("Sergeant III", 5).NS("Sergeant III", 6)
      .N("C-130H")
      .St(Base, 59).St(Building, 29).St(Building, 116).St(Cell, 204, 3).St(Cell, 203)
      .Rel(202, 30).Rel(204, -30).Rel(59, 100);
  // Without station, relation or group calls, those parts of the record stay as InitScenarios left
  // them.
  M(c, 29).Head("Bank Robbers", 6, 0, 0, 15, 0, 201, 10, 0, 2)
      .N("Jeep", 3).N("Guards", 3).N("Christina").N("Embraer 145");
  M(c, 30).Head("The General", 2, 28, 1, 55, 2000, 206, 20, 10, 0)
      .NS("Bradley M2", 1).NS("Bradley M2", 2).NS("Bradley M3", 3).NS("Bradley M3", 4).N("LAV 300", 4)
      .N("Cobra AH-1S", 2).N("Marines", 2).N("Pro-Group", 2).N("C-17 GlobeMas.")
      .St(Complex, 206).St(Building, 206).St(House, 201).St(House, 202).St(Cell, 206, 2).St(Cell, 203)
      .St(Cell, 204).St(Cell, 205)
      .Group(1, 7);
  M(c, 31).Head("Secretaries", 6, 0, 0, 65, 25000, 204, 20, -5, 0)
      .N("Valentina").N("Evgenia").NS("Louella", 1).NS("Brigitte", 3).N("Letitia").N("Felecia").N("Ms. Sasaki")
      .N("Ms. Kinney").NS("Ms. Kimura", 4).NS("Ms. Schmidt", 5).N("Ms. Cardoso").N("ATR 72")
      .St(Cell, 204, 2).St(Cell, 205).St(Cell, 202).St(Cell, 201).St(House, 203);
  M(c, 32).Head("US Air Force", 6, 0, 0, 45, 5000, 29, 20, -40, 0)
      .N("AC130 Gunship", 2).N("F/A-18C Hornet").N("A-10 Thunderbolt", 2).N("F/A-18A Hornet", 2)
      .N("F-16D Falcon").N("Cobra AH-1S", 2).N("Cobra AH-1F").N("AH-64 Apache", 2).N("C-5A Galaxy")
      .N("C-5B Galaxy")
      .St(Base, 29).St(Base, 88).St(Base, 63).St(Complex, 37).St(Base, 203).St(Complex, 206).St(Base, 152)
      .St(Complex, 158);
  M(c, 33).Head("Nuclear War", 6, 0, 0, 200, 2000, 203, 25, -70, 0)
      .P(5, 5, 0, 3, 3).P(5, 6, 1, 2, 3).P(3, 5, 1, 2, 2, 29).N("Bradley M3").P(3, 4, 1, 2, 2, 29)
      .Cargo(12, 25, 29, 2);
  // Two groups take part: template 14 in slot 1 has the target, 33, as its leader, while template
  // 12 in slot 2 is led by 32.
  M(c, 34).Head("Target " + LeaderName(c, 33), 2, 33, 1, 15, 6000, 204, 10, -20, 0)
      .N("AH-64 Apache").N("Marines", 2).N("Cobra AH-1G").N("Cobra AH-1S").P(5, 6, 0, 1).N("Hummer HHV")
      .N("Hummer").N("C-130H").N("C-130J").N("Bradley M3")
      .St(House, 59).St(Complex, 63).St(Cell, 204)
      .Rel(204, 0).Rel(61, 0).Rel(66, -100).Rel(73, -10).Rel(59, 100)
      .Group(1, 14).Group(2, 12);
}

}  // namespace

// Returns the lowest id whose name matches exactly; otherwise it makes a random pick by category
// and kind, or returns 0 when nothing qualifies. An empty name goes directly to the pick.
word FindOrPickItem(const Campaign& c, std::string_view name, byte category, byte kind, byte country, byte minRank, byte maxRank,
                    byte capMin, byte capMax) {
  // A longer name is matched by its first 25 characters.
  if (name.size() > 25) name = name.substr(0, 25);
  int hi = c.catalogue[0].Id;
  if (hi > MaxCatalogue) hi = MaxCatalogue;
  if (!name.empty())
    for (int id = 1; id <= hi; ++id)
      if (c.catalogue[id].Id != 0 && c.catalogue[id].Name.View() == name) return static_cast<word>(id);

  const TPickRule rule = PickRuleFor(category, kind);
  // Also reached by a name that was not found, whose category and kind then decide whether
  // anything can be picked.
  if (rule == TPickRule::None) return 0;
  word ids[PickListSize] = {};
  int count = CollectCandidates(c, ids, category, kind, rule, country, minRank, maxRank, capMin, capMax);
  // The rank window widens once; a pick that still finds nothing yields no item rather than looping.
  if (count == 0) count = CollectCandidates(c, ids, category, kind, rule, country, 0, 3, capMin, capMax);
  if (count == 0) return 0;
  Randomize();
  int32_t s = Random(500);
  // Each pick reseeds the generator from a draw plus SeedTick(), which also affects random numbers
  // drawn later by other code.
  RandomSeed(static_cast<uint32_t>(s) + SeedTick());
  int k = RandomRange(1, count + 1);
  // Both clamps keep k within 1..count whatever the range call returns: with three candidates a 4
  // would become 3, and ids[k - 1] stays among the entries filled.
  if (k < 1) k = 1;
  if (k > count) k = count;
  return ids[k - 1];
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. It needs no campaign data.
const Arr<TEnemyGroup, 1, EnemyGroupTemplateCount>& EnemyGroupTemplates() {
  static const TTemplates templates = BuildEnemyGroupTemplates();
  return templates;
}

// A scenario, slot or template number out of range leaves the campaign unchanged and reports
// nothing to the caller.
void CopyEnemyGroupTemplate(Campaign& c, byte scenario, byte slot, byte templ) {
  if (scenario < 1 || scenario > MaxScenarios || slot < 1 || slot > 20 || templ < 1 || templ > EnemyGroupTemplateCount)
    return;
  c.scenarios[scenario].Groups[slot] = EnemyGroupTemplates()[templ];
}

// Clearing must come before FillMissions, because the builder writes just the entries a mission
// uses and old ones would otherwise remain. Running it again discards changes made to the records
// and draws the random units anew.
void InitScenarios(Campaign& c) {
  for (TScenario& s : c.scenarios) {
    s = TScenario{};
    // Group slots that receive no template keep this value of 1.
    for (TEnemyGroup& g : s.Groups) g.Aggressive = 1;
  }
  FillMissions(c);
  // Has to match the highest mission number set up in FillMissions.
  c.scenarioCount = 34;
}
