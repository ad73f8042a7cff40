// Station records, station prices, and the new-game reset with the clearing of tables.
#include <gtest/gtest.h>

#include "game/NewGame.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "screens/MapScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "world/Stations.h"
#include "TestWorld.h"

namespace {

// Tests the rules for stations directly on a campaign, without screens: taking, raising and
// closing records, buying, moving units, prices, and the resets that empty the tables. A station
// is stored twice, as a record with its country, type and defences and as an index and type in the
// country, so the tests check that both sides agree. Refused calls are checked by taking a
// snapshot of both sides before the call and comparing it with one taken after. The tests lean on
// records being handed out in order from 1, which lets them foretell the record number a country
// gets.
class StationsWorld : public CampaignTest {
 protected:
  // Every station record and country link, to see that a refused call changed nothing.
  struct Snapshot {
    Arr<TStation, 1, MaxStations> Records;
    byte Index[MaxCountries + 1], Type[MaxCountries + 1];
  };
  Snapshot Take() {
    Snapshot s;
    s.Records = camp.stations;
    // Starts at 0, an element that belongs to no country, so that a stray write there is caught
    // too.
    for (int c = 0; c <= MaxCountries; ++c) {
      s.Index[c] = camp.countries[c].StationIndex;
      s.Type[c] = camp.countries[c].StationType;
    }
    return s;
  }
  static void ExpectSame(const Snapshot& a, const Snapshot& b) {
    // Records are compared by country, type and current defence. BaseDefence is not compared.
    for (int r = 1; r <= MaxStations; ++r) {
      EXPECT_EQ(a.Records[r].Country, b.Records[r].Country) << r;
      EXPECT_EQ(a.Records[r].Type, b.Records[r].Type) << r;
      for (int t = 1; t <= 5; ++t) { EXPECT_EQ(a.Records[r].Defence[t], b.Records[r].Defence[t]) << r; }
    }
    for (int c = 0; c <= MaxCountries; ++c) {
      EXPECT_EQ(a.Index[c], b.Index[c]) << c;
      EXPECT_EQ(a.Type[c], b.Type[c]) << c;
    }
  }
};

// Returns the five defences as a vector, so that one comparison covers them and a failure prints
// them together. Defence[1] comes first, at position 0.
std::vector<int> DefenceOf(const Campaign& camp, int r) {
  std::vector<int> v;
  for (int t = 1; t <= 5; ++t) v.push_back(camp.stations[r].Defence[t]);
  return v;
}

// ---------------------------------------------------------------- records

TEST_F(StationsWorld, EstablishLinksRecordAndCountry) {
  EXPECT_EQ(CountStations(camp), 0);
  byte r = EstablishStation(camp, 14, 3, 1);
  ASSERT_EQ(r, 1);
  EXPECT_EQ(camp.stations[1].Country, 14);
  EXPECT_EQ(camp.stations[1].Type, 3);
  EXPECT_EQ(camp.countries[14].StationIndex, 1);
  EXPECT_EQ(camp.countries[14].StationType, 3);
  EXPECT_EQ(DefenceOf(camp, 1), (std::vector<int>{0, 4, 4, 4, 4}));
  // The record keeps its type's full defence beside the current values, which battles wear down.
  for (int t = 1; t <= 5; ++t) { EXPECT_EQ(camp.stations[1].BaseDefence[t], camp.stationTypes[3].Defence[t]); }
  EXPECT_EQ(EstablishStation(camp, 20, 1, 1), 2);  // the next free record
  EXPECT_EQ(CountStations(camp), 2);
}

TEST_F(StationsWorld, UpgradeKeepsTheRecordAndRestoresDefence) {
  camp.game.CurrentCountry = 51;
  // Takes record 1, so the station under test gets record 2. An upgrade that simply fell back to
  // the first record would be noticed.
  EstablishStation(camp, 7, 1, 1);
  byte r = EstablishStation(camp, 51, 1, 0);
  ASSERT_EQ(r, 2);
  camp.stations[r].Defence[3] = 0;  // a battle wore it down
  camp.stations[r].Defence[5] = 1;
  EXPECT_EQ(EstablishStation(camp, 51, 2, 0), r);
  EXPECT_EQ(camp.stations[r].Type, 2);
  EXPECT_EQ(camp.countries[51].StationType, 2);
  // The full defence of type 2, including the two values lowered above.
  EXPECT_EQ(DefenceOf(camp, r), (std::vector<int>{0, 3, 3, 3, 3}));
  EXPECT_EQ(CountStations(camp), 2);

  // Asking for a new record in a country that already has a station raises that station instead
  // of leaving a second record for the same country behind.
  EXPECT_EQ(EstablishStation(camp, 7, 5, 1), 1);
  EXPECT_EQ(camp.countries[7].StationType, 5);
  EXPECT_EQ(CountStations(camp), 2);
}

TEST_F(StationsWorld, ThirtyStationsAndNoMore) {
  // Countries 1 to 30 get the records of the same number, which the checks below rely on.
  for (int c = 1; c <= MaxStations; ++c) { ASSERT_EQ(EstablishStation(camp, static_cast<byte>(c), 1, 1), c); }
  EXPECT_EQ(FindFreeStationRecord(camp), 0);
  EXPECT_FALSE(CanEstablishStation(camp, 40));
  EXPECT_TRUE(CanEstablishStation(camp, 12));  // a held station can still be raised

  Snapshot before = Take();
  camp.game.CurrentCountry = 40;
  EXPECT_EQ(EstablishStation(camp, 40, 1, 1), 0);
  // Refused for either value of the last argument. The current country is set to 40 first, so that
  // it agrees with the country passed.
  EXPECT_EQ(EstablishStation(camp, 40, 4, 0), 0);
  ExpectSame(before, Take());

  camp.game.CurrentCountry = 12;
  // The result is the record number, and 12 shows that the country kept its own record.
  EXPECT_EQ(EstablishStation(camp, 12, 4, 0), 12);
  EXPECT_EQ(camp.countries[12].StationType, 4);

  CloseStation(camp, 5);
  EXPECT_TRUE(CanEstablishStation(camp, 40));
  // Record 5 is the only free one, so the new station must get it.
  EXPECT_EQ(EstablishStation(camp, 40, 2, 1), 5);
}

// ---------------------------------------------------------------- buying a station

TEST_F(StationsWorld, ABoughtStationIsRefusedWithThirtyRecordsInUseOrTooLittleCash) {
  for (int c = 1; c <= MaxStations; ++c) EstablishStation(camp, static_cast<byte>(c), 1, 1);
  camp.game.GoalType = 0;
  camp.game.CurrentCountry = 40;
  // The largest amount Cash can hold, so that only the full table can be the reason for the
  // refusal.
  camp.game.Cash = INT32_MAX;
  Snapshot before = Take();
  StationResult r = BuyStation(camp, 1);
  EXPECT_EQ(r.refusal, Refusal::TooManyStations);
  EXPECT_EQ(r.message, "You can not have more than 30 stations");
  EXPECT_EQ(camp.game.Cash, INT32_MAX);
  ExpectSame(before, Take());

  // Level 3 Yugoslavia already holds a Cell (300,000); a type 3 there costs 900,000, so the step up 600,000.
  camp.game.CurrentCountry = 15;
  ASSERT_EQ(camp.countries[15].StationType, 1);
  EXPECT_EQ(StationCost(camp, 3), 600000);
  // One short of the difference. The refusal must leave both type and cash alone, and the exact
  // sum below must go through and leave 0.
  camp.game.Cash = 599999;
  r = BuyStation(camp, 3);
  EXPECT_EQ(r.refusal, Refusal::NotEnoughMoney);
  EXPECT_EQ(r.message, "Not enough money");
  EXPECT_EQ(camp.countries[15].StationType, 1);
  EXPECT_EQ(camp.game.Cash, 599999);
  camp.game.Cash = 600000;
  r = BuyStation(camp, 3);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(camp.game.Cash, 0);
  EXPECT_EQ(camp.countries[15].StationType, 3);
  // The goal type was set to 0 above, so a completed purchase must not report a win.
  EXPECT_FALSE(r.won);
}

TEST_F(StationsWorld, ANewStationCostsItsFullPriceAndTheMissionTestFollows) {
  camp.game.CurrentCountry = 5;  // France, level 5: a Cell costs 500,000
  camp.game.GoalType = 3;  // one Cell wins
  camp.game.GoalTarget = 1;
  camp.game.GoalAmount = 1;
  camp.game.DeadlineDay = static_cast<word>(camp.game.Day + 10);
  // Cleared first, so that the 1 below is known to come from the purchase. The win is reported
  // both in the answer and in the game state.
  camp.game.MissionResult = 0;
  camp.game.Cash = 500000;
  EXPECT_EQ(StationCost(camp, 1), 500000);
  const StationResult r = BuyStation(camp, 1);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(camp.game.Cash, 0);
  EXPECT_EQ(camp.countries[5].StationType, 1);
  EXPECT_TRUE(r.won);
  EXPECT_EQ(camp.game.MissionResult, 1);
}

TEST_F(StationsWorld, StationTypesTakeAirUnitsFromTypeFourAndArmyUnitsFromTypeTwo) {
  auto find = [this](byte category, byte kind) -> word {
    for (int id = 1; id <= camp.catalogue[0].Id; ++id)
      if (camp.catalogue[id].Category == category && camp.catalogue[id].Kind == kind && camp.catalogue[id].Price > 0) return id;
    return 0;
  };
  // Room enough that the weight of the three units plays no part in the answers.
  camp.game.MaxCargo = camp.game.FreeCargo = 1000000;
  const byte air = AddOwnedUnit(camp, find(3, 5), 0, 0), army = AddOwnedUnit(camp, find(2, 1), 0, 0),
             hired = AddOwnedUnit(camp, find(5, 5), 0, 0);
  struct Case {
    byte unit, type;
    const char* refusedIn;  // "" when taken
  };
  // Each limit is tried on both sides: aircraft are refused at type 3 and taken at 4, army units
  // are refused at 1 and taken at 2. The hired unit is taken even at type 1.
  const Case cases[] = {
      {air, 1, "Air"}, {air, 3, "Air"}, {air, 4, ""},   {air, 5, ""},   {army, 1, "Army"},
      {army, 2, ""},   {army, 5, ""},   {hired, 1, ""}, {hired, 3, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << int(k.unit) << " type " << int(k.type));
    const ActionAnswer a = StationAccepts(camp, k.unit, k.type);
    const std::string refusedIn = k.refusedIn;
    // Done and the message must agree: an accepted unit has an empty message, a refused one names
    // the unit's class and the station type.
    EXPECT_EQ(a.Done(), refusedIn.empty());
    EXPECT_EQ(a.message, refusedIn.empty()
                             ? std::string()
                             : "You can`t have " + refusedIn + " unit in " + camp.stationTypes[k.type].Name.Str());
  }
}

TEST_F(StationsWorld, AUnitLeavesTheCargoAtAStationAndComesBackOnlyWhenItFits) {
  word soldier = 0;
  for (int id = 1; id <= camp.catalogue[0].Id && !soldier; ++id)
    if (camp.catalogue[id].Category == 5 && camp.catalogue[id].Kind == 5 && camp.catalogue[id].Weight > 0)
      soldier = static_cast<word>(id);
  ASSERT_NE(soldier, 0);
  const int32_t kg = camp.catalogue[soldier].Weight;
  camp.game.CurrentCountry = 7;
  camp.game.MaxCargo = camp.game.FreeCargo = 10 * kg;
  const byte u = AddOwnedUnit(camp, soldier, 0, 0);
  // Joining the escort takes the unit's weight from the ten times kg set above.
  ASSERT_EQ(camp.game.FreeCargo, 9 * kg);
  StationUnit(camp, u);
  // Location is the number of the country whose station holds the unit, here the current country.
  // 0 stands for the escort.
  EXPECT_EQ(camp.ownedUnits[u].Location, 7);
  EXPECT_EQ(camp.game.FreeCargo, 10 * kg);

  // One short of the weight. The refused unit stays at its station and the free cargo is
  // untouched. The exact weight below is enough and leaves 0.
  camp.game.FreeCargo = kg - 1;
  const ActionAnswer full = UnitJoinsEscort(camp, u);
  EXPECT_EQ(full.refusal, Refusal::NoCargoSpace);
  EXPECT_EQ(full.message, "No free cargo space");
  EXPECT_EQ(camp.ownedUnits[u].Location, 7);
  EXPECT_EQ(camp.game.FreeCargo, kg - 1);
  camp.game.FreeCargo = kg;
  ASSERT_TRUE(UnitJoinsEscort(camp, u).Done());
  EXPECT_EQ(camp.ownedUnits[u].Location, 0);
  EXPECT_EQ(camp.game.FreeCargo, 0);
}

TEST_F(StationsWorld, RefusesWhatIsNoStation) {
  Snapshot before = Take();
  // Countries run from 1 to 117 and types from 1 to 5. Each call steps just outside one of these
  // limits while its other arguments are valid.
  EXPECT_EQ(EstablishStation(camp, 0, 1, 1), 0);
  EXPECT_EQ(EstablishStation(camp, 118, 1, 1), 0);
  EXPECT_EQ(EstablishStation(camp, 5, 0, 1), 0);
  EXPECT_EQ(EstablishStation(camp, 5, 6, 1), 0);
  ExpectSame(before, Take());
}

TEST_F(StationsWorld, CloseStation) {
  byte r = EstablishStation(camp, 33, 4, 1);
  // A neighbour, to see that closing one station leaves the other's country link in place.
  EstablishStation(camp, 34, 2, 1);
  CloseStation(camp, r);
  EXPECT_EQ(camp.stations[r].Type, 0);
  EXPECT_EQ(camp.stations[r].Country, 0);
  EXPECT_EQ(DefenceOf(camp, r), (std::vector<int>(5, 0)));
  EXPECT_EQ(camp.countries[33].StationIndex, 0);
  EXPECT_EQ(camp.countries[33].StationType, 0);
  EXPECT_EQ(camp.countries[34].StationType, 2);

  // A free record, or none at all, touches no country (not even the unused element 0).
  camp.countries[0].StationIndex = 7;
  camp.countries[0].StationType = 7;
  Snapshot before = Take();
  CloseStation(camp, r);
  CloseStation(camp, 0);
  // One past the last record.
  CloseStation(camp, 31);
  ExpectSame(before, Take());
}

// ---------------------------------------------------------------- prices

TEST_F(StationsWorld, StationPriceTable) {
  struct Case {
    int Country, Type;
    int32_t Price, Daily;
  };
  // Levels: 117 Madagascar 1, 31 Guatemala 2, 15 Yugoslavia 3, 1 Norway 4, 5 France 5.
  const Case cases[] = {
      {117, 1, 100000, 10000},   {31, 1, 200000, 20000},    {15, 1, 300000, 30000},
      {15, 2, 600000, 66000},    {15, 3, 900000, 108000},   {1, 4, 2400000, 312000},
      {5, 5, 6000000, 840000},   {117, 5, 1200000, 168000}, {5, 1, 500000, 50000},
      {31, 4, 1200000, 156000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "country " << k.Country << " type " << k.Type);
    EXPECT_EQ(StationPrice(camp, static_cast<byte>(k.Country), static_cast<byte>(k.Type), 0), k.Price);
    EXPECT_EQ(StationPrice(camp, static_cast<byte>(k.Country), static_cast<byte>(k.Type), 1), k.Daily);
  }
  // Every type in every country: 200 x base x level, and 10 % to 14 % a day.
  for (int c = 1; c <= 117; ++c)
    for (int t = 1; t <= 5; ++t) {
      int32_t price = StationPrice(camp, static_cast<byte>(c), static_cast<byte>(t), 0);
      ASSERT_EQ(price, 200 * StationPriceBase[t] * camp.countries[c].Level) << c << "/" << t;
      // Dividing first loses nothing, since a price is a multiple of 200. The percentage is 9 plus
      // the type, so type 5 in France gives 6,000,000 / 100 x 14 = 840,000.
      ASSERT_EQ(StationPrice(camp, static_cast<byte>(c), static_cast<byte>(t), 1), price / 100 * (9 + t)) << c << "/" << t;
    }
  // A type or country outside the range has a price of 0, whichever of the two amounts is asked
  // for.
  EXPECT_EQ(StationPrice(camp, 5, 0, 0), 0);
  EXPECT_EQ(StationPrice(camp, 5, 6, 1), 0);
  EXPECT_EQ(StationPrice(camp, 0, 1, 0), 0);
}

// ---------------------------------------------------------------- reset and clearing

TEST_F(StationsWorld, NewGameResetStartsTheClockAfresh) {
  // The fields are filled with values other than those expected afterwards, so a field the reset
  // skipped would show.
  camp.game.Cash = 500;
  camp.game.Day = 40;
  camp.game.Hour = 13;
  camp.game.Minute = 20;
  camp.game.Speed = 600;
  camp.game.MapMode = 102;
  camp.game.Welcome = 0;
  camp.game.MissionResult = -1;
  camp.game.PlayerName = "Someone";
  camp.encounter.Code = 44;
  camp.encounter.Turn = 7;
  camp.encounter.Sides[2].Name = "Police";
  NewGameReset(camp);
  EXPECT_EQ(camp.game.Speed, 1);
  EXPECT_EQ(camp.game.Day, 1);
  EXPECT_EQ(camp.game.Hour, 0);
  EXPECT_EQ(camp.game.Minute, 0);
  EXPECT_EQ(camp.game.MapMode, 1);
  EXPECT_EQ(camp.game.Welcome, 1);
  EXPECT_EQ(camp.game.Cash, 0);
  EXPECT_EQ(camp.game.MissionResult, 0);
  EXPECT_EQ(camp.game.CountryCount, 0);
  EXPECT_TRUE(camp.game.PlayerName.empty());
  // Turns count from 1, so a fresh encounter does not start at 0 like its code.
  EXPECT_EQ(camp.encounter.Turn, 1);
  EXPECT_EQ(camp.encounter.Code, 0);
  EXPECT_TRUE(camp.encounter.Sides[2].Name.empty());
}

TEST_F(StationsWorld, ClearingTables) {
  EstablishStation(camp, 3, 2, 1);
  camp.cargoItems[0].Id = 2;
  camp.cargoItems[2].Id = 200;
  camp.cargoItems[2].Rank = 3;
  camp.marketOffers[0].Id = 1;
  camp.marketOffers[1].Price = 99;
  camp.ownedUnits[0].Item = 5;
  // The table has 251 elements. Marking 0 here and 250 shows whether clearing reaches both ends.
  camp.ownedUnits[250].Value = 9;
  camp.enemyGroups[4].Code = 21;
  camp.enemyGroups[4].Leader = 590;
  camp.enemyGroups[4].Country = 12;
  camp.enemyGroups[4].HomeArea = 152;
  camp.enemyGroups[4].Rows[2].Count = 3;
  camp.missionLog[0].Value = 1;
  camp.missionLog[500].Kind = 4;

  ClearCargoAndStations(camp);
  ClearMarketList(camp);
  ClearAgencyUnits(camp);
  ClearEnemyGroups(camp);
  ClearMissionLog(camp);

  for (const TItem* list : {camp.cargoItems, camp.marketOffers})
    for (int i = 0; i <= MaxListEntries; ++i) {
      ASSERT_EQ(list[i].Id, 0);
      // A cleared entry has rank 1, not 0, so filling the lists with zeros would not be enough.
      // The loop includes element 0.
      ASSERT_EQ(list[i].Rank, 1);
      ASSERT_EQ(list[i].Price, 0);
    }
  EXPECT_EQ(CountStations(camp), 0);
  EXPECT_EQ(camp.stations[1].Country, 0);
  EXPECT_EQ(camp.ownedUnits[0].Item, 0);
  EXPECT_EQ(camp.ownedUnits[250].Value, 0);
  EXPECT_EQ(camp.enemyGroups[4].Leader, 0);
  EXPECT_EQ(camp.enemyGroups[4].Code, 0);
  EXPECT_EQ(camp.enemyGroups[4].Country, 0);
  EXPECT_EQ(camp.enemyGroups[4].Rows[2].Count, 0);
  EXPECT_EQ(camp.enemyGroups[4].HomeArea, 152);  // the region stays
  EXPECT_EQ(camp.missionLog[0].Value, 0);
  EXPECT_EQ(camp.missionLog[500].Kind, 0);
}

TEST_F(StationsWorld, StartUpLeavesAnEmptyGame) {
  // No call comes before these checks, so they describe the campaign as the fixture hands it to
  // each test in this group.
  EXPECT_EQ(camp.game.Speed, 1);
  EXPECT_EQ(camp.game.Day, 1);
  EXPECT_EQ(camp.encounter.Turn, 1);
  // The countries are loaded at this point, unlike straight after NewGameReset, which leaves the
  // count at 0.
  EXPECT_EQ(camp.game.CountryCount, 117);
  EXPECT_EQ(CountStations(camp), 0);
  EXPECT_EQ(camp.marketOffers[0].Id, 0);
  EXPECT_EQ(camp.marketOffers[0].Rank, 1);
  for (int c = 1; c <= 117; ++c) {
    ASSERT_EQ(camp.countries[c].Status, 0);
    ASSERT_EQ(camp.countries[c].StationIndex, 0);
    // The drift may differ between countries, so only its range of -3 to 3 is checked.
    ASSERT_GE(camp.countries[c].PriceDrift, -3);
    ASSERT_LE(camp.countries[c].PriceDrift, 3);
  }
}

}  // namespace
