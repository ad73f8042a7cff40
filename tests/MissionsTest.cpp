// Tests of the mission table, the catalogue pick and mission start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestCampaign.h"
#include "combat/ComputerSide.h"
#include "game/Countries.h"
#include "game/Texts.h"
#include "game/OwnedUnits.h"
#include "game/Missions.h"
#include "game/NewGame.h"
#include "game/StationRecords.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Graphics.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/GoalPicture.h"
#include "shell/MissionStart.h"
#include "screens/MapScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "ScriptedPlay.h"
#include "TestWorld.h"
#include "screens/MainMenuScreen.h"

namespace {

// The world as the program builds it at start, on a campaign of the test's own.
class MissionWorld : public CampaignTest {};
// The mission-start rules that need no other part of the game, on a campaign of their own.
class MissionRules : public CampaignTest {};

bool InAreaCode(const Campaign& camp, int country, int area) {
  if (area >= 1 && area <= 150) return country == area;
  if (area >= 151 && area <= 200) return InCountryGroup(camp, country, area);
  if (area >= 201 && area <= 206) return camp.countries[country].Continent == area - 200;
  return area == 0 || area == 250;
}

// ---- the table ----

// One expected units entry: a catalogue id, or a pick of category/kind (id < 0), kept by a station.
struct TUnitExpect {
  // A positive id must match exactly, -1 stands for a random pick of the given category and kind,
  // and 0 is an empty entry.
  int Id;
  // Number of the mission's station entry at which the unit starts, or 0 for none.
  int Station;
  int Category = 0, Kind = 0;
};
TUnitExpect U(int id, int st = 0) { return {id, st}; }
TUnitExpect P(int c, int k, int st = 0) { return {-1, st, c, k}; }
// Keeps the place of an empty entry inside a list. In mission 10 entry 9 is empty while entries 10
// to 12 are filled, so later entries must not move up.
TUnitExpect Gap() { return {0, 0}; }

// Lists are keyed by mission number and are in table order: the first element belongs to Units[1],
// the second to Units[2]. The order matters because other tests address picks by entry number.
std::map<int, std::vector<TUnitExpect>> ExpectedUnits() {
  return {
      {1, {U(163), U(361), U(422), U(487), U(357), U(357), U(430), U(189), U(391, 3)}},
      {2, {U(342), U(342), U(455), U(126), U(175)}},
      {3, {U(149), U(417), U(85), P(5, 5), P(5, 5), U(187)}},
      {4, {P(5, 6), P(5, 6), P(5, 6), P(5, 5), P(5, 5), P(5, 1), P(5, 1), U(175), P(3, 6)}},
      {5, {U(351), U(351), U(354), U(354), U(111), U(155, 3), U(212), U(175)}},
      {6, {U(363), U(416), U(472), P(5, 5), P(5, 5), U(454), P(3, 2)}},
      {7, {U(360), U(360), U(102), U(103), U(132), U(205), U(205), U(422), U(196), U(196)}},
      {8, {P(5, 6), P(5, 6), P(5, 6), U(212), U(150), U(150, 1), U(150), U(188), U(212)}},
      {9, {P(5, 6), P(5, 6), P(5, 6), P(5, 6), U(149, 1), U(150, 1), U(151, 2), U(163, 2), U(450), U(177)}},
      {10, {U(135), U(137), U(236, 1), U(239, 2), U(239, 3), U(459), U(461), U(358), Gap(), U(376), U(178), U(178)}},
      {11, {U(120, 1), U(120, 1), U(129), U(129), U(130), U(130), U(126), U(126), U(163, 1), U(163, 1), U(147, 5),
            U(147, 5), U(188), U(188), U(189)}},
      {12, {P(5, 5), P(5, 5), P(5, 5), U(368), U(212), U(212, 1), U(159), U(159, 9), U(150, 1), U(160), U(94), U(93),
            U(93), U(188), U(187)}},
      {13, {U(361), U(374), P(4, 1), P(4, 3), U(352), U(352), P(3, 5), U(187), U(188)}},
      {14, {U(392), U(434), P(4, 3), P(5, 5), P(5, 5), P(3, 5), P(3, 2)}},
      {15, {U(352), U(352), U(347), U(347), U(347), U(151), U(151), U(192)}},
      {16, {P(3, 2), P(5, 1), P(5, 1), U(481), P(5, 1), U(476), U(480), U(482), U(171)}},
      {17, {P(3, 2), P(3, 2), P(3, 5), P(3, 5), P(5, 6), P(5, 6), P(5, 6), P(4, 1)}},
      {18, {U(222, 6), U(222, 6), U(120), U(222, 6), U(120), U(119), U(155, 6), U(155, 6), U(156, 6), U(366, 19),
            U(367), U(368), U(176)}},
      {19, {U(351), U(351), U(137), U(371), U(372), U(352), U(352), U(160, 1), U(160, 1), U(160, 2), U(459), U(171),
            U(171), U(171)}},
      {20, {U(147), P(5, 5), P(5, 5), P(5, 5), U(230), U(231), U(144), P(4, 3), U(155), U(155), U(184)}},
      {21, {U(238), U(212), U(352), U(352), U(352), U(352, 1), U(357, 2), U(357, 3), U(188)}},
      {22, {U(197), U(278), U(458), U(456), U(455), U(270), U(270), U(270), U(272), U(272), U(272), U(272)}},
      {23, {P(3, 2), P(5, 6), P(5, 6), P(5, 6), P(5, 6), U(1), U(1), U(1), U(237), U(85), U(85), U(85), U(85),
            U(192)}},
      {24, {U(172), U(172), P(5, 7), P(5, 1), P(5, 1), P(4, 3), U(135), U(135), U(89), U(89), P(5, 5), P(5, 5),
            P(5, 5), P(5, 5), P(5, 5)}},
      {25, {U(192), U(192), U(236), U(236), U(236), U(237), U(237), U(133), U(133), P(5, 6), P(5, 6), P(5, 6),
            P(5, 6)}},
      {26, {P(5, 6), P(5, 6), P(5, 6), U(200), U(163), U(163), U(163)}},
      {27, {U(411), U(433), U(422), U(497), U(489), U(500, 5), U(470, 6), P(5, 1), P(5, 1), U(278), P(5, 1, 1),
            P(5, 1, 4), U(169), U(411), U(411)}},
      {28, {U(379), U(380), U(124, 1), U(123), U(235, 1), U(235, 2), U(235, 3), U(354), U(354), U(354, 4), U(358),
            U(358, 5), U(358, 6), U(188)}},
      {29, {U(279), U(279), U(279), U(272), U(272), U(272), U(430), U(179)}},
      {30, {U(236, 1), U(236, 2), U(237, 3), U(237, 4), U(241), U(241), U(241), U(241), U(150), U(150), U(352),
            U(352), U(354), U(354), U(192)}},
      {31, {U(448), U(449), U(450, 1), U(452, 3), U(453), U(454), U(495), U(496), U(497, 4), U(498, 5), U(499),
            U(176)}},
      {32, {U(138), U(138), U(137), U(133), U(133), U(135), U(135), U(95), U(150), U(150), U(151), U(163), U(163),
            U(200), U(201)}},
      {33, {P(5, 5), P(5, 5), P(5, 5), P(5, 6), P(5, 6), P(5, 6), P(3, 5), P(3, 5), U(237), P(3, 4), P(3, 4),
            P(3, 2), P(3, 2)}},
      {34, {U(163), U(352), U(352), U(149), U(150), P(5, 6), U(212), U(211), U(188), U(189), U(237)}},
  };
}

TEST_F(MissionWorld, TableHoldsThirtyFourMissionsAndEmptyRecords) {
  EXPECT_EQ(camp.scenarioCount, 34);
  for (int i = 1; i <= 34; ++i) {
    EXPECT_EQ(camp.scenarios[i].Id, i);
    EXPECT_EQ(camp.scenarios[i].ScoreTableNo, 100 + i);
    EXPECT_FALSE(camp.scenarios[i].Title.empty()) << i;
    EXPECT_TRUE(camp.scenarios[i].GoalType == 1 || camp.scenarios[i].GoalType == 2 || camp.scenarios[i].GoalType == 6);
  }
  for (int i = 35; i <= MaxScenarios; ++i) {
    EXPECT_EQ(camp.scenarios[i].Id, 0);
    EXPECT_EQ(camp.scenarios[i].Units[1].Item, 0);
    EXPECT_EQ(camp.scenarios[i].Groups[1].Aggressive, 1);
  }
  int goals[8] = {};
  for (int i = 1; i <= 34; ++i) ++goals[camp.scenarios[i].GoalType];
  EXPECT_EQ(goals[1], 7);
  EXPECT_EQ(goals[2], 10);
  EXPECT_EQ(goals[6], 17);
}

TEST_F(MissionWorld, MissionRowsCarryTheirGoalsAndPlaces) {
  struct Row {
    int No, Goal, Target, Amount, Days, Cash, Start, World, Bias, Variant;
    const char* Title;
  };
  const Row rows[] = {
      {1, 6, 0, 0, 5, 650, 37, 10, 0, 1, "Tutorial Mission"}, {2, 1, 0, 3300, 0, 350, 201, 10, 0, 1, "Deep Undercover"},
      {3, 2, 27, 1, 3, 3100, 203, 20, 0, 1, nullptr}, {4, 2, 31, 1, 10, 1250, 206, 20, 0, 0, "Dictator"},
      {5, 1, 0, 14000, 0, 880, 202, 20, 0, 2, "Death Squad"}, {6, 6, 0, 0, 4, 650, 201, 10, 40, 1, "Black Team"},
      {7, 6, 0, 0, 7, 9000, 26, 20, 20, 1, "Operation Moscow"}, {8, 2, 29, 1, 10, 3000, 202, 10, 10, 0, nullptr},
      {9, 2, 32, 1, 12, 550, 204, 20, 0, 0, nullptr}, {10, 1, 0, 50000, 0, 5800, 91, 10, 0, 0, "ASIS-Sidney"},
      {11, 6, 0, 0, 25, 5000, 9, 10, -30, 0, "Royal Air Force"}, {12, 2, 30, 1, 18, 3900, 201, 20, 15, 2, "Prime Minister"},
      {13, 1, 0, 20000, 0, 1500, 29, 10, -10, 0, "Central Intelligence"}, {14, 1, 0, 10000, 0, 500, 26, 10, 20, 0, "KGB Contract"},
      {15, 2, 21, 1, 4, 1200, 204, 10, 40, 1, nullptr}, {16, 6, 0, 0, 150, 20000, 202, 5, 20, 0, "Corporation"},
      {17, 1, 0, 10000, 0, 800, 29, 10, 20, 2, "CIA Central America"}, {18, 6, 0, 0, 65, 25000, 6, 20, -5, 0, "BND"},
      {19, 6, 0, 0, 100, 200000, 29, 20, -20, 0, "CIA Unlimited"}, {20, 6, 0, 0, 150, 500, 205, 525, 0, 0, "Asia in Flames"},
      {21, 2, 27, 1, 7, 1500, 29, 10, 0, 0, "Drug Baron II"}, {22, 6, 0, 0, 130, 50000, 26, 5, 0, 0, "Red Tycoon"},
      {23, 6, 0, 0, 100, 200, 202, 25, 0, 0, "World War III"}, {24, 6, 0, 0, 120, 300, 201, 23, 0, 0, "Cold War"},
      {25, 6, 0, 0, 45, 500, 203, 425, 0, 0, "Oil Wars"}, {26, 2, 23, 1, 30, 3000, 204, 10, 40, 2, nullptr},
      {27, 6, 0, 0, 95, 10000, 49, 5, -10, 0, "Law Firm"}, {28, 1, 0, 50000, 0, 5800, 59, 10, -20, 0, "MOSSAD Operation"},
      {29, 6, 0, 0, 15, 0, 201, 10, 0, 2, "Bank Robbers"}, {30, 2, 28, 1, 55, 2000, 206, 20, 10, 0, "The General"},
      {31, 6, 0, 0, 65, 25000, 204, 20, -5, 0, "Secretaries"}, {32, 6, 0, 0, 45, 5000, 29, 20, -40, 0, "US Air Force"},
      {33, 6, 0, 0, 200, 2000, 203, 25, -70, 0, "Nuclear War"}, {34, 2, 33, 1, 15, 6000, 204, 10, -20, 0, nullptr},
  };
  for (const Row& r : rows) {
    const TScenario& s = camp.scenarios[r.No];
    SCOPED_TRACE(r.No);
    EXPECT_EQ(s.GoalType, r.Goal);
    EXPECT_EQ(s.GoalTarget, r.Target);
    EXPECT_EQ(s.GoalAmount, r.Amount);
    EXPECT_EQ(s.Days, r.Days);
    EXPECT_EQ(s.StartCash, r.Cash);
    EXPECT_EQ(s.StartPlace, r.Start);
    EXPECT_EQ(s.WorldCode, r.World);
    EXPECT_EQ(s.RelationBias, r.Bias);
    EXPECT_EQ(s.BriefingVariant, r.Variant);
    if (r.Title) {
      EXPECT_EQ(s.Title.Str(), r.Title);
    }
  }
  // Titles built from the target leader's name.
  EXPECT_EQ(camp.scenarios[3].Title.Str(), camp.catalogue[27].Name.Str().substr(0, 30));
  EXPECT_EQ(camp.scenarios[15].Title.Str(), ("Find " + camp.catalogue[21].Name.Str()).substr(0, 30));
  EXPECT_EQ(camp.scenarios[34].Title.Str(), ("Target " + camp.catalogue[33].Name.Str()).substr(0, 30));
}

TEST_F(MissionWorld, StartingUnitsAreTheListedCatalogueItems) {
  for (const auto& [no, units] : ExpectedUnits()) {
    const TScenario& s = camp.scenarios[no];
    for (int k = 1; k <= 15; ++k) {
      SCOPED_TRACE("mission " + std::to_string(no) + " entry " + std::to_string(k));
      if (k > static_cast<int>(units.size())) {
        EXPECT_EQ(s.Units[k].Item, 0);
        continue;
      }
      const TUnitExpect& e = units[k - 1];
      EXPECT_EQ(s.Units[k].Station, e.Station);
      if (e.Id >= 0) {
        EXPECT_EQ(s.Units[k].Item, e.Id);
      } else {
        word id = s.Units[k].Item;
        ASSERT_NE(id, 0);
        EXPECT_EQ(camp.catalogue[id].Category, e.Category);
        EXPECT_EQ(camp.catalogue[id].Kind, e.Kind);
        EXPECT_NE(camp.catalogue[id].Holder, 100);
      }
    }
  }
}

TEST_F(MissionWorld, PicksFollowTheirWindowsAndOneDrawServesRepeats) {
  auto item = [this](int m, int k) -> const TItem& { return camp.catalogue[camp.scenarios[m].Units[k].Item]; };
  auto madeIn = [](const TItem& it, int c) {
    if (it.Origin == c) return true;
    for (int p = 1; p <= 5; ++p)
      if (it.Producers[p] == c) return true;
    return false;
  };
  // Mission 4: three soldiers of one draw, rank 1..2; an attacker made in country 29.
  EXPECT_EQ(camp.scenarios[4].Units[1].Item, camp.scenarios[4].Units[3].Item);
  EXPECT_GE(item(4, 1).Rank, 1);
  EXPECT_LE(item(4, 1).Rank, 2);
  EXPECT_LE(item(4, 6).Rank, 1);
  EXPECT_TRUE(madeIn(item(4, 9), 29));
  // Mission 27: the four bodyguard picks of rank 2..3 are one draw.
  const word guard = camp.scenarios[27].Units[8].Item;
  for (int k : {9, 11, 12}) EXPECT_EQ(camp.scenarios[27].Units[k].Item, guard);
  EXPECT_GE(camp.catalogue[guard].Rank, 2);
  // Cargo planes by capacity and origin.
  EXPECT_EQ(item(6, 7).CargoCapacity, 2);
  EXPECT_NE(item(6, 7).Origin, 26);
  EXPECT_GE(item(14, 7).CargoCapacity, 8);
  EXPECT_LE(item(14, 7).CargoCapacity, 12);
  EXPECT_EQ(item(14, 7).Origin, 26);
  EXPECT_GE(item(23, 1).CargoCapacity, 3);
  EXPECT_LE(item(23, 1).CargoCapacity, 5);
  EXPECT_GE(item(33, 12).CargoCapacity, 12);
  // Fighters from country 26 of rank 2..3 (mission 14), from 29 (missions 13, 17, 33).
  EXPECT_TRUE(madeIn(item(14, 6), 26));
  for (auto [m, k] : {std::pair{13, 7}, {17, 3}, {33, 7}}) EXPECT_TRUE(madeIn(item(m, k), 29)) << m;
}

TEST_F(MissionWorld, StationsRelationsAndGroupsOfSpotMissions) {
  const TScenario& m1 = camp.scenarios[1];
  EXPECT_EQ(m1.Stations[1].Type, 2);
  EXPECT_EQ(m1.Stations[1].Place, 29);
  EXPECT_EQ(m1.Stations[3].Type, 3);
  EXPECT_EQ(m1.Stations[3].Place, 37);
  EXPECT_EQ(m1.Stations[4].Type, 0);
  EXPECT_EQ(camp.scenarios[19].Stations[15].Type, 1);
  EXPECT_EQ(camp.scenarios[19].Stations[15].Place, 206);
  EXPECT_EQ(camp.scenarios[29].Stations[1].Type, 0);
  // Mission 15's preset on 204 carries 0 and is skipped at start.
  EXPECT_EQ(camp.scenarios[13].Relations[8].Spec, 83);
  EXPECT_EQ(camp.scenarios[13].Relations[8].Value, -50);
  // Enemy groups are whole copies of their templates.
  const TEnemyGroup& g = camp.scenarios[34].Groups[2];
  EXPECT_EQ(g.Code, 31);
  EXPECT_EQ(g.Leader, 32);
  EXPECT_EQ(g.Country, 204);
  EXPECT_EQ(g.HomeArea, 204);
  EXPECT_EQ(g.UnitCountry, 26);
  EXPECT_EQ(g.Rows[3].Count, 4);
  EXPECT_EQ(g.Rows[3].Category, 2);
  EXPECT_EQ(g.Rows[3].Kind, 5);
  EXPECT_EQ(camp.scenarios[34].Groups[1].Aggressive, 1);
  EXPECT_EQ(camp.scenarios[30].Groups[1].Leader, 28);
  EXPECT_EQ(camp.scenarios[30].Groups[1].Country, 250);
  EXPECT_EQ(camp.scenarios[30].Groups[1].HomeArea, 0);
  // Every goal-2 mission's target leads its group 1.
  for (int i = 1; i <= 34; ++i)
    if (camp.scenarios[i].GoalType == 2) {
      EXPECT_EQ(camp.scenarios[i].Groups[camp.scenarios[i].GoalAmount].Leader, camp.scenarios[i].GoalTarget) << i;
    }
}

TEST_F(MissionWorld, EnemyGroupTemplatesHoldTheirLeadersForcesAndPlaces) {
  // Template, code, leader, start place, aggressive, rows as count x category kind, home area, unit country.
  const struct {
    int no, code, leader, place, aggressive;
    const char* rows;
    int home, unitCountry;
  } templates[] = {
      {1, 41, 321, 201, 0, "2x53 2x54", 201, 5},
      {2, 41, 413, 202, 0, "3x53 4x54", 202, 26},
      {3, 31, 414, 203, 0, "2x24 4x25", 203, 9},
      {4, 41, 21, 204, 0, "2x25 1x41 3x58", 204, 26},
      {5, 41, 23, 250, 0, "4x58 3x52", 0, 29},
      {6, 41, 25, 201, 0, "3x52 2x58", 201, 26},
      {7, 31, 28, 250, 1, "3x34 3x25 3x34", 0, 26},
      {8, 41, 27, 203, 0, "3x34 4x58 1x41", 203, 9},
      {9, 31, 29, 202, 0, "2x25 2x35 4x55", 202, 9},
      {10, 41, 30, 250, 0, "4x58 4x51 1x25", 0, 26},
      {11, 31, 31, 206, 0, "4x24 3x34 1x41", 206, 26},
      {12, 31, 32, 204, 0, "3x24 1x34 4x25", 204, 26},
      {13, 41, 27, 203, 0, "3x58 3x24 1x41", 203, 29},
      {14, 41, 33, 204, 1, "4x58 2x24 2x52", 204, 26},
  };
  for (const auto& t : templates) {
    const TEnemyGroup& g = EnemyGroupTemplates()[t.no];
    SCOPED_TRACE(t.no);
    EXPECT_EQ(g.Code, t.code);
    EXPECT_EQ(g.Leader, t.leader);
    EXPECT_EQ(g.Country, t.place);
    EXPECT_EQ(g.Aggressive, t.aggressive);
    std::string rows;
    for (int r = 1; r <= 3; ++r) {
      if (g.Rows[r].Count == 0) continue;
      if (!rows.empty()) rows += ' ';
      rows += std::to_string(g.Rows[r].Count) + "x" + std::to_string(g.Rows[r].Category) + std::to_string(g.Rows[r].Kind);
      EXPECT_EQ(g.Rows[r].Item, 0) << r;
    }
    EXPECT_EQ(rows, t.rows);
    EXPECT_EQ(g.HomeArea, t.home);
    EXPECT_EQ(g.UnitCountry, t.unitCountry);
  }
  for (int no = 15; no <= EnemyGroupTemplateCount; ++no) EXPECT_EQ(EnemyGroupTemplates()[no].Leader, 0) << no;
}

// ---- FindOrPickItem ----

TEST_F(MissionWorld, MissionsKeepTheItemsTheyPickedAtStartAfterAGameEnds) {
  // Marks in place of two picks: a new pick at the end of the game would overwrite them.
  camp.scenarios[3].Units[1].Item = 597;
  camp.scenarios[20].Groups[1].Rows[1].Item = 596;
  const TScenario before = camp.scenarios[20];
  ResetWorld(camp);
  EXPECT_EQ(camp.scenarios[3].Units[1].Item, 597);
  EXPECT_EQ(camp.scenarios[20].Groups[1].Rows[1].Item, 596);
  EXPECT_EQ(camp.scenarios[20].Title.Str(), before.Title.Str());
  EXPECT_EQ(camp.scenarioCount, 34);
}

TEST_F(MissionWorld, FindByNameTakesTheLowestIdAndExactSpelling) {
  EXPECT_EQ(FindOrPickItem(camp, "Corporal", 0, 0, 0, 0, 0, 0, 0), 342);
  EXPECT_EQ(FindOrPickItem(camp, "Lieutenant", 0, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(FindOrPickItem(camp, "corporal", 0, 0, 0, 0, 0, 0, 0), 0);  // no rule for category 0
  // A name longer than 25 characters is cut before the search.
  std::string longName = camp.catalogue[342].Name.Str() + std::string(30, 'x');
  EXPECT_EQ(FindOrPickItem(camp, longName, 0, 0, 0, 0, 0, 0, 0), 0);
}

// A small catalogue of our own for the pick rules.
class PickCatalogue : public CampaignTest {
 protected:
  // Diagnostics show on the screens' view, as in the game, and reach the scripted message boxes.
  ScreenView screens;
  PlayWith showing{&screens, nullptr};
  PickCatalogue() : CampaignTest(Start::Empty) {}
  void Put(int id, int cat, int kind, int rank, int origin, int cap = 0, int holder = 0) {
    camp.catalogue[id] = EmptyItem();
    camp.catalogue[id].Id = static_cast<word>(id);
    camp.catalogue[id].Category = static_cast<byte>(cat);
    camp.catalogue[id].Kind = static_cast<byte>(kind);
    camp.catalogue[id].Rank = static_cast<byte>(rank);
    camp.catalogue[id].Origin = static_cast<byte>(origin);
    camp.catalogue[id].CargoCapacity = static_cast<byte>(cap);
    camp.catalogue[id].Holder = static_cast<byte>(holder);
    camp.catalogue[id].Name = "Item" + std::to_string(id);
    if (id > camp.catalogue[0].Id) camp.catalogue[0].Id = static_cast<word>(id);
  }
  std::set<word> Draws(int n, byte cat, byte kind, byte country, byte lo, byte hi, byte capLo = 0, byte capHi = 0) {
    std::set<word> seen;
    for (int i = 0; i < n; ++i) {
      clock.Ticks += 7919u * static_cast<uint32_t>(i + 1);
      seen.insert(FindOrPickItem(camp, "", cat, kind, country, lo, hi, capLo, capHi));
    }
    return seen;
  }
};

TEST_F(PickCatalogue, OriginRuleWidensItsRankWindowOnce) {
  Put(50, 3, 5, 3, 29);  // a fighter of rank 3 made in 29
  Put(51, 3, 5, 1, 26);
  // The window 1 to 2 excludes the rank 3 fighter at first, and widening lets it in. Item 51 has a
  // fitting rank but comes from 26, so the origin outweighs the rank.
  EXPECT_EQ(Draws(20, 3, 5, 29, 1, 2), std::set<word>{50});
  // Nothing of the kind comes from 9, even widened: no item rather than an endless search.
  EXPECT_EQ(Draws(5, 3, 5, 9, 0, 3), std::set<word>{0});
}

TEST_F(PickCatalogue, CargoPlanesKeepTheirCapacityWindow) {
  Put(60, 3, 2, 0, 29, 2);
  Put(61, 3, 2, 3, 26, 10);
  Put(62, 3, 2, 1, 29, 10);
  // The planes carry 2 and 10, both outside 5 to 9. Unlike the rank window, the capacity window is
  // not widened.
  EXPECT_EQ(Draws(5, 3, 2, 29, 0, 3, 5, 9), std::set<word>{0});
  EXPECT_EQ(Draws(20, 3, 2, 26, 0, 3, 8, 12), std::set<word>{61});
  // Item 60 also comes from 29, but its capacity of 2 is below the window, which leaves 62.
  EXPECT_EQ(Draws(20, 3, 2, 29, 0, 3, 8, 12), std::set<word>{62});
  // Neither plane comes from country 5, yet both of capacity 10 turn up, so here the origin does
  // not bar a candidate.
  EXPECT_EQ(Draws(30, 3, 2, 5, 0, 3, 8, 12), (std::set<word>{61, 62}));
}

TEST_F(PickCatalogue, OnlyTheFirstFifteenFreeCandidatesAreDrawn) {
  // Twenty candidates are entered, 100 to 119, and the first fifteen of them end at 114.
  for (int id = 100; id < 120; ++id) Put(id, 5, 5, 1, 0);
  Put(99, 5, 5, 1, 0, 0, 100);  // held by the enemy: never picked
  Put(98, 5, 5, 1, 0, 0, 10);   // held by the player: never picked
  // With fifteen candidates, 400 draws make it practically certain that both ends of the range
  // appear. The held items 98 and 99 have lower ids, so they would show up as the first element.
  std::set<word> seen = Draws(400, 5, 5, 0, 1, 1);
  EXPECT_EQ(*seen.begin(), 100);
  EXPECT_EQ(*seen.rbegin(), 114);
  EXPECT_GT(seen.size(), 10u);
}

TEST_F(PickCatalogue, KindsWithoutARuleGiveNothing) {
  Put(70, 1, 1, 1, 29);
  Put(71, 4, 4, 1, 0);  // a politician
  EXPECT_EQ(FindOrPickItem(camp, "", 1, 1, 29, 0, 3, 0, 0), 0);
  EXPECT_EQ(FindOrPickItem(camp, "", 4, 4, 0, 0, 3, 0, 0), 0);
}

// ---- the computer's pickers ----

TEST_F(PickCatalogue, PickCountryUnitFallsBackAndAlwaysEnds) {
  camp.countries[5].Level = 3;
  camp.countries[5].Patron = 29;
  camp.rankRangeByLevel[3] = {1, 2};
  Put(41, 4, 3, 1, 201, 0, 100);  // an enemy lawyer
  EXPECT_EQ(PickCountryUnit(camp, 4, 3, 5), 41);
  camp.catalogue[41].Holder = 11;  // the player converted it: no lawyer serves the enemy any more
  EXPECT_EQ(PickCountryUnit(camp, 4, 3, 5), 41);
  Put(80, 2, 4, 1, 29);  // a vehicle of the patron, first search fails for country 5
  EXPECT_EQ(PickCountryUnit(camp, 2, 4, 5), 80);
  EXPECT_EQ(PickCountryUnit(camp, 2, 6, 5), 0);  // no tank in the catalogue at all
  // Outside the release build the fallback says so.
  bool told = false;
  for (const std::string& t : adapters.dialogs.Texts()) told = told || t.rfind("NOTHING FOR ", 0) == 0;
  EXPECT_TRUE(told);
}

TEST_F(PickCatalogue, PickCountryUnitTakesWhatItsKindsRuleAdmitsAndAtMostFifteen) {
  camp.countries[5].Level = 3;
  camp.countries[5].Patron = 29;
  camp.rankRangeByLevel[3] = {1, 2};
  auto picks = [&](byte cat, byte kind) {
    std::set<word> seen;
    for (int i = 0; i < 300; ++i) {
      clock.Ticks += 7919u * static_cast<uint32_t>(i + 1);
      seen.insert(PickCountryUnit(camp, cat, kind, 5));
    }
    return seen;
  };
  // In each pair the first passes the kind's rule for country 5 and the second would only be taken
  // by the patron's fallback, so it never is.
  Put(100, 4, 4, 1, 0, 0, 100);  // a politician on the enemy's side
  Put(101, 4, 4, 1, 29);         // a free one from the patron
  EXPECT_EQ(picks(4, 4), std::set<word>{100});
  Put(110, 5, 4, 1, 5);   // special police of the country itself
  Put(111, 5, 4, 1, 29);  // and of the patron
  EXPECT_EQ(picks(5, 4), std::set<word>{110});
  // Twenty police vehicles, every one admitted: only the first fifteen are drawn.
  for (int id = 200; id < 220; ++id) Put(id, 5, 9, 1, 0);
  const std::set<word> vehicles = picks(5, 9);
  EXPECT_EQ(*vehicles.begin(), 200);
  EXPECT_EQ(*vehicles.rbegin(), 214);
}

TEST_F(PickCatalogue, PickCategoryItemSkipsHeldItems) {
  Put(540, 7, 1, 3, 29, 0, 10);
  Put(541, 7, 2, 3, 29, 0, 100);
  EXPECT_EQ(PickCategoryItem(camp, 7, 1, 2), 0);
  Put(542, 7, 2, 3, 29);
  EXPECT_EQ(PickCategoryItem(camp, 7, 1, 2), 542);
}

// ---- mission start ----

class MissionStart : public MissionWorld, public ::testing::WithParamInterface<int> {};

TEST_P(MissionStart, StartsWithItsPlacesUnitsStationsAndGroups) {
  const int i = GetParam();
  const TScenario& S = camp.scenarios[i];
  StartScenario(camp, static_cast<byte>(i));

  EXPECT_EQ(camp.game.ScenarioIndex, i);
  EXPECT_EQ(camp.game.ScenarioName.Str(), S.Title.Str());
  EXPECT_EQ(camp.game.Day, 1);
  EXPECT_EQ(camp.game.Hour, 0);
  EXPECT_EQ(camp.game.Minute, 0);
  EXPECT_EQ(camp.game.Cash, S.StartCash * 1000);
  EXPECT_EQ(camp.game.GoalType, S.GoalType);
  EXPECT_EQ(camp.game.DeadlineDay, S.Days);
  EXPECT_EQ(camp.game.MissionResult, 0);
  EXPECT_EQ(AgencyProfit(camp), 0);

  ASSERT_GE(camp.game.CurrentCountry, 1);
  ASSERT_LE(camp.game.CurrentCountry, camp.game.CountryCount);
  EXPECT_TRUE(InAreaCode(camp, camp.game.CurrentCountry, S.StartPlace)) << int(camp.game.CurrentCountry);

  // Stations: entry k becomes record k, of its type, in an allowed country, one per country.
  int established = 0;
  std::set<int> stationCountries;
  for (int k = 1; k <= 15; ++k) {
    if (S.Stations[k].Type == 0) continue;
    ++established;
    const TStation& st = camp.stations[k];
    SCOPED_TRACE("station " + std::to_string(k));
    EXPECT_EQ(st.Type, S.Stations[k].Type);
    EXPECT_TRUE(InAreaCode(camp, st.Country, S.Stations[k].Place));
    if (S.Stations[k].Place > 150 && camp.countries[st.Country].Relation < -30) {
      // Only when no country of the area was free and friendly enough at that moment.
      for (int c = 1; c <= camp.game.CountryCount; ++c)
        if (InAreaCode(camp, c, S.Stations[k].Place) && camp.countries[c].Relation >= -30) {
          EXPECT_NE(camp.countries[c].StationIndex, 0) << c;
          EXPECT_LT(camp.countries[c].StationIndex, k) << c;
        }
    }
    EXPECT_TRUE(stationCountries.insert(st.Country).second);
    EXPECT_EQ(camp.countries[st.Country].StationIndex, k);
    EXPECT_EQ(camp.countries[st.Country].StationType, st.Type);
  }
  for (int r = established + 1; r <= MaxStations; ++r) EXPECT_EQ(camp.stations[r].Type, 0);

  // Units: the same items, each where its entry puts it.
  std::multiset<std::pair<int, int>> expected, actual;
  for (int k = 1; k <= 15; ++k) {
    const TScenarioUnit& u = S.Units[k];
    if (u.Item == 0) continue;
    const bool plane = camp.catalogue[u.Item].Category == 3 && camp.catalogue[u.Item].Kind == 2;
    int location = (!plane && u.Station >= 1 && u.Station <= established) ? camp.stations[u.Station].Country : 0;
    expected.insert({u.Item, location});
  }
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (camp.ownedUnits[s].Item) actual.insert({camp.ownedUnits[s].Item, camp.ownedUnits[s].Location});
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(camp.ownedUnits[0].Item, 0);

  // Statuses as the world code hands them out; a cold war or a war takes two countries.
  int count[6] = {};
  for (int c = 1; c <= camp.game.CountryCount; ++c) ++count[camp.countries[c].Status];
  for (int s = 1; s <= 5; ++s) {
    const int per = (s == 3 || s == 5) ? 2 : 1;
    EXPECT_EQ(count[s], per * camp.statusQuota[s].Count) << "status " << s;
  }
  if (S.WorldCode == 425 || S.WorldCode == 525 || S.WorldCode == 625) {
    EXPECT_EQ(camp.statusQuota[5].Continent, S.WorldCode / 100);
    int onContinent = 0;
    for (int c = 1; c <= camp.game.CountryCount; ++c)
      if (camp.countries[c].Status == 5 && camp.countries[c].Continent == S.WorldCode / 100) ++onContinent;
    EXPECT_GE(onContinent, camp.statusQuota[5].Count);
  }

  // The market of the start country is built.
  EXPECT_GT(camp.marketOffers[0].Id, 0);

  // Enemy groups: copied, placed in a country, their rows filled with units of the row's kind.
  for (int b = 1; b <= MaxEnemyGroups; ++b) {
    const TEnemyGroup& g = camp.enemyGroups[b];
    EXPECT_EQ(g.Leader, S.Groups[b].Leader);
    if (g.Leader == 0) continue;
    EXPECT_GE(g.Country, 1);
    EXPECT_LE(g.Country, camp.game.CountryCount);
    // A group free to stand anywhere is placed, not moved, and never where the agency has a station.
    if (S.Groups[b].Country == 250) {
      EXPECT_EQ(camp.countries[g.Country].StationType, 0) << "group " << b;
    }
    for (int r = 1; r <= 3; ++r) {
      if (g.Rows[r].Category == 0) continue;
      ASSERT_NE(g.Rows[r].Item, 0);
      EXPECT_EQ(camp.catalogue[g.Rows[r].Item].Category, g.Rows[r].Category);
      EXPECT_EQ(camp.catalogue[g.Rows[r].Item].Kind, g.Rows[r].Kind);
    }
  }
}

// The end of Range is exclusive, so this runs missions 1 to 34.
INSTANTIATE_TEST_SUITE_P(AllMissions, MissionStart, ::testing::Range(1, 35));

TEST_F(MissionRules, EachWorldCodeHandsOutItsOwnStatusQuotas) {
  // Disorder, sanctions, cold wars, civil wars, wars, and the continent the wars are kept to.
  const struct {
    word code;
    int counts[5];
    int warContinent;
  } rows[] = {
      {5, {3, 2, 2, 2, 2}, 0},   {10, {5, 3, 3, 2, 3}, 0},  {20, {6, 3, 4, 3, 4}, 0}, {23, {2, 1, 12, 1, 2}, 0},
      {25, {2, 1, 2, 1, 12}, 0}, {425, {2, 1, 2, 1, 5}, 4}, {525, {2, 1, 1, 1, 3}, 5}, {625, {2, 1, 2, 1, 5}, 6},
      {0, {}, 0},                {24, {}, 0},               {426, {}, 0},
  };
  for (const auto& r : rows) {
    for (int s = 1; s <= 5; ++s) camp.statusQuota[s] = TStatusQuota{9, 9};
    SetStatusQuota(camp, r.code);
    for (int s = 1; s <= 5; ++s) {
      EXPECT_EQ(camp.statusQuota[s].Count, r.counts[s - 1]) << r.code << " status " << s;
      EXPECT_EQ(camp.statusQuota[s].Continent, s == 5 ? r.warContinent : 0) << r.code << " status " << s;
    }
  }
}

TEST_F(MissionWorld, TutorialStartsInPanamaWithKnaufAtItsBuilding) {
  StartScenario(camp, 1);
  EXPECT_EQ(camp.game.CurrentCountry, 37);
  EXPECT_EQ(camp.stations[1].Country, 29);
  EXPECT_EQ(camp.stations[1].Type, 2);
  EXPECT_EQ(camp.stations[2].Country, 26);
  EXPECT_EQ(camp.stations[3].Country, 37);
  EXPECT_EQ(camp.stations[3].Type, 3);
  bool knauf = false;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (camp.ownedUnits[s].Item == 391) {
      knauf = true;
      EXPECT_EQ(camp.ownedUnits[s].Location, 37);
    }
  EXPECT_TRUE(knauf);
  EXPECT_EQ(camp.game.Cash, 650000);
}

TEST_F(MissionWorld, UnitOfAMissingStationTravelsAndComesAfterTheStationedOnes) {
  StartScenario(camp, 18);
  int schneider = 0, lastStationed = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    if (camp.ownedUnits[s].Item == 366) schneider = s;
    if (camp.ownedUnits[s].Location != 0 && camp.ownedUnits[s].Item != 0) lastStationed = s;
  }
  ASSERT_NE(schneider, 0);
  EXPECT_EQ(camp.ownedUnits[schneider].Location, 0);
  EXPECT_GT(schneider, lastStationed);
  // Cargo planes come first of all.
  EXPECT_EQ(camp.ownedUnits[1].Item, 176);
}

TEST_F(MissionWorld, ContinentStartsVaryAndCapitalCountsUnitsAndStations) {
  std::set<int> starts;
  for (int run = 0; run < 12; ++run) {
    RebuildWorld();
    clock.Ticks += 104729u * static_cast<uint32_t>(run + 1);
    StartScenario(camp, 2);
    EXPECT_EQ(camp.countries[camp.game.CurrentCountry].Continent, 1);
    starts.insert(camp.game.CurrentCountry);
  }
  EXPECT_GT(starts.size(), 1u);
  // The capital is the cash, the units' catalogue prices and the stations' prices.
  int64_t sum = camp.game.Cash;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (camp.ownedUnits[s].Item) sum += camp.catalogue[camp.ownedUnits[s].Item].Price;
  EXPECT_GT(sum, camp.game.Cash);
  for (int r = 1; r <= MaxStations; ++r)
    if (camp.stations[r].Type) sum += StationPrice(camp, camp.stations[r].Country, camp.stations[r].Type, 0);
  EXPECT_EQ(camp.game.StartingCapital, sum);
  // The character chosen afterwards is not part of it.
  AddOwnedUnit(camp, 1, 100, 0);
  ComputeStartingCapital(camp);
  EXPECT_EQ(camp.game.StartingCapital, sum);
}

TEST_F(MissionWorld, IndexOutsideTheTableStartsNothing) {
  StartScenario(camp, 0);
  StartScenario(camp, 35);
  EXPECT_EQ(camp.game.ScenarioIndex, 0);
  EXPECT_EQ(camp.game.CurrentCountry, 0);
  EXPECT_EQ(camp.ownedUnits[1].Item, 0);
}

TEST_F(MissionWorld, StationOnAHostileAreaIsStillPlacedAndAFullAreaSkipped) {
  // Every European country hates the agency: the Cell on 201 still finds a country, and start ends.
  for (int k = 1; k <= 10; ++k) camp.scenarios[2].Relations[k] = {};
  camp.scenarios[2].Relations[1] = {201, -100};
  camp.scenarios[2].RelationBias = -100;
  StartScenario(camp, 2);
  ASSERT_EQ(camp.stations[3].Type, 1);
  EXPECT_EQ(camp.countries[camp.stations[3].Country].Continent, 1);

  // Group 158 has five members: a sixth Cell there finds no room and is left out; its unit travels.
  RebuildWorld();
  TScenario& s = camp.scenarios[29];
  for (int k = 1; k <= 6; ++k) s.Stations[k] = {1, 158};
  s.Units[1].Station = 6;
  StartScenario(camp, 29);
  for (int r = 1; r <= 5; ++r) EXPECT_TRUE(InCountryGroup(camp, camp.stations[r].Country, 158));
  EXPECT_EQ(camp.stations[6].Type, 0);
  for (int u = 1; u <= MaxOwnedUnits; ++u) EXPECT_EQ(camp.ownedUnits[u].Location, 0);
}

TEST_F(MissionRules, AnAreaStationTakesARelationOfMinus30AndNothingLower) {
  // In Europe every country hates the agency a little too much but one, which stands at exactly -30;
  // whichever that is, it is the one taken.
  std::vector<byte> europe;
  for (int c = 1; c <= camp.game.CountryCount; ++c)
    if (camp.countries[c].Continent == 1) europe.push_back(static_cast<byte>(c));
  ASSERT_GE(europe.size(), 3u);
  for (const byte borderline : {europe.front(), europe[europe.size() / 2], europe.back()}) {
    for (byte c : europe) camp.countries[c].Relation = -31;
    camp.countries[borderline].Relation = -30;
    EXPECT_EQ(StationPlace(camp, 201), borderline) << int(borderline);
  }
  // Once it holds a station, another European country is taken whatever its relation.
  const byte borderline = europe.back();
  EstablishStation(camp, borderline, 1, 1);
  const byte other = StationPlace(camp, 201);
  EXPECT_NE(other, borderline);
  EXPECT_EQ(camp.countries[other].Continent, 1);
}

// ---- goal texts ----

TEST_F(MissionRules, GoalTextsForEveryType) {
  struct Row {
    int Type, Target, Amount, Days;
    std::string Without, With;
  };
  const std::string leader = camp.catalogue[27].Name.Str();
  const Row rows[] = {
      {1, 0, 3300, 0, "Make profit of " + FormatMoney(3300000), "Make profit of " + FormatMoney(3300000) + " as soon as possible."},
      {2, 27, 1, 3, "Eliminate " + leader, "Eliminate " + leader + " in 3 days"},
      {3, 5, 2, 30, "Establish 2 " + camp.stationTypes[5].Name.Str() + "s", "Establish 2 " + camp.stationTypes[5].Name.Str() + "s in 30 days"},
      {4, 29, 0, 9, "Rob the " + CentralBankName(camp, 29), "Rob the " + CentralBankName(camp, 29) + " in 9 days"},
      {5, 361, 0, 8, "Find and rescue " + camp.catalogue[361].Name.Str(), "Find and rescue " + camp.catalogue[361].Name.Str() + " in 8 days"},
      {6, 0, 0, 45, "Make maximum profit", "Make maximum profit in 45 days."},
      {7, 26, 0, 12, "Overthrow government in " + camp.countries[26].Name.Str(),
       "Overthrow government in " + camp.countries[26].Name.Str() + " in 12 days"},
      {8, 0, 0, 5, "", ""},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GoalText(camp, r.Type, r.Target, r.Amount, r.Days, 0), r.Without) << r.Type;
    EXPECT_EQ(GoalText(camp, r.Type, r.Target, r.Amount, r.Days, 1), r.With) << r.Type;
  }
  EXPECT_EQ(camp.stationTypes[5].Name.Str(), "Base");
}

// The goal's picture is drawn for the screens, from the program's campaign.
class MissionGoalPicture : public WorldTest {};

TEST_F(MissionGoalPicture, DrawGoalWritesTheSentenceAndTheTargetPanel) {
  TBitmap bmp(400, 300);
  bmp.Canvas().Brush.Color = clNavy;
  bmp.Canvas().FillRect(Rect(0, 0, 400, 300));
  DrawGoal(2, 27, 1, 3, bmp.Canvas(), 10, 10, 200, 100, 0);
  auto hasColour = [&](TRect r, TColor c) {
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (bmp.Canvas().Pixel(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(hasColour(Rect(10, 10, 200, 40), clYellow));
  EXPECT_TRUE(hasColour(Rect(200, 100, 280, 116), clRed));
  EXPECT_TRUE(hasColour(Rect(200, 116, 300, 140), clYellow));
  // The target's tile below, framed in the opponent's red; nothing of its purple key shows.
  EXPECT_TRUE(hasColour(Rect(200, 140, 274, 244), clRed));
  EXPECT_FALSE(hasColour(Rect(200, 140, 274, 244), clPurple));
  // The banknote picture of a quick-profit goal may be missing; the sentence is drawn all the same.
  TBitmap money(400, 100);
  money.Canvas().Brush.Color = clNavy;
  money.Canvas().FillRect(Rect(0, 0, 400, 100));
  EXPECT_NO_THROW(DrawGoal(1, 0, 3300, 0, money.Canvas(), 10, 10, 100, 40, 0));
  bool yellow = false;
  for (int y = 10; y < 40 && !yellow; ++y)
    for (int x = 10; x < 300 && !yellow; ++x) yellow = money.Canvas().Pixel(x, y) == clYellow;
  EXPECT_TRUE(yellow);
  // A goal the table does not know draws nothing.
  TBitmap blank(100, 50);
  blank.Canvas().Brush.Color = clNavy;
  blank.Canvas().FillRect(Rect(0, 0, 100, 50));
  DrawGoal(9, 0, 0, 0, blank.Canvas(), 0, 0, 0, 0, 0);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(blank.Canvas().Pixel(x, y), clNavy);
}

}  // namespace
