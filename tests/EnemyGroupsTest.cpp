// Tests of the enemy groups' daily moves: placement, the move rules, the stations' watch and the day's attacks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "game/RecordingView.h"
#include "game/Countries.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/Random.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "world/DayEnd.h"

namespace {

// Station type codes for these tests. A record with type 0 holds no station, which is what
// StationCountries tests for.
constexpr byte Cell = 1, House = 2, Building = 3, Complex = 4, Base = 5;

class GroupWorld : public CampaignTest {
 protected:
  // Records the calls the tested code makes to the view. Tests read them back by kind through Of,
  // and clear calls when only the next run should count.
  RecordingView view{camp};

  GroupWorld() : CampaignTest(Start::Empty) {}

  // The base SetUp runs first and the country tables are filled before any test places a group,
  // because the move rules read neighbours and continents from them.
  void SetUp() override {
    CampaignTest::SetUp();
    InitSettingsColours();
    InitCountries(camp);
    InitCountryGroups(camp);
    // Release mode keeps the developer's placement line out of the recorded calls. The news test
    // sets it to 0 to see that line appear.
    Settings.ReleaseMode = 1;
    for (int id = 900; id <= 920; ++id) {
      // Each item starts from EmptyItem() so that no catalogue field except Id and Name carries a
      // value these tests did not choose.
      camp.catalogue[id] = EmptyItem();
      camp.catalogue[id].Id = static_cast<word>(id);
      camp.catalogue[id].Name = "Leader" + std::to_string(id);
    }
  }
  // The link is written on both sides: the record names its country, and the country names its
  // record and station type. Moving a record to another country leaves the first country still
  // pointing at it, so give each record one country per test.
  void PutStation(int record, int country, byte type) {
    camp.stations[record].Country = static_cast<byte>(country);
    camp.stations[record].Type = type;
    camp.countries[country].StationIndex = static_cast<byte>(record);
    camp.countries[country].StationType = type;
  }
  // Group b is led by item 900 + b, so group 5 gets item 905, named "Leader905". A nonzero leader
  // makes the group active. The country argument may also be 0 or an area code, which
  // MoveEnemyGroups has to turn into a real country.
  void PutGroup(int b, int country, byte homeArea = 0) {
    camp.enemyGroups[b].Leader = static_cast<word>(900 + b);
    camp.enemyGroups[b].Country = static_cast<byte>(country);
    camp.enemyGroups[b].HomeArea = homeArea;
  }
  // Looks only in the list of the first country, in slots 1 to 8. Callers that need both
  // directions must ask twice with the arguments swapped.
  bool IsNeighbour(int of, int c) {
    for (int k = 1; k <= 8; ++k)
      if (camp.countries[of].Neighbours[k] == c) return true;
    return false;
  }
  // Thirty stations spread over the countries, as many as the agency can hold.
  void ThirtyStations() {
    // Record r stands in country 3r + 1, so the stations fill countries 4, 7, 10 and so on up to
    // 91 and no two share a country.
    for (int r = 1; r <= MaxStations; ++r) PutStation(r, 3 * r + 1, Cell);
  }
  // Built from the station records, not from the countries' own fields. It is a snapshot, so take
  // it after the last PutStation.
  std::set<int> StationCountries() {
    std::set<int> s;
    for (int r = 1; r <= MaxStations; ++r)
      if (camp.stations[r].Type != 0) s.insert(camp.stations[r].Country);
    return s;
  }
};

// ---- placement and moves ----

TEST_F(GroupWorld, MissionStartPlacesGroupsAnywhereButWhereTheAgencyHasStations) {
  ThirtyStations();
  const std::set<int> stations = StationCountries();
  for (int round = 0; round < 10; ++round) {
    // Odd groups start with country 0 and even ones with AreaAnywhere. Neither names a place, so
    // both kinds must be placed. They are reset every round because the previous round left real
    // countries there.
    for (int b = 1; b <= MaxEnemyGroups; ++b) PutGroup(b, b % 2 ? 0 : AreaAnywhere);
    // The last argument 1 marks the mission start, when placing a group avoids station countries.
    // The daily tests pass 0.
    MoveEnemyGroups(camp, view, 1);
    EXPECT_EQ(EnemyMoveCount(camp), 0) << "a placement is not a move";
    for (int b = 1; b <= MaxEnemyGroups; ++b) {
      const int c = camp.enemyGroups[b].Country;
      ASSERT_GE(c, 1);
      ASSERT_LE(c, camp.game.CountryCount);
      EXPECT_EQ(stations.count(c), 0u) << "group " << b << " placed in station country " << c;
    }
  }
}

// An area code differs from country 0: the group is first given a country inside the area and then
// makes a logged move from it. The move's From field therefore reveals which country was chosen.
TEST_F(GroupWorld, MissionStartResolvesAnAreaAvoidingStationsThenMoves) {
  // Every country of continent 1 but two holds a station: the resolved place must be one of those two.
  std::vector<int> free;
  int r = 0;
  for (int c = 1; c <= camp.game.CountryCount; ++c) {
    if (camp.countries[c].Continent != 1) continue;
    // The first two countries found on the continent stay free and the later ones get a station
    // each. The test needs the continent to have at most MaxStations + 2 countries, otherwise some
    // others would stay free too.
    if (free.size() < 2) free.push_back(c);
    else if (r < MaxStations) PutStation(++r, c, Cell);
  }
  ASSERT_EQ(free.size(), 2u);
  for (int round = 0; round < 5; ++round) {
    // Area 201 is the code that must resolve to continent 1. It is written again each round
    // because the move replaces it with a real country.
    PutGroup(1, 201);
    MoveEnemyGroups(camp, view, 1);
    ASSERT_EQ(EnemyMoveCount(camp), 1);
    const TEnemyMove& m = camp.enemyMoves[1];
    EXPECT_TRUE(m.From == free[0] || m.From == free[1]) << int(m.From);
    EXPECT_NE(m.To, m.From);
    EXPECT_EQ(camp.enemyGroups[1].Country, m.To);
  }
}

TEST_F(GroupWorld, AnAreaThatNamesNoCountryStillGivesAPlace) {
  // Group 170 has no members and 207 is no continent: such a group goes anywhere instead of nowhere.
  for (int area : {170, 207, 209}) {
    // The area code travels in the Country field itself. If the fallback were missing, the code
    // would stay there and fail the upper bound below.
    PutGroup(1, area);
    MoveEnemyGroups(camp, view, 1);
    EXPECT_GE(camp.enemyGroups[1].Country, 1) << area;
    EXPECT_LE(camp.enemyGroups[1].Country, camp.game.CountryCount) << area;
  }
}

TEST_F(GroupWorld, EveryActiveGroupMovesOnceInGroupOrder) {
  PutGroup(2, 9);
  PutGroup(5, 29);
  PutGroup(7, 83);
  // PutGroup made the group active, so the leader has to be cleared after it. A group without a
  // leader is neither moved nor logged, and its country stays as it was.
  camp.enemyGroups[7].Leader = 0;  // beaten: stays out of the day
  camp.enemyGroups[7].Country = 83;
  MoveEnemyGroups(camp, view, 0);
  // Groups 2 and 5 fill records 1 and 2 with no gaps: a record's index counts moves and is not the
  // group number.
  ASSERT_EQ(EnemyMoveCount(camp), 2);
  EXPECT_EQ(camp.enemyMoves[1].Group, 2);
  EXPECT_EQ(camp.enemyMoves[1].From, 9);
  EXPECT_EQ(camp.enemyMoves[2].Group, 5);
  EXPECT_EQ(camp.enemyMoves[2].From, 29);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NE(camp.enemyMoves[i].To, camp.enemyMoves[i].From);
    EXPECT_EQ(camp.enemyGroups[camp.enemyMoves[i].Group].Country, camp.enemyMoves[i].To);
  }
  EXPECT_EQ(camp.enemyGroups[7].Country, 83);
  // The next day's log replaces this one.
  camp.enemyGroups[5].Leader = 0;
  // Only group 2 is still active. Its move takes record 1, and record 2 must be wiped as well,
  // since lowering the count alone would leave group 5's old move behind.
  MoveEnemyGroups(camp, view, 0);
  EXPECT_EQ(EnemyMoveCount(camp), 1);
  EXPECT_EQ(camp.enemyMoves[2].Group, 0);
}

// Each move is one line of the news list, in group order; a group placed from nowhere makes none.
TEST_F(GroupWorld, EachMoveIsANewsLineNamingTheLeaderAndBothCountries) {
  PutGroup(2, 9);
  PutGroup(5, 29);
  PutGroup(6, 0);  // placed, not moved
  MoveEnemyGroups(camp, view, 0);
  ASSERT_EQ(EnemyMoveCount(camp), 2);
  std::vector<std::string> lines;
  // News lines are kept in the order they were sent, so comparing whole vectors checks both the
  // wording and the group order.
  for (const ViewCall& c : view.Of(ViewCall::News)) lines.push_back(c.text);
  auto name = [this](int c) { return camp.countries[c].Name.Str(); };
  EXPECT_EQ(lines, (std::vector<std::string>{"Leader902 " + name(9) + "->" + name(camp.enemyMoves[1].To),
                                             "Leader905 " + name(29) + "->" + name(camp.enemyMoves[2].To)}));
  // The placement's diagnostic is for the developer only.
  EXPECT_TRUE(view.Of(ViewCall::Developer).empty());
  Settings.ReleaseMode = 0;
  // The run above gave group 6 a real country, so it is set back to 0 to be placed once more.
  PutGroup(6, 0);
  view.calls.clear();
  MoveEnemyGroups(camp, view, 0);
  ASSERT_EQ(view.Of(ViewCall::Developer).size(), 1u);
  // Comparing rfind from position 0 with 0 is a prefix test. The rest of the line depends on the
  // random placement and is left unchecked.
  EXPECT_EQ(view.Of(ViewCall::Developer)[0].text.rfind("Group placed at start: Leader906 ", 0), 0u);
}

TEST_F(GroupWorld, AGroupWithAHomeAreaNeverJumpsFar) {
  int farWithoutHome = 0;
  for (byte home : {byte(1), byte(0)}) {
    // The group is placed once for each home value and then wanders for 300 days, so the rule is
    // checked from many countries and not just from country 6.
    PutGroup(1, 6, home);
    for (int day = 0; day < 300; ++day) {
      MoveEnemyGroups(camp, view, 0);
      const TEnemyMove& m = camp.enemyMoves[1];
      // Near covers both short kinds of move: to a listed neighbour, even on another continent, or
      // to a country of the same continent.
      const bool near = IsNeighbour(m.From, m.To) || camp.countries[m.From].Continent == camp.countries[m.To].Continent;
      if (home) EXPECT_TRUE(near) << camp.countries[m.From].Name.Str() << " -> " << camp.countries[m.To].Name.Str();
      else if (!near) ++farWithoutHome;
      ASSERT_NE(m.To, m.From);
    }
  }
  // About 90 of 300 moves may go anywhere, but some of those land nearby by chance. The limit of
  // 30 leaves room for that while still failing if far moves vanish.
  EXPECT_GT(farWithoutHome, 30) << "without a home area about 30 % of the moves go anywhere";
}

TEST_F(GroupWorld, TheMoveDrawSendsAGroupNextDoorOnItsContinentOrAnywhere) {
  // Draw 1..40: a neighbour; 41..70: a country of the same continent; 71..100: any country.
  clock.StepPerRead = 0;
  camp.game.Minute = 0;
  const int from = 6;
  // Ticks whose first move draw (group 1) is r; five of each, so that one lucky pick proves nothing.
  auto ticksFor = [](int r) {
    std::vector<uint32_t> ticks;
    // The search gives up at 200000 ticks instead of running forever. The caller checks that five
    // were found.
    for (uint32_t t = 1000; ticks.size() < 5 && t < 200000; ++t) {
      // This must be the seed ChooseNextCountry uses for group 1 at minute 0. If the seeding there
      // changes, this line has to follow or the draws no longer match.
      RandomSeed(t + 5u);
      if (RandomRange(1, 101) == r) ticks.push_back(t);
    }
    return ticks;
  };
  struct Seen {
    int neighbours = 0, sameContinent = 0;
  };
  auto moves = [&](int r) {
    Seen seen;
    const std::vector<uint32_t> ticks = ticksFor(r);
    EXPECT_EQ(ticks.size(), 5u) << r;
    for (uint32_t t : ticks) {
      PutGroup(1, from);
      clock.Ticks = t;
      // The last argument 0 lets the choice fall on station countries. The test on avoiding
      // stations passes 1.
      const byte to = ChooseNextCountry(camp, 1, 0);
      EXPECT_NE(to, from) << r;
      seen.neighbours += IsNeighbour(from, to);
      seen.sameContinent += camp.countries[to].Continent == camp.countries[from].Continent;
    }
    return seen;
  };
  // The draws tested are the edges of the bands: 40 is the last neighbour draw, 41 and 70 are the
  // first and last continent draws, and 71 is the first that goes anywhere.
  EXPECT_EQ(moves(40).neighbours, 5);
  const Seen continent41 = moves(41), continent70 = moves(70), anywhere = moves(71);
  EXPECT_EQ(continent41.sameContinent, 5);
  // A country of the same continent can also be a neighbour, so one neighbour among the five
  // proves nothing. Five out of five would mean the neighbour rule was used.
  EXPECT_LT(continent41.neighbours, 5);
  EXPECT_LT(continent70.neighbours, 5);
  EXPECT_EQ(continent70.sameContinent, 5);
  EXPECT_LT(anywhere.sameContinent, 5);
}

TEST_F(GroupWorld, AvoidingStationsNeverChoosesAStationCountry) {
  ThirtyStations();
  const std::set<int> stations = StationCountries();
  // None of these starts is a station country, since stations stand at 3r + 1 and none of these
  // numbers leaves 1 when divided by 3.
  for (int start : {3, 6, 26, 29, 83}) {
    PutGroup(1, start);
    for (int i = 0; i < 100; ++i) {
      const byte to = ChooseNextCountry(camp, 1, 1);
      ASSERT_GE(to, 1);
      ASSERT_NE(to, start);
      EXPECT_EQ(stations.count(to), 0u) << int(to);
    }
  }
  // In the daily move itself stations are no obstacle: sooner or later a group walks into one.
  PutGroup(1, 6);
  // The loop ends on the first day a group enters a station country. The limit of 300 days only
  // keeps a broken rule from looping forever.
  bool entered = false;
  for (int day = 0; day < 300 && !entered; ++day) {
    MoveEnemyGroups(camp, view, 0);
    entered = stations.count(camp.enemyMoves[1].To) != 0;
  }
  EXPECT_TRUE(entered);
}

// ---- the stations' watch ----

struct TCoverCase {
  const char* Name;
  byte FromStation, ToStation, ToNeighbourStation;  // types; 0 none
  // The cover adds 1 when the departure is seen and 2 when the arrival is seen, so 3 means both.
  int Cover;
  // An index into the expected array of the test, because the real country numbers are only known
  // once the test has picked them. When both ends are seen, the arrival's side reports.
  int Reporter;  // 0 none, 1 from, 2 to, 3 to's neighbour
};

class GroupCover : public GroupWorld, public ::testing::WithParamInterface<TCoverCase> {};

TEST_P(GroupCover, LogsWhoSawTheMove) {
  const TCoverCase& t = GetParam();
  const int to = 9;
  const int toNeighbour = camp.countries[to].Neighbours[1];
  int from = 1;
  // The departure must touch neither the destination nor the destination's neighbour. Otherwise
  // one station could see both ends, and a case such as "ComplexNextToArrival" would give 3
  // instead of 2.
  while (from == to || from == toNeighbour || IsNeighbour(from, toNeighbour) || IsNeighbour(to, from))
    ASSERT_LE(++from, 117) << "no country away from both ends";
  if (t.FromStation) PutStation(1, from, t.FromStation);
  if (t.ToStation) PutStation(2, to, t.ToStation);
  if (t.ToNeighbourStation) PutStation(3, toNeighbour, t.ToNeighbourStation);
  // Both start at -1, which no case expects, so an output that FindStationCover leaves unwritten
  // fails the test.
  int32_t cover = -1, reporter = -1;
  FindStationCover(camp, static_cast<byte>(from), static_cast<byte>(to), cover, reporter);
  EXPECT_EQ(cover, t.Cover);
  const int expected[] = {0, from, to, toNeighbour};
  EXPECT_EQ(reporter, expected[t.Reporter]);
}

// The cases separate station types by reach: any tested station sees its own country, a Complex or
// Base also sees next door, and a Building does not. "CellToNextToBase" adds 1 for the Cell and 2
// for the Base, giving 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupCover,
    ::testing::Values(TCoverCase{"Nobody", 0, 0, 0, 0, 0}, TCoverCase{"CellLeft", Cell, 0, 0, 1, 1},
                      TCoverCase{"HouseReached", 0, House, 0, 2, 2},
                      TCoverCase{"ComplexNextToArrival", 0, 0, Complex, 2, 3},
                      TCoverCase{"BuildingNextDoorSeesNothing", 0, 0, Building, 0, 0},
                      TCoverCase{"CellToNextToBase", Cell, 0, Base, 3, 3},
                      TCoverCase{"BothEndsStations", House, Cell, 0, 3, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GroupWorld, TheDailyLogCarriesTheCover) {
  const int base = 9;
  PutStation(1, base, Base);
  int next = 1;
  while (next == base || !IsNeighbour(next, base)) ASSERT_LE(++next, 117) << "no neighbour of the Base";
  // A group leaving a country next to a Base is seen leaving, wherever it goes.
  for (int day = 0; day < 20; ++day) {
    // The group is put back each day because the move before took it elsewhere.
    PutGroup(1, next);
    MoveEnemyGroups(camp, view, 0);
    const TEnemyMove& m = camp.enemyMoves[1];
    int32_t cover = 0, reporter = 0;
    // Asking again after the move is valid because the stations have not changed, so the logged
    // values must equal a fresh answer.
    FindStationCover(camp, m.From, m.To, cover, reporter);
    EXPECT_EQ(m.Cover, cover);
    EXPECT_EQ(m.Reporter, reporter);
    // The departure's share of 1 is there every day. The arrival adds 2 only when the group ends
    // where the Base can see it, so 2 or 0 would be wrong.
    EXPECT_TRUE(m.Cover == 1 || m.Cover == 3) << int(m.Cover);
  }
}

// ---- the day's attacks ----

struct TAttackLog {
  std::vector<std::vector<int>> SetUps;  // the battles' encounters: {code, country, group}
  int Fights = 0;
  int OutcomeAfterFight = 0;     // camp.game.EncounterOutcome after each battle
  int ResultAfterFight = 0;      // camp.game.MissionResult after each battle
  int BeatGroupInFight = 0;      // the group cleared by the battle, as a won battle does
};
// Set in SetUp and cleared in TearDown, so it points at a log only while that log's fixture is
// alive.
TAttackLog* attackLog = nullptr;

class GroupAttacks : public GroupWorld {
 protected:
  TAttackLog log;
  void SetUp() override {
    GroupWorld::SetUp();
    attackLog = &log;
    // Takes the place of the battle screen. It first copies the encounter as the attack code set
    // it up, then writes the results the test asked for, which the attack code reads when the call
    // returns.
    view.onBattle = [this] {
      attackLog->SetUps.push_back({camp.encounter.Code, camp.encounter.Country, camp.encounter.EnemyGroup});
      ++attackLog->Fights;
      // Written after every battle, even when it is 0, so an outcome never carries over from the
      // battle before.
      camp.game.EncounterOutcome = static_cast<byte>(attackLog->OutcomeAfterFight);
      // Written only when the test asks for a result, so the default 0 leaves the mission result
      // untouched.
      if (attackLog->ResultAfterFight) camp.game.MissionResult = static_cast<sbyte>(attackLog->ResultAfterFight);
      if (attackLog->BeatGroupInFight) {
        camp.enemyGroups[attackLog->BeatGroupInFight].Leader = 0;
        camp.enemyGroups[attackLog->BeatGroupInFight].Country = 0;
      }
    };
    camp.game.Welcome = 1;
  }
  void TearDown() override {
    attackLog = nullptr;
    GroupWorld::TearDown();
  }
  // Logs moves as MoveEnemyGroups would, with each group standing where its move ended.
  void Moves(const std::vector<std::pair<int, int>>& groupTo) {
    // Every record is emptied first, so a shorter list leaves no moves from an earlier one.
    for (TEnemyMove& m : camp.enemyMoves) m = TEnemyMove{};
    int i = 0;
    for (auto [b, to] : groupTo) {
      PutGroup(b, to);
      // Each group is logged as coming from country 1 and unseen by any station. The attack tests
      // depend only on the group and where it arrived.
      camp.enemyMoves[++i] = TEnemyMove{static_cast<byte>(b), 1, static_cast<byte>(to), 0, 0};
    }
    // Record 0 is no move: its Group field holds the number of moves, so three pairs store 3
    // there.
    camp.enemyMoves[0].Group = static_cast<byte>(i);
  }
  // Filters the battles by encounter code: 101 for an attack on a station, 44 for one on the
  // agency itself.
  std::vector<std::vector<int>> Calls(int code) const {
    std::vector<std::vector<int>> out;
    for (const auto& c : log.SetUps)
      if (c[0] == code) out.push_back(c);
    return out;
  }
};

TEST_F(GroupAttacks, GroupsReachingStationCountriesAttackEveryStationEvenAfterTheMissionIsDecided) {
  PutStation(1, 29, House);
  PutStation(2, 83, Cell);
  Moves({{1, 29}, {2, 26}, {3, 83}, {4, 29}});
  // The first battle already decides the mission. The attacks on country 83 and the second one on
  // 29 must still follow, while group 2 in country 26 finds no station.
  log.ResultAfterFight = 1;
  RunStationAttacks(camp, view);
  EXPECT_EQ(log.SetUps, (std::vector<std::vector<int>>{{101, 29, 1}, {101, 83, 3}, {101, 29, 4}}));
  EXPECT_EQ(log.Fights, 3);
}

TEST_F(GroupAttacks, OnlyAnEncounterOpensTheBattleScreen) {
  PutStation(1, 29, House);
  Moves({{1, 29}, {2, 29}});
  // Cleared after Moves, which would otherwise set the leader again. The move stays in the log, so
  // the attack code has to check the group itself.
  camp.enemyGroups[1].Leader = 0;  // beaten before its turn came: no encounter is set up
  RunStationAttacks(camp, view);
  EXPECT_EQ(log.SetUps, (std::vector<std::vector<int>>{{101, 29, 2}}));
  EXPECT_EQ(log.Fights, 1);
}

TEST_F(GroupAttacks, GroupsReachingTheAgencyAttackItInOrder) {
  camp.game.CurrentCountry = 26;
  Moves({{1, 26}, {2, 9}, {3, 26}});
  RunAttacksOnPlayer(camp, view);
  EXPECT_EQ(log.SetUps, (std::vector<std::vector<int>>{{44, 26, 1}, {44, 26, 3}}));
  EXPECT_EQ(log.Fights, 2);
  // With no outcome asked for, the agency may stay in the country after both battles.
  EXPECT_EQ(camp.game.Welcome, 1);
}

struct TStopCase {
  const char* Name;
  int Outcome, Result;
  int Fights;
  int Welcome;
};

class GroupAttackStops : public GroupAttacks, public ::testing::WithParamInterface<TStopCase> {};

TEST_P(GroupAttackStops, ASecondGroupAttacksUnlessTheFirstBattleDecidedOrDroveTheAgencyOut) {
  const TStopCase& t = GetParam();
  camp.game.CurrentCountry = 26;
  Moves({{1, 26}, {2, 26}});
  log.OutcomeAfterFight = t.Outcome;
  log.ResultAfterFight = t.Result;
  RunAttacksOnPlayer(camp, view);
  // Only a decided mission or outcome 101 stops the second group. Outcome 100 does not, so "LetGo"
  // has two fights just like "Undecided".
  EXPECT_EQ(log.Fights, t.Fights);
  // Only outcome 101 takes the welcome away. A won or lost mission ends the attacks but leaves it
  // at 1.
  EXPECT_EQ(camp.game.Welcome, t.Welcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupAttackStops,
                         ::testing::Values(TStopCase{"Undecided", 0, 0, 2, 1}, TStopCase{"Won", 0, 1, 1, 1},
                                           TStopCase{"Lost", 0, -1, 1, 1}, TStopCase{"MustLeave", 101, 0, 1, 0},
                                           TStopCase{"LetGo", 100, 0, 2, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GroupAttacks, AGroupBeatenAtTheStationDoesNotAttackTheAgencyToo) {
  // The agency stands in its own station's country; the group's station battle clears it.
  camp.game.CurrentCountry = 29;
  PutStation(1, 29, House);
  Moves({{1, 29}, {2, 29}});
  log.BeatGroupInFight = 1;
  // Station attacks come first, as the test relies on: group 1 loses its leader there and is gone
  // when the attacks on the agency start. Group 2 fights in both rounds, which gives two 101
  // battles and one 44.
  RunStationAttacks(camp, view);
  RunAttacksOnPlayer(camp, view);
  EXPECT_EQ(Calls(101).size(), 2u);
  EXPECT_EQ(Calls(44), (std::vector<std::vector<int>>{{44, 29, 2}}));
}

TEST_F(GroupAttacks, RecordsWithoutALeaderOrGroupsThatMovedOnStartNothing) {
  camp.game.CurrentCountry = 26;
  PutStation(1, 26, Cell);
  Moves({{1, 26}, {2, 26}, {3, 26}});
  camp.enemyGroups[1].Leader = 0;  // cleared record
  camp.enemyGroups[2].Country = 9; // moved on after an undecided battle
  // The record names country 26 but no group, so matching the destination alone is not enough to
  // start a battle.
  camp.enemyMoves[4] = TEnemyMove{0, 1, 26, 0, 0};  // no group at all
  // The count must be raised by hand to 4, or the added record would lie past the end of the log
  // and prove nothing.
  camp.enemyMoves[0].Group = 4;
  RunStationAttacks(camp, view);
  RunAttacksOnPlayer(camp, view);
  // Only group 3 still has a leader and still stands in 26, so it alone attacks, first the station
  // and then the agency.
  EXPECT_EQ(log.SetUps, (std::vector<std::vector<int>>{{101, 26, 3}, {44, 26, 3}}));
}

// ---- developer relocation ----

TEST_F(GroupWorld, FreeUniqueUnitsWanderAndHeldOnesStay) {
  for (int id = 900; id <= 919; ++id) {
    camp.catalogue[id].Unique = 1;
    camp.catalogue[id].Origin = 26;
    // Odd ids are held and even ids are free, so both kinds go through the same relocation rounds.
    camp.catalogue[id].Holder = id % 2 ? 1 : 0;
  }
  camp.catalogue[920].Origin = 26;  // not unique
  for (int round = 0; round < 5; ++round) RelocateFreeUnits(camp, view);
  int moved = 0;
  for (int id = 900; id <= 919; ++id) {
    if (camp.catalogue[id].Holder != 0) EXPECT_EQ(camp.catalogue[id].Origin, 26);
    else if (camp.catalogue[id].Origin != 26) ++moved;
    EXPECT_GE(camp.catalogue[id].Origin, 1);
    EXPECT_LE(camp.catalogue[id].Origin, camp.game.CountryCount);
  }
  // Where each unit goes is random, so the test asks only that some free unit has left country 26.
  EXPECT_GT(moved, 0);
  EXPECT_EQ(camp.catalogue[920].Origin, 26);
}

}  // namespace
