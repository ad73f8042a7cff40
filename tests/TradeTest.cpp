// Buying and selling at the market without a window: refusals and their texts, the cargo entries,
// the market's offers, the money at its limits, and the mission test after a sale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "state/Codes.h"
#include "world/Trade.h"

namespace {

// Drives the buying and selling rules on the test's own campaign and checks what they return
// together with what they change: cash, free cargo, cargo entries, market offers and the mission
// result. SetUp prepares country 1 with a single offer, 20 pieces of one small arm at 1000, and
// ample cash and space; the tests then tighten the limit they are about. In the catalogue, the
// cargo and the market, entry 0 holds the number of entries in its Id and the real entries start
// at 1.
class TradeWorld : public CampaignTest {
 protected:
  word item = 0;  // a small arm with a weight
  void SetUp() override {
    CampaignTest::SetUp();
    for (int id = 1; id <= camp.catalogue[0].Id && !item; ++id)
      if (camp.catalogue[id].Category == 1 && camp.catalogue[id].Weight > 0 && camp.catalogue[id].Unique == 0)
        item = static_cast<word>(id);
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with
    // item 0.
    ASSERT_NE(item, 0);
    camp.game.CurrentCountry = 1;
    camp.game.Cash = 1000000;
    camp.game.MaxCargo = camp.game.FreeCargo = 200000;
    camp.game.StartingCapital = 0;
    camp.game.GoalType = 0;  // no goal: the mission test decides nothing unless a case sets one
    camp.marketOffers[0].Id = 1;
    camp.marketOffers[1] = Offer(item, 1000, 20);
  }
  // Starts from the catalogue entry, so category, weight and the rest are real, while the
  // catalogue keeps its own price and quantity.
  TItem Offer(word id, int32_t price, byte quantity) {
    TItem o = camp.catalogue[id];
    o.Price = price;
    o.Quantity = quantity;
    return o;
  }
  // Gives the lowest-numbered item of that category and kind that has a price, or 0 when there is
  // none.
  word FindItem(byte category, byte kind) {
    for (int id = 1; id <= camp.catalogue[0].Id; ++id)
      if (camp.catalogue[id].Category == category && camp.catalogue[id].Kind == kind && camp.catalogue[id].Price > 0) return id;
    return 0;
  }
  // Puts n pieces of an item, bought at price, into the cargo as a new entry.
  int Load(word id, int32_t price, byte n, int32_t priceHere) {
    // The count in entry 0 is raised first and its new value is the index of the entry. Cash and
    // free cargo are left alone, so a test that checks them sets them itself. A priceHere of 0
    // stands for goods this country does not trade.
    const int k = ++camp.cargoItems[0].Id;
    camp.cargoItems[k] = camp.catalogue[id];
    camp.cargoItems[k].Price = price;
    camp.cargoItems[k].OfferPrice = priceHere;
    camp.cargoItems[k].Quantity = n;
    return k;
  }
  int32_t Weight() const { return camp.catalogue[item].Weight; }
};

// ---------------------------------------------------------------- buying into the cargo

TEST_F(TradeWorld, ABuyIsRefusedForMoneySpaceOrPiecesAndChangesNothing) {
  struct Case {
    const char* name;
    int64_t cash, freeCargo;  // in multiples of the cost and weight of the pieces when positive
    byte count, onOffer;
    Refusal refusal;
    const char* message;
  };
  const Case cases[] = {
      {"a dollar short", -1, 0, 5, 20, Refusal::NotEnoughMoney, "Not enough money"},
      {"a kilo short", 0, -1, 5, 20, Refusal::NoCargoSpace, "Not enough free cargo space"},
      {"fewer pieces than asked", 0, 0, 5, 4, Refusal::SoldOut, ""},
      {"nothing left", 0, 0, 1, 0, Refusal::SoldOut, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    camp.cargoItems[0].Id = 0;
    // The row's number is added to the exact cost: five pieces at 1000 with -1 give 4999, one
    // dollar short. Free cargo works the same way with the weight, so each row fails on one limit
    // alone.
    camp.game.Cash = static_cast<int32_t>(1000 * k.count + k.cash);
    camp.game.FreeCargo = static_cast<int32_t>(Weight() * k.count + k.freeCargo);
    const int32_t cash = camp.game.Cash, free = camp.game.FreeCargo;
    // The offer passed in can hold fewer pieces than the 20 in the market list, and the passed one
    // decides: 5 asked of 4 is sold out.
    const TradeResult r = BuyToCargo(camp, Offer(item, 1000, k.onOffer), k.count);
    EXPECT_EQ(r.refusal, k.refusal);
    EXPECT_EQ(r.message, k.message);
    EXPECT_EQ(r.offerLeft, k.onOffer);
    EXPECT_EQ(camp.game.Cash, cash);
    EXPECT_EQ(camp.game.FreeCargo, free);
    EXPECT_EQ(camp.cargoItems[0].Id, 0);
    EXPECT_EQ(camp.marketOffers[1].Quantity, 20);
  }
}

TEST_F(TradeWorld, ExactCashAndSpaceBuyAndTheMarketLosesThePieces) {
  // Both limits are inclusive: 5 pieces at 1000 take exactly 5000 and leave 0, and their weight
  // uses up the free cargo in the same way.
  camp.game.Cash = 5000;
  camp.game.FreeCargo = 5 * Weight();
  const TradeResult r = BuyToCargo(camp, Offer(item, 1000, 20), 5);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(camp.game.Cash, 0);
  EXPECT_EQ(camp.game.FreeCargo, 0);
  EXPECT_EQ(r.cargoEntry, 1);
  EXPECT_EQ(r.offerLeft, 15);
  EXPECT_EQ(camp.marketOffers[1].Quantity, 15);
  ASSERT_EQ(camp.cargoItems[0].Id, 1);
  EXPECT_EQ(camp.cargoItems[1].Id, item);
  EXPECT_EQ(camp.cargoItems[1].Quantity, 5);
  EXPECT_EQ(camp.cargoItems[1].Price, 1000);
  EXPECT_EQ(camp.cargoItems[1].OfferPrice, 1000);
}

TEST_F(TradeWorld, PiecesOfOneItemAndPriceShareAnEntryUpTo255) {
  struct Case {
    byte inEntry, count;
    int32_t entryPrice;
    int entries;        // cargo entries after the buy
    byte firstHolds;    // pieces in the first entry after the buy
  };
  // An entry holds at most 255 pieces: 250 + 5 = 255 still fits, while 251 + 5 = 256 does not, so
  // those five go to a second entry and the first stays at 251.
  const Case cases[] = {
      {10, 5, 1000, 1, 15},    // merged
      {250, 5, 1000, 1, 255},  // exactly full
      {251, 5, 1000, 2, 251},  // one too many: a new entry of its own
      {10, 5, 900, 2, 10},     // another price: another entry
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.inEntry) << " + " << int(k.count) << " at " << k.entryPrice);
    camp.cargoItems[0].Id = 0;
    Load(item, k.entryPrice, k.inEntry, 0);
    const TradeResult r = BuyToCargo(camp, Offer(item, 1000, 20), k.count);
    ASSERT_TRUE(r.Done());
    EXPECT_EQ(camp.cargoItems[0].Id, k.entries);
    EXPECT_EQ(camp.cargoItems[1].Quantity, k.firstHolds);
    // Merged pieces report entry 1 and a new entry is the last one, 2, so the expected index
    // equals the number of entries.
    EXPECT_EQ(r.cargoEntry, k.entries);
    if (k.entries == 2) { EXPECT_EQ(camp.cargoItems[2].Quantity, k.count); }
  }
}

TEST_F(TradeWorld, AFullCargoListTakesOnlyPiecesThatJoinAnEntry) {
  const word other = FindItem(2, 1);
  ASSERT_NE(other, 0);
  // Fills all but the last entry; the item at 1000 takes that one, which leaves a full list with a
  // single entry the purchase below can join.
  for (int i = 1; i < MaxListEntries; ++i) Load(other, 5, 1, 5);
  const int same = Load(item, 1000, 1, 1000);
  ASSERT_EQ(camp.cargoItems[0].Id, MaxListEntries);
  const int32_t cash = camp.game.Cash;
  // At 999 the price differs from the entry's 1000, so the piece would need a new entry and is
  // refused; the same purchase at 1000 joins the entry and goes through.
  TradeResult r = BuyToCargo(camp, Offer(item, 999, 20), 1);
  EXPECT_EQ(r.refusal, Refusal::CargoListFull);
  EXPECT_EQ(r.message, "Your cargo list is full");
  EXPECT_EQ(camp.game.Cash, cash);
  r = BuyToCargo(camp, Offer(item, 1000, 20), 1);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(r.cargoEntry, same);
  EXPECT_EQ(camp.cargoItems[same].Quantity, 2);
  EXPECT_EQ(camp.game.Cash, cash - 1000);
}

TEST_F(TradeWorld, ABoughtDocumentIsHeldByTheAgencyUntilItIsSold) {
  word doc = 0;
  for (int id = 1; id <= camp.catalogue[0].Id && !doc; ++id)
    if (camp.catalogue[id].Category == 7 && camp.catalogue[id].Holder == 0) doc = static_cast<word>(id);
  ASSERT_NE(doc, 0);
  camp.marketOffers[1] = Offer(doc, 2000, 1);
  ASSERT_TRUE(BuyToCargo(camp, camp.marketOffers[1], 1).Done());
  // Holder 10 marks the agency and 0 nobody; the purchase sets the one and the sale has to bring
  // back the other.
  EXPECT_EQ(camp.catalogue[doc].Holder, 10);
  EXPECT_EQ(camp.marketOffers[1].Quantity, 0);
  // A sale pays OfferPrice, not the price paid. The bought-out market offer keeps its place at
  // quantity 0, so the sale can raise it to 1 again.
  camp.cargoItems[1].OfferPrice = 1500;
  const SaleResult s = SellFromCargo(camp, 1, AllPieces);
  ASSERT_TRUE(s.Done());
  EXPECT_EQ(camp.catalogue[doc].Holder, 0);
  EXPECT_EQ(camp.marketOffers[1].Quantity, 1);
}

// ---------------------------------------------------------------- selling from the cargo

TEST_F(TradeWorld, ASaleSellsOneOrAllAtThePriceHereAndTheMarketTakesThePieces) {
  struct Case {
    byte count;
    byte sold;
    bool removed;
  };
  // Asking for 7 of the 3 pieces sells 3, as AllPieces does; the entry is removed just when no
  // piece is left in it.
  const Case cases[] = {{1, 1, false}, {2, 2, false}, {3, 3, true}, {7, 3, true}, {AllPieces, 3, true}};
  const word other = FindItem(2, 1);
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.count));
    camp.cargoItems[0].Id = 0;
    camp.marketOffers[1].Quantity = 20;
    Load(item, 1000, 3, 1200);
    Load(other, 5, 1, 5);
    camp.game.Cash = 1000;
    camp.game.FreeCargo = 100;
    const SaleResult r = SellFromCargo(camp, 1, k.count);
    ASSERT_TRUE(r.Done());
    EXPECT_EQ(r.item, item);
    EXPECT_EQ(r.sold, k.sold);
    EXPECT_EQ(r.entryRemoved, k.removed);
    EXPECT_EQ(camp.game.Cash, 1000 + 1200 * k.sold);
    EXPECT_EQ(camp.game.FreeCargo, 100 + Weight() * k.sold);
    // The gain is measured against the price paid: two pieces bring 2400 in cash, of which 2 *
    // (1200 - 1000) = 400 is gain.
    EXPECT_EQ(r.gain, 200 * k.sold);
    EXPECT_EQ(r.change.kind, OfferChange::Raised);
    EXPECT_EQ(r.change.index, 1);
    EXPECT_EQ(camp.marketOffers[1].Quantity, 20 + k.sold);
    if (k.removed) {
      ASSERT_EQ(camp.cargoItems[0].Id, 1);
      EXPECT_EQ(camp.cargoItems[1].Id, other);  // the later entry moved up
    } else {
      EXPECT_EQ(camp.cargoItems[1].Quantity, 3 - k.sold);
    }
  }
}

TEST_F(TradeWorld, GoodsTheMarketDoesNotOfferJoinItAtThePriceJustPaidWhileItHasRoom) {
  const word foreign = FindItem(2, 1);
  ASSERT_NE(foreign, 0);
  Load(foreign, 1000, 2, 1234);
  SaleResult r = SellFromCargo(camp, 1, AllPieces);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(r.change.kind, OfferChange::Added);
  EXPECT_EQ(r.change.index, 2);
  ASSERT_EQ(camp.marketOffers[0].Id, 2);
  EXPECT_EQ(camp.marketOffers[2].Id, foreign);
  EXPECT_EQ(camp.marketOffers[2].Price, 1234);
  EXPECT_EQ(camp.marketOffers[2].Quantity, 2);

  // A full market list takes no new offer; the goods are sold all the same.
  for (int i = 3; i <= MaxListEntries; ++i) camp.marketOffers[i] = Offer(item, 1, 1);
  // Offer 2 is the goods sold above and the others are the small arm, so third matches none of
  // them and would need an offer of its own.
  camp.marketOffers[0].Id = MaxListEntries;
  word third = 0;
  for (int id = 1; id <= camp.catalogue[0].Id && !third; ++id)
    if (camp.catalogue[id].Category == 2 && id != foreign) third = static_cast<word>(id);
  ASSERT_NE(third, 0);
  Load(third, 10, 1, 10);
  const int32_t cash = camp.game.Cash;
  r = SellFromCargo(camp, 1, 1);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(r.change.kind, OfferChange::None);
  EXPECT_EQ(camp.marketOffers[0].Id, MaxListEntries);
  EXPECT_EQ(camp.game.Cash, cash + 10);
}

TEST_F(TradeWorld, ACountryNotTradingTheGoodsRefusesThemButTheMissionTestStillRuns) {
  Load(item, 1000, 2, 0);
  // The deadline, day 4, already lies behind day 5, so the mission test turns MissionResult to -1
  // as soon as it runs. That is how a refused sale shows that the test still ran.
  camp.game.GoalType = 3;  // stations by a deadline that has passed
  camp.game.GoalTarget = 1;
  camp.game.GoalAmount = 1;
  camp.game.Day = 5;
  camp.game.DeadlineDay = 4;
  camp.game.MissionResult = 0;
  const int32_t cash = camp.game.Cash;
  const SaleResult r = SellFromCargo(camp, 1, AllPieces);
  EXPECT_EQ(r.refusal, Refusal::NotInterested);
  // The text is cut to 42 characters, so a long country name costs the end of the sentence.
  EXPECT_EQ(r.message, (camp.countries[1].Name.Str() + " not interested for this item").substr(0, 42));
  EXPECT_EQ(r.sold, 0);
  EXPECT_EQ(camp.game.Cash, cash);
  EXPECT_EQ(camp.cargoItems[1].Quantity, 2);
  EXPECT_EQ(camp.game.MissionResult, -1);
  EXPECT_FALSE(r.won);

  // Nothing selected to sell at all: the test runs too.
  camp.game.MissionResult = 0;
  // Index 0 is the counting entry and stands for no selection.
  EXPECT_EQ(SellFromCargo(camp, 0, 1).refusal, Refusal::NothingToSell);
  EXPECT_EQ(camp.game.MissionResult, -1);
}

TEST_F(TradeWorld, ASaleThatReachesTheProfitGoalWinsTheMission) {
  Load(item, 1000, 1, 1001);
  // Set after the piece is loaded, because the helper measures the profit at that moment; the sale
  // then adds 1001 - 1000 = 1, the missing dollar.
  SetProfitGoalOneDollarAway(camp);
  const SaleResult r = SellFromCargo(camp, 1, 1);
  EXPECT_TRUE(r.won);
  EXPECT_EQ(camp.game.MissionResult, 1);
}

TEST_F(TradeWorld, ASaleStopsAtTheHighestCash) {
  Load(item, 1000, 5, 1000000);
  // Five pieces at 1000000 bring 5000000, far more than the 10 still free below INT32_MAX; the sum
  // has to stop there and not wrap to a negative balance.
  camp.game.Cash = INT32_MAX - 10;
  const SaleResult r = SellFromCargo(camp, 1, AllPieces);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(camp.game.Cash, INT32_MAX);
}

TEST_F(TradeWorld, TheCargoIsPricedAtTheLocalPriceHere) {
  Load(item, 1000, 1, 0);
  camp.countries[1].Status = 0;
  camp.countries[1].PriceDrift = 3;
  camp.catalogue[item].Price = 100000;
  camp.catalogue[item].Origin = 2;  // not of this country: no discount
  PriceCargoHere(camp);
  // A drift of 3 adds three percent: 100000 + 3000 = 103000, in place of the 0 the entry was
  // loaded with.
  EXPECT_EQ(camp.cargoItems[1].OfferPrice, 103000);
}

// ---------------------------------------------------------------- units for the forces

TEST_F(TradeWorld, AUnitIsRefusedForThePlaneLimitMoneyOrSpace) {
  const word plane = FindItem(3, 2), soldier = FindItem(5, 5);
  ASSERT_NE(plane, 0);
  ASSERT_NE(soldier, 0);
  camp.game.Cash = INT32_MAX;
  for (int i = 1; i < MaxCargoPlanes; ++i) AddOwnedUnit(camp, plane, 0, 0);
  EXPECT_TRUE(CanBuyUnit(camp, Offer(plane, 1000, 1)).Done());
  // With one plane below the limit a purchase is still allowed; this one reaches the limit and the
  // next is refused.
  AddOwnedUnit(camp, plane, 0, 0);
  const ActionAnswer planes = CanBuyUnit(camp, Offer(plane, 1000, 1));
  EXPECT_EQ(planes.refusal, Refusal::TooManyPlanes);
  EXPECT_EQ(planes.message, "You already have maximum number of cargo planes");

  camp.game.Cash = 999;
  const ActionAnswer money = CanBuyUnit(camp, Offer(soldier, 1000, 1));
  EXPECT_EQ(money.refusal, Refusal::NotEnoughMoney);
  EXPECT_EQ(money.message, "Not enough money");
  camp.game.Cash = 1000;
  // The cash now covers the price exactly, so the one missing unit of weight is what refuses.
  camp.game.FreeCargo = camp.catalogue[soldier].Weight - 1;
  const ActionAnswer space = CanBuyUnit(camp, Offer(soldier, 1000, 1));
  EXPECT_EQ(space.refusal, Refusal::NoCargoSpace);
  EXPECT_EQ(space.message, "Not enough free cargo space");
  camp.game.FreeCargo = camp.catalogue[soldier].Weight;
  EXPECT_TRUE(CanBuyUnit(camp, Offer(soldier, 1000, 1)).Done());
}

TEST_F(TradeWorld, ABoughtUnitJoinsValuedAtThePricePaidOrFindsNoSlot) {
  const word soldier = FindItem(5, 5);
  camp.marketOffers[1] = Offer(soldier, 4321, 3);
  camp.game.Cash = 10000;
  const UnitPurchase p = BuyUnit(camp, camp.marketOffers[1]);
  ASSERT_TRUE(p.Done());
  ASSERT_GE(p.slot, 1);
  EXPECT_EQ(camp.ownedUnits[p.slot].Item, soldier);
  EXPECT_EQ(camp.ownedUnits[p.slot].Value, 4321);
  EXPECT_EQ(camp.ownedUnits[p.slot].Location, 0);
  EXPECT_EQ(camp.game.Cash, 10000 - 4321);
  EXPECT_EQ(camp.marketOffers[1].Quantity, 2);
  EXPECT_EQ(camp.cargoItems[0].Id, 0);

  camp.game.FreeCargo = INT32_MAX;
  // AddOwnedUnit gives 0 once no slot is left. The 10000 - 4321 = 5679 still in cash covers
  // another unit and the free cargo is at its highest, so the missing slot is what refuses.
  while (AddOwnedUnit(camp, soldier, 0, 0) != 0) {
  }
  const int32_t cash = camp.game.Cash;
  const UnitPurchase none = BuyUnit(camp, camp.marketOffers[1]);
  EXPECT_EQ(none.refusal, Refusal::NoUnitSlot);
  EXPECT_EQ(none.message, "No room for more units in your Agency");
  EXPECT_EQ(none.slot, 0);
  EXPECT_EQ(camp.game.Cash, cash);
  EXPECT_EQ(camp.marketOffers[1].Quantity, 2);
}

}  // namespace
