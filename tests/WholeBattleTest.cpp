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

// Two different country numbers, so that a change made to the wrong country shows up.
constexpr byte Here = 10;
constexpr byte There = 20;

// A test prepares units and countries, calls SetUpEncounter, adjusts camp.encounter if it needs a
// certain outcome, and then calls Fight. The recorder stands in for the screen: results are read
// from camp, and dialogs, moves and the closing from the recorded calls.
class WholeBattle : public CampaignTest {
 protected:
  BoardRecorder view{camp};

  // Keeps the order in which the dialogs came up, so comparing with a one-element list also proves
  // that no other coded dialog appeared.
  std::vector<int> CodedDialogs() const {
    std::vector<int> codes;
    for (const ViewCall& c : view.outer.Of(ViewCall::Coded)) codes.push_back(c.code);
    return codes;
  }

  void SetUp() override {
    CampaignTest::SetUp();
    SetBattleView(&view);
    PrepareAgencyForBattle(camp, Here, There);
  }
  void TearDown() override {
    // The view is a member of this fixture, so the registered pointer must be cleared before the
    // fixture is destroyed.
    SetBattleView(nullptr);
    CampaignTest::TearDown();
  }

  // An owned unit with the given strength in the combat type (and for Secretaries, Convert).
  byte Strong(byte category, byte kind, byte type, sbyte strength, byte location = 0) {
    const word item = FindItem(camp, category, kind, type);
    const byte slot = AddOwnedUnit(camp, item, 0, location);
    EXPECT_NE(slot, 0);
    camp.ownedUnits[slot].Skills[type] = strength;
    return slot;
  }

  // The battle screen's opening, the player's drops in roster order (column 0, then 1), "Finish
  // Deploy" and "FIGHT" until the screen closes. Returns the turns played.
  int Fight(int drops) {
    // The order matters: the board is cleared before the computer's units go on it, and the roster
    // must exist before the loop below reads it.
    ClearBattleBoard(camp);
    PlaceComputerSide(camp);
    camp.game.CombatPhase = 1010;
    camp.rosterScroll = 0;
    BuildCombatRoster(camp);
    // The roster strip counts from 1. Drops fill rows 1 to 3 of a column before the next: k = 3
    // goes to column 0, row 3, and k = 4 to column 1, row 1. A shorter roster ends the loop early.
    for (int k = 1; k <= drops && k <= camp.rosterCount; ++k)
      DeployRosterUnit(camp, camp.rosterStrip[k].Slot, static_cast<byte>((k - 1) / 3), static_cast<byte>((k - 1) % 3 + 1));
    FinishDeployment(camp);
    int turns = 0;
    // Twelve is more than the ten turns a battle can last, so a battle that never closes fails the
    // check below instead of looping forever.
    while (view.Count("close") == 0 && turns < 12) {
      PlayTurn(camp);
      ++turns;
    }
    EXPECT_EQ(view.Count("close"), 1);
    return turns;
  }
  int ComputerUnitsPlaced() const { return view.Count("tile 2"); }
};

TEST_F(WholeBattle, ABankRobberyWonPaysTheLoot) {
  for (int i = 0; i < 6; ++i) Strong(5, 5, 4, 40);
  ASSERT_EQ(SetUpEncounter(camp, 42, Here, Here), 42);
  // Loot and cash are noted before the fight, because the win pays the one into the other.
  const int32_t loot = camp.encounter.ContractMoney;
  const int32_t cash = camp.game.Cash;
  ASSERT_GT(loot, 0);
  const sbyte urban = camp.ownedUnits[0].Skills[4];
  Fight(6);
  EXPECT_EQ(camp.ownedUnits[0].Skills[4], urban);  // a won battle writes no HQ back
  EXPECT_GE(ComputerUnitsPlaced(), 1);
  // Results met in these tests: 210 for a win, 200 for a lost HQ, 220 for an interception repelled
  // and 0 when the turn limit ends the battle.
  EXPECT_EQ(camp.encounter.Result, 210);
  EXPECT_EQ(camp.encounter.Sides[2].HQ, 0);
  EXPECT_EQ(camp.game.Cash, cash + loot);
  EXPECT_EQ(camp.game.EncounterOutcome, 101);
  // Entry 0 of the log is a counter: its Value is the index of the newest entry.
  EXPECT_EQ(camp.missionLog[camp.missionLog[0].Value].Kind, 4);
}

TEST_F(WholeBattle, ABattleLostAwayLosesTheMission) {
  ASSERT_EQ(SetUpEncounter(camp, 31, Here, Here), 31);
  // A weak HQ and no drops leave the computer side nothing to overcome.
  camp.encounter.Sides[1].HQ = 3;
  Fight(0);
  EXPECT_EQ(camp.encounter.Result, 200);
  EXPECT_EQ(camp.game.MissionResult, -1);
  EXPECT_EQ(CodedDialogs(), std::vector<int>{201});
}

TEST_F(WholeBattle, ABattleLostAtAStationClosesIt) {
  const byte record = EstablishStation(camp, There, 1, 0);
  ASSERT_NE(record, 0);
  ASSERT_EQ(SetUpEncounter(camp, 203, Here, There), 203);
  camp.encounter.Sides[1].HQ = 3;
  Fight(0);
  EXPECT_EQ(camp.encounter.Result, 200);
  // The station is held in two places, the country and its record, and the loss must clear both.
  // Unlike a battle lost away, it leaves MissionResult at 0.
  EXPECT_EQ(camp.countries[There].StationType, 0);
  EXPECT_EQ(camp.stations[record].Type, 0);
  EXPECT_EQ(camp.game.MissionResult, 0);
  EXPECT_EQ(CodedDialogs(), std::vector<int>{202});
}

TEST_F(WholeBattle, AnInterceptionRepelledSendsTheComputerUnitsAway) {
  for (int i = 0; i < 3; ++i) Strong(3, 5, 5, 5);  // too weak to beat the air force, free to pass it
  camp.countries[There].Opponent = Here;
  for (int f = 1; f <= 3; ++f) camp.countries[Here].ForceLevels[f] = 1;
  ASSERT_EQ(SetUpEncounter(camp, 52, Here, There), 52);
  camp.encounter.Sides[1].HQ = 60;  // the HQ plane holds out until a fighter gets through
  // One aircraft of the air force's first row: it can bar one row, not three.
  const TForceRow first = camp.encounter.ForceRows[1];
  ASSERT_NE(first.Item, 0);
  camp.encounter.ForceRows = {};
  camp.encounter.ForceRows[1] = TForceRow{first.Category, 1, first.Item};
  Fight(3);
  EXPECT_EQ(camp.encounter.Result, 220);
  int leaving = 0;
  // A unit leaves by a recorded move to x 800, the right edge of the battle screen, in steps of
  // 40.
  for (const auto& c : view.Calls)
    if (c.find(" 800,") != std::string::npos && c.ends_with("step 40")) ++leaving;
  int left = 0;
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) left += camp.battleFields[s][c][r].Owner == OwnerComputer;
  // Without this, no units left and no moves recorded would also count as equal. The departing
  // units keep their board entries, so they can still be counted after the battle.
  EXPECT_GT(left, 0);
  EXPECT_EQ(leaving, left);
  EXPECT_EQ(CodedDialogs(), std::vector<int>{105});
}

TEST_F(WholeBattle, AtTheTurnLimitTheHQIsWrittenBackAndADefensiveGroupMovesOn) {
  const byte g = 3;
  camp.enemyGroups[g] = TEnemyGroup{};
  camp.enemyGroups[g].Code = 31;
  camp.enemyGroups[g].Leader = 21;
  camp.enemyGroups[g].Country = Here;
  camp.enemyGroups[g].Aggressive = 0;
  // One soldier is the whole group. With no drops on the player's side, neither HQ falls before
  // the limit.
  camp.enemyGroups[g].Rows[1] = TEnemyGroupRow{1, 5, 5, 0, FindItem(camp, 5, 5, 3)};
  ASSERT_EQ(SetUpEncounter(camp, 44, Here, g), 44);
  ASSERT_EQ(camp.encounter.Code, 303);
  // An HQ far too strong for the group's soldier to dent: the limit comes first.
  camp.encounter.Sides[1].HQ = 97;
  // If the unit already had 97, the check after the battle could not tell a write-back from no
  // change.
  ASSERT_NE(camp.ownedUnits[0].Skills[3], 97);
  const int turns = Fight(0);
  EXPECT_EQ(turns, 10);
  // The counter has already moved on to the turn after the last one played.
  EXPECT_EQ(camp.encounter.Turn, 11);
  EXPECT_EQ(camp.encounter.Result, 0);
  EXPECT_EQ(camp.ownedUnits[0].Skills[3], 97);
  std::vector<std::string> dialogs;
  for (const auto& c : view.Calls)
    if (c.rfind("dialog", 0) == 0) dialogs.push_back(c);
  EXPECT_EQ(dialogs, (std::vector<std::string>{"dialog 115", "dialog 110"}));
  EXPECT_NE(camp.enemyGroups[g].Country, Here);
  // Day, hour and minute are joined into one count of minutes, 4420 here, so the check holds
  // wherever the hours roll over.
  EXPECT_EQ(camp.game.Day * 1440 + camp.game.Hour * 60 + camp.game.Minute, 3 * 1440 + 100);
}

// Everything a battle may change, as text, to compare two runs.
std::string BattleState(const Campaign& camp) {
  std::string s;
  auto add = [&](long v) { s += std::to_string(v) + ","; };
  for (byte side = 1; side <= 2; ++side)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) {
        const TBattleField& f = camp.battleFields[side][c][r];
        for (long v : {long(f.Item), long(f.Strength), long(f.Rank), long(f.Experience), long(f.Owner), long(f.Slot),
                       long(f.Colour)})
          add(v);
      }
  s += "|";
  for (int u = 0; u <= MaxOwnedUnits; ++u) {
    const TAgencyUnit& o = camp.ownedUnits[u];
    for (long v : {long(o.Item), long(o.Experience), long(o.Rank), long(o.Location), long(o.Converted)}) add(v);
    for (int k = 1; k <= 5; ++k) add(o.Skills[k]);
  }
  s += "|";
  // Packs kind and value into one number: kind 4 with value 250 gives 400250.
  for (int i = 0; i <= MaxMissionLog; ++i) add(camp.missionLog[i].Kind * 100000L + camp.missionLog[i].Value);
  s += "|";
  for (long v : {long(camp.game.Cash), long(camp.game.Day), long(camp.game.Hour), long(camp.game.Minute)}) add(v);
  return s;
}

TEST_F(WholeBattle, TheSameClockGivesTheSameBattle) {
  for (int i = 0; i < 6; ++i) Strong(5, 5, 4, 12);
  // The world as it was before the battle, to play it again.
  auto* units = new TAgencyUnit[251];
  auto* catalogue = new TItem[MaxCatalogue + 1];
  auto* countries = new TCountry[MaxCountries + 1];
  std::memcpy(units, camp.ownedUnits, sizeof camp.ownedUnits);
  std::memcpy(catalogue, camp.catalogue, sizeof camp.catalogue);
  std::memcpy(countries, camp.countries, sizeof camp.countries);
  const TGameState game = camp.game;
  const auto log = std::vector<TMissionLogEntry>(camp.missionLog, camp.missionLog + MaxMissionLog + 1);
  const uint32_t ticks = clock.Ticks;

  // Puts back everything a battle changes, the clock included, before setting up the encounter
  // again. The call list is emptied too, or the second run would be compared with both runs
  // together.
  auto play = [&] {
    std::memcpy(camp.ownedUnits, units, sizeof camp.ownedUnits);
    std::memcpy(camp.catalogue, catalogue, sizeof camp.catalogue);
    std::memcpy(camp.countries, countries, sizeof camp.countries);
    camp.game = game;
    std::copy(log.begin(), log.end(), camp.missionLog);
    clock.Ticks = ticks;
    view.Calls.clear();
    SetUpEncounter(camp, 42, Here, Here);
    Fight(6);
    return std::make_pair(BattleState(camp), view.Calls);
  };
  const auto first = play();
  const auto second = play();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
  // Two runs in which nothing happened would also be equal; this proves that a battle was played.
  EXPECT_GT(first.second.size(), 20u);
  delete[] units;
  delete[] catalogue;
  delete[] countries;
}

}  // namespace
