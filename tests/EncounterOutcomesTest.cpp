// Encounter outcomes: avoided encounters, defeat, victory rewards, a repelled attack and the HQ write-back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "combat/Encounters.h"
#include "game/RecordingView.h"
#include "game/GameState.h"
#include "game/StationRecords.h"
#include "game/Countries.h"
#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "game/Random.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "game/Texts.h"

namespace {

constexpr byte Here = 10;
constexpr byte Group = 3;

std::vector<int32_t> dialogsShown;
int stationButtonEnabled = 0;

// Records the outcomes' messages; counts the coded dialogs and the station button apart.
struct OutcomeView : RecordingView {
  void ShowCoded(int code) override {
    RecordingView::ShowCoded(code);
    dialogsShown.push_back(Game.DialogCode);
  }
  void StationButtonOn() override { ++stationButtonEnabled; }
};

class EncounterOutcomes : public WorldTest {
 protected:
  OutcomeView view;

  void SetUp() override {
    WorldTest::SetUp();
    dialogsShown.clear();
    stationButtonEnabled = 0;
    Game.Day = 1;
    Game.CurrentCountry = Here;
    Game.Cash = 10000;
    Game.MissionResult = 0;
    Game.GoalType = 1;
    Game.GoalAmount = 60000;
    Game.StartingCapital = 0;
    Game.DeadlineDay = 100;
    Game.TutorialMode = 0;
    Game.EncounterOutcome = 0;
    Settings.ReleaseMode = 1;
    AddOwnedUnit(Live, 1, 100, 0);
    MissionLog[0].Value = 0;
    for (int c = 1; c <= MaxCountries; ++c) Countries[c].Level = std::max<byte>(Countries[c].Level, 1);
  }
  void Won(word code, byte type, byte combatCode) {
    Encounter = TEncounter{};
    Encounter.Code = code;
    Encounter.CombatType = type;
    Encounter.CombatCode = combatCode;
    Encounter.Country = Here;
    FinishEncounter(Live, view, 3, 210);
  }
  int CargoCount() const { return CargoItems[0].Id; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ViewCall& c : view.Of(ViewCall::Tell)) texts.push_back(c.text);
    return texts;
  }
};

TEST_F(EncounterOutcomes, AvoidedEncountersTellTheCallerWhereTheAgencyGoes) {
  EnemyGroups[Group] = TEnemyGroup{};
  EnemyGroups[Group].Leader = 21;
  const struct {
    word code;
    int aggressive;
    byte outcome;
  } cases[] = {{31, 0, 101}, {45, 0, 101}, {46, 0, 101}, {301, 1, 101}, {304, 1, 101}, {302, 0, 0}, {52, 0, 100},
               {53, 0, 100}, {54, 0, 100}, {101, 0, 100}, {104, 1, 100}, {37, 0, 0},   {21, 0, 0}};
  for (const auto& c : cases) {
    Encounter = TEncounter{};
    Encounter.Code = c.code;
    Encounter.EnemyGroup = c.code > 100 && c.code != 37 ? Group : 0;
    EnemyGroups[Group].Aggressive = static_cast<byte>(c.aggressive);
    EXPECT_EQ(AvoidedEncounterOutcome(Live), c.outcome) << c.code;
    Game.EncounterOutcome = 77;
    FinishEncounter(Live, view, 4, 0);
    EXPECT_EQ(Game.EncounterOutcome, c.outcome) << c.code;
    Game.EncounterOutcome = 77;
    FinishEncounter(Live, view, 1, 0);
    EXPECT_EQ(Game.EncounterOutcome, 0);
  }
}

TEST_F(EncounterOutcomes, DefeatAwayLosesTheMissionAtAStationTheStation) {
  Encounter = TEncounter{};
  Encounter.Code = 46;
  FinishEncounter(Live, view, 3, 200);
  EXPECT_EQ(Game.MissionResult, -1);
  EXPECT_EQ(dialogsShown, std::vector<int32_t>{201});
  // In the tutorial the death is shown but the mission goes on; a mission won in the battle stays won.
  Game.MissionResult = 0;
  Game.TutorialMode = 1;
  FinishEncounter(Live, view, 3, 200);
  EXPECT_EQ(Game.MissionResult, 0);
  Game.TutorialMode = 0;
  Game.MissionResult = 1;
  FinishEncounter(Live, view, 3, 200);
  EXPECT_EQ(Game.MissionResult, 1);

  dialogsShown.clear();
  Game.MissionResult = 0;
  const byte s = EstablishStation(Live, Here, 4, 1);
  ASSERT_NE(s, 0);
  Encounter = TEncounter{};
  Encounter.Code = 203;
  Encounter.AtStation = 1;
  Encounter.Station = s;
  FinishEncounter(Live, view, 3, 200);
  EXPECT_EQ(dialogsShown, std::vector<int32_t>{202});
  EXPECT_EQ(Game.DialogArg1, Here);
  EXPECT_EQ(Game.DialogArg2, 4);
  EXPECT_EQ(Countries[Here].StationType, 0);
  EXPECT_EQ(Stations[s].Type, 0);
  EXPECT_EQ(Game.MissionResult, 0);
}

TEST_F(EncounterOutcomes, ARepelledAttackSaysSoWithClearedArguments) {
  Game.DialogArg1 = 5;
  Game.DialogArg2 = 6;
  Encounter = TEncounter{};
  Encounter.Code = 54;
  FinishEncounter(Live, view, 3, 220);
  EXPECT_EQ(dialogsShown, std::vector<int32_t>{105});
  EXPECT_EQ(Game.DialogArg1, 0);
  EXPECT_EQ(Game.DialogArg2, 0);
  FinishEncounter(Live, view, 3, 20);  // no result of a battle: nothing
  EXPECT_EQ(dialogsShown.size(), 1u);
}

TEST_F(EncounterOutcomes, BankRobberyPaysLogsAndSendsTheAgencyAway) {
  Countries[Here].Relation = -50;
  Game.GoalType = 4;
  Game.GoalTarget = Here;
  Encounter = TEncounter{};
  Encounter.ContractMoney = 400000;
  Encounter.Code = 42;
  Encounter.CombatType = 4;
  Encounter.CombatCode = 42;
  Encounter.Country = Here;
  FinishEncounter(Live, view, 3, 210);
  EXPECT_EQ(Game.Cash, 410000);
  EXPECT_EQ(Game.EncounterOutcome, 101);
  EXPECT_EQ(Countries[Here].Relation, -100);
  ASSERT_EQ(MissionLog[0].Value, 1);
  EXPECT_EQ(MissionLog[1].Kind, 4);
  EXPECT_EQ(MissionLog[1].Value, Here);
  EXPECT_EQ(Game.MissionResult, 1);
  EXPECT_EQ(Messages().back(), "You`ve robbed the bank for " + FormatMoney(400000));
  // The loot saturates at the top of the cash.
  Game.Cash = INT32_MAX - 5;
  FinishEncounter(Live, view, 3, 210);
  EXPECT_EQ(Game.Cash, INT32_MAX);
}

TEST_F(EncounterOutcomes, PoliticalEliminationPaysTheFee) {
  Countries[Here].Relation = 20;
  Encounter = TEncounter{};
  Encounter.ContractMoney = 123400;
  Encounter.CombatType = 4;
  Encounter.CombatCode = 48;
  Encounter.Code = 48;
  FinishEncounter(Live, view, 3, 210);
  EXPECT_EQ(Game.Cash, 133400);
  EXPECT_EQ(Game.EncounterOutcome, 101);
  EXPECT_EQ(Countries[Here].Relation, -50);
  EXPECT_EQ(Messages().back(), std::string("Politician has been removed.\r\nProfit from Contract for this job is:") +
                                   FormatMoney(123400) + "\r\nYou must leave the country now.");
}

TEST_F(EncounterOutcomes, StolenDocumentJoinsTheCargoOrIsSold) {
  Countries[Here].Level = 3;  // Technology documents
  CargoItems[0].Id = 0;
  Game.FreeCargo = 1000000;
  Won(47, 4, 47);
  ASSERT_EQ(CargoCount(), 1);
  const TItem& doc = CargoItems[1];
  EXPECT_EQ(doc.Category, 7);
  EXPECT_EQ(doc.Kind, 1);
  EXPECT_EQ(doc.Quantity, 1);
  EXPECT_EQ(doc.Price, Catalogue[doc.Id].Price);
  EXPECT_EQ(doc.OfferPrice, Catalogue[doc.Id].Price);
  EXPECT_EQ(Catalogue[doc.Id].Holder, 10);
  EXPECT_EQ(Game.FreeCargo, 1000000 - Catalogue[doc.Id].Weight);
  EXPECT_EQ(Messages().back(), "Stealing success. " + doc.Name.Str() + " is in your possesion now");
  EXPECT_EQ(Game.EncounterOutcome, 101);

  // No room: sold on the spot, and the document stays free.
  Game.FreeCargo = 0;
  const int32_t cash = Game.Cash;
  view.calls.clear();
  Won(47, 4, 47);
  EXPECT_EQ(CargoCount(), 1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Not enough free cargo space");
  EXPECT_EQ(Messages()[0].rfind("Stealing success. You have stollen ", 0), 0u);
  EXPECT_GT(Game.Cash, cash);

  // A full cargo list: sold as well, nothing written past its end.
  Game.FreeCargo = 1000000;
  CargoItems[0].Id = MaxListEntries;
  const int32_t cash2 = Game.Cash;
  Won(47, 4, 47);
  EXPECT_EQ(CargoCount(), MaxListEntries);
  EXPECT_GT(Game.Cash, cash2);
}

TEST_F(EncounterOutcomes, TheDocumentsStolenFollowTheCountrysLevel) {
  // Level: the two document kinds that may be stolen there (1 Technology, 2 State Secret,
  // 3 Documentation, 5 Space Program, 6 Nuclear Program).
  const std::set<int> kinds[6] = {{}, {2, 3}, {3, 1}, {1}, {2, 5}, {5, 6}};
  for (int level = 1; level <= 5; ++level) {
    Countries[Here].Level = static_cast<byte>(level);
    CargoItems[0].Id = 0;
    Game.FreeCargo = 100000000;
    std::set<int> stolen;
    // Each stolen document is held by the agency afterwards, so the next theft takes another.
    for (int k = 0; k < 8; ++k) Won(47, 4, 47);
    for (int i = 1; i <= CargoCount(); ++i) {
      EXPECT_EQ(CargoItems[i].Category, 7) << level;
      stolen.insert(CargoItems[i].Kind);
    }
    EXPECT_EQ(CargoCount(), 8) << level;
    EXPECT_EQ(stolen, kinds[level]) << "level " << level;
  }
}

TEST_F(EncounterOutcomes, EspionageWithNoDocumentLeftTakesNothing) {
  Countries[Here].Level = 3;
  Countries[Here].Relation = 0;
  for (int id = 1; id <= Catalogue[0].Id; ++id)
    if (Catalogue[id].Category == 7 && Catalogue[id].Kind == 1) Catalogue[id].Holder = 100;
  CargoItems[0].Id = 0;
  const int32_t cash = Game.Cash, free = Game.FreeCargo;
  const int32_t headerHolder = Catalogue[0].Holder;
  Won(47, 4, 47);
  EXPECT_EQ(CargoCount(), 0);
  EXPECT_EQ(Game.Cash, cash);
  EXPECT_EQ(Game.FreeCargo, free);
  EXPECT_EQ(Catalogue[0].Holder, headerHolder);
  EXPECT_EQ(Game.EncounterOutcome, 101);
  EXPECT_EQ(Countries[Here].Relation, -70);
}

TEST_F(EncounterOutcomes, CoupGivesABaseThreeUnitsAndAnAlly) {
  auto unitsAt = [](byte location) {
    int n = 0;
    for (int s = 1; s <= MaxOwnedUnits; ++s) n += OwnedUnits[s].Item != 0 && OwnedUnits[s].Location == location;
    return n;
  };
  // A Complex is raised to a Base; relation 40 becomes 100; a coup mission here is won.
  EstablishStation(Live, Here, 4, 1);
  Countries[Here].Relation = 40;
  Game.GoalType = 7;
  Game.GoalTarget = Here;
  Won(37, 3, 37);
  EXPECT_EQ(Countries[Here].StationType, 5);
  EXPECT_EQ(Countries[Here].Relation, 100);
  EXPECT_EQ(unitsAt(Here), 3);
  EXPECT_EQ(stationButtonEnabled, 1);
  EXPECT_EQ(Game.MissionResult, 1);
  EXPECT_EQ(Messages().back(), "Now you have Base and 3 Heavy units in " + Countries[Here].Name.Str());
  // A Base stays a Base.
  Won(37, 3, 37);
  EXPECT_EQ(Countries[Here].StationType, 5);
  EXPECT_EQ(unitsAt(Here), 6);
}

TEST_F(EncounterOutcomes, CoupUnitsAreAVehicleAHelicopterAndASoldierPickedForCountryOne) {
  // One soldier suits country 1's level (ranks 0..1) and not the coup country's (ranks 1..3).
  word only = 0;
  for (int id = 41; id <= Catalogue[0].Id; ++id)
    if (Catalogue[id].Category == 5 && Catalogue[id].Kind == 5) {
      Catalogue[id].Rank = only ? 3 : 0;
      if (!only) only = static_cast<word>(id);
    }
  ASSERT_NE(only, 0);
  Countries[1].Level = 1;
  Countries[Here].Level = 5;
  Won(37, 3, 37);
  std::vector<std::pair<int, int>> kinds;
  word soldier = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = OwnedUnits[s];
    if (u.Item == 0 || u.Location != Here) continue;
    kinds.emplace_back(u.Category, u.Kind);
    if (u.Category == 5) soldier = u.Item;
  }
  EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{2, 5}, {3, 4}, {5, 5}}));
  EXPECT_EQ(soldier, only);
}

TEST_F(EncounterOutcomes, CoupWithNoFreeStationRecordSendsTheUnitsToTheEscort) {
  for (int r = 1; r <= MaxStations; ++r) {
    Stations[r].Country = static_cast<byte>(30 + r);
    Stations[r].Type = 1;
    Countries[30 + r].StationIndex = static_cast<byte>(r);
    Countries[30 + r].StationType = 1;
  }
  Countries[Here].StationIndex = 0;
  Countries[Here].StationType = 0;
  int escort = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) escort += OwnedUnits[s].Item != 0 && OwnedUnits[s].Location == 0;
  Won(37, 3, 37);
  EXPECT_EQ(Countries[Here].StationType, 0);
  EXPECT_EQ(stationButtonEnabled, 0);
  int after = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    after += OwnedUnits[s].Item != 0 && OwnedUnits[s].Location == 0;
    EXPECT_FALSE(OwnedUnits[s].Item != 0 && OwnedUnits[s].Location == Here);
  }
  EXPECT_EQ(after, escort + 3);
  for (const std::string& m : Messages()) EXPECT_EQ(m.find("Now you have Base"), std::string::npos);
  EXPECT_EQ(Messages().back().rfind("No Base could be set up in ", 0), 0u);
}

TEST_F(EncounterOutcomes, ABeatenGroupIsRemovedAndMayWinTheMission) {
  auto place = [] {
    EnemyGroups[Group] = TEnemyGroup{};
    EnemyGroups[Group].Code = 31;
    EnemyGroups[Group].Leader = 28;
    EnemyGroups[Group].Country = Here;
  };
  Game.GoalType = 2;
  Game.GoalTarget = 29;
  place();
  Encounter = TEncounter{};
  Encounter.Code = 303;
  Encounter.CombatType = 3;
  Encounter.CombatCode = 31;
  Encounter.EnemyGroup = Group;
  FinishEncounter(Live, view, 3, 210);
  EXPECT_EQ(EnemyGroups[Group].Leader, 0);
  EXPECT_EQ(EnemyGroups[Group].Code, 0);
  EXPECT_EQ(EnemyGroups[Group].Country, 0);
  EXPECT_EQ(Game.MissionResult, 0);
  // The target's group at a station: won.
  Game.GoalTarget = 28;
  place();
  Encounter.Code = 103;
  FinishEncounter(Live, view, 3, 210);
  EXPECT_EQ(Game.MissionResult, 1);
  // A mission lost during the battle stays lost.
  Game.MissionResult = -1;
  place();
  FinishEncounter(Live, view, 3, 210);
  EXPECT_EQ(Game.MissionResult, -1);
  EXPECT_EQ(EnemyGroups[Group].Leader, 0);
}

TEST_F(EncounterOutcomes, HQWriteBackGoesToCharacterPlaneOrStation) {
  const byte plane = AddOwnedUnit(Live, 200, 0, 0);
  ASSERT_NE(plane, 0);
  const byte s = EstablishStation(Live, Here, 3, 1);
  const struct {
    word code;
    byte type, atStation;
    const char* where;  // "c" character, "p" plane, "s" station, "-" nothing
  } cases[] = {{21, 2, 0, "c"},  {31, 3, 0, "c"},  {37, 3, 0, "c"},  {42, 4, 0, "c"},  {43, 4, 0, "c"},
               {47, 4, 0, "c"},  {48, 4, 0, "c"},  {302, 2, 0, "c"}, {303, 3, 0, "c"}, {304, 4, 0, "c"},
               {45, 4, 0, "-"},  {46, 4, 0, "-"},  {301, 1, 0, "-"}, {52, 5, 0, "p"},  {54, 5, 0, "p"},
               {202, 2, 1, "s"}, {205, 5, 1, "s"}, {101, 1, 1, "s"}};
  for (const auto& c : cases) {
    for (int t = 1; t <= 5; ++t) {
      OwnedUnits[0].Skills[t] = 9;
      OwnedUnits[plane].Skills[t] = 9;
      Stations[s].Defence[t] = 9;
    }
    Encounter = TEncounter{};
    Encounter.Code = c.code;
    Encounter.CombatType = c.type;
    Encounter.AtStation = c.atStation;
    Encounter.Country = Here;
    Encounter.Sides[1].HQ = 4;
    Encounter.Sides[1].PlaneSlot = plane;
    StoreHQStrength(Live);
    const std::string w = c.where;
    EXPECT_EQ(OwnedUnits[0].Skills[c.type], w == "c" ? 4 : 9) << c.code;
    EXPECT_EQ(OwnedUnits[plane].Skills[c.type], w == "p" ? 4 : 9) << c.code;
    EXPECT_EQ(Stations[s].Defence[c.type], w == "s" ? 4 : 9) << c.code;
  }
}

}  // namespace
