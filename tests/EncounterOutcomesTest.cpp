// Encounter outcomes: avoided encounters, defeat, victory rewards, a repelled attack and the HQ write-back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestCampaign.h"
#include "BattleFixture.h"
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

// This list and the counter below it live at namespace scope, outside the fixture, so their
// contents survive from one test to the next unless SetUp empties them.
std::vector<int32_t> dialogsShown;
int stationButtonEnabled = 0;

// Records the outcomes' messages; counts the coded dialogs and the station button apart.
struct OutcomeView : RecordingView {
  explicit OutcomeView(const Campaign& camp) : RecordingView(camp), camp(camp) {}
  const Campaign& camp;
  // The value stored is the campaign's DialogCode, read after the base class has handled the call,
  // and not the argument. A test therefore compares against what the campaign holds at the moment
  // of showing.
  void ShowCoded(int code) override {
    RecordingView::ShowCoded(code);
    dialogsShown.push_back(camp.game.DialogCode);
  }
  void StationButtonOn() override { ++stationButtonEnabled; }
};

class EncounterOutcomes : public CampaignTest {
 protected:
  // The view keeps a reference to the inherited campaign. Base class members are built first and
  // destroyed last, so the reference stays valid for the view's whole life.
  OutcomeView view{camp};

  // The base set-up has to run first, because the fields below overwrite parts of the campaign it
  // prepares. Tests that need another goal, level or relation change it after this.
  void SetUp() override {
    CampaignTest::SetUp();
    dialogsShown.clear();
    stationButtonEnabled = 0;
    camp.game.Day = 1;
    camp.game.CurrentCountry = Here;
    camp.game.Cash = 10000;
    camp.game.MissionResult = 0;
    camp.game.GoalType = 1;
    camp.game.GoalAmount = 60000;
    camp.game.StartingCapital = 0;
    camp.game.DeadlineDay = 100;
    camp.game.TutorialMode = 0;
    camp.game.EncounterOutcome = 0;
    Settings.ReleaseMode = 1;
    AddOwnedUnit(camp, 1, 100, 0);
    // Entry 0 of the log holds the number of entries in its Value. With it at 0, the first event
    // logged by a test lands in entry 1.
    camp.missionLog[0].Value = 0;
    // Raises a level of 0 to 1 and leaves higher ones alone. The template argument is spelled out
    // because a byte and an int literal would not deduce to one type.
    for (int c = 1; c <= MaxCountries; ++c) camp.countries[c].Level = std::max<byte>(camp.countries[c].Level, 1);
  }
  // Finishes a won battle, result 210, in the current country. The encounter is rebuilt on each
  // call, so nothing carries over from an earlier one. ContractMoney stays at its default, which
  // is why the tests that check a payment fill in the encounter themselves.
  void Won(word code, byte type, byte combatCode) {
    camp.encounter = TEncounter{};
    camp.encounter.Code = code;
    camp.encounter.CombatType = type;
    camp.encounter.CombatCode = combatCode;
    camp.encounter.Country = Here;
    FinishEncounter(camp, view, 3, 210);
  }
  // Entry 0 of the cargo list is a header whose Id is the number of items; the items themselves
  // start at index 1.
  int CargoCount() const { return camp.cargoItems[0].Id; }
  // Collects the told texts in the order they were recorded. They pile up over a whole test, so
  // back() is the latest one, while fixed indexes need view.calls cleared first.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ViewCall& c : view.Of(ViewCall::Tell)) texts.push_back(c.text);
    return texts;
  }
};

TEST_F(EncounterOutcomes, AvoidedEncountersTellTheCallerWhereTheAgencyGoes) {
  camp.enemyGroups[Group] = TEnemyGroup{};
  camp.enemyGroups[Group].Leader = 21;
  // Some outcomes depend on the group's Aggressive flag as well as the code: 301 with the flag set
  // gives 101, whereas 302 without it gives 0.
  const struct {
    word code;
    int aggressive;
    byte outcome;
  } cases[] = {{31, 0, 101}, {45, 0, 101}, {46, 0, 101}, {301, 1, 101}, {304, 1, 101}, {302, 0, 0}, {52, 0, 100},
               {53, 0, 100}, {54, 0, 100}, {101, 0, 100}, {104, 1, 100}, {37, 0, 0},   {21, 0, 0}};
  for (const auto& c : cases) {
    camp.encounter = TEncounter{};
    camp.encounter.Code = c.code;
    // Codes above 100 are tied to the enemy group and the rest get group 0: 301 yields 3, 45
    // yields 0.
    camp.encounter.EnemyGroup = c.code > 100 && c.code != 37 ? Group : 0;
    camp.enemyGroups[Group].Aggressive = static_cast<byte>(c.aggressive);
    EXPECT_EQ(AvoidedEncounterOutcome(camp), c.outcome) << c.code;
    // 77 is an outcome no row expects, so a call that failed to write the field would show up.
    // Argument 4 must store the same value the query above returned.
    camp.game.EncounterOutcome = 77;
    FinishEncounter(camp, view, 4, 0);
    EXPECT_EQ(camp.game.EncounterOutcome, c.outcome) << c.code;
    camp.game.EncounterOutcome = 77;
    // With 1 in place of 4 the same encounter has to end in outcome 0, whatever its code.
    FinishEncounter(camp, view, 1, 0);
    EXPECT_EQ(camp.game.EncounterOutcome, 0);
  }
}

TEST_F(EncounterOutcomes, DefeatAwayLosesTheMissionAtAStationTheStation) {
  camp.encounter = TEncounter{};
  camp.encounter.Code = 46;
  FinishEncounter(camp, view, 3, 200);
  EXPECT_EQ(camp.game.MissionResult, -1);
  EXPECT_EQ(dialogsShown, std::vector<int32_t>{201});
  // In the tutorial the death is shown but the mission goes on; a mission won in the battle stays won.
  camp.game.MissionResult = 0;
  camp.game.TutorialMode = 1;
  FinishEncounter(camp, view, 3, 200);
  EXPECT_EQ(camp.game.MissionResult, 0);
  camp.game.TutorialMode = 0;
  camp.game.MissionResult = 1;
  FinishEncounter(camp, view, 3, 200);
  EXPECT_EQ(camp.game.MissionResult, 1);

  // The defeats above have already added codes to the list, and the comparison below is against
  // the whole list.
  dialogsShown.clear();
  camp.game.MissionResult = 0;
  // The returned record index is used to address camp.stations. 0 means that no station was set
  // up, hence the assertion before going on.
  const byte s = EstablishStation(camp, Here, 4, 1);
  ASSERT_NE(s, 0);
  camp.encounter = TEncounter{};
  camp.encounter.Code = 203;
  camp.encounter.AtStation = 1;
  camp.encounter.Station = s;
  FinishEncounter(camp, view, 3, 200);
  EXPECT_EQ(dialogsShown, std::vector<int32_t>{202});
  // The arguments still name country 10 and station type 4 although both type fields are 0 by now,
  // so they have to be taken before the station is cleared.
  EXPECT_EQ(camp.game.DialogArg1, Here);
  EXPECT_EQ(camp.game.DialogArg2, 4);
  EXPECT_EQ(camp.countries[Here].StationType, 0);
  EXPECT_EQ(camp.stations[s].Type, 0);
  // Losing a station costs just the station; the mission result stays undecided.
  EXPECT_EQ(camp.game.MissionResult, 0);
}

TEST_F(EncounterOutcomes, ARepelledAttackSaysSoWithClearedArguments) {
  // Values other than 0 are planted so that the clearing of both arguments can be seen.
  camp.game.DialogArg1 = 5;
  camp.game.DialogArg2 = 6;
  camp.encounter = TEncounter{};
  camp.encounter.Code = 54;
  FinishEncounter(camp, view, 3, 220);
  EXPECT_EQ(dialogsShown, std::vector<int32_t>{105});
  EXPECT_EQ(camp.game.DialogArg1, 0);
  EXPECT_EQ(camp.game.DialogArg2, 0);
  FinishEncounter(camp, view, 3, 20);  // no result of a battle: nothing
  EXPECT_EQ(dialogsShown.size(), 1u);
}

TEST_F(EncounterOutcomes, BankRobberyPaysLogsAndSendsTheAgencyAway) {
  camp.countries[Here].Relation = -50;
  // Goal type 4 aimed at this country is met by the robbery, so the log entry and the won mission
  // below come from the same event.
  camp.game.GoalType = 4;
  camp.game.GoalTarget = Here;
  camp.encounter = TEncounter{};
  camp.encounter.ContractMoney = 400000;
  camp.encounter.Code = 42;
  camp.encounter.CombatType = 4;
  camp.encounter.CombatCode = 42;
  camp.encounter.Country = Here;
  FinishEncounter(camp, view, 3, 210);
  // The 10000 from SetUp plus the loot of 400000.
  EXPECT_EQ(camp.game.Cash, 410000);
  EXPECT_EQ(camp.game.EncounterOutcome, 101);
  EXPECT_EQ(camp.countries[Here].Relation, -100);
  ASSERT_EQ(camp.missionLog[0].Value, 1);
  EXPECT_EQ(camp.missionLog[1].Kind, 4);
  EXPECT_EQ(camp.missionLog[1].Value, Here);
  EXPECT_EQ(camp.game.MissionResult, 1);
  EXPECT_EQ(Messages().back(), "You`ve robbed the bank for " + FormatMoney(400000));
  // The loot saturates at the top of the cash.
  camp.game.Cash = INT32_MAX - 5;
  // The encounter is not rebuilt, so the 400000 is due again. There is room for 5 more, and a
  // plain int32_t addition would overflow instead of stopping at the maximum.
  FinishEncounter(camp, view, 3, 210);
  EXPECT_EQ(camp.game.Cash, INT32_MAX);
}

TEST_F(EncounterOutcomes, PoliticalEliminationPaysTheFee) {
  camp.countries[Here].Relation = 20;
  camp.encounter = TEncounter{};
  camp.encounter.ContractMoney = 123400;
  camp.encounter.CombatType = 4;
  camp.encounter.CombatCode = 48;
  camp.encounter.Code = 48;
  // The encounter's Country is left unset here, so the relation that falls below is that of
  // game.CurrentCountry. It drops by 70, from 20 to -50.
  FinishEncounter(camp, view, 3, 210);
  EXPECT_EQ(camp.game.Cash, 133400);
  EXPECT_EQ(camp.game.EncounterOutcome, 101);
  EXPECT_EQ(camp.countries[Here].Relation, -50);
  EXPECT_EQ(Messages().back(), std::string("Politician has been removed.\r\nProfit from Contract for this job is:") +
                                   FormatMoney(123400) + "\r\nYou must leave the country now.");
}

TEST_F(EncounterOutcomes, StolenDocumentJoinsTheCargoOrIsSold) {
  camp.countries[Here].Level = 3;  // Technology documents
  camp.cargoItems[0].Id = 0;
  // Ample space, so that a document's weight cannot be the reason for a sale.
  camp.game.FreeCargo = 1000000;
  Won(47, 4, 47);
  ASSERT_EQ(CargoCount(), 1);
  const TItem& doc = camp.cargoItems[1];
  EXPECT_EQ(doc.Category, 7);
  EXPECT_EQ(doc.Kind, 1);
  EXPECT_EQ(doc.Quantity, 1);
  EXPECT_EQ(doc.Price, camp.catalogue[doc.Id].Price);
  EXPECT_EQ(doc.OfferPrice, camp.catalogue[doc.Id].Price);
  // Marking the holder takes the document out of the choice for later thefts, which the test of
  // the levels below relies on.
  EXPECT_EQ(camp.catalogue[doc.Id].Holder, 10);
  EXPECT_EQ(camp.game.FreeCargo, 1000000 - camp.catalogue[doc.Id].Weight);
  EXPECT_EQ(Messages().back(), "Stealing success. " + doc.Name.Str() + " is in your possesion now");
  EXPECT_EQ(camp.game.EncounterOutcome, 101);

  // No room: sold on the spot, and the document stays free.
  camp.game.FreeCargo = 0;
  const int32_t cash = camp.game.Cash;
  // Drops the messages of the first theft, so that indexes 0 and 1 below belong to this one.
  view.calls.clear();
  Won(47, 4, 47);
  EXPECT_EQ(CargoCount(), 1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Not enough free cargo space");
  // Searching backwards from position 0 can match nowhere else, so this is a test for the
  // beginning of the text. The document's name after it is left open.
  EXPECT_EQ(Messages()[0].rfind("Stealing success. You have stollen ", 0), 0u);
  EXPECT_GT(camp.game.Cash, cash);

  // A full cargo list: sold as well, nothing written past its end.
  camp.game.FreeCargo = 1000000;
  // Just the header count is set, without filling the entries. Free space was restored above, so
  // the length of the list is the one limit left to refuse the document.
  camp.cargoItems[0].Id = MaxListEntries;
  const int32_t cash2 = camp.game.Cash;
  Won(47, 4, 47);
  EXPECT_EQ(CargoCount(), MaxListEntries);
  EXPECT_GT(camp.game.Cash, cash2);
}

TEST_F(EncounterOutcomes, TheDocumentsStolenFollowTheCountrysLevel) {
  // Level: the two document kinds that may be stolen there (1 Technology, 2 State Secret,
  // 3 Documentation, 5 Space Program, 6 Nuclear Program).
  const std::set<int> kinds[6] = {{}, {2, 3}, {3, 1}, {1}, {2, 5}, {5, 6}};
  for (int level = 1; level <= 5; ++level) {
    camp.countries[Here].Level = static_cast<byte>(level);
    // Empties the cargo for the next level, but the holders in the catalogue stay set. Documents
    // taken at one level are therefore no longer available at the next, even where both share a
    // kind.
    camp.cargoItems[0].Id = 0;
    camp.game.FreeCargo = 100000000;
    std::set<int> stolen;
    // Each stolen document is held by the agency afterwards, so the next theft takes another.
    for (int k = 0; k < 8; ++k) Won(47, 4, 47);
    for (int i = 1; i <= CargoCount(); ++i) {
      EXPECT_EQ(camp.cargoItems[i].Category, 7) << level;
      stolen.insert(camp.cargoItems[i].Kind);
    }
    // Eight thefts must give eight items: a sale for want of space or a theft that found nothing
    // would leave fewer.
    EXPECT_EQ(CargoCount(), 8) << level;
    // Whole sets are compared, so each listed kind has to turn up and no other may.
    EXPECT_EQ(stolen, kinds[level]) << "level " << level;
  }
}

TEST_F(EncounterOutcomes, EspionageWithNoDocumentLeftTakesNothing) {
  camp.countries[Here].Level = 3;
  camp.countries[Here].Relation = 0;
  // Level 3 yields kind 1 alone, so giving each document of that kind a holder leaves nothing to
  // steal. Entry 0 of the catalogue carries the entry count in its Id.
  for (int id = 1; id <= camp.catalogue[0].Id; ++id)
    if (camp.catalogue[id].Category == 7 && camp.catalogue[id].Kind == 1) camp.catalogue[id].Holder = 100;
  camp.cargoItems[0].Id = 0;
  const int32_t cash = camp.game.Cash, free = camp.game.FreeCargo;
  // A search that finds nothing could fall back to index 0, so the header's holder is saved to
  // prove that it is not marked as stolen.
  const int32_t headerHolder = camp.catalogue[0].Holder;
  Won(47, 4, 47);
  EXPECT_EQ(CargoCount(), 0);
  EXPECT_EQ(camp.game.Cash, cash);
  EXPECT_EQ(camp.game.FreeCargo, free);
  EXPECT_EQ(camp.catalogue[0].Holder, headerHolder);
  EXPECT_EQ(camp.game.EncounterOutcome, 101);
  // The theft still has its price without any loot: the relation falls by 70 and the agency is
  // sent away.
  EXPECT_EQ(camp.countries[Here].Relation, -70);
}

TEST_F(EncounterOutcomes, CoupGivesABaseThreeUnitsAndAnAlly) {
  auto unitsAt = [&](byte location) {
    int n = 0;
    // A slot counts when its Item is not 0, since a free slot's Location says nothing about a
    // unit. The boolean adds 1 or 0.
    for (int s = 1; s <= MaxOwnedUnits; ++s) n += camp.ownedUnits[s].Item != 0 && camp.ownedUnits[s].Location == location;
    return n;
  };
  // A Complex is raised to a Base; relation 40 becomes 100; a coup mission here is won.
  EstablishStation(camp, Here, 4, 1);
  camp.countries[Here].Relation = 40;
  camp.game.GoalType = 7;
  camp.game.GoalTarget = Here;
  Won(37, 3, 37);
  EXPECT_EQ(camp.countries[Here].StationType, 5);
  EXPECT_EQ(camp.countries[Here].Relation, 100);
  EXPECT_EQ(unitsAt(Here), 3);
  EXPECT_EQ(stationButtonEnabled, 1);
  EXPECT_EQ(camp.game.MissionResult, 1);
  EXPECT_EQ(Messages().back(), "Now you have Base and 3 Heavy units in " + camp.countries[Here].Name.Str());
  // A Base stays a Base.
  Won(37, 3, 37);
  EXPECT_EQ(camp.countries[Here].StationType, 5);
  // A second coup brings its own three units on top of the first three, although the station has
  // nothing left to gain.
  EXPECT_EQ(unitsAt(Here), 6);
}

TEST_F(EncounterOutcomes, CoupUnitsAreAVehicleAHelicopterAndASoldierPickedForCountryOne) {
  // One soldier suits country 1's level (ranks 0..1) and not the coup country's (ranks 1..3).
  word only = 0;
  for (int id = 41; id <= camp.catalogue[0].Id; ++id)
    if (camp.catalogue[id].Category == 5 && camp.catalogue[id].Kind == 5) {
      // The first soldier found gets rank 0 and all later ones rank 3. That leaves one candidate
      // in the range 0..1 and puts the others inside 1..3, so the pick shows which country's level
      // was used.
      camp.catalogue[id].Rank = only ? 3 : 0;
      if (!only) only = static_cast<word>(id);
    }
  ASSERT_NE(only, 0);
  camp.countries[1].Level = 1;
  camp.countries[Here].Level = 5;
  Won(37, 3, 37);
  std::vector<std::pair<int, int>> kinds;
  word soldier = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = camp.ownedUnits[s];
    // Skips free slots and units elsewhere, such as the one SetUp adds.
    if (u.Item == 0 || u.Location != Here) continue;
    kinds.emplace_back(u.Category, u.Kind);
    if (u.Category == 5) soldier = u.Item;
  }
  // The list follows slot order, so this checks the order in which the units were stored as well
  // as their kinds.
  EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{2, 5}, {3, 4}, {5, 5}}));
  EXPECT_EQ(soldier, only);
}

TEST_F(EncounterOutcomes, CoupWithNoFreeStationRecordSendsTheUnitsToTheEscort) {
  // Fills every station record with countries from 31 upwards, linked from both sides. Country 10
  // is not among them and finds no free record.
  for (int r = 1; r <= MaxStations; ++r) {
    camp.stations[r].Country = static_cast<byte>(30 + r);
    camp.stations[r].Type = 1;
    camp.countries[30 + r].StationIndex = static_cast<byte>(r);
    camp.countries[30 + r].StationType = 1;
  }
  camp.countries[Here].StationIndex = 0;
  camp.countries[Here].StationType = 0;
  int escort = 0;
  // Location 0 is the escort. It is counted beforehand because the campaign may already have units
  // there, so the check below is on the increase of three.
  for (int s = 1; s <= MaxOwnedUnits; ++s) escort += camp.ownedUnits[s].Item != 0 && camp.ownedUnits[s].Location == 0;
  Won(37, 3, 37);
  EXPECT_EQ(camp.countries[Here].StationType, 0);
  EXPECT_EQ(stationButtonEnabled, 0);
  int after = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    after += camp.ownedUnits[s].Item != 0 && camp.ownedUnits[s].Location == 0;
    EXPECT_FALSE(camp.ownedUnits[s].Item != 0 && camp.ownedUnits[s].Location == Here);
  }
  EXPECT_EQ(after, escort + 3);
  // Goes through all messages, since the success text must not appear anywhere, not just not at
  // the end.
  for (const std::string& m : Messages()) EXPECT_EQ(m.find("Now you have Base"), std::string::npos);
  EXPECT_EQ(Messages().back().rfind("No Base could be set up in ", 0), 0u);
}

TEST_F(EncounterOutcomes, ABeatenGroupIsRemovedAndMayWinTheMission) {
  // A victory wipes the group's record, so each of the three battles needs the group put back
  // first.
  auto place = [&] {
    camp.enemyGroups[Group] = TEnemyGroup{};
    camp.enemyGroups[Group].Code = 31;
    camp.enemyGroups[Group].Leader = 28;
    camp.enemyGroups[Group].Country = Here;
  };
  camp.game.GoalType = 2;
  // The group's leader is 28, so with target 29 beating it removes the group but decides nothing.
  camp.game.GoalTarget = 29;
  place();
  camp.encounter = TEncounter{};
  camp.encounter.Code = 303;
  camp.encounter.CombatType = 3;
  camp.encounter.CombatCode = 31;
  camp.encounter.EnemyGroup = Group;
  FinishEncounter(camp, view, 3, 210);
  EXPECT_EQ(camp.enemyGroups[Group].Leader, 0);
  EXPECT_EQ(camp.enemyGroups[Group].Code, 0);
  EXPECT_EQ(camp.enemyGroups[Group].Country, 0);
  EXPECT_EQ(camp.game.MissionResult, 0);
  // The target's group at a station: won.
  camp.game.GoalTarget = 28;
  place();
  camp.encounter.Code = 103;
  FinishEncounter(camp, view, 3, 210);
  EXPECT_EQ(camp.game.MissionResult, 1);
  // A mission lost during the battle stays lost.
  camp.game.MissionResult = -1;
  place();
  // The target matches and the group is removed again, but the result of -1 must not be
  // overwritten.
  FinishEncounter(camp, view, 3, 210);
  EXPECT_EQ(camp.game.MissionResult, -1);
  EXPECT_EQ(camp.enemyGroups[Group].Leader, 0);
}

TEST_F(EncounterOutcomes, HQWriteBackGoesToCharacterPlaneOrStation) {
  const byte plane = AddOwnedUnit(camp, 200, 0, 0);
  // Slot 0 is the character, so a failed purchase would make the plane and the character the same
  // record and blur the checks below.
  ASSERT_NE(plane, 0);
  const byte s = EstablishStation(camp, Here, 3, 1);
  const struct {
    word code;
    byte type, atStation;
    const char* where;  // "c" character, "p" plane, "s" station, "-" nothing
  } cases[] = {{21, 2, 0, "c"},  {31, 3, 0, "c"},  {37, 3, 0, "c"},  {42, 4, 0, "c"},  {43, 4, 0, "c"},
               {47, 4, 0, "c"},  {48, 4, 0, "c"},  {302, 2, 0, "c"}, {303, 3, 0, "c"}, {304, 4, 0, "c"},
               {45, 4, 0, "-"},  {46, 4, 0, "-"},  {301, 1, 0, "-"}, {52, 5, 0, "p"},  {54, 5, 0, "p"},
               {202, 2, 1, "s"}, {205, 5, 1, "s"}, {101, 1, 1, "s"}};
  for (const auto& c : cases) {
    // All three places are reset to 9 for each row, so a 4 found afterwards was written by this
    // row.
    for (int t = 1; t <= 5; ++t) {
      camp.ownedUnits[0].Skills[t] = 9;
      camp.ownedUnits[plane].Skills[t] = 9;
      camp.stations[s].Defence[t] = 9;
    }
    camp.encounter = TEncounter{};
    camp.encounter.Code = c.code;
    camp.encounter.CombatType = c.type;
    camp.encounter.AtStation = c.atStation;
    camp.encounter.Country = Here;
    camp.encounter.Sides[1].HQ = 4;
    // The plane's slot is filled in for every row, so its presence alone must not decide the
    // target: code 303 still writes to the character.
    camp.encounter.Sides[1].PlaneSlot = plane;
    StoreHQStrength(camp);
    const std::string w = c.where;
    // Exactly the place named by the row may change to 4, at the index of the combat type; the
    // other two keep their 9. For "-" all three do.
    EXPECT_EQ(camp.ownedUnits[0].Skills[c.type], w == "c" ? 4 : 9) << c.code;
    EXPECT_EQ(camp.ownedUnits[plane].Skills[c.type], w == "p" ? 4 : 9) << c.code;
    EXPECT_EQ(camp.stations[s].Defence[c.type], w == "s" ? 4 : 9) << c.code;
  }
}

}  // namespace
