// Whole battles without a screen: set-up, placement, roster, drops, "Finish Deploy", turns and the outcome.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "combat/ComputerSide.h"
#include "combat/DeploymentRoster.h"
#include "combat/Encounters.h"
#include "combat/Turns.h"
#include "game/StationRecords.h"

namespace {

constexpr byte Here = 10;
constexpr byte There = 20;

class WholeBattle : public WorldTest {
 protected:
  BoardRecorder view;

  std::vector<int> CodedDialogs() const {
    std::vector<int> codes;
    for (const ViewCall& c : view.outer.Of(ViewCall::Coded)) codes.push_back(c.code);
    return codes;
  }

  void SetUp() override {
    WorldTest::SetUp();
    SetBattleView(&view);
    PrepareAgencyForBattle(Here, There);
  }
  void TearDown() override {
    SetBattleView(nullptr);
    WorldTest::TearDown();
  }

  // An owned unit with the given strength in the combat type (and for Secretaries, Convert).
  static byte Strong(byte category, byte kind, byte type, sbyte strength, byte location = 0) {
    const word item = FindItem(category, kind, type);
    const byte slot = AddOwnedUnit(Live, item, 0, location);
    EXPECT_NE(slot, 0);
    OwnedUnits[slot].Skills[type] = strength;
    return slot;
  }

  // The battle screen's opening, the player's drops in roster order (column 0, then 1), "Finish
  // Deploy" and "FIGHT" until the screen closes. Returns the turns played.
  int Fight(int drops) {
    ClearBattleBoard(Live);
    PlaceComputerSide(Live);
    Game.CombatPhase = 1010;
    Live.rosterScroll = 0;
    BuildCombatRoster(Live);
    for (int k = 1; k <= drops && k <= Live.rosterCount; ++k)
      DeployRosterUnit(Live, Live.rosterStrip[k].Slot, static_cast<byte>((k - 1) / 3), static_cast<byte>((k - 1) % 3 + 1));
    FinishDeployment(Live);
    int turns = 0;
    while (view.Count("close") == 0 && turns < 12) {
      PlayTurn(Live);
      ++turns;
    }
    EXPECT_EQ(view.Count("close"), 1);
    return turns;
  }
  int ComputerUnitsPlaced() const { return view.Count("tile 2"); }
};

TEST_F(WholeBattle, ABankRobberyWonPaysTheLoot) {
  for (int i = 0; i < 6; ++i) Strong(5, 5, 4, 40);
  ASSERT_EQ(SetUpEncounter(Live, 42, Here, Here), 42);
  const int32_t loot = Encounter.ContractMoney;
  const int32_t cash = Game.Cash;
  ASSERT_GT(loot, 0);
  const sbyte urban = OwnedUnits[0].Skills[4];
  Fight(6);
  EXPECT_EQ(OwnedUnits[0].Skills[4], urban);  // a won battle writes no HQ back
  EXPECT_GE(ComputerUnitsPlaced(), 1);
  EXPECT_EQ(Encounter.Result, 210);
  EXPECT_EQ(Encounter.Sides[2].HQ, 0);
  EXPECT_EQ(Game.Cash, cash + loot);
  EXPECT_EQ(Game.EncounterOutcome, 101);
  EXPECT_EQ(MissionLog[MissionLog[0].Value].Kind, 4);
}

TEST_F(WholeBattle, ABattleLostAwayLosesTheMission) {
  ASSERT_EQ(SetUpEncounter(Live, 31, Here, Here), 31);
  Encounter.Sides[1].HQ = 3;
  Fight(0);
  EXPECT_EQ(Encounter.Result, 200);
  EXPECT_EQ(Game.MissionResult, -1);
  EXPECT_EQ(CodedDialogs(), std::vector<int>{201});
}

TEST_F(WholeBattle, ABattleLostAtAStationClosesIt) {
  const byte record = EstablishStation(Live, There, 1, 0);
  ASSERT_NE(record, 0);
  ASSERT_EQ(SetUpEncounter(Live, 203, Here, There), 203);
  Encounter.Sides[1].HQ = 3;
  Fight(0);
  EXPECT_EQ(Encounter.Result, 200);
  EXPECT_EQ(Countries[There].StationType, 0);
  EXPECT_EQ(Stations[record].Type, 0);
  EXPECT_EQ(Game.MissionResult, 0);
  EXPECT_EQ(CodedDialogs(), std::vector<int>{202});
}

TEST_F(WholeBattle, AnInterceptionRepelledSendsTheComputerUnitsAway) {
  for (int i = 0; i < 3; ++i) Strong(3, 5, 5, 5);  // too weak to beat the air force, free to pass it
  Countries[There].Opponent = Here;
  for (int f = 1; f <= 3; ++f) Countries[Here].ForceLevels[f] = 1;
  ASSERT_EQ(SetUpEncounter(Live, 52, Here, There), 52);
  Encounter.Sides[1].HQ = 60;  // the HQ plane holds out until a fighter gets through
  // One aircraft of the air force's first row: it can bar one row, not three.
  const TForceRow first = Encounter.ForceRows[1];
  ASSERT_NE(first.Item, 0);
  Encounter.ForceRows = {};
  Encounter.ForceRows[1] = TForceRow{first.Category, 1, first.Item};
  Fight(3);
  EXPECT_EQ(Encounter.Result, 220);
  int leaving = 0;
  for (const auto& c : view.Calls)
    if (c.find(" 800,") != std::string::npos && c.ends_with("step 40")) ++leaving;
  int left = 0;
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) left += Live.battleFields[s][c][r].Owner == OwnerComputer;
  EXPECT_GT(left, 0);
  EXPECT_EQ(leaving, left);
  EXPECT_EQ(CodedDialogs(), std::vector<int>{105});
}

TEST_F(WholeBattle, AtTheTurnLimitTheHQIsWrittenBackAndADefensiveGroupMovesOn) {
  const byte g = 3;
  EnemyGroups[g] = TEnemyGroup{};
  EnemyGroups[g].Code = 31;
  EnemyGroups[g].Leader = 21;
  EnemyGroups[g].Country = Here;
  EnemyGroups[g].Aggressive = 0;
  EnemyGroups[g].Rows[1] = TEnemyGroupRow{1, 5, 5, 0, FindItem(5, 5, 3)};
  ASSERT_EQ(SetUpEncounter(Live, 44, Here, g), 44);
  ASSERT_EQ(Encounter.Code, 303);
  // An HQ far too strong for the group's soldier to dent: the limit comes first.
  Encounter.Sides[1].HQ = 97;
  ASSERT_NE(OwnedUnits[0].Skills[3], 97);
  const int turns = Fight(0);
  EXPECT_EQ(turns, 10);
  EXPECT_EQ(Encounter.Turn, 11);
  EXPECT_EQ(Encounter.Result, 0);
  EXPECT_EQ(OwnedUnits[0].Skills[3], 97);
  std::vector<std::string> dialogs;
  for (const auto& c : view.Calls)
    if (c.rfind("dialog", 0) == 0) dialogs.push_back(c);
  EXPECT_EQ(dialogs, (std::vector<std::string>{"dialog 115", "dialog 110"}));
  EXPECT_NE(EnemyGroups[g].Country, Here);
  EXPECT_EQ(Game.Day * 1440 + Game.Hour * 60 + Game.Minute, 3 * 1440 + 100);
}

// Everything a battle may change, as text, to compare two runs.
std::string BattleState() {
  std::string s;
  auto add = [&](long v) { s += std::to_string(v) + ","; };
  for (byte side = 1; side <= 2; ++side)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        const TBattleField& f = Live.battleFields[side][c][r];
        for (long v : {long(f.Item), long(f.Strength), long(f.Rank), long(f.Experience), long(f.Owner), long(f.Slot),
                       long(f.Colour)})
          add(v);
      }
  s += "|";
  for (int u = 0; u <= MaxOwnedUnits; ++u) {
    const TAgencyUnit& o = OwnedUnits[u];
    for (long v : {long(o.Item), long(o.Experience), long(o.Rank), long(o.Location), long(o.Converted)}) add(v);
    for (int k = 1; k <= 5; ++k) add(o.Skills[k]);
  }
  s += "|";
  for (int i = 0; i <= MaxMissionLog; ++i) add(MissionLog[i].Kind * 100000L + MissionLog[i].Value);
  s += "|";
  for (long v : {long(Game.Cash), long(Game.Day), long(Game.Hour), long(Game.Minute)}) add(v);
  return s;
}

TEST_F(WholeBattle, TheSameClockGivesTheSameBattle) {
  for (int i = 0; i < 6; ++i) Strong(5, 5, 4, 12);
  // The world as it was before the battle, to play it again.
  auto* units = new TAgencyUnit[251];
  auto* catalogue = new TItem[MaxCatalogue + 1];
  auto* countries = new TCountry[MaxCountries + 1];
  std::memcpy(units, OwnedUnits, sizeof OwnedUnits);
  std::memcpy(catalogue, Catalogue, sizeof Catalogue);
  std::memcpy(countries, Countries, sizeof Countries);
  const TGameState game = Game;
  const auto log = std::vector<TMissionLogEntry>(MissionLog, MissionLog + MaxMissionLog + 1);
  const uint32_t ticks = clock.Ticks;

  auto play = [&] {
    std::memcpy(OwnedUnits, units, sizeof OwnedUnits);
    std::memcpy(Catalogue, catalogue, sizeof Catalogue);
    std::memcpy(Countries, countries, sizeof Countries);
    Game = game;
    std::copy(log.begin(), log.end(), MissionLog);
    clock.Ticks = ticks;
    view.Calls.clear();
    SetUpEncounter(Live, 42, Here, Here);
    Fight(6);
    return std::make_pair(BattleState(), view.Calls);
  };
  const auto first = play();
  const auto second = play();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
  EXPECT_GT(first.second.size(), 20u);
  delete[] units;
  delete[] catalogue;
  delete[] countries;
}

}  // namespace
