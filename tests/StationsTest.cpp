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

class StationsWorld : public CampaignTest {
 protected:
  // Every station record and country link, to see that a refused call changed nothing.
  struct Snapshot {
    Arr<TStation, 1, MaxStations> Records;
    byte Index[MaxCountries + 1], Type[MaxCountries + 1];
  };
  Snapshot Take() {
    Snapshot s;
    s.Records = w.stations;
    for (int c = 0; c <= MaxCountries; ++c) {
      s.Index[c] = w.countries[c].StationIndex;
      s.Type[c] = w.countries[c].StationType;
    }
    return s;
  }
  static void ExpectSame(const Snapshot& a, const Snapshot& b) {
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

std::vector<int> DefenceOf(const Campaign& w, int r) {
  std::vector<int> v;
  for (int t = 1; t <= 5; ++t) v.push_back(w.stations[r].Defence[t]);
  return v;
}

// ---------------------------------------------------------------- records

TEST_F(StationsWorld, EstablishLinksRecordAndCountry) {
  EXPECT_EQ(CountStations(w), 0);
  byte r = EstablishStation(w, 14, 3, 1);
  ASSERT_EQ(r, 1);
  EXPECT_EQ(w.stations[1].Country, 14);
  EXPECT_EQ(w.stations[1].Type, 3);
  EXPECT_EQ(w.countries[14].StationIndex, 1);
  EXPECT_EQ(w.countries[14].StationType, 3);
  EXPECT_EQ(DefenceOf(w, 1), (std::vector<int>{0, 4, 4, 4, 4}));
  for (int t = 1; t <= 5; ++t) { EXPECT_EQ(w.stations[1].BaseDefence[t], w.stationTypes[3].Defence[t]); }
  EXPECT_EQ(EstablishStation(w, 20, 1, 1), 2);  // the next free record
  EXPECT_EQ(CountStations(w), 2);
}

TEST_F(StationsWorld, UpgradeKeepsTheRecordAndRestoresDefence) {
  w.game.CurrentCountry = 51;
  EstablishStation(w, 7, 1, 1);
  byte r = EstablishStation(w, 51, 1, 0);
  ASSERT_EQ(r, 2);
  w.stations[r].Defence[3] = 0;  // a battle wore it down
  w.stations[r].Defence[5] = 1;
  EXPECT_EQ(EstablishStation(w, 51, 2, 0), r);
  EXPECT_EQ(w.stations[r].Type, 2);
  EXPECT_EQ(w.countries[51].StationType, 2);
  EXPECT_EQ(DefenceOf(w, r), (std::vector<int>{0, 3, 3, 3, 3}));
  EXPECT_EQ(CountStations(w), 2);

  // Asking for a new record in a country that already has a station raises that station instead
  // of leaving a second record for the same country behind.
  EXPECT_EQ(EstablishStation(w, 7, 5, 1), 1);
  EXPECT_EQ(w.countries[7].StationType, 5);
  EXPECT_EQ(CountStations(w), 2);
}

TEST_F(StationsWorld, ThirtyStationsAndNoMore) {
  for (int c = 1; c <= MaxStations; ++c) { ASSERT_EQ(EstablishStation(w, static_cast<byte>(c), 1, 1), c); }
  EXPECT_EQ(FindFreeStationRecord(w), 0);
  EXPECT_FALSE(CanEstablishStation(w, 40));
  EXPECT_TRUE(CanEstablishStation(w, 12));  // a held station can still be raised

  Snapshot before = Take();
  w.game.CurrentCountry = 40;
  EXPECT_EQ(EstablishStation(w, 40, 1, 1), 0);
  EXPECT_EQ(EstablishStation(w, 40, 4, 0), 0);
  ExpectSame(before, Take());

  w.game.CurrentCountry = 12;
  EXPECT_EQ(EstablishStation(w, 12, 4, 0), 12);
  EXPECT_EQ(w.countries[12].StationType, 4);

  CloseStation(w, 5);
  EXPECT_TRUE(CanEstablishStation(w, 40));
  EXPECT_EQ(EstablishStation(w, 40, 2, 1), 5);
}

// ---------------------------------------------------------------- buying a station

TEST_F(StationsWorld, ABoughtStationIsRefusedWithThirtyRecordsInUseOrTooLittleCash) {
  for (int c = 1; c <= MaxStations; ++c) EstablishStation(w, static_cast<byte>(c), 1, 1);
  w.game.GoalType = 0;
  w.game.CurrentCountry = 40;
  w.game.Cash = INT32_MAX;
  Snapshot before = Take();
  StationResult r = BuyStation(w, 1);
  EXPECT_EQ(r.refusal, Refusal::TooManyStations);
  EXPECT_EQ(r.message, "You can not have more than 30 stations");
  EXPECT_EQ(w.game.Cash, INT32_MAX);
  ExpectSame(before, Take());

  // Level 3 Yugoslavia already holds a Cell (300,000); a type 3 there costs 900,000, so the step up 600,000.
  w.game.CurrentCountry = 15;
  ASSERT_EQ(w.countries[15].StationType, 1);
  EXPECT_EQ(StationCost(w, 3), 600000);
  w.game.Cash = 599999;
  r = BuyStation(w, 3);
  EXPECT_EQ(r.refusal, Refusal::NotEnoughMoney);
  EXPECT_EQ(r.message, "Not enough money");
  EXPECT_EQ(w.countries[15].StationType, 1);
  EXPECT_EQ(w.game.Cash, 599999);
  w.game.Cash = 600000;
  r = BuyStation(w, 3);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(w.game.Cash, 0);
  EXPECT_EQ(w.countries[15].StationType, 3);
  EXPECT_FALSE(r.won);
}

TEST_F(StationsWorld, ANewStationCostsItsFullPriceAndTheMissionTestFollows) {
  w.game.CurrentCountry = 5;  // France, level 5: a Cell costs 500,000
  w.game.GoalType = 3;  // one Cell wins
  w.game.GoalTarget = 1;
  w.game.GoalAmount = 1;
  w.game.DeadlineDay = static_cast<word>(w.game.Day + 10);
  w.game.MissionResult = 0;
  w.game.Cash = 500000;
  EXPECT_EQ(StationCost(w, 1), 500000);
  const StationResult r = BuyStation(w, 1);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(w.game.Cash, 0);
  EXPECT_EQ(w.countries[5].StationType, 1);
  EXPECT_TRUE(r.won);
  EXPECT_EQ(w.game.MissionResult, 1);
}

TEST_F(StationsWorld, StationTypesTakeAirUnitsFromTypeFourAndArmyUnitsFromTypeTwo) {
  auto find = [this](byte category, byte kind) -> word {
    for (int id = 1; id <= w.catalogue[0].Id; ++id)
      if (w.catalogue[id].Category == category && w.catalogue[id].Kind == kind && w.catalogue[id].Price > 0) return id;
    return 0;
  };
  w.game.MaxCargo = w.game.FreeCargo = 1000000;
  const byte air = AddOwnedUnit(w, find(3, 5), 0, 0), army = AddOwnedUnit(w, find(2, 1), 0, 0),
             hired = AddOwnedUnit(w, find(5, 5), 0, 0);
  struct Case {
    byte unit, type;
    const char* refusedIn;  // "" when taken
  };
  const Case cases[] = {
      {air, 1, "Air"}, {air, 3, "Air"}, {air, 4, ""},   {air, 5, ""},   {army, 1, "Army"},
      {army, 2, ""},   {army, 5, ""},   {hired, 1, ""}, {hired, 3, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << int(k.unit) << " type " << int(k.type));
    const ActionAnswer a = StationAccepts(w, k.unit, k.type);
    const std::string refusedIn = k.refusedIn;
    EXPECT_EQ(a.Done(), refusedIn.empty());
    EXPECT_EQ(a.message, refusedIn.empty()
                             ? std::string()
                             : "You can`t have " + refusedIn + " unit in " + w.stationTypes[k.type].Name.Str());
  }
}

TEST_F(StationsWorld, AUnitLeavesTheCargoAtAStationAndComesBackOnlyWhenItFits) {
  word soldier = 0;
  for (int id = 1; id <= w.catalogue[0].Id && !soldier; ++id)
    if (w.catalogue[id].Category == 5 && w.catalogue[id].Kind == 5 && w.catalogue[id].Weight > 0)
      soldier = static_cast<word>(id);
  ASSERT_NE(soldier, 0);
  const int32_t kg = w.catalogue[soldier].Weight;
  w.game.CurrentCountry = 7;
  w.game.MaxCargo = w.game.FreeCargo = 10 * kg;
  const byte u = AddOwnedUnit(w, soldier, 0, 0);
  ASSERT_EQ(w.game.FreeCargo, 9 * kg);
  StationUnit(w, u);
  EXPECT_EQ(w.ownedUnits[u].Location, 7);
  EXPECT_EQ(w.game.FreeCargo, 10 * kg);

  w.game.FreeCargo = kg - 1;
  const ActionAnswer full = UnitJoinsEscort(w, u);
  EXPECT_EQ(full.refusal, Refusal::NoCargoSpace);
  EXPECT_EQ(full.message, "No free cargo space");
  EXPECT_EQ(w.ownedUnits[u].Location, 7);
  EXPECT_EQ(w.game.FreeCargo, kg - 1);
  w.game.FreeCargo = kg;
  ASSERT_TRUE(UnitJoinsEscort(w, u).Done());
  EXPECT_EQ(w.ownedUnits[u].Location, 0);
  EXPECT_EQ(w.game.FreeCargo, 0);
}

TEST_F(StationsWorld, RefusesWhatIsNoStation) {
  Snapshot before = Take();
  EXPECT_EQ(EstablishStation(w, 0, 1, 1), 0);
  EXPECT_EQ(EstablishStation(w, 118, 1, 1), 0);
  EXPECT_EQ(EstablishStation(w, 5, 0, 1), 0);
  EXPECT_EQ(EstablishStation(w, 5, 6, 1), 0);
  ExpectSame(before, Take());
}

TEST_F(StationsWorld, CloseStation) {
  byte r = EstablishStation(w, 33, 4, 1);
  EstablishStation(w, 34, 2, 1);
  CloseStation(w, r);
  EXPECT_EQ(w.stations[r].Type, 0);
  EXPECT_EQ(w.stations[r].Country, 0);
  EXPECT_EQ(DefenceOf(w, r), (std::vector<int>(5, 0)));
  EXPECT_EQ(w.countries[33].StationIndex, 0);
  EXPECT_EQ(w.countries[33].StationType, 0);
  EXPECT_EQ(w.countries[34].StationType, 2);

  // A free record, or none at all, touches no country (not even the unused element 0).
  w.countries[0].StationIndex = 7;
  w.countries[0].StationType = 7;
  Snapshot before = Take();
  CloseStation(w, r);
  CloseStation(w, 0);
  CloseStation(w, 31);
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
    EXPECT_EQ(StationPrice(w, static_cast<byte>(k.Country), static_cast<byte>(k.Type), 0), k.Price);
    EXPECT_EQ(StationPrice(w, static_cast<byte>(k.Country), static_cast<byte>(k.Type), 1), k.Daily);
  }
  // Every type in every country: 200 x base x level, and 10 % to 14 % a day.
  for (int c = 1; c <= 117; ++c)
    for (int t = 1; t <= 5; ++t) {
      int32_t price = StationPrice(w, static_cast<byte>(c), static_cast<byte>(t), 0);
      ASSERT_EQ(price, 200 * StationPriceBase[t] * w.countries[c].Level) << c << "/" << t;
      ASSERT_EQ(StationPrice(w, static_cast<byte>(c), static_cast<byte>(t), 1), price / 100 * (9 + t)) << c << "/" << t;
    }
  EXPECT_EQ(StationPrice(w, 5, 0, 0), 0);
  EXPECT_EQ(StationPrice(w, 5, 6, 1), 0);
  EXPECT_EQ(StationPrice(w, 0, 1, 0), 0);
}

// ---------------------------------------------------------------- reset and clearing

TEST_F(StationsWorld, NewGameResetStartsTheClockAfresh) {
  w.game.Cash = 500;
  w.game.Day = 40;
  w.game.Hour = 13;
  w.game.Minute = 20;
  w.game.Speed = 600;
  w.game.MapMode = 102;
  w.game.Welcome = 0;
  w.game.MissionResult = -1;
  w.game.PlayerName = "Someone";
  w.encounter.Code = 44;
  w.encounter.Turn = 7;
  w.encounter.Sides[2].Name = "Police";
  NewGameReset(w);
  EXPECT_EQ(w.game.Speed, 1);
  EXPECT_EQ(w.game.Day, 1);
  EXPECT_EQ(w.game.Hour, 0);
  EXPECT_EQ(w.game.Minute, 0);
  EXPECT_EQ(w.game.MapMode, 1);
  EXPECT_EQ(w.game.Welcome, 1);
  EXPECT_EQ(w.game.Cash, 0);
  EXPECT_EQ(w.game.MissionResult, 0);
  EXPECT_EQ(w.game.CountryCount, 0);
  EXPECT_TRUE(w.game.PlayerName.empty());
  EXPECT_EQ(w.encounter.Turn, 1);
  EXPECT_EQ(w.encounter.Code, 0);
  EXPECT_TRUE(w.encounter.Sides[2].Name.empty());
}

TEST_F(StationsWorld, ClearingTables) {
  EstablishStation(w, 3, 2, 1);
  w.cargoItems[0].Id = 2;
  w.cargoItems[2].Id = 200;
  w.cargoItems[2].Rank = 3;
  w.marketOffers[0].Id = 1;
  w.marketOffers[1].Price = 99;
  w.ownedUnits[0].Item = 5;
  w.ownedUnits[250].Value = 9;
  w.enemyGroups[4].Code = 21;
  w.enemyGroups[4].Leader = 590;
  w.enemyGroups[4].Country = 12;
  w.enemyGroups[4].HomeArea = 152;
  w.enemyGroups[4].Rows[2].Count = 3;
  w.missionLog[0].Value = 1;
  w.missionLog[500].Kind = 4;

  ClearCargoAndStations(w);
  ClearMarketList(w);
  ClearAgencyUnits(w);
  ClearEnemyGroups(w);
  ClearMissionLog(w);

  for (const TItem* list : {w.cargoItems, w.marketOffers})
    for (int i = 0; i <= MaxListEntries; ++i) {
      ASSERT_EQ(list[i].Id, 0);
      ASSERT_EQ(list[i].Rank, 1);
      ASSERT_EQ(list[i].Price, 0);
    }
  EXPECT_EQ(CountStations(w), 0);
  EXPECT_EQ(w.stations[1].Country, 0);
  EXPECT_EQ(w.ownedUnits[0].Item, 0);
  EXPECT_EQ(w.ownedUnits[250].Value, 0);
  EXPECT_EQ(w.enemyGroups[4].Leader, 0);
  EXPECT_EQ(w.enemyGroups[4].Code, 0);
  EXPECT_EQ(w.enemyGroups[4].Country, 0);
  EXPECT_EQ(w.enemyGroups[4].Rows[2].Count, 0);
  EXPECT_EQ(w.enemyGroups[4].HomeArea, 152);  // the region stays
  EXPECT_EQ(w.missionLog[0].Value, 0);
  EXPECT_EQ(w.missionLog[500].Kind, 0);
}

TEST_F(StationsWorld, StartUpLeavesAnEmptyGame) {
  EXPECT_EQ(w.game.Speed, 1);
  EXPECT_EQ(w.game.Day, 1);
  EXPECT_EQ(w.encounter.Turn, 1);
  EXPECT_EQ(w.game.CountryCount, 117);
  EXPECT_EQ(CountStations(w), 0);
  EXPECT_EQ(w.marketOffers[0].Id, 0);
  EXPECT_EQ(w.marketOffers[0].Rank, 1);
  for (int c = 1; c <= 117; ++c) {
    ASSERT_EQ(w.countries[c].Status, 0);
    ASSERT_EQ(w.countries[c].StationIndex, 0);
    ASSERT_GE(w.countries[c].PriceDrift, -3);
    ASSERT_LE(w.countries[c].PriceDrift, 3);
  }
}

}  // namespace
