// The market screen: buying into the cargo and for the agency's forces, selling, refusals, the price report.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "TestWorld.h"
#include "game/U00_FUNC.h"
#include "game/U60_DATA.h"
#include "game/U91_baza2.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/Pellor.h"
#include "shell/U71_dolar.h"
#include "world/U50_MAP.h"
#include "world/U70_BUY.h"
#include "world/U73_spy.h"
#include "world/u72_kupiSebi.h"

namespace {

// Runs f once the event loop turns (so inside a modal loop).
void WhenShown(std::function<void()> f) { QTimer::singleShot(0, [f] { f(); }); }

// Gives each test plenty of cash, an empty hold and an open market screen. RZ is the country's
// market, RZT the rows of the view on show and CargoItems the hold; in each, the Id of element 0
// is the number of entries. Buying and selling must keep RZ and RZT in step.
class MarketScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game.Cash = 50000000;
    Game.MaxCargo = Game.FREE = 200000;
    // A country whose market offers small arms and hired units.
    for (int c = 1; c <= Game.CountryCount; ++c) {
      // The market is built for the current country, so the country is set first on each pass. The
      // loop stops at the first one offering both categories and leaves it current.
      Game.CurrentCountry = static_cast<byte>(c);
      BuildCountryMarket();
      if (MarketHasCategory(1) && MarketHasCategory(5)) break;
    }
    // Has to follow the loop, because the view is prepared from the market that was built last.
    PrepareMarket();
    F_BUY->Show();
    Application().ProcessMessages();
  }
  // Shows the view and selects its first offer; false when the view is empty here.
  bool View(TButton& b) {
    if (!b.Enabled()) return false;
    b.Click();
    return RZT[0].Id > 0;
  }
  // Returns a reference into the view, which trading changes. Tests that need the figures from
  // before a purchase copy the item.
  const TItem& Selected() { return RZT[F_BUY->DG2.Row()]; }
  // The texts pile up over a test, so a later check sees the earlier messages too.
  std::vector<std::string> Messages() { return adapters.dialogs.Texts(); }
};

TEST_F(MarketScreen, OpensOnTheHumanViewWithAllItemsEnabled) {
  EXPECT_EQ(MarketCategory, 4);
  // The human view joins two categories, 4 and 5.
  for (int i = 1; i <= RZT[0].Id; ++i) EXPECT_TRUE(RZT[i].Category == 4 || RZT[i].Category == 5);
  EXPECT_TRUE(F_BUY->BtALL0.Enabled());
  EXPECT_EQ(F_BUY->dg1.Cell(2, 1), "EMPTY CARGO");
}

TEST_F(MarketScreen, BuyPaysLoadsAndMergesSamePriceEntries) {
  ASSERT_TRUE(View(F_BUY->BTmalo1));
  const TItem offer = Selected();
  ASSERT_TRUE(F_BUY->btkupi.Enabled());
  const int32_t cash = Game.Cash, free = Game.FREE;
  F_BUY->btkupi.Click();
  EXPECT_EQ(Game.Cash, cash - offer.CENA);
  EXPECT_EQ(Game.FREE, free - offer.Weight);
  ASSERT_EQ(CargoItems[0].Id, 1);
  EXPECT_EQ(CargoItems[1].Id, offer.Id);
  EXPECT_EQ(CargoItems[1].Quantity, 1);
  EXPECT_EQ(CargoItems[1].OfferPrice, offer.CENA);
  EXPECT_EQ(Selected().Quantity, offer.Quantity - 1);
  // The market entry is a separate record from the view row, so its stock has to fall as well.
  for (int i = 1; i <= RZ[0].Id; ++i)
    if (RZ[i].Id == offer.Id) {
      EXPECT_EQ(RZ[i].Quantity, offer.Quantity - 1);
    }
  // The same item at the same price joins the existing entry: still one entry, now with quantity
  // 2.
  F_BUY->btkupi.Click();
  EXPECT_EQ(CargoItems[0].Id, 1);
  EXPECT_EQ(CargoItems[1].Quantity, 2);
  EXPECT_EQ(F_BUY->dg1.Cell(6, 1), "2");
  // This button buys five at once, so the two already held become 7. With less than five in stock
  // the step is skipped.
  if (Selected().Quantity >= 5) {
    F_BUY->btBuy10.Click();
    EXPECT_EQ(CargoItems[1].Quantity, 7);
    EXPECT_EQ(Game.Cash, cash - 7 * offer.CENA);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MarketScreen, RefusalsChangeNothingAndExactCashIsEnough) {
  ASSERT_TRUE(View(F_BUY->BTmalo1));
  const TItem offer = Selected();
  // One short of the price, with space to spare, so only the money can cause this refusal.
  Game.Cash = offer.CENA - 1;
  F_BUY->btkupi.Click();
  Game.Cash = offer.CENA;
  // Cash is now exactly enough and space is one short, which brings out the other message.
  Game.FREE = offer.Weight - 1;
  F_BUY->btkupi.Click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Not enough money", "Not enough free cargo space"}));
  EXPECT_EQ(CargoItems[0].Id, 0);
  EXPECT_EQ(Game.Cash, offer.CENA);
  EXPECT_EQ(Selected().Quantity, offer.Quantity);
  Game.FREE = offer.Weight;
  F_BUY->btkupi.Click();
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Game.FREE, 0);
  EXPECT_EQ(CargoItems[0].Id, 1);
}

TEST_F(MarketScreen, SellAndSellAllPayTheLocalPriceAndEmptyTheCargo) {
  ASSERT_TRUE(View(F_BUY->BTmalo1));
  const TItem offer = Selected();
  ASSERT_GE(offer.Quantity, 3);
  for (int i = 0; i < 3; ++i) F_BUY->btkupi.Click();
  // Taken after the three purchases, so the sums below count sale income only.
  const int32_t cash = Game.Cash, free = Game.FREE;
  const int32_t price = CargoItems[1].OfferPrice;
  F_BUY->btprodaj.Click();
  EXPECT_EQ(Game.Cash, cash + price);
  EXPECT_EQ(Game.FREE, free + offer.Weight);
  EXPECT_EQ(CargoItems[1].Quantity, 2);
  // Three were bought and one came back, so the market is two short of its first stock.
  EXPECT_EQ(Selected().Quantity, offer.Quantity - 2);
  F_BUY->btProdajSve.Click();
  // One sold before and two now make three times the price.
  EXPECT_EQ(Game.Cash, cash + 3 * price);
  EXPECT_EQ(CargoItems[0].Id, 0);
  EXPECT_EQ(Selected().Quantity, offer.Quantity);
  EXPECT_EQ(F_DOLAR->Tag, 0);  // sold at the price paid: no gain
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MarketScreen, SellingWhereNotTradedIsRefusedAndUnofferedGoodsJoinTheMarket) {
  ASSERT_TRUE(View(F_BUY->BTmalo1));
  F_BUY->btkupi.Click();
  // An offer price of 0 marks goods that this country does not trade.
  CargoItems[1].OfferPrice = 0;
  const int32_t cash = Game.Cash;
  F_BUY->btprodaj.Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], Countries[Game.CurrentCountry].Name.Str() + " not interested for this item");
  EXPECT_EQ(Game.Cash, cash);
  EXPECT_EQ(CargoItems[1].Quantity, 1);

  // An item the country does not offer goes onto its market at the selling price.
  word foreign = 0;
  // Looks for a category 1 item missing from this market; the test on Id skips blank catalogue
  // entries.
  for (int id = 1; id <= MRO[0].Id && !foreign; ++id)
    if (MRO[id].Id && MRO[id].Category == 1 && !IsOfferedHere(id)) foreign = id;
  ASSERT_NE(foreign, 0);
  // Overwrites the single cargo entry in place, so the entry count of 1 still holds.
  CargoItems[1] = MRO[foreign];
  CargoItems[1].Quantity = 2;
  CargoItems[1].OfferPrice = 1234;
  F_BUY->btProdajSve.Click();
  // The new item is appended, so it sits at the index given by the raised count.
  EXPECT_EQ(RZ[RZ[0].Id].Id, foreign);
  EXPECT_EQ(RZ[RZ[0].Id].CENA, 1234);
  EXPECT_EQ(RZ[RZ[0].Id].Quantity, 2);
  EXPECT_EQ(Selected().Id, foreign);
  // Two pieces at 1234 make 2468. The refused sale before added nothing.
  EXPECT_EQ(Game.Cash, cash + 2468);
}

TEST_F(MarketScreen, SaleWithGainShowsTheProfitAnimation) {
  ASSERT_TRUE(View(F_BUY->BTmalo1));
  F_BUY->btkupi.Click();
  // The cargo entry's CENA is what was paid, so selling one piece 500 above it gives a profit of
  // 500.
  CargoItems[1].OfferPrice = CargoItems[1].CENA + 500;
  F_BUY->btprodaj.Click();
  EXPECT_EQ(F_DOLAR->Tag, 500);
  EXPECT_TRUE(F_DOLAR->Visible());
}

TEST_F(MarketScreen, BuyForForcesAddsAUnitValuedAtTheLocalPriceOnlyOnBuy) {
  word human = 0;
  F_BUY->BtALL0.Click();
  int row = 0;
  // Stops at the first category 5 row that is in stock; row stays 0 if there is none.
  for (int i = 1; i <= RZT[0].Id && !row; ++i)
    if (RZT[i].Category == 5 && RZT[i].Quantity > 0) row = i;
  ASSERT_NE(row, 0);
  F_BUY->SelectOffer(row);
  human = Selected().Id;
  const int32_t price = Selected().CENA, cash = Game.Cash;
  ASSERT_TRUE(F_BUY->btKUPIsebi.Enabled());

  // Must be queued before the click, which does not return until the purchase window closes.
  WhenShown([] { F_kupisebi->Close(); });  // closed without "Buy"
  F_BUY->btKUPIsebi.Click();
  EXPECT_EQ(Game.Cash, cash);
  // Slot 1 is the first a new unit would take, so an empty one shows that nothing was added.
  EXPECT_EQ(MOPR[1].Item, 0);

  WhenShown([] { F_kupisebi->btKUPI.Click(); });
  F_BUY->btKUPIsebi.Click();
  ASSERT_EQ(MOPR[1].Item, human);
  EXPECT_EQ(MOPR[1].Value, price);
  EXPECT_EQ(MOPR[1].Location, 0);
  EXPECT_EQ(Game.Cash, cash - price);
  // The unit joins the forces and takes no place in the cargo.
  EXPECT_EQ(CargoItems[0].Id, 0);
}

TEST_F(MarketScreen, TenthCargoPlaneIsRefused) {
  word plane = 0;
  for (int id = 1; id <= MRO[0].Id && !plane; ++id)
    if (MRO[id].Category == 3 && MRO[id].Kind == 2) plane = id;
  ASSERT_NE(plane, 0);
  // Raises the count and writes the plane into the new last entry, so the test does not depend on
  // this market offering one. PrepareMarket must run again for the view to see it.
  RZ[++RZ[0].Id] = MRO[plane];
  RZ[RZ[0].Id].Quantity = 1;
  PrepareMarket();
  F_BUY->btAIRFORCE3.Click();
  int row = 0;
  for (int i = 1; i <= RZT[0].Id && !row; ++i)
    if (RZT[i].Category == 3 && RZT[i].Kind == 2 && RZT[i].Quantity > 0) row = i;
  ASSERT_NE(row, 0);
  F_BUY->SelectOffer(row);
  EXPECT_FALSE(F_BUY->btkupi.Enabled());  // cargo planes only for the forces
  // Fills the allowance up to MaxCargoPlanes, so the next purchase is one too many.
  for (int s = 1; s <= MaxCargoPlanes; ++s) AddOwnedUnit(Selected().Id, 0, 0);
  const int32_t cash = Game.Cash;
  // No answer is queued, so the refusal has to come before the modal purchase window would open.
  F_BUY->btKUPIsebi.Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"You already have maximum number of cargo planes"});
  EXPECT_EQ(Game.Cash, cash);
}

TEST_F(MarketScreen, RemoveCargoEntryMovesLaterEntriesUp) {
  for (int i = 1; i <= 3; ++i) {
    CargoItems[i] = MRO[i];
    CargoItems[i].Quantity = 1;
  }
  CargoItems[0].Id = 3;
  // Entry 3 moves into place 2 and its old place is cleared, leaving no gap in the list.
  RemoveCargoEntry(2);
  EXPECT_EQ(CargoItems[0].Id, 2);
  EXPECT_EQ(CargoItems[2].Id, MRO[3].Id);
  EXPECT_EQ(CargoItems[3].Id, 0);
  // Removing from the end down empties the list without shifting entries.
  RemoveCargoEntry(2);
  RemoveCargoEntry(1);
  EXPECT_EQ(CargoItems[0].Id, 0);
  EXPECT_EQ(CargoItems[1].Rank, 1);  // cleared to the empty item
}

TEST_F(MarketScreen, PriceReportListsStationsByDescendingPrice) {
  ASSERT_TRUE(View(F_BUY->BTmalo1));
  const TItem offer = Selected();
  // With no station set up there is nothing to report, even in the current country.
  EXPECT_TRUE(CollectSpyReportRows(offer.Id, offer.Category, offer.Kind).empty());
  EstablishStation(Game.CurrentCountry, 1, 1);
  // The fallbacks keep the three countries distinct: if the current one is 2, the stations stand
  // in 2, 3 and 4; if it is 4, in 4, 2 and 5.
  EstablishStation(Game.CurrentCountry == 2 ? 3 : 2, 1, 1);
  EstablishStation(Game.CurrentCountry == 4 ? 5 : 4, 1, 1);
  const auto rows = CollectSpyReportRows(offer.Id, offer.Category, offer.Kind);
  ASSERT_EQ(rows.size(), 3u);
  // Equal prices may stand next to each other; only a rise down the list fails.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].Price, rows[i].Price);
  for (const auto& r : rows)
    if (r.Country == Game.CurrentCountry) {
      // Profit is measured against the price where the player is, so the current country's own row
      // shows 0.
      EXPECT_EQ(r.Profit, 0);
    }
  TBitmap b;
  EXPECT_TRUE(ComposeSpyPriceReport(offer.Id, offer.Category, offer.Kind, b));
  EXPECT_EQ(b.Width(), 195);
  F_BUY->Repaint();
  Application().ProcessMessages();
  F_BUY->GrabScreen(Rect(0, 0, 800, 600)).Picture().save("/tmp/economy_market.png");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
