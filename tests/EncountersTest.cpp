// Encounter set-up: the computer force, the money at stake, both sides, the titles and the attack rolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestCampaign.h"
#include "ScriptedPlay.h"
#include "BattleFixture.h"
#include "TestWorld.h"
#include "combat/ComputerForces.h"
#include "combat/Encounters.h"
#include "game/GameState.h"
#include "game/Countries.h"
#include "game/MissionEnd.h"
#include "game/MissionLog.h"
#include "game/OwnedUnits.h"
#include "game/Random.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "game/Texts.h"

namespace {

constexpr byte Here = 10;   // the encounter's country
constexpr byte Other = 20;  // a second country
constexpr byte Group = 3;   // an enemy group record

// Gives the tests one known campaign to alter: a fixed date and time, country 10 as the current
// country, a character in owned slot 0 and an empty encounter. The helpers write straight into the
// campaign's records, so a test can place levels, a station or an enemy group and then call the
// rules. Tests that need a certain random result first work out the clock terms and then script
// the clock.
class EncounterRules : public CampaignTest {
 protected:
  // Diagnostics show on the screens' view, as in the game, and reach the scripted message boxes.
  ScreenView screens;
  // Declared after screens because it holds that member's address: members are built in order of
  // declaration and destroyed in reverse, so the view outlives this object.
  PlayWith showing{&screens, nullptr};
  void SetUp() override {
    // The base set-up has to run first, since the lines below overwrite fields of the campaign it
    // prepares.
    CampaignTest::SetUp();
    camp.game.Day = 1;
    camp.game.Hour = 0;
    camp.game.Minute = 0;
    camp.game.CurrentCountry = Here;
    camp.game.PlayerName = "Player";
    // The first unit added lands in slot 0, which the tests on sides read back as the character
    // through ownedUnits[0].
    AddOwnedUnit(camp, 1, 100, 0);  // the character
    Settings.ReleaseMode = 1;
    camp.encounter = TEncounter{};
  }
  // The three levels sit at indices 1 to 3. Tests often give three different values, such as 2, 3
  // and 4, so that a result shows which level it was taken from.
  void Levels(byte c, byte f1, byte f2, byte f3) {
    camp.countries[c].ForceLevels[1] = f1;
    camp.countries[c].ForceLevels[2] = f2;
    camp.countries[c].ForceLevels[3] = f3;
  }
  // Sets the fake clock so that the next own-generator draw seeded with tick + extra gives want.
  void ScriptOwnDraw(uint32_t extra, int lo, int hi, int want) {
    // Tries tick values in turn, seeding the generator as the tested code will, and leaves the
    // clock on the first one that fits. The caller must pass the same extra and the same range as
    // the rule under test, or the scripted result will not come up there.
    for (uint32_t t = 1000; t < 200000; ++t) {
      RandomSeed(t + extra);
      if (RandomRange(lo, hi) == want) {
        clock.Ticks = t;
        return;
      }
    }
    // FAIL returns from this helper alone. The calling test goes on with the old tick, so later
    // failures in it may just follow from this one.
    FAIL() << "no tick gives " << want;
  }
  // The part of the seed that comes from the campaign's date and time. On day 1 at 0:00 it is 3.
  // It must be computed after the last change to the day, hour or minute.
  uint32_t ClockTerms() { return 3u * camp.game.Day + 15u * camp.game.Hour + 12u * camp.game.Minute; }
  // Fills both the station record and the country's own copy of its index and type, which have to
  // agree. Defence is 11 to 15 for combat types 1 to 5, so an expected 14 can come from type 4
  // alone.
  void PlaceStation(byte c, byte record, byte type) {
    camp.stations[record].Country = c;
    camp.stations[record].Type = type;
    for (int t = 1; t <= 5; ++t) camp.stations[record].Defence[t] = static_cast<byte>(t + 10);
    camp.countries[c].StationIndex = record;
    camp.countries[c].StationType = type;
  }
  // Starts from an empty record so that nothing remains of an earlier group. The nonzero leader
  // makes the group active, and the tens of the code give its combat type: 31 is type 3. Two rows
  // are filled, of 3 and 2 units, and the third stays empty.
  void PlaceGroup(byte code, byte country, byte aggressive) {
    camp.enemyGroups[Group] = TEnemyGroup{};
    camp.enemyGroups[Group].Code = code;
    camp.enemyGroups[Group].Leader = 21;
    camp.enemyGroups[Group].Country = country;
    camp.enemyGroups[Group].Aggressive = aggressive;
    camp.enemyGroups[Group].Rows[1] = TEnemyGroupRow{3, 5, 2, 0, 222};
    camp.enemyGroups[Group].Rows[2] = TEnemyGroupRow{2, 5, 1, 0, 5};
  }
  // Adds up the units in rows 1 to 3; an unused row has a count of 0 and adds nothing.
  int ForceUnits() const {
    int n = 0;
    for (int r = 1; r <= 3; ++r) n += camp.encounter.ForceRows[r].Count;
    return n;
  }
};

// ---------------------------------------------------------------- templates and force

TEST(AttackTemplates, HoldTheirCountsTotalsAndSlotKinds) {
  // Indexed directly by the class number, so it has room for every value a byte can hold.
  int perClass[256] = {};
  for (const TAttackTemplate& t : AttackTemplates) {
    ++perClass[t.Class];
    int used = 0, sum = 0;
    // Slots are numbered from 1 for ClassSlotKind, while the Counts array starts at 0, hence the s
    // - 1.
    for (int s = 1; s <= 6; ++s) {
      if (t.Counts[s - 1] == 0) continue;
      ++used;
      sum += t.Counts[s - 1];
      // A slot that fields units must have a category, or there would be no kind of unit to pick
      // for it.
      EXPECT_NE(ClassSlotKind(t.Class, s).Category, 0) << int(t.Class) << " slot " << s;
    }
    // An encounter has three force rows, so a template may use at most three of its six slots.
    EXPECT_LE(used, 3) << int(t.Class) << "/" << int(t.Total);
    // The one template that fields fewer units than its total.
    if (t.Class == 50 && t.Total == 3 && t.Counts[0] == 0 && t.Counts[1] == 2) EXPECT_EQ(sum, 2);
    else EXPECT_EQ(sum, t.Total) << int(t.Class) << "/" << int(t.Total);
  }
  // The seven counts add up to 130 templates. Adding or removing one means changing its class's
  // number here and its row in the next test.
  EXPECT_EQ(perClass[20], 9);
  EXPECT_EQ(perClass[30], 24);
  EXPECT_EQ(perClass[37], 25);
  EXPECT_EQ(perClass[40], 21);
  EXPECT_EQ(perClass[42], 14);
  EXPECT_EQ(perClass[45], 25);
  EXPECT_EQ(perClass[50], 12);
  // Every count a class can be asked for has a template (criminals are never fewer than 2).
  for (byte cls : {20, 30, 37, 40, 42, 45, 50})
    for (int total = cls == 40 ? 2 : 1; total <= 9; ++total) {
      bool found = false;
      for (const TAttackTemplate& t : AttackTemplates) found = found || (t.Class == cls && t.Total == total);
      EXPECT_TRUE(found) << int(cls) << "/" << total;
    }
}

// Pins the table's exact contents and order by turning each template into six digits and joining
// those of one class and total. Repeats count as well: 003102 stands twice for class 37, total 6,
// and both copies must be there.
TEST(AttackTemplates, EachClassAndTotalFieldsItsOwnCountsInOrder) {
  // The six slot counts of every template of a class and total, in table order.
  struct Row {
    byte cls, total;
    const char* counts;
  };
  const Row rows[] = {
      {20, 1, "100000"}, {20, 2, "200000"}, {20, 3, "300000"}, {20, 4, "400000"}, {20, 5, "500000"}, {20, 6, "600000"}, {20, 7, "700000"}, {20, 8, "800000"}, {20, 9, "900000"},
      {30, 1, "100000"}, {30, 2, "200000"}, {30, 3, "300000 210000 030000 201000"}, {30, 4, "310000 220000 040000 301000 202000 300100"}, {30, 5, "320000 140000 030200 040100"}, {30, 6, "312000 310200 040200"}, {30, 7, "403000 200401 050101"}, {30, 8, "430100"}, {30, 9, "420300"},
      {37, 1, "000100"}, {37, 2, "000200"}, {37, 3, "002100 002001 003000 000201"}, {37, 4, "010300 002200 003001"}, {37, 5, "003200 002300 003002"}, {37, 6, "003102 003102 004002"}, {37, 7, "004003 002401 003202"}, {37, 8, "005201 004301 003302"}, {37, 9, "004401 003402 003303 002403"},
      {40, 2, "020000 011000"}, {40, 3, "030000 021000"}, {40, 4, "040000 031000"}, {40, 5, "041000 032000"}, {40, 6, "051000 042000 033000"}, {40, 7, "052000 043000 034000"}, {40, 8, "062000 053000 044000"}, {40, 9, "081000 072000 063000 054000"},
      {42, 1, "001000"}, {42, 2, "002000 010100"}, {42, 3, "012000 021000"}, {42, 4, "031000 022000"}, {42, 5, "122000 022100"}, {42, 6, "302100 213000"}, {42, 7, "303100"}, {42, 8, "303200"}, {42, 9, "043200"},
      {45, 1, "010000"}, {45, 2, "200000 020000"}, {45, 3, "030000 210000"}, {45, 4, "301000 211000 202000 022000"}, {45, 5, "320000 401000 302000 032000"}, {45, 6, "501000 402000 222000"}, {45, 7, "601000 412000 223000"}, {45, 8, "521000 422000 323000"}, {45, 9, "612000 423000 324000"},
      {50, 1, "010000"}, {50, 2, "200000 020000"}, {50, 3, "030000 020000"}, {50, 4, "220000 040000"}, {50, 5, "230000"}, {50, 6, "240000"}, {50, 7, "340000"}, {50, 8, "350000"}, {50, 9, "270000"},
  };
  int listed = 0;
  for (const Row& r : rows) {
    std::string got;
    for (const TAttackTemplate& t : AttackTemplates) {
      if (t.Class != r.cls || t.Total != r.total) continue;
      if (!got.empty()) got += ' ';
      // One character per slot works because the counts stay within 0 to 9.
      for (byte n : t.Counts) got += static_cast<char>('0' + n);
      ++listed;
    }
    EXPECT_EQ(got, r.counts) << int(r.cls) << "/" << int(r.total);
  }
  // Catches templates that no row asked for. One with an unlisted class or total would match
  // nothing above and leave the text comparisons unharmed, but the number listed would fall short.
  EXPECT_EQ(listed, AttackTemplateCount);
  // Category and kind of each slot, as category x 10 + kind.
  const struct {
    byte cls;
    int kinds[6];
  } slotKinds[] = {{20, {43, 0, 0, 0, 0, 0}},    {30, {55, 56, 24, 25, 25, 34}}, {37, {55, 56, 24, 25, 25, 34}},
               {40, {51, 52, 58, 0, 0, 0}},  {42, {53, 54, 59, 24, 0, 0}},   {45, {53, 54, 59, 0, 0, 0}},
               {50, {36, 35, 37, 0, 0, 0}}};
  for (const auto& c : slotKinds)
    for (int s = 1; s <= 6; ++s) {
      // The pair is packed into one number for comparison, so category 5, kind 6 reads as 56. A 0
      // means that the class has nothing in that slot.
      const TSlotKind k = ClassSlotKind(c.cls, s);
      EXPECT_EQ(k.Category * 10 + k.Kind, c.kinds[s - 1]) << int(c.cls) << " slot " << s;
    }
  // The class of each code that has one.
  const struct {
    word code;
    byte cls;
  } classes[] = {{21, 20}, {202, 20}, {31, 30}, {203, 30}, {37, 37}, {43, 40}, {206, 40}, {42, 42}, {45, 45},
                 {46, 45}, {47, 45},  {48, 45},  {204, 45}, {52, 50}, {53, 50}, {54, 50}, {205, 50}, {44, 0}, {301, 0}};
  // Codes that share a class draw on the same templates: 45 to 48 and the station raid 204 are all
  // class 45. Codes 44 and 301 have no class, which is reported as 0.
  for (const auto& c : classes) EXPECT_EQ(TemplateClass(c.code), c.cls) << c.code;
}

// One expected count: the encounter code, the country's three force levels, the random shift m
// from -1 to 1, and the number of units that must result.
struct CountCase {
  byte code, f1, f2, f3;
  int m;
  int expected;
};

TEST_F(EncounterRules, ComputerUnitCountByCodeWithScriptedDraw) {
  const CountCase cases[] = {
      {21, 1, 3, 3, 0, 1},  {21, 1, 3, 3, -1, 1}, {21, 1, 3, 3, 1, 1},  // customs may field one lawyer
      {202, 4, 3, 3, 1, 4}, {31, 2, 4, 1, 0, 4},  {46, 2, 4, 1, -1, 3}, {203, 1, 5, 1, 1, 6},
      {204, 1, 3, 1, 0, 3}, {37, 3, 4, 1, -1, 8}, {37, 5, 5, 1, 1, 9},  {48, 1, 2, 3, 1, 6},
      {42, 1, 2, 1, 0, 2},                                               // Round(4.5) = 4, div 2
      {42, 3, 3, 3, 0, 5},                                               // Round(10.5) = 10
      {43, 5, 3, 3, -1, 2}, {43, 5, 3, 3, 0, 2},  {206, 1, 1, 1, 1, 7}, {45, 4, 1, 1, 1, 5},
      {47, 3, 1, 4, 1, 8},  {47, 5, 1, 5, 1, 9},                         // clamped to 9
      {52, 1, 1, 1, -1, 1}, {53, 1, 1, 1, 0, 1},  {54, 1, 1, 1, 1, 2},  {205, 5, 5, 1, 0, 4},
      {99, 1, 1, 1, 1, 5},                                               // no base of its own: 4
  };
  for (const CountCase& c : cases) {
    camp.encounter.Country = Here;
    Levels(Here, c.f1, c.f2, c.f3);
    // The scripted draw is 0, 1 or 2 and m is that draw less 1, so a case with m = -1 needs a draw
    // of 0.
    ScriptOwnDraw(ClockTerms(), 0, 3, c.m + 1);
    EXPECT_EQ(ComputerUnitCount(camp, c.code), c.expected) << int(c.code) << " m " << c.m;
  }
  // Code 99 has to stay the last case, because the comparison takes the most recent message. It
  // still yields a count: the default 4 plus m = 1 gives the expected 5.
  EXPECT_EQ(adapters.dialogs.Texts().back(), "Def. No. of pc units-comb3: no No. of PC unit for this attack type:99");
}

// Checks the two sources of a force. For a plain code, the count is drawn, a template of that size
// is chosen and its slots become catalogue units. For a code in the 300s the rows come from the
// enemy group held in the encounter.
TEST_F(EncounterRules, ForceFollowsATemplateOfTheCountOrTheGroupsOwnRows) {
  Levels(Here, 3, 3, 3);
  for (word code : {21, 31, 37, 42, 43, 45, 47, 48, 52, 205}) {
    camp.encounter = TEncounter{};
    camp.encounter.Country = Here;
    camp.encounter.Code = code;
    ScriptOwnDraw(ClockTerms(), 0, 3, 1);  // m = 0
    const int n = ComputerUnitCount(camp, static_cast<byte>(code));
    // Sets the same draw again, so that ChooseComputerForce arrives at the count just stored in n
    // and the two can be compared.
    ScriptOwnDraw(ClockTerms(), 0, 3, 1);
    ChooseComputerForce(camp, code);
    const byte cls = TemplateClass(code);
    // Class 50 with a count of 3 may pick the template 020000, which fields 2 units, so that one
    // shortfall is accepted.
    EXPECT_TRUE(ForceUnits() == n || (cls == 50 && n == 3 && ForceUnits() == 2)) << code;
    for (int r = 1; r <= 3; ++r) {
      const TForceRow& row = camp.encounter.ForceRows[r];
      if (row.Count == 0) continue;
      // Must stop the test here, because the lines below use the item as an index into the
      // catalogue.
      ASSERT_NE(row.Item, 0) << code;
      bool ofClass = false;
      for (int s = 1; s <= 6; ++s) {
        const TSlotKind k = ClassSlotKind(cls, s);
        // The template's slot is not kept in the row, so it is enough that the unit matches one of
        // the class's slots in both category and kind.
        ofClass = ofClass || (camp.catalogue[row.Item].Category == k.Category && camp.catalogue[row.Item].Kind == k.Kind);
      }
      EXPECT_TRUE(ofClass) << code << " row " << r;
      EXPECT_EQ(row.Category, camp.catalogue[row.Item].Category);
    }
  }
  PlaceGroup(31, Here, 1);
  camp.encounter = TEncounter{};
  // The group number must be in the encounter before the call, since the code 303 itself does not
  // say which group is meant.
  camp.encounter.EnemyGroup = Group;
  ChooseComputerForce(camp, 303);
  EXPECT_EQ(camp.encounter.ForceRows[1].Count, 3);
  EXPECT_EQ(camp.encounter.ForceRows[1].Item, 222);
  EXPECT_EQ(camp.encounter.ForceRows[2].Item, 5);
  EXPECT_EQ(camp.encounter.ForceRows[3].Count, 0);
}

TEST_F(EncounterRules, MissionLogRecordsComputerLossesAndBanksUpToItsRoom) {
  // Entry 0 is no event: its Value holds the number of entries, and the events start at index 1.
  camp.missionLog[0].Value = 0;
  camp.encounter.Country = Here;
  // The last argument is the side. With kind 1 an entry is made for side 2 but not for side 1, so
  // three calls leave two entries.
  AddMissionLogEntry(camp, 1, 300, 1);  // a player unit: not logged
  AddMissionLogEntry(camp, 1, 300, 2);
  AddMissionLogEntry(camp, 4, Here, 0);
  ASSERT_EQ(camp.missionLog[0].Value, 2);
  EXPECT_EQ(camp.missionLog[1].Kind, 1);
  EXPECT_EQ(camp.missionLog[1].Value, 300);
  EXPECT_EQ(camp.missionLog[2].Kind, 4);
  EXPECT_EQ(camp.missionLog[2].Value, Here);
  // Pretends that the log is full. The next entry must be dropped and the counter left as it is,
  // since a higher counter would point past the last slot.
  camp.missionLog[0].Value = MaxMissionLog;
  AddMissionLogEntry(camp, 1, 301, 2);
  EXPECT_EQ(camp.missionLog[0].Value, MaxMissionLog);
}

// ---------------------------------------------------------------- set-up table

struct SetUpCase {
  byte code, dep, arr;
  word held;
  byte type, combatCode, country, second, setting, enemyFirst, atStation;
  bool station, group, money;
};

// Runs the codes one after another on the same campaign without clearing the encounter between
// them. A set-up therefore also has to reset what the previous one left, such as the group of code
// 44 before code 45.
TEST_F(EncounterRules, SetUpFillsTheEncounterOfEveryCode) {
  Levels(Here, 3, 3, 3);
  Levels(Other, 2, 3, 4);
  camp.countries[Here].Status = 2;  // sanctions by Other
  camp.countries[Here].Opponent = Other;
  PlaceStation(Here, 4, 2);
  // Enough cash for the sums based on it to be nonzero: customs, for instance, ask a tenth, which
  // is 5000.
  camp.game.Cash = 50000;
  // Departure and arrival differ in every row, so a code that reads the wrong one shows.
  const SetUpCase cases[] = {
      {21, Here, Other, 21, 2, 21, Here, 0, 1, 0, 0, false, false, true},
      {31, Here, Other, 31, 3, 31, Here, 0, 1, 1, 0, false, false, false},
      {37, Other, Here, 37, 3, 37, Here, 0, 1, 0, 0, false, false, false},
      {42, Here, Other, 42, 4, 42, Here, 0, 1, 0, 0, false, false, true},
      {43, Here, Other, 43, 4, 43, Here, 0, 1, 1, 0, false, false, true},
      {44, Here, Group, 303, 3, 31, Here, 0, 1, 1, 0, false, true, false},
      {45, Other, Here, 45, 4, 45, Here, 0, 1, 1, 0, false, false, false},
      {46, Other, Here, 46, 4, 46, Here, 0, 1, 1, 0, false, false, false},
      {47, Other, Here, 47, 4, 47, Here, 0, 1, 0, 0, false, false, false},
      {48, Other, Here, 48, 4, 48, Here, 0, 1, 0, 0, false, false, true},
      {52, Other, Here, 52, 5, 52, Other, Here, 1, 1, 0, false, false, false},
      {53, Other, Here, 53, 5, 53, Other, Here, 1, 1, 0, false, false, false},
      {54, Other, Here, 54, 5, 54, Here, Here, 1, 1, 0, false, false, false},
      {101, Here, Group, 103, 3, 31, Here, 0, 2, 1, 1, true, true, false},
      {202, Other, Here, 202, 2, 21, Here, 0, 2, 1, 1, true, false, true},
      {203, Other, Here, 203, 3, 31, Here, 0, 2, 1, 1, true, false, false},
      {204, Other, Here, 204, 4, 41, Here, 0, 2, 1, 1, true, false, false},
      {205, Other, Here, 205, 5, 51, Here, 0, 2, 1, 1, true, false, false},
      {206, Other, Here, 206, 4, 43, Here, 0, 2, 1, 1, true, false, true},
  };
  for (const SetUpCase& c : cases) {
    PlaceGroup(31, Here, 1);
    // The return value is the code asked for, while the encounter may hold another. Code 44 with a
    // group of code 31 returns 44 but is held as 303, and code 101 is held as 103: the last digit
    // is the group's combat type.
    EXPECT_EQ(SetUpEncounter(camp, c.code, c.dep, c.arr), c.code);
    const TEncounter& e = camp.encounter;
    EXPECT_EQ(e.Code, c.held) << int(c.code);
    EXPECT_EQ(e.CombatType, c.type) << int(c.code);
    EXPECT_EQ(e.CombatCode, c.combatCode) << int(c.code);
    EXPECT_EQ(e.Country, c.country) << int(c.code);
    EXPECT_EQ(e.SecondCountry, c.second) << int(c.code);
    EXPECT_EQ(e.Setting, c.setting) << int(c.code);
    EXPECT_EQ(e.EnemyFirst, c.enemyFirst) << int(c.code);
    EXPECT_EQ(e.AtStation, c.atStation) << int(c.code);
    // A station stands in the country throughout, yet just the codes fought at a station may
    // record it. The same goes for the enemy group in the next check.
    EXPECT_EQ(e.Station, c.station ? 4 : 0) << int(c.code);
    EXPECT_EQ(e.EnemyGroup, c.group ? Group : 0) << int(c.code);
    EXPECT_EQ(e.ContractMoney != 0, c.money) << int(c.code);
    EXPECT_EQ(e.Turn, 1);
    EXPECT_GT(ForceUnits(), 0) << int(c.code);
    EXPECT_FALSE(e.Sides[1].Name.Str().empty()) << int(c.code);
    EXPECT_FALSE(e.Sides[2].Name.Str().empty()) << int(c.code);
  }
  // A defensive group acts second, an aggressive one first.
  PlaceGroup(21, Here, 0);
  EXPECT_EQ(SetUpEncounter(camp, 44, Here, Group), 44);
  // Group code 21 is combat type 2, so the held code becomes 302.
  EXPECT_EQ(camp.encounter.Code, 302);
  EXPECT_EQ(camp.encounter.EnemyFirst, 0);
  // No row of the table may have raised a diagnostic on its way.
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

// Two ways to get no encounter, told apart by what stays behind. Code 100 is recorded in the
// encounter but fields nobody, whereas a group without a leader leaves the encounter untouched.
TEST_F(EncounterRules, NoEncounterForCode100OrAnInactiveGroup) {
  EXPECT_EQ(SetUpEncounter(camp, 100, 0, 0), 0);
  EXPECT_EQ(camp.encounter.Code, 100);
  EXPECT_EQ(ForceUnits(), 0);
  PlaceGroup(31, Here, 1);
  camp.enemyGroups[Group].Leader = 0;  // beaten earlier the same day
  camp.encounter = TEncounter{};
  const std::size_t before = adapters.dialogs.Texts().size();
  EXPECT_EQ(SetUpEncounter(camp, 44, Here, Group), 0);
  EXPECT_EQ(SetUpEncounter(camp, 101, Here, Group), 0);
  EXPECT_EQ(camp.encounter.Code, 0);
  // A beaten group is a normal case, so it has to be passed over without a message.
  EXPECT_EQ(adapters.dialogs.Texts().size(), before);
}

// ---------------------------------------------------------------- money

TEST_F(EncounterRules, ContractMoneyExamples) {
  Levels(Here, 3, 3, 3);
  camp.cargoItems[0].Id = 0;
  camp.game.Cash = 25000;
  EXPECT_EQ(ContractMoney(camp, 21, Here), 2500);
  camp.game.Cash = 25005;
  EXPECT_EQ(ContractMoney(camp, 21, Here), 2500);  // 2500.5 rounds to even
  camp.game.Cash = 25015;
  EXPECT_EQ(ContractMoney(camp, 21, Here), 2502);  // 2501.5 too
  // A tenth of 5000 is just 500, and with no cash or a debt there is nothing to share. In these
  // cases the sum is drawn instead: a multiple of 2000 from 2000 to 10000.
  for (int32_t cash : {5000, 0, -800}) {
    camp.game.Cash = cash;
    const int32_t a = ContractMoney(camp, 21, Here);
    EXPECT_TRUE(a >= 2000 && a <= 10000 && a % 2000 == 0) << cash << ": " << a;
  }
  // Customs on the cargo: a tenth of what it cost.
  camp.cargoItems[0].Id = 2;
  camp.cargoItems[1].Quantity = 3;
  camp.cargoItems[1].Price = 10001;
  camp.cargoItems[2].Quantity = 1;
  camp.cargoItems[2].Price = 5;
  EXPECT_EQ(ContractMoney(camp, 21, Here), 3001);  // Round(3000.8)
  camp.cargoItems[0].Id = 0;

  camp.game.Cash = 120000;
  // With all levels at 3 the demand is half the cash. The 300 tried next would give 150, so the
  // drawn sum takes over again.
  EXPECT_EQ(ContractMoney(camp, 43, Here), 60000);
  camp.game.Cash = 300;
  int32_t a = ContractMoney(camp, 43, Here);
  EXPECT_TRUE(a >= 2000 && a <= 10000 && a % 2000 == 0) << a;
  // A rich agency: ten twelfths of 200 000 000 need more than 32 bits on the way.
  Levels(Here, 1, 1, 1);
  camp.game.Cash = 200000000;
  EXPECT_EQ(ContractMoney(camp, 43, Here), 166666667);
  // Ten times this value is 21474836470, far beyond 32 bits, although the twelfth of it,
  // 1789569706, fits. The multiplication therefore has to be done in a wider type.
  camp.game.Cash = INT32_MAX;
  EXPECT_EQ(ContractMoney(camp, 43, Here), RoundHalfEven(10.0 * INT32_MAX / 12));

  PlaceStation(Here, 4, 3);
  camp.game.Hour = 7;
  const int32_t daily = StationPrice(camp, Here, 3, 1);
  // The checks below are built on this price, so the test stops if it is not a sensible one.
  ASSERT_GT(daily, 1000);
  EXPECT_EQ(ContractMoney(camp, 202, Here), daily * 3);
  EXPECT_EQ(ContractMoney(camp, 206, Here), daily * 3 + 4900);
  EXPECT_EQ(ContractMoney(camp, 31, Here) % 2000, 0);  // others: only the fallback
}

TEST_F(EncounterRules, BankMoneyLiesAroundTheCountrysWealth) {
  Levels(Here, 2, 3, 4);
  camp.countries[Here].Status = 0;
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    // Moving the clock changes the seed; with the ticks standing still, the rounds could repeat
    // one sum.
    clock.Ticks += 7919;
    SetUpEncounter(camp, 42, Here, Here);
    const int32_t m = camp.encounter.ContractMoney;
    EXPECT_GE(m, 352800);
    EXPECT_LE(m, 650200);
    EXPECT_EQ(m % 100, 0);
    seen.insert(m);
  }
  // The limits alone would also accept a constant, so a fair number of different sums is required
  // as well.
  EXPECT_GT(seen.size(), 20u);
}

// ---------------------------------------------------------------- sides

TEST_F(EncounterRules, SidesOfGroupsStationsAndTheAir) {
  Levels(Here, 2, 3, 4);
  // A group met in the country: its leader against the character.
  PlaceGroup(21, Here, 1);
  SetUpEncounter(camp, 44, Here, Group);
  EXPECT_EQ(camp.encounter.Sides[2].Name.Str(), camp.catalogue[21].Name.Str());
  EXPECT_EQ(camp.encounter.Sides[2].PictureId, 21);
  EXPECT_EQ(camp.encounter.Sides[2].HQ, std::max<int>(0, camp.catalogue[21].Skills[2]));
  EXPECT_EQ(camp.encounter.Sides[1].Name.Str(), "Player");
  EXPECT_EQ(camp.encounter.Sides[1].HQ, std::max<int>(0, camp.ownedUnits[0].Skills[2]));
  // The same group at a station: the station's current defence.
  PlaceStation(Here, 4, 3);
  PlaceGroup(41, Here, 1);
  SetUpEncounter(camp, 101, Here, Group);
  EXPECT_EQ(camp.encounter.Sides[1].Name.Str(), camp.stationTypes[3].Name.Str());
  EXPECT_EQ(camp.encounter.Sides[1].PictureKind, 2);
  EXPECT_EQ(camp.encounter.Sides[1].PictureId, 3);
  // Group code 41 is combat type 4, and PlaceStation gave that type a defence of 14.
  EXPECT_EQ(camp.encounter.Sides[1].HQ, 14);
  // Police raiding the station: a police unit of the country pictures them.
  SetUpEncounter(camp, 204, Here, Here);
  EXPECT_EQ(camp.encounter.Sides[2].Name.Str(), "Police");
  EXPECT_EQ(camp.encounter.Sides[2].Title.Str(), "Chief");
  const word pic = camp.encounter.Sides[2].PictureId;
  EXPECT_EQ(camp.catalogue[pic].Category, 5);
  EXPECT_EQ(camp.catalogue[pic].Kind, 3);
  // The strength is read from whichever police unit was picked, because the pick itself is random.
  EXPECT_EQ(camp.encounter.Sides[2].HQ, camp.catalogue[pic].Skills[4]);
  // Customs and the bank take their HQ from the country's levels.
  SetUpEncounter(camp, 21, Here, Here);
  EXPECT_EQ(camp.encounter.Sides[2].Title.Str(), "Lawyer ");
  // The levels are 2, 3 and 4, so this 3 is the second one.
  EXPECT_EQ(camp.encounter.Sides[2].HQ, 3);
  SetUpEncounter(camp, 42, Here, Here);
  EXPECT_EQ(camp.encounter.Sides[2].Name.Str(), "Bank of");
  EXPECT_EQ(camp.encounter.Sides[2].Title.Str(), camp.countries[Here].Name.Str());
  EXPECT_EQ(camp.encounter.Sides[2].PictureKind, 2);
  EXPECT_EQ(camp.encounter.Sides[2].PictureId, 20);
  // Half the second level plus the third: 3 / 2 is 1 in whole numbers, and 1 + 4 = 5.
  EXPECT_EQ(camp.encounter.Sides[2].HQ, 3 / 2 + 4);
  SetUpEncounter(camp, 31, Here, Here);
  EXPECT_EQ(camp.encounter.Sides[2].Name.Str(), "HQ " + camp.countries[Here].Name.Str());
  // A negative strength counts as none: the byte HQ never wraps round to 255.
  PlaceGroup(21, Here, 1);
  // Changes the shared catalogue and the character for the rest of the test, so this check comes
  // last.
  camp.catalogue[21].Skills[2] = -1;
  camp.ownedUnits[0].Skills[2] = -2;
  SetUpEncounter(camp, 44, Here, Group);
  EXPECT_EQ(camp.encounter.Sides[2].HQ, 0);
  EXPECT_EQ(camp.encounter.Sides[1].HQ, 0);
}

TEST_F(EncounterRules, TheBestCargoPlaneIsTheAgencysHQInTheAir) {
  // No plane: the character stands in with its Air strength.
  SetUpEncounter(camp, 54, Here, Here);
  // Slot 0 belongs to the character, so it also serves as the sign that no plane was found.
  EXPECT_EQ(camp.encounter.Sides[1].PlaneSlot, 0);
  EXPECT_EQ(camp.encounter.Sides[1].PictureId, camp.ownedUnits[0].Item);
  EXPECT_EQ(camp.encounter.Sides[1].HQ, std::max<int>(0, camp.ownedUnits[0].Skills[5]));
  int small = 0, big = 0;
  // Finds the cargo planes with the least and the most room instead of fixing their ids, so the
  // test survives changes to the catalogue. Entry 0 holds the last id, and 0 in small or big means
  // none found yet.
  for (int id = 41; id <= camp.catalogue[0].Id; ++id)
    if (camp.catalogue[id].Category == 3 && camp.catalogue[id].Kind == 2) {
      if (small == 0 || camp.catalogue[id].CargoCapacity < camp.catalogue[small].CargoCapacity) small = id;
      if (big == 0 || camp.catalogue[id].CargoCapacity > camp.catalogue[big].CargoCapacity) big = id;
    }
  // Also fails if there is no cargo plane at all, since both ids are then 0 and the capacities are
  // equal.
  ASSERT_LT(camp.catalogue[small].CargoCapacity, camp.catalogue[big].CargoCapacity);
  // The small plane gets the lower slot, so simply taking the first plane would give the wrong
  // answer.
  AddOwnedUnit(camp, static_cast<word>(small), 0, 0);
  const byte first = AddOwnedUnit(camp, static_cast<word>(big), 0, 0);
  const byte second = AddOwnedUnit(camp, static_cast<word>(big), 0, 7);  // kept at a station: still counts
  ASSERT_LT(first, second);
  // Both big planes have the same capacity; on a tie the lower slot wins.
  EXPECT_EQ(BestCargoPlane(camp), first);
  // Set on the owned unit after it was added, so the HQ of 3 expected below has to come from that
  // unit's own skills.
  camp.ownedUnits[first].Skills[5] = 3;
  SetUpEncounter(camp, 54, Here, Here);
  EXPECT_EQ(camp.encounter.Sides[1].PlaneSlot, first);
  EXPECT_EQ(camp.encounter.Sides[1].Name.Str(), camp.catalogue[big].Name.Str());
  EXPECT_EQ(camp.encounter.Sides[1].HQ, 3);
  EXPECT_EQ(camp.encounter.Sides[2].Name.Str(), "Wing");
}

// No side may start at HQ 0, and no unit a battle fields may fight with 0, or the first hit decides.
TEST_F(EncounterRules, EveryUnitABattleCanPictureOrFieldHasStrength) {
  struct Use {
    byte category, kind, type;
    bool picture;  // a side's picture, whose strength is the HQ; else a unit on the board
  };
  std::vector<Use> uses = {{4, 3, 2, true}, {2, 5, 3, true}, {5, 3, 4, true},
                           {3, 5, 5, true}, {5, 2, 4, true}, {4, 4, 4, true}};
  const std::pair<byte, byte> classes[] = {{20, 2}, {30, 3}, {37, 3}, {40, 4}, {42, 4}, {45, 4}, {50, 5}};
  for (auto [cls, type] : classes)
    for (int s = 1; s <= 6; ++s)
      if (ClassSlotKind(cls, s).Category)
        uses.push_back({ClassSlotKind(cls, s).Category, ClassSlotKind(cls, s).Kind, type, false});
  for (const Use& u : uses)
    for (int id = 1; id <= camp.catalogue[0].Id; ++id) {
      const TItem& it = camp.catalogue[id];
      if (it.Id == 0 || it.Category != u.category || it.Kind != u.kind) continue;
      // A unit on the board fights with Skills[1] if that is above 0 and otherwise with the skill
      // of the combat type. A picture goes by the type's skill alone: one with 4 in Skills[1] but
      // 0 in the type's skill must fail.
      const int fights = u.picture || it.Skills[1] <= 0 ? it.Skills[u.type] : it.Skills[1];
      EXPECT_GE(fights, 1) << id << " " << it.Name.Str() << " type " << int(u.type) << (u.picture ? " picture" : "");
    }
  // The missions' enemy groups: leaders and force rows in the group's combat type.
  for (int m = 1; m <= camp.scenarioCount; ++m)
    for (const TEnemyGroup& g : camp.scenarios[m].Groups) {
      if (g.Leader == 0) continue;
      // The tens of the group's code are its combat type, as in 31 / 10 = 3.
      const int type = g.Code / 10;
      EXPECT_GE(camp.catalogue[g.Leader].Skills[type], 1) << "mission " << m << " leader " << g.Leader;
      for (const TEnemyGroupRow& r : g.Rows) {
        if (r.Item == 0 || r.Count == 0) continue;
        EXPECT_GE(std::max<int>(camp.catalogue[r.Item].Skills[1], camp.catalogue[r.Item].Skills[type]), 1)
            << "mission " << m << " unit " << r.Item;
      }
    }
}

// ---------------------------------------------------------------- titles

TEST_F(EncounterRules, TitlesByGroupAndByEncounter) {
  std::string title, subtitle;
  Levels(Here, 3, 3, 3);
  PlaceGroup(21, Here, 1);
  SetUpEncounter(camp, 44, Here, Group);
  GetCombatTitles(camp, title, subtitle);
  EXPECT_EQ(title, "Legal Combat");
  EXPECT_EQ(subtitle, "Attacker:" + camp.catalogue[21].Name.Str());
  // Changed without a new set-up: the titles read the group's stance when they are asked for, so
  // the word turns to Defender at once.
  camp.enemyGroups[Group].Aggressive = 0;
  GetCombatTitles(camp, title, subtitle);
  EXPECT_EQ(subtitle, "Defender:" + camp.catalogue[21].Name.Str());
  const std::string c = camp.countries[Here].Name.Str();
  PlaceStation(Here, 4, 2);
  // The word cannot be derived from who acts first. Code 21 has EnemyFirst 0 in the set-up table,
  // yet its lawyers are titled Attacker. Countries' forces also have a space after the colon,
  // which leaders' names lack.
  const std::pair<byte, std::pair<std::string, std::string>> cases[] = {
      {21, {"Legal Combat", "Attacker: Lawyers of " + c}},
      {42, {"Urban Combat", "Defender: " + CentralBankName(camp, Here)}},
      {37, {"Army Combat - Military Coup", "Defender: Army HQ of " + c}},
      {48, {"Urban Combat - Political Elimination", "Defender: " + c + " Politician"}},
      {54, {"Air Combat", "Attacker: Air Force of " + c}},
      {204, {"Urban Combat", "Attacker: Police of " + c}},
      {205, {"Air Combat", "Attacker: Air Force of " + c}},
  };
  for (const auto& [code, want] : cases) {
    SetUpEncounter(camp, code, Here, Here);
    GetCombatTitles(camp, title, subtitle);
    EXPECT_EQ(title, want.first) << int(code);
    EXPECT_EQ(subtitle, want.second) << int(code);
  }
}

// ---------------------------------------------------------------- attack rolls

struct RollCase {
  const char* what;
  sbyte relation;
  byte status, level;
  bool wmd;
  byte when;
  // f ranges: [from, to] gives code
  struct Range {
    int from, to;
    byte code;
  } ranges[4];
};

// Tries every roll from 1 to 100 against each state. The value 50 stands for the flight and 234
// for the arrival. On a hostile flight, war gives 53 the rolls 1 to 14 and leaves 15 to 39 to 54,
// so the total chance stays at 39 as at peace.
TEST_F(EncounterRules, TravelRollsByThreshold) {
  const RollCase cases[] = {
      {"hostile at peace, flight", -50, 0, 3, false, 50, {{1, 39, 54}, {40, 100, 0}}},
      {"friendly under sanctions", 50, 2, 3, false, 50, {{1, 29, 52}, {30, 100, 0}}},
      {"friendly cold war", 50, 3, 3, false, 50, {{1, 100, 0}}},
      {"neutral at war", 0, 5, 3, false, 50, {{1, 24, 53}, {25, 100, 0}}},
      {"hostile arrival", -50, 0, 3, false, 234, {{1, 49, 31}, {50, 100, 0}}},
      {"neutral level 5", 0, 0, 5, false, 234, {{1, 9, 46}, {10, 22, 21}, {23, 100, 0}}},
      {"neutral level 5 civil war", 0, 4, 5, false, 234, {{1, 9, 46}, {10, 22, 21}, {23, 27, 43}, {28, 100, 0}}},
      {"friendly level 5 with WMD", 50, 0, 5, true, 234, {{1, 59, 45}, {60, 100, 0}}},
      {"friendly level 1", 50, 0, 1, false, 234, {{1, 4, 46}, {5, 26, 21}, {27, 100, 0}}},
      {"hostile under sanctions, flight", -50, 2, 3, false, 50, {{1, 9, 52}, {10, 39, 54}, {40, 100, 0}}},
      {"neutral under sanctions, flight", 0, 2, 3, false, 50, {{1, 19, 52}, {20, 100, 0}}},
      {"neutral at peace, flight", 0, 0, 3, false, 50, {{1, 14, 54}, {15, 100, 0}}},
      {"hostile at war, flight", -50, 5, 3, false, 50, {{1, 14, 53}, {15, 39, 54}, {40, 100, 0}}},
      {"friendly at war, flight", 50, 5, 3, false, 50, {{1, 34, 53}, {35, 100, 0}}},
      {"neutral level 2", 0, 0, 2, false, 234, {{1, 9, 46}, {10, 17, 21}, {18, 100, 0}}},
      {"neutral level 3", 0, 0, 3, false, 234, {{1, 9, 46}, {10, 19, 21}, {20, 100, 0}}},
      {"neutral level 4", 0, 0, 4, false, 234, {{1, 9, 46}, {10, 19, 21}, {20, 100, 0}}},
      {"friendly level 4 civil war", 50, 4, 4, false, 234, {{1, 4, 46}, {5, 28, 21}, {29, 34, 43}, {35, 100, 0}}},
      {"hostile level 1 with WMD", -50, 0, 1, true, 234, {{1, 12, 45}, {13, 49, 31}, {50, 100, 0}}},
      {"neutral level 2 with WMD", 0, 0, 2, true, 234, {{1, 26, 45}, {27, 100, 0}}},
      {"neutral level 3 with WMD", 0, 0, 3, true, 234, {{1, 38, 45}, {39, 100, 0}}},
  };
  for (const RollCase& c : cases) {
    camp.countries[Here].Relation = c.relation;
    camp.countries[Here].Status = c.status;
    camp.countries[Here].Level = c.level;
    // The category 6 entry below is always written, but it counts only when the number of entries
    // is 1.
    camp.cargoItems[0].Id = c.wmd ? 1 : 0;
    camp.cargoItems[1].Category = 6;
    for (const auto& r : c.ranges)
      for (int f = r.from; r.to != 0 && f <= r.to; ++f)
        EXPECT_EQ(TravelAttackFor(camp, c.when, Here, f), r.code) << c.what << " f " << f;
    // A value that is neither flight nor arrival gives no attack, even on the lowest roll.
    EXPECT_EQ(TravelAttackFor(camp, 77, Here, 1), 0);
  }
}

// The station test works like the travel one, but here the station's type and the second force
// level also decide. The type is written straight into the country, so no station record is
// needed.
TEST_F(EncounterRules, StationRollsByThreshold) {
  struct StationCase {
    const char* what;
    sbyte relation;
    byte status, level, type, f2;
    RollCase::Range ranges[4];
  };
  const StationCase cases[] = {
      {"hostile house at peace", -50, 0, 5, 2, 3, {{1, 19, 204}, {20, 100, 0}}},
      {"friendly cell in disorder", 50, 1, 1, 1, 3, {{1, 14, 202}, {15, 29, 206}, {30, 100, 0}}},
      {"hostile house at war", -50, 5, 5, 2, 3, {{1, 32, 204}, {33, 100, 0}}},
      {"hostile house in civil war, level 3", -50, 4, 3, 2, 3, {{1, 23, 206}, {24, 27, 204}, {28, 100, 0}}},
      {"hostile complex in civil war", -50, 4, 5, 4, 3, {{1, 15, 206}, {16, 27, 203}, {28, 100, 0}}},
      {"hostile base at war", -50, 5, 5, 5, 3, {{1, 35, 203}, {36, 100, 0}}},
      {"hostile cell under sanctions, level 4", -50, 2, 4, 1, 3, {{1, 3, 206}, {4, 19, 204}, {20, 100, 0}}},
      {"friendly cell in cold war, level 2", 50, 3, 2, 1, 3, {{1, 14, 202}, {15, 21, 206}, {22, 100, 0}}},
      {"neutral building at peace", 0, 0, 5, 3, 3, {{1, 9, 202}, {10, 100, 0}}},
      // Last: the Base check below keeps its relation, status and level.
      {"neutral complex at war", 0, 5, 5, 4, 3, {{1, 9, 202}, {10, 15, 203}, {16, 100, 0}}},
  };
  for (const StationCase& c : cases) {
    camp.countries[Here].Relation = c.relation;
    camp.countries[Here].Status = c.status;
    camp.countries[Here].Level = c.level;
    camp.countries[Here].StationType = c.type;
    camp.countries[Here].ForceLevels[2] = c.f2;
    for (const auto& r : c.ranges)
      for (int f = r.from; r.to != 0 && f <= r.to; ++f)
        EXPECT_EQ(StationAttackFor(camp, Here, f), r.code) << c.what << " f " << f;
  }
  // A Base where the air force is strongest: every third army attack comes from the air.
  camp.countries[Here].StationType = 5;
  camp.countries[Here].ForceLevels[2] = 5;
  // The army's share is 10 to 15, as in the last case above. Rolls 12 and 15 divide by 3 and
  // become 205; 10, 11, 13 and 14 stay 203.
  for (int f = 10; f <= 15; ++f) EXPECT_EQ(StationAttackFor(camp, Here, f), f % 3 == 0 ? 205 : 203) << f;
  // Roll 9 also divides by 3, but it lies in the range of 202, which the rule for the air does not
  // touch.
  EXPECT_EQ(StationAttackFor(camp, Here, 9), 202);
}

// Joins the random draw, the thresholds and the set-up, which the tests above check apart from
// each other.
TEST_F(EncounterRules, ARollThatHitsSetsTheEncounterUp) {
  camp.countries[Here].Relation = -50;
  camp.countries[Here].Status = 0;
  Levels(Here, 3, 3, 3);
  // The travel roll adds five times the country to its seed, here 50 + 3 = 53. A roll of 20 is
  // below the limit of 40 for a hostile country at peace and gives 54.
  ScriptOwnDraw(5u * Here + ClockTerms(), 1, 101, 20);
  EXPECT_EQ(RollTravelAttack(camp, 50, Other, Here), 54);
  EXPECT_EQ(camp.encounter.Code, 54);
  EXPECT_EQ(camp.encounter.Country, Here);
  EXPECT_GT(ForceUnits(), 0);
  ScriptOwnDraw(5u * Here + ClockTerms(), 1, 101, 40);
  // Cleared so that the Code 0 expected below proves that a missed roll sets nothing up.
  camp.encounter = TEncounter{};
  EXPECT_EQ(RollTravelAttack(camp, 50, Other, Here), 0);
  EXPECT_EQ(camp.encounter.Code, 0);

  PlaceStation(Here, 4, 2);
  camp.countries[Here].Level = 5;
  // The station roll uses 21 times the country, here 210 + 3 = 213, so it does not share its seed
  // with the travel roll. For a hostile house at peace the rolls 1 to 19 give 204, so 5 hits and
  // 60 misses.
  ScriptOwnDraw(21u * Here + ClockTerms(), 1, 101, 5);
  EXPECT_EQ(RollStationAttack(camp, Here), 204);
  EXPECT_EQ(camp.encounter.Code, 204);
  EXPECT_EQ(camp.encounter.Station, 4);
  ScriptOwnDraw(21u * Here + ClockTerms(), 1, 101, 60);
  EXPECT_EQ(RollStationAttack(camp, Here), 0);
}

}  // namespace
