// Tests of the market offer: which goods a country offers, their local prices and quantities.
#include <gtest/gtest.h>

#include "TestCampaign.h"
#include "game/Random.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "screens/MapScreen.h"
#include "world/Market.h"
#include "TestWorld.h"

namespace {

class MarketWorld : public CampaignTest {
 protected:
  void SetCountry(int c, int level, int status, int drift) {
    camp.countries[c].Level = static_cast<byte>(level);
    camp.countries[c].Status = static_cast<byte>(status);
    camp.countries[c].PriceDrift = static_cast<sbyte>(drift);
  }
  // A tick count at which the quantity draw of the item gives r.
  uint32_t TickForDraw(word item, int r) {
    for (uint32_t t = 1; t < 2000000; ++t) {
      RandomSeed(t + 3u * item + 5u * camp.game.Minute);
      if (RandomRange(-50, 51) == r) return t;
    }
    ADD_FAILURE() << "no tick gives " << r;
    return 0;
  }
};

TEST_F(MarketWorld, LocalPriceAppliesStatusStepDriftAndOriginDiscount) {
  camp.game.CurrentCountry = 29;
  SetCountry(9, 5, 5, 3);
  // A tank (class 6) at war, step 7 = 40 %, then +3 % drift.
  ASSERT_EQ(camp.catalogue[256].Category, 2);
  ASSERT_EQ(camp.catalogue[256].Kind, 6);
  EXPECT_EQ(LocalPrice(camp, 256, 2000000, 9, 2, 6), 2884000);

  SetCountry(29, 3, 0, 0);
  // A document at its origin, the agency there: 80 %; other goods 90 %.
  ASSERT_EQ(camp.catalogue[532].Origin, 29);
  EXPECT_EQ(LocalPrice(camp, 532, 1950000, 29, 7, 1), 1560000);
  ASSERT_EQ(camp.catalogue[78].Origin, 29);
  EXPECT_EQ(LocalPrice(camp, 78, 230000, 29, 1, 6), 207000);
  // The origin country gives no discount when the agency is elsewhere.
  camp.game.CurrentCountry = 9;
  EXPECT_EQ(LocalPrice(camp, 78, 230000, 29, 1, 6), 230000);

  // Ties of the drift term go to the even number.
  camp.game.CurrentCountry = 9;
  struct Row {
    int Price, Drift, Expected;
  };
  const Row rows[] = {{50, 1, 50}, {50, 3, 52}, {250, 1, 252}, {350, 1, 354}, {50, -1, 50}, {1000, -3, 970}};
  for (const Row& r : rows) {
    SetCountry(29, 3, 0, r.Drift);
    EXPECT_EQ(LocalPrice(camp, 78, r.Price, 29, 1, 6), r.Expected) << r.Price << " " << r.Drift;
  }
}

TEST_F(MarketWorld, LocalPriceFollowsTheStepTable) {
  // Percent by status (rows) and price class 1..16 (columns); step 7 is 40 %, not 35.
  const int percent[6][16] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // Normal
      {30, 0, 5, 25, 5, 10, 30, 10, 10, 15, 0, 0, -5, -5, -5, -5},  // Disorder
      {25, 20, 5, 0, 15, 25, 15, 10, 15, 20, 15, 5, -10, -10, -10, -10},  // Sanctions
      {20, 20, 40, 10, 30, 40, 25, 15, 25, 25, 20, 10, -5, -5, -5, -5},  // Cold war
      {20, 0, 20, 25, 25, 30, 30, 20, 30, 25, 0, 10, -10, -10, -10, -10},  // Civil war
      {25, 25, 40, 20, 30, 40, 40, 25, 40, 40, 25, 5, -10, -10, -10, -10},  // War
  };
  for (byte status = 0; status <= 5; ++status)
    for (int cls = 1; cls <= 16; ++cls)
      EXPECT_EQ(MarketStatusPercent(status, cls), percent[status][cls - 1]) << int(status) << "/" << cls;
  EXPECT_EQ(MarketStatusPercent(0, 6), 0);
  EXPECT_EQ(MarketStatusPercent(3, 3), 40);
  EXPECT_EQ(MarketStatusPercent(1, 1), 30);
  EXPECT_EQ(MarketStatusPercent(2, 13), -10);
  EXPECT_EQ(MarketStatusPercent(4, 16), -10);
  EXPECT_EQ(MarketStatusPercent(5, 12), 5);
  // The class of every category and kind, kinds 1..8 (0: no class).
  const int classes[8][8] = {{},
                             {1, 1, 1, 1, 1, 1, 1, 1},
                             {2, 3, 3, 4, 5, 6, 0, 0},
                             {7, 7, 7, 7, 8, 9, 10, 0},
                             {12, 12, 12, 12, 12, 12, 12, 12},
                             {13, 13, 13, 13, 13, 13, 13, 13},
                             {11, 11, 11, 0, 0, 0, 0, 0},
                             {14, 14, 14, 14, 15, 16, 0, 0}};
  for (byte category = 1; category <= 7; ++category)
    for (byte kind = 1; kind <= 8; ++kind)
      EXPECT_EQ(MarketPriceClass(category, kind), classes[category][kind - 1]) << int(category) << "/" << int(kind);
  EXPECT_EQ(MarketPriceClass(3, 2), 7);
  EXPECT_EQ(MarketPriceClass(3, 7), 10);
  EXPECT_EQ(MarketPriceClass(7, 4), 14);
  EXPECT_EQ(MarketPriceClass(7, 6), 16);
  EXPECT_EQ(MarketPriceClass(6, 2), 11);
  EXPECT_EQ(MarketPriceClass(2, 3), 3);
}

TEST_F(MarketWorld, RankOutsideTheLevelIsNotTradedButUniquesAre) {
  camp.game.CurrentCountry = 9;
  SetCountry(5, 1, 0, 0);
  ASSERT_EQ(camp.catalogue[78].Rank, 2);
  EXPECT_EQ(LocalPrice(camp, 78, 230000, 5, 1, 6), 0);
  EXPECT_EQ(LocalPrice(camp, 532, 1950000, 5, 7, 1), 1950000);
}

TEST_F(MarketWorld, HandGunQuantitiesSpreadAndCorrect) {
  camp.game.Minute = 0;
  ASSERT_EQ(camp.catalogue[41].Category, 1);
  ASSERT_EQ(camp.catalogue[41].Kind, 1);
  struct Row {
    int Level, Status, R, Expected;
  };
  // A base of 14 hand guns; one row per level (at peace) and one per status (at level 3).
  const Row rows[] = {{5, 0, 50, 27}, {1, 5, 0, 4}, {1, 5, -50, 2}, {3, 0, 0, 14}, {1, 0, 0, 11},
                      {2, 0, 0, 13},  {4, 0, 0, 16}, {5, 0, 0, 18},  {3, 1, 0, 9},  {3, 2, 0, 11},
                      {3, 3, 0, 8},   {3, 4, 0, 10}, {3, 5, 0, 7}};
  for (const Row& r : rows) {
    SetCountry(7, r.Level, r.Status, 0);
    clock.Ticks = TickForDraw(41, r.R);
    EXPECT_EQ(OfferQuantity(camp, 41, 7), r.Expected) << r.Level << "/" << r.Status << "/" << r.R;
  }
  // A machine gun (base 4) drawn 25 % short at level 1 during a war: 3 - 1 - 2 leaves none at all.
  word machineGun = 0;
  for (int id = 41; id <= camp.catalogue[0].Id && !machineGun; ++id)
    if (camp.catalogue[id].Category == 1 && camp.catalogue[id].Kind == 6) machineGun = static_cast<word>(id);
  ASSERT_NE(machineGun, 0);
  SetCountry(7, 1, 5, 0);
  clock.Ticks = TickForDraw(machineGun, -25);
  EXPECT_EQ(OfferQuantity(camp, machineGun, 7), 0);
  // People, agents and documents come one at a time.
  for (word id : {397, 361, 532, 462}) EXPECT_EQ(OfferQuantity(camp, id, 7), 1) << id;
}

TEST_F(MarketWorld, HeldUniqueItemsAreNeverOffered) {
  camp.game.CurrentCountry = camp.catalogue[532].Origin;
  camp.catalogue[532].Holder = 0;
  EXPECT_TRUE(IsOfferedHere(camp, 532));
  for (byte h : {10, 11, 100}) {
    camp.catalogue[532].Holder = h;
    EXPECT_FALSE(IsOfferedHere(camp, 532)) << int(h);
  }
}

TEST_F(MarketWorld, EveryCountryOffersSoundEntriesOnly) {
  for (int c = 1; c <= camp.game.CountryCount; ++c) {
    SCOPED_TRACE("country " + std::to_string(c));
    camp.game.CurrentCountry = static_cast<byte>(c);
    BuildCountryMarket(camp);
    const int n = camp.marketOffers[0].Id;
    ASSERT_LE(n, MaxListEntries);
    EXPECT_GT(n, 0);
    const TRankRange range = camp.rankRangeByLevel[camp.countries[c].Level];
    int previous = 0, bodyguards = 0;
    for (int i = 1; i <= n; ++i) {
      const TItem& e = camp.marketOffers[i];
      const TItem& m = camp.catalogue[e.Id];
      ASSERT_GT(e.Id, previous);
      previous = e.Id;
      EXPECT_TRUE(IsOfferedHere(camp, e.Id));
      EXPECT_GT(e.Price, 0) << e.Id;
      EXPECT_GE(e.Quantity, 1);
      EXPECT_EQ(e.Name.Str(), m.Name.Str());
      if (m.Category == 4 || m.Category == 7 || (m.Category == 5 && m.Kind == 7)) {
        EXPECT_EQ(e.Quantity, 1);
      } else {
        EXPECT_LE(e.Quantity, 40);
      }
      EXPECT_FALSE(m.Category == 5 && (m.Kind == 2 || m.Kind == 3 || m.Kind == 4 || m.Kind == 8 || m.Kind == 9));
      if (m.Unique) {
        EXPECT_TRUE(m.Holder != 10 && m.Holder != 11 && m.Holder != 100);
      }
      if (!m.Unique && m.Category != 4) {
        EXPECT_GE(m.Rank, range.MinRank);
        EXPECT_LE(m.Rank, range.MaxRank);
      }
      if (m.Category == 5 && m.Kind == 1) ++bodyguards;
    }
    for (int i = n + 1; i <= MaxListEntries; ++i) ASSERT_EQ(camp.marketOffers[i].Id, 0);
    // Bodyguards of the admitted ranks are for hire everywhere.
    int admitted = 0;
    for (int id = 1; id <= camp.catalogue[0].Id; ++id)
      if (camp.catalogue[id].Id && camp.catalogue[id].Category == 5 && camp.catalogue[id].Kind == 1 && camp.catalogue[id].Rank >= range.MinRank &&
          camp.catalogue[id].Rank <= range.MaxRank)
        ++admitted;
    EXPECT_EQ(bodyguards, admitted);
  }
}

// Rule 5 of the offer, on an item of our own: rank 0 only where produced, ranks 1 and 2 where
// produced or at the origin, rank 3 only at the origin, no other rank anywhere.
TEST_F(MarketWorld, RankDecidesWhetherProducersOrTheOriginOffer) {
  const word id = 41;  // a hand gun, reshaped below
  TItem& it = camp.catalogue[id];
  it.Unique = 0;
  it.Holder = 0;
  it.Category = 1;
  it.Kind = 1;
  for (int p = 1; p <= 5; ++p) it.Producers[p] = 0;
  it.Producers[2] = 20;  // made in 20, from 30
  it.Origin = 30;
  struct Row {
    int Rank;
    bool Producer, Origin, Elsewhere;
  };
  const Row rows[] = {{0, true, false, false}, {1, true, true, false}, {2, true, true, false},
                      {3, false, true, false}, {4, false, false, false}};
  for (const Row& r : rows) {
    it.Rank = static_cast<byte>(r.Rank);
    camp.game.CurrentCountry = 20;
    EXPECT_EQ(IsOfferedHere(camp, id), r.Producer) << "rank " << r.Rank << " in the producer country";
    camp.game.CurrentCountry = 30;
    EXPECT_EQ(IsOfferedHere(camp, id), r.Origin) << "rank " << r.Rank << " in the origin country";
    camp.game.CurrentCountry = 40;
    EXPECT_EQ(IsOfferedHere(camp, id), r.Elsewhere) << "rank " << r.Rank << " elsewhere";
  }
}

// The prices the market lists, worked out by hand for chosen items and countries.
TEST_F(MarketWorld, OffersCarryTheLocalPricesWorkedOutByHand) {
  struct Row {
    const char* What;
    word Id;
    int Category, Kind, Rank, Status, Drift;
    bool OriginHere;
    int32_t Catalogue, Expected;
  };
  const Row rows[] = {
      // class 6 at war: step 7 = +40 %, then +3 %: 2,800,000 + 84,000
      {"tank at war", 256, 2, 6, 2, 5, 3, false, 2000000, 2884000},
      // at its origin 90 %: 207,000; disorder, class 1 step 6 = +30 %: 269,100; drift -2 %: -5,382
      {"hand gun at home in disorder", 78, 1, 6, 2, 1, -2, true, 230000, 263718},
      // class 8 in a cold war: step 3 = +15 %: 1,150,000; drift +1 %: +11,500
      {"fighter in a cold war", 83, 3, 5, 2, 3, 1, false, 1000000, 1161500},
      // a document at its origin 80 %: 1,560,000; sanctions, class 14 step -2 = -10 %: 1,404,000; no drift
      {"document at home under sanctions", 532, 7, 1, 2, 2, 0, true, 1950000, 1404000},
  };
  const byte here = 9;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    TItem& it = camp.catalogue[r.Id];
    ASSERT_EQ(it.Category, r.Category);
    ASSERT_EQ(it.Kind, r.Kind);
    it.Rank = static_cast<byte>(r.Rank);
    it.Price = r.Catalogue;
    it.Holder = 0;
    for (int p = 1; p <= 5; ++p) it.Producers[p] = 0;
    if (r.OriginHere) {
      it.Origin = here;
    } else {
      it.Origin = 10;
      it.Producers[1] = here;
    }
    SetCountry(here, 5, r.Status, r.Drift);
    camp.game.CurrentCountry = here;
    BuildCountryMarket(camp);
    int32_t listed = -1;
    for (int i = 1; i <= camp.marketOffers[0].Id; ++i)
      if (camp.marketOffers[i].Id == r.Id) listed = camp.marketOffers[i].Price;
    EXPECT_EQ(listed, r.Expected);
  }
}

TEST_F(MarketWorld, NoCountryMeansNoMarket) {
  camp.game.CurrentCountry = 0;
  BuildCountryMarket(camp);
  EXPECT_EQ(camp.marketOffers[0].Id, 0);
  EXPECT_FALSE(IsOfferedHere(camp, 361));  // not even a free agent
}

TEST_F(MarketWorld, MarketIsRebuiltFromScratch) {
  camp.game.CurrentCountry = 29;
  BuildCountryMarket(camp);
  const int big = camp.marketOffers[0].Id;
  camp.marketOffers[big + 1].Id = 999;  // stale garbage beyond the list
  camp.game.CurrentCountry = 29;
  BuildCountryMarket(camp);
  EXPECT_EQ(camp.marketOffers[0].Id, big);
  EXPECT_EQ(camp.marketOffers[big + 1].Id, 0);
  EXPECT_EQ(camp.marketOffers[big + 1].Rank, 1);
}

}  // namespace
