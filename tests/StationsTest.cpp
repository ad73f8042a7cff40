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

class StationsWorld : public WorldTest {
 protected:
  // Every station record and country link, to see that a refused call changed nothing.
  struct Snapshot {
    Arr<TStation, 1, MaxStations> Records;
    byte Index[MaxCountries + 1], Type[MaxCountries + 1];
  };
  Snapshot Take() {
    Snapshot s;
    s.Records = Stations;
    for (int c = 0; c <= MaxCountries; ++c) {
      s.Index[c] = Countries[c].StationIndex;
      s.Type[c] = Countries[c].StationType;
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

std::vector<int> DefenceOf(int r) {
  std::vector<int> v;
  for (int t = 1; t <= 5; ++t) v.push_back(Stations[r].Defence[t]);
  return v;
}

// ---------------------------------------------------------------- records

TEST_F(StationsWorld, EstablishLinksRecordAndCountry) {
  EXPECT_EQ(CountStations(Live), 0);
  byte r = EstablishStation(Live, 14, 3, 1);
  ASSERT_EQ(r, 1);
  EXPECT_EQ(Stations[1].Country, 14);
  EXPECT_EQ(Stations[1].Type, 3);
  EXPECT_EQ(Countries[14].StationIndex, 1);
  EXPECT_EQ(Countries[14].StationType, 3);
  EXPECT_EQ(DefenceOf(1), (std::vector<int>{0, 4, 4, 4, 4}));
  for (int t = 1; t <= 5; ++t) { EXPECT_EQ(Stations[1].BaseDefence[t], StationTypes[3].Defence[t]); }
  EXPECT_EQ(EstablishStation(Live, 20, 1, 1), 2);  // the next free record
  EXPECT_EQ(CountStations(Live), 2);
}

TEST_F(StationsWorld, UpgradeKeepsTheRecordAndRestoresDefence) {
  Game.CurrentCountry = 51;
  EstablishStation(Live, 7, 1, 1);
  byte r = EstablishStation(Live, 51, 1, 0);
  ASSERT_EQ(r, 2);
  Stations[r].Defence[3] = 0;  // a battle wore it down
  Stations[r].Defence[5] = 1;
  EXPECT_EQ(EstablishStation(Live, 51, 2, 0), r);
  EXPECT_EQ(Stations[r].Type, 2);
  EXPECT_EQ(Countries[51].StationType, 2);
  EXPECT_EQ(DefenceOf(r), (std::vector<int>{0, 3, 3, 3, 3}));
  EXPECT_EQ(CountStations(Live), 2);

  // Asking for a new record in a country that already has a station raises that station instead
  // of leaving a second record for the same country behind.
  EXPECT_EQ(EstablishStation(Live, 7, 5, 1), 1);
  EXPECT_EQ(Countries[7].StationType, 5);
  EXPECT_EQ(CountStations(Live), 2);
}

TEST_F(StationsWorld, ThirtyStationsAndNoMore) {
  for (int c = 1; c <= MaxStations; ++c) { ASSERT_EQ(EstablishStation(Live, static_cast<byte>(c), 1, 1), c); }
  EXPECT_EQ(FindFreeStationRecord(Live), 0);
  EXPECT_FALSE(CanEstablishStation(Live, 40));
  EXPECT_TRUE(CanEstablishStation(Live, 12));  // a held station can still be raised

  Snapshot before = Take();
  Game.CurrentCountry = 40;
  EXPECT_EQ(EstablishStation(Live, 40, 1, 1), 0);
  EXPECT_EQ(EstablishStation(Live, 40, 4, 0), 0);
  ExpectSame(before, Take());

  Game.CurrentCountry = 12;
  EXPECT_EQ(EstablishStation(Live, 12, 4, 0), 12);
  EXPECT_EQ(Countries[12].StationType, 4);

  CloseStation(Live, 5);
  EXPECT_TRUE(CanEstablishStation(Live, 40));
  EXPECT_EQ(EstablishStation(Live, 40, 2, 1), 5);
}

// ---------------------------------------------------------------- buying a station

TEST_F(StationsWorld, ABoughtStationIsRefusedWithThirtyRecordsInUseOrTooLittleCash) {
  for (int c = 1; c <= MaxStations; ++c) EstablishStation(Live, static_cast<byte>(c), 1, 1);
  Game.GoalType = 0;
  Game.CurrentCountry = 40;
  Game.Cash = INT32_MAX;
  Snapshot before = Take();
  StationResult r = BuyStation(1);
  EXPECT_EQ(r.refusal, Refusal::TooManyStations);
  EXPECT_EQ(r.message, "You can not have more than 30 stations");
  EXPECT_EQ(Game.Cash, INT32_MAX);
  ExpectSame(before, Take());

  // Level 3 Yugoslavia already holds a Cell (300,000); a type 3 there costs 900,000, so the step up 600,000.
  Game.CurrentCountry = 15;
  ASSERT_EQ(Countries[15].StationType, 1);
  EXPECT_EQ(StationCost(3), 600000);
  Game.Cash = 599999;
  r = BuyStation(3);
  EXPECT_EQ(r.refusal, Refusal::NotEnoughMoney);
  EXPECT_EQ(r.message, "Not enough money");
  EXPECT_EQ(Countries[15].StationType, 1);
  EXPECT_EQ(Game.Cash, 599999);
  Game.Cash = 600000;
  r = BuyStation(3);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Countries[15].StationType, 3);
  EXPECT_FALSE(r.won);
}

TEST_F(StationsWorld, ANewStationCostsItsFullPriceAndTheMissionTestFollows) {
  Game.CurrentCountry = 5;  // France, level 5: a Cell costs 500,000
  Game.GoalType = 3;  // one Cell wins
  Game.GoalTarget = 1;
  Game.GoalAmount = 1;
  Game.DeadlineDay = static_cast<word>(Game.Day + 10);
  Game.MissionResult = 0;
  Game.Cash = 500000;
  EXPECT_EQ(StationCost(1), 500000);
  const StationResult r = BuyStation(1);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Countries[5].StationType, 1);
  EXPECT_TRUE(r.won);
  EXPECT_EQ(Game.MissionResult, 1);
}

TEST_F(StationsWorld, StationTypesTakeAirUnitsFromTypeFourAndArmyUnitsFromTypeTwo) {
  auto find = [](byte category, byte kind) -> word {
    for (int id = 1; id <= Catalogue[0].Id; ++id)
      if (Catalogue[id].Category == category && Catalogue[id].Kind == kind && Catalogue[id].Price > 0) return id;
    return 0;
  };
  Game.MaxCargo = Game.FreeCargo = 1000000;
  const byte air = AddOwnedUnit(Live, find(3, 5), 0, 0), army = AddOwnedUnit(Live, find(2, 1), 0, 0),
             hired = AddOwnedUnit(Live, find(5, 5), 0, 0);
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
    const ActionAnswer a = StationAccepts(k.unit, k.type);
    const std::string refusedIn = k.refusedIn;
    EXPECT_EQ(a.Done(), refusedIn.empty());
    EXPECT_EQ(a.message, refusedIn.empty()
                             ? std::string()
                             : "You can`t have " + refusedIn + " unit in " + StationTypes[k.type].Name.Str());
  }
}

TEST_F(StationsWorld, AUnitLeavesTheCargoAtAStationAndComesBackOnlyWhenItFits) {
  word soldier = 0;
  for (int id = 1; id <= Catalogue[0].Id && !soldier; ++id)
    if (Catalogue[id].Category == 5 && Catalogue[id].Kind == 5 && Catalogue[id].Weight > 0)
      soldier = static_cast<word>(id);
  ASSERT_NE(soldier, 0);
  const int32_t w = Catalogue[soldier].Weight;
  Game.CurrentCountry = 7;
  Game.MaxCargo = Game.FreeCargo = 10 * w;
  const byte u = AddOwnedUnit(Live, soldier, 0, 0);
  ASSERT_EQ(Game.FreeCargo, 9 * w);
  StationUnit(u);
  EXPECT_EQ(OwnedUnits[u].Location, 7);
  EXPECT_EQ(Game.FreeCargo, 10 * w);

  Game.FreeCargo = w - 1;
  const ActionAnswer full = UnitJoinsEscort(u);
  EXPECT_EQ(full.refusal, Refusal::NoCargoSpace);
  EXPECT_EQ(full.message, "No free cargo space");
  EXPECT_EQ(OwnedUnits[u].Location, 7);
  EXPECT_EQ(Game.FreeCargo, w - 1);
  Game.FreeCargo = w;
  ASSERT_TRUE(UnitJoinsEscort(u).Done());
  EXPECT_EQ(OwnedUnits[u].Location, 0);
  EXPECT_EQ(Game.FreeCargo, 0);
}

TEST_F(StationsWorld, RefusesWhatIsNoStation) {
  Snapshot before = Take();
  EXPECT_EQ(EstablishStation(Live, 0, 1, 1), 0);
  EXPECT_EQ(EstablishStation(Live, 118, 1, 1), 0);
  EXPECT_EQ(EstablishStation(Live, 5, 0, 1), 0);
  EXPECT_EQ(EstablishStation(Live, 5, 6, 1), 0);
  ExpectSame(before, Take());
}

TEST_F(StationsWorld, CloseStation) {
  byte r = EstablishStation(Live, 33, 4, 1);
  EstablishStation(Live, 34, 2, 1);
  CloseStation(Live, r);
  EXPECT_EQ(Stations[r].Type, 0);
  EXPECT_EQ(Stations[r].Country, 0);
  EXPECT_EQ(DefenceOf(r), (std::vector<int>(5, 0)));
  EXPECT_EQ(Countries[33].StationIndex, 0);
  EXPECT_EQ(Countries[33].StationType, 0);
  EXPECT_EQ(Countries[34].StationType, 2);

  // A free record, or none at all, touches no country (not even the unused element 0).
  Countries[0].StationIndex = 7;
  Countries[0].StationType = 7;
  Snapshot before = Take();
  CloseStation(Live, r);
  CloseStation(Live, 0);
  CloseStation(Live, 31);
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
    EXPECT_EQ(StationPrice(Live, static_cast<byte>(k.Country), static_cast<byte>(k.Type), 0), k.Price);
    EXPECT_EQ(StationPrice(Live, static_cast<byte>(k.Country), static_cast<byte>(k.Type), 1), k.Daily);
  }
  // Every type in every country: 200 x base x level, and 10 % to 14 % a day.
  for (int c = 1; c <= 117; ++c)
    for (int t = 1; t <= 5; ++t) {
      int32_t price = StationPrice(Live, static_cast<byte>(c), static_cast<byte>(t), 0);
      ASSERT_EQ(price, 200 * StationPriceBase[t] * Countries[c].Level) << c << "/" << t;
      ASSERT_EQ(StationPrice(Live, static_cast<byte>(c), static_cast<byte>(t), 1), price / 100 * (9 + t)) << c << "/" << t;
    }
  EXPECT_EQ(StationPrice(Live, 5, 0, 0), 0);
  EXPECT_EQ(StationPrice(Live, 5, 6, 1), 0);
  EXPECT_EQ(StationPrice(Live, 0, 1, 0), 0);
}

// ---------------------------------------------------------------- reset and clearing

TEST_F(StationsWorld, NewGameResetStartsTheClockAfresh) {
  Game.Cash = 500;
  Game.Day = 40;
  Game.Hour = 13;
  Game.Minute = 20;
  Game.Speed = 600;
  Game.MapMode = 102;
  Game.Welcome = 0;
  Game.MissionResult = -1;
  Game.PlayerName = "Someone";
  Encounter.Code = 44;
  Encounter.Turn = 7;
  Encounter.Sides[2].Name = "Police";
  NewGameReset(Live);
  EXPECT_EQ(Game.Speed, 1);
  EXPECT_EQ(Game.Day, 1);
  EXPECT_EQ(Game.Hour, 0);
  EXPECT_EQ(Game.Minute, 0);
  EXPECT_EQ(Game.MapMode, 1);
  EXPECT_EQ(Game.Welcome, 1);
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Game.MissionResult, 0);
  EXPECT_EQ(Game.CountryCount, 0);
  EXPECT_TRUE(Game.PlayerName.empty());
  EXPECT_EQ(Encounter.Turn, 1);
  EXPECT_EQ(Encounter.Code, 0);
  EXPECT_TRUE(Encounter.Sides[2].Name.empty());
}

TEST_F(StationsWorld, ClearingTables) {
  EstablishStation(Live, 3, 2, 1);
  CargoItems[0].Id = 2;
  CargoItems[2].Id = 200;
  CargoItems[2].Rank = 3;
  MarketOffers[0].Id = 1;
  MarketOffers[1].Price = 99;
  OwnedUnits[0].Item = 5;
  OwnedUnits[250].Value = 9;
  EnemyGroups[4].Code = 21;
  EnemyGroups[4].Leader = 590;
  EnemyGroups[4].Country = 12;
  EnemyGroups[4].HomeArea = 152;
  EnemyGroups[4].Rows[2].Count = 3;
  MissionLog[0].Value = 1;
  MissionLog[500].Kind = 4;

  ClearCargoAndStations(Live);
  ClearMarketList(Live);
  ClearAgencyUnits(Live);
  ClearEnemyGroups(Live);
  ClearMissionLog(Live);

  for (const TItem* list : {CargoItems, MarketOffers})
    for (int i = 0; i <= MaxListEntries; ++i) {
      ASSERT_EQ(list[i].Id, 0);
      ASSERT_EQ(list[i].Rank, 1);
      ASSERT_EQ(list[i].Price, 0);
    }
  EXPECT_EQ(CountStations(Live), 0);
  EXPECT_EQ(Stations[1].Country, 0);
  EXPECT_EQ(OwnedUnits[0].Item, 0);
  EXPECT_EQ(OwnedUnits[250].Value, 0);
  EXPECT_EQ(EnemyGroups[4].Leader, 0);
  EXPECT_EQ(EnemyGroups[4].Code, 0);
  EXPECT_EQ(EnemyGroups[4].Country, 0);
  EXPECT_EQ(EnemyGroups[4].Rows[2].Count, 0);
  EXPECT_EQ(EnemyGroups[4].HomeArea, 152);  // the region stays
  EXPECT_EQ(MissionLog[0].Value, 0);
  EXPECT_EQ(MissionLog[500].Kind, 0);
}

TEST_F(StationsWorld, StartUpLeavesAnEmptyGame) {
  EXPECT_EQ(Game.Speed, 1);
  EXPECT_EQ(Game.Day, 1);
  EXPECT_EQ(Encounter.Turn, 1);
  EXPECT_EQ(Game.CountryCount, 117);
  EXPECT_EQ(CountStations(Live), 0);
  EXPECT_EQ(MarketOffers[0].Id, 0);
  EXPECT_EQ(MarketOffers[0].Rank, 1);
  for (int c = 1; c <= 117; ++c) {
    ASSERT_EQ(Countries[c].Status, 0);
    ASSERT_EQ(Countries[c].StationIndex, 0);
    ASSERT_GE(Countries[c].PriceDrift, -3);
    ASSERT_LE(Countries[c].PriceDrift, 3);
  }
}

}  // namespace
