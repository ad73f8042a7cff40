// The market screen: buying into the cargo and for the agency's forces, selling, refusals, the price report.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "game/OwnedUnits.h"
#include "screens/Panels.h"
#include "game/GameState.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/PriceReportScreen.h"
#include "screens/SpyPriceReport.h"
#include "screens/BuyUnitDialog.h"

namespace {

// Runs f once the event loop turns (so inside a modal loop).
void WhenShown(std::function<void()> f) { QTimer::singleShot(0, [f] { f(); }); }

// Each test starts in a country whose market has both small arms (category 1) and hired units
// (category 5), with the market screen already open. The lists used here share one layout: entry 0
// holds the count in its Id, and real entries run from 1 up to that count.
class MarketScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Cash and cargo space are set high so that purchases go through unless a test lowers one of
    // them itself. MaxCargo and FreeCargo start equal because the cargo begins empty.
    Game.Cash = 50000000;
    Game.MaxCargo = Game.FreeCargo = 200000;
    // A country whose market offers small arms and hired units.
    for (int c = 1; c <= Game.CountryCount; ++c) {
      // The country has to be set before the build, since BuildCountryMarket works for
      // Game.CurrentCountry and leaves an empty market when that is 0.
      Game.CurrentCountry = static_cast<byte>(c);
      BuildCountryMarket(Live);
      // The break keeps both the country and its built offers in place for the screen. If no
      // country had both categories, the last one tried would stay, and the tests that assert on
      // View or SelectHiredUnit would stop there.
      if (MarketHasCategory(Live, 1) && MarketHasCategory(Live, 5)) break;
    }
    // PrepareMarket fills the view from the offers just built, so it comes after the loop and
    // before Show. ProcessMessages then lets the pending window events run before the test body
    // begins.
    TheScreens().PrepareMarket();
    TheScreens().Market()->Show();
    Application().ProcessMessages();
  }
  // Shows the view and selects its first offer; false when the view is empty here.
  bool View(TButton& b) {
    auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
    // A view button is disabled when the view has nothing to show. Returning false lets the
    // caller's ASSERT_TRUE end the test before it reads an entry that is not there.
    if (!b.Enabled()) return false;
    b.Click();
    return CategoryOffers[0].Id > 0;
  }
  // The grid row serves directly as the index into CategoryOffers, because row 0 is the header and
  // entry 0 the count. The reference points at the live entry, so a test that needs the values
  // from before a purchase must copy it into a TItem first.
  const TItem& Selected() { return TheScreens().Market()->CategoryOffers[TheScreens().Market()->OfferGrid.Row()]; }
  // Shows all items and selects the first hired unit on offer; false when there is none.
  bool SelectHiredUnit() {
    // All items are shown first so that the search covers the whole market and not just the view
    // that happens to be open. Offers with no pieces left are passed over, as the buy buttons
    // would be disabled for them.
    auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
    TheScreens().Market()->AllItemsButton.Click();
    for (int i = 1; i <= CategoryOffers[0].Id; ++i)
      if (CategoryOffers[i].Category == 5 && CategoryOffers[i].Quantity > 0) {
        TheScreens().Market()->SelectOffer(i);
        return true;
      }
    return false;
  }
  // Refusals shown through the scripted dialogs are kept in the order they came, so an empty list
  // means that the actions so far were accepted without a message.
  std::vector<std::string> Messages() { return adapters.dialogs.Texts(); }
};

TEST_F(MarketScreenTest, OpensOnTheHumanViewWithAllItemsEnabled) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  const byte MarketCategory = TheScreens().Market()->MarketCategory;
  EXPECT_EQ(MarketCategory, 4);
  for (int i = 1; i <= CategoryOffers[0].Id; ++i) EXPECT_TRUE(CategoryOffers[i].Category == 4 || CategoryOffers[i].Category == 5);
  EXPECT_TRUE(TheScreens().Market()->AllItemsButton.Enabled());
  // Cell takes the column first and then the row: this is column 2 of row 1, the first row below
  // the header.
  EXPECT_EQ(TheScreens().Market()->CargoGrid.Cell(2, 1), "EMPTY CARGO");
  // Opening again after the larger view of all items leaves nothing of it past the new view's end.
  TheScreens().Market()->AllItemsButton.Click();
  ASSERT_GT(CategoryOffers[0].Id, 0);
  TheScreens().PrepareMarket();
  // The whole tail up to MaxListEntries is checked, because a shorter list written over a longer
  // one could leave old entries behind its end. The empty item has Id 0 but Rank 1, so plain
  // zeroed memory would not pass.
  for (int i = CategoryOffers[0].Id + 1; i <= MaxListEntries; ++i) {
    ASSERT_EQ(CategoryOffers[i].Id, 0) << i;
    ASSERT_EQ(CategoryOffers[i].Rank, 1) << i;
  }
}

TEST_F(MarketScreenTest, TheSelectedOfferSetsTheThreeBuyButtons) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  // "BUY" (cargo), "Buy for Agency Forces", "BUY 5" for each kind of goods and each quantity edge.
  const struct {
    // Category and kind decide whether a button may be used at all, and the quantity then limits
    // it. For 2/3, five pieces enable all three buttons, four pieces switch off "BUY 5" alone, and
    // none switches off all three. Kind 2 of category 3 goes to the forces only, even with five in
    // stock.
    byte category, kind, quantity;
    bool buy, forces, five;
  } cases[] = {
      {1, 1, 5, true, false, true},  {2, 3, 5, true, true, true},   {2, 3, 4, true, true, false},
      {2, 3, 0, false, false, false}, {3, 1, 5, false, true, false}, {3, 2, 5, false, true, false},
      {3, 3, 5, true, true, true},   {3, 4, 5, true, true, true},   {4, 1, 5, false, true, true},
      {5, 5, 5, true, true, true},   {5, 5, 1, true, true, false},  {6, 1, 5, true, false, true},
      {7, 1, 5, true, false, true},
  };
  // The cases are written over the real first offer, so it is saved here and put back after the
  // loop.
  const TItem original = CategoryOffers[1];
  for (const auto& c : cases) {
    CategoryOffers[1].Category = c.category;
    CategoryOffers[1].Kind = c.kind;
    CategoryOffers[1].Quantity = c.quantity;
    // The buttons are worked out when an offer is selected, so the row has to be selected again
    // after its fields change. Without this call the checks would see the state of the previous
    // case.
    TheScreens().Market()->SelectOffer(1);
    const std::string what = std::to_string(c.category) + "/" + std::to_string(c.kind) + " x" + std::to_string(c.quantity);
    EXPECT_EQ(TheScreens().Market()->BuyButton.Enabled(), c.buy) << what;
    EXPECT_EQ(TheScreens().Market()->BuyForForcesButton.Enabled(), c.forces) << what;
    EXPECT_EQ(TheScreens().Market()->BuyFiveButton.Enabled(), c.five) << what;
  }
  CategoryOffers[1] = original;
}

// Follows one offer through single and fivefold purchases. Cargo entries are kept apart by goods
// and price together: the same goods at the same price raise the quantity of an entry, while
// another price opens a new one.
TEST_F(MarketScreenTest, BuyPaysLoadsAndMergesSamePriceEntries) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  // This is a copy on purpose: the purchases below lower the quantity of the live entry, and the
  // checks need the starting values.
  const TItem offer = Selected();
  ASSERT_TRUE(TheScreens().Market()->BuyButton.Enabled());
  const int32_t cash = Game.Cash, free = Game.FreeCargo;
  TheScreens().Market()->BuyButton.Click();
  EXPECT_EQ(Game.Cash, cash - offer.Price);
  EXPECT_EQ(Game.FreeCargo, free - offer.Weight);
  ASSERT_EQ(CargoItems[0].Id, 1);
  EXPECT_EQ(CargoItems[1].Id, offer.Id);
  EXPECT_EQ(CargoItems[1].Quantity, 1);
  EXPECT_EQ(CargoItems[1].OfferPrice, offer.Price);
  EXPECT_EQ(Selected().Quantity, offer.Quantity - 1);
  // The view and the country's market are separate lists, and a purchase has to lower the quantity
  // in both. If only the view changed, the piece would be back on offer the next time the view was
  // filled from MarketOffers.
  for (int i = 1; i <= MarketOffers[0].Id; ++i)
    if (MarketOffers[i].Id == offer.Id) {
      EXPECT_EQ(MarketOffers[i].Quantity, offer.Quantity - 1);
    }
  TheScreens().Market()->BuyButton.Click();
  EXPECT_EQ(CargoItems[0].Id, 1);
  EXPECT_EQ(CargoItems[1].Quantity, 2);
  EXPECT_EQ(TheScreens().Market()->CargoGrid.Cell(6, 1), "2");
  // How many pieces the market holds depends on the country, so this part runs only when five are
  // still left after the two single purchases. The entry then holds 2 + 5 = 7 pieces.
  if (Selected().Quantity >= 5) {
    TheScreens().Market()->BuyFiveButton.Click();
    EXPECT_EQ(CargoItems[1].Quantity, 7);
    EXPECT_EQ(Game.Cash, cash - 7 * offer.Price);
  }
  EXPECT_TRUE(Messages().empty());

  // The same goods at a second price start an entry of their own.
  const int row = TheScreens().Market()->OfferGrid.Row();
  // This is 2 or 7, depending on whether the "BUY 5" step above was taken.
  const int first = CargoItems[1].Quantity;
  CategoryOffers[row].Price = offer.Price + 1000;
  // Six pieces are just enough for the steps that follow: one "BUY" leaves five, and "BUY 5" then
  // takes the stock to 0 and the second cargo entry to 1 + 5 = 6.
  CategoryOffers[row].Quantity = 6;
  TheScreens().Market()->SelectOffer(row);
  TheScreens().Market()->BuyButton.Click();
  ASSERT_EQ(CargoItems[0].Id, 2);
  EXPECT_EQ(CargoItems[1].Quantity, first);
  EXPECT_EQ(CargoItems[2].Id, offer.Id);
  EXPECT_EQ(CargoItems[2].Quantity, 1);
  EXPECT_EQ(CargoItems[2].OfferPrice, offer.Price + 1000);
  // "BUY 5" takes the last five pieces; with four left it buys nothing.
  ASSERT_TRUE(TheScreens().Market()->BuyFiveButton.Enabled());
  TheScreens().Market()->BuyFiveButton.Click();
  EXPECT_EQ(CargoItems[2].Quantity, 6);
  EXPECT_EQ(CategoryOffers[row].Quantity, 0);
  CategoryOffers[row].Quantity = 4;
  TheScreens().Market()->SelectOffer(row);
  EXPECT_FALSE(TheScreens().Market()->BuyFiveButton.Enabled());
  const int32_t before = Game.Cash;
  // Clicking a disabled button must do nothing, so cargo and cash are compared with their values
  // from before the click.
  TheScreens().Market()->BuyFiveButton.Click();
  EXPECT_EQ(CargoItems[2].Quantity, 6);
  EXPECT_EQ(Game.Cash, before);
}

// A cargo entry does not keep the price it was bought at as its selling price: PrepareMarket works
// OfferPrice out anew from the catalogue price and the state of the country.
TEST_F(MarketScreenTest, OpeningTheMarketPricesTheCargoAtTodaysLocalPrice) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  const word item = Selected().Id;
  TheScreens().Market()->BuyButton.Click();
  ASSERT_EQ(CargoItems[1].Id, item);
  // The next day here: peace, prices 3 % up, and a catalogue price of 100,000 that is not of this origin.
  TCountry& here = Countries[Game.CurrentCountry];
  // Status 0 adds no percentage, which leaves the drift as the one change: 100,000 + 3 % =
  // 103,000.
  here.Status = 0;
  here.PriceDrift = 3;
  Catalogue[item].Price = 100000;
  // An item sold in its own country of origin gets a discount while the agency is there, which
  // would spoil the round figure. The origin is therefore moved to a country other than the
  // current one.
  Catalogue[item].Origin = Game.CurrentCountry == 1 ? 2 : 1;
  // Makes sure that the old price differs from the expected one, so the check after PrepareMarket
  // can pass only if the entry really was priced again.
  ASSERT_NE(CargoItems[1].OfferPrice, 103000);
  TheScreens().PrepareMarket();
  EXPECT_EQ(CargoItems[1].OfferPrice, 103000);
  const int32_t cash = Game.Cash;
  TheScreens().Market()->SellButton.Click();
  EXPECT_EQ(Game.Cash, cash + 103000);
}

// Buying sets the document's Holder in the catalogue to 10, which takes it off the offer. Selling
// sets the Holder back to 0, and the same country offers it again.
TEST_F(MarketScreenTest, ABoughtDocumentIsHeldByTheAgencyUntilItIsSold) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  word doc = 0;
  // Searches for a document that nobody holds and whose origin is a real country number, since
  // that number becomes Game.CurrentCountry below.
  for (int id = 1; id <= Catalogue[0].Id && !doc; ++id)
    if (Catalogue[id].Category == 7 && Catalogue[id].Holder == 0 && Catalogue[id].Origin >= 1 &&
        Catalogue[id].Origin <= Game.CountryCount)
      doc = static_cast<word>(id);
  ASSERT_NE(doc, 0);
  Game.CurrentCountry = static_cast<byte>(Catalogue[doc].Origin);
  // The setup built the market of another country, so the offers are built again first and the
  // screen is then filled from them.
  BuildCountryMarket(Live);
  TheScreens().PrepareMarket();
  ASSERT_TRUE(View(TheScreens().Market()->DocsAndTechButton));
  int row = 0;
  for (int i = 1; i <= CategoryOffers[0].Id && !row; ++i)
    if (CategoryOffers[i].Id == doc) row = i;
  ASSERT_NE(row, 0);
  TheScreens().Market()->SelectOffer(row);
  TheScreens().Market()->BuyButton.Click();
  ASSERT_EQ(CargoItems[1].Id, doc);
  EXPECT_EQ(Catalogue[doc].Holder, 10);
  EXPECT_FALSE(IsOfferedHere(Live, doc));
  TheScreens().Market()->SellButton.Click();
  EXPECT_EQ(CargoItems[0].Id, 0);
  EXPECT_EQ(Catalogue[doc].Holder, 0);
  EXPECT_TRUE(IsOfferedHere(Live, doc));
}

// For category 4 the cargo buttons stay off whatever the stock, while the purchase for the forces
// is open.
TEST_F(MarketScreenTest, LegalPeopleAreHiredForTheForcesAndNeverBoughtAsCargo) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  word person = 0;
  for (int id = 1; id <= Catalogue[0].Id && !person; ++id)
    if (Catalogue[id].Category == 4 && Catalogue[id].Holder == 0 && Catalogue[id].Origin >= 1 &&
        Catalogue[id].Origin <= Game.CountryCount)
      person = static_cast<word>(id);
  ASSERT_NE(person, 0);
  // The search accepted only a person with a valid origin, and the agency is placed there so that
  // the person is on offer.
  Game.CurrentCountry = static_cast<byte>(Catalogue[person].Origin);
  BuildCountryMarket(Live);
  TheScreens().PrepareMarket();  // the Human view
  int row = 0;
  for (int i = 1; i <= CategoryOffers[0].Id && !row; ++i)
    if (CategoryOffers[i].Id == person) row = i;
  ASSERT_NE(row, 0);
  TheScreens().Market()->SelectOffer(row);
  EXPECT_FALSE(TheScreens().Market()->BuyButton.Enabled());
  EXPECT_FALSE(TheScreens().Market()->BuyFiveButton.Enabled());
  EXPECT_TRUE(TheScreens().Market()->BuyForForcesButton.Enabled());
}

// Both limits are tested one unit below the need and then exactly at it. Cash of price - 1 and
// space of weight - 1 are refused, while cash equal to the price and space equal to the weight go
// through and leave 0 of each.
TEST_F(MarketScreenTest, RefusalsChangeNothingAndExactCashIsEnough) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  const TItem offer = Selected();
  Game.Cash = offer.Price - 1;
  TheScreens().Market()->BuyButton.Click();
  // Cash is now just enough, so the second refusal can come only from the cargo space, which is
  // one short.
  Game.Cash = offer.Price;
  Game.FreeCargo = offer.Weight - 1;
  TheScreens().Market()->BuyButton.Click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Not enough money", "Not enough free cargo space"}));
  EXPECT_EQ(CargoItems[0].Id, 0);
  EXPECT_EQ(Game.Cash, offer.Price);
  // A refused purchase must also leave the stock on offer as it was, not just the cash and the
  // cargo.
  EXPECT_EQ(Selected().Quantity, offer.Quantity);
  Game.FreeCargo = offer.Weight;
  TheScreens().Market()->BuyButton.Click();
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Game.FreeCargo, 0);
  EXPECT_EQ(CargoItems[0].Id, 1);
}

TEST_F(MarketScreenTest, SellAndSellAllPayTheLocalPriceAndEmptyTheCargo) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  const TItem offer = Selected();
  // The three single purchases below need three pieces in stock. With fewer, a click would do
  // nothing and the sums that follow would be wrong.
  ASSERT_GE(offer.Quantity, 3);
  for (int i = 0; i < 3; ++i) TheScreens().Market()->BuyButton.Click();
  const int32_t cash = Game.Cash, free = Game.FreeCargo;
  const int32_t price = CargoItems[1].OfferPrice;
  TheScreens().Market()->SellButton.Click();
  EXPECT_EQ(Game.Cash, cash + price);
  EXPECT_EQ(Game.FreeCargo, free + offer.Weight);
  EXPECT_EQ(CargoItems[1].Quantity, 2);
  // Three pieces were bought and one has gone back to the market, so the offer is two short of its
  // starting quantity.
  EXPECT_EQ(Selected().Quantity, offer.Quantity - 2);
  TheScreens().Market()->SellAllButton.Click();
  // Cash was noted after the purchases, so the single sale and the "sell all" of the other two
  // pieces add up to three times the price.
  EXPECT_EQ(Game.Cash, cash + 3 * price);
  EXPECT_EQ(CargoItems[0].Id, 0);
  // The emptied cargo shows its empty state, as a market opened on an empty cargo does.
  EXPECT_EQ(TheScreens().Market()->CargoGrid.RowCount(), 2);
  // The grid keeps one row below the header even when the cargo is empty. That row stays selected
  // and holds the "EMPTY CARGO" text in column 2, with the other columns blank.
  EXPECT_EQ(TheScreens().Market()->CargoGrid.Row(), 1);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(TheScreens().Market()->CargoGrid.Cell(c, 1), c == 2 ? "EMPTY CARGO" : "") << c;
  EXPECT_EQ(Selected().Quantity, offer.Quantity);
  EXPECT_EQ(TheScreens().Profit()->Gain, 0);  // sold at the price paid: no gain
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MarketScreenTest, TheSelectedSmallArmsRowWritesAllItsTextsInWhite) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  ASSERT_EQ(TheScreens().Market()->OfferGrid.Row(), 1);
  // The selection has to be painted before the grid is grabbed, so the pending events run first.
  Application().ProcessMessages();
  // The fixed 32-bit format gives each pixel a plain colour value, so the comparisons below do not
  // depend on the format of the grabbed image.
  const QImage grid = TheScreens().Market()->OfferGrid.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Row 1 lies below the header row and its grid line; on its navy band only white ink.
  const int top = TheScreens().Market()->OfferGrid.RowHeight(0) + 1, height = TheScreens().Market()->OfferGrid.RowHeight(1);
  int navy = 0, white = 0, other = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = 0; x < 500; ++x) {
      // The mask drops the top byte, which is not part of the colour, so that p can be compared
      // with plain RGB values.
      const QRgb p = grid.pixel(x, y) & 0xFFFFFF;
      if (p == 0x000080) ++navy;
      else if (p == 0xFFFFFF) ++white;
      else if (p != 0xC0C0C0 && p != 0x808080) ++other;  // the grid lines
    }
  // The strip read is 500 pixels wide, so it holds 500 * height pixels, and the band must fill
  // more than 200 * height of them, or 40 %. This proves that the row really is drawn as selected.
  EXPECT_GT(navy, 400 * height / 2);
  EXPECT_GT(white, 100);
  // Black text, or letter edges blended between white and navy, would be counted here, so a single
  // such pixel fails the test.
  EXPECT_EQ(other, 0);
}

TEST_F(MarketScreenTest, SellingWhereNotTradedIsRefusedAndUnofferedGoodsJoinTheMarket) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  TheScreens().Market()->BuyButton.Click();
  // A selling price of 0 marks goods that the country does not trade. The sale is then refused
  // with a message, and both the cargo and the cash stay as they were.
  CargoItems[1].OfferPrice = 0;
  const int32_t cash = Game.Cash;
  TheScreens().Market()->SellButton.Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], Countries[Game.CurrentCountry].Name.Str() + " not interested for this item");
  EXPECT_EQ(Game.Cash, cash);
  EXPECT_EQ(CargoItems[1].Quantity, 1);

  // An item the country does not offer goes onto its market at the selling price.
  word foreign = 0;
  // The check on Id skips empty catalogue slots. Category 1 is chosen because the small arms view
  // is open, so the sold goods must show up in that view as well.
  for (int id = 1; id <= Catalogue[0].Id && !foreign; ++id)
    if (Catalogue[id].Id && Catalogue[id].Category == 1 && !IsOfferedHere(Live, id)) foreign = id;
  ASSERT_NE(foreign, 0);
  // The entry is replaced as a whole while the cargo count stays 1, so the sale below acts on the
  // foreign item. Two pieces at 1234 bring in 2468.
  CargoItems[1] = Catalogue[foreign];
  CargoItems[1].Quantity = 2;
  CargoItems[1].OfferPrice = 1234;
  TheScreens().Market()->SellAllButton.Click();
  // Goods new to the market are added at its end, with the quantity sold and the price paid for
  // them.
  EXPECT_EQ(MarketOffers[MarketOffers[0].Id].Id, foreign);
  EXPECT_EQ(MarketOffers[MarketOffers[0].Id].Price, 1234);
  EXPECT_EQ(MarketOffers[MarketOffers[0].Id].Quantity, 2);
  // The selection moves to the goods just sold, so the offer grid shows where they went.
  EXPECT_EQ(Selected().Id, foreign);
  EXPECT_EQ(Game.Cash, cash + 2468);
}

// The Human view shows categories 4 and 5 when filled, but a sale adds to it only goods of the view's own
// number: a hired unit of category 5 new to the market joins the market and not the view.
TEST_F(MarketScreenTest, ASaleInTheHumanViewAddsOnlyItsOwnCategoryToTheView) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  const byte MarketCategory = TheScreens().Market()->MarketCategory;
  ASSERT_EQ(MarketCategory, 4);
  word foreign = 0;
  for (int id = 1; id <= Catalogue[0].Id && !foreign; ++id)
    if (Catalogue[id].Id && Catalogue[id].Category == 5 && !IsOfferedHere(Live, id)) foreign = id;
  ASSERT_NE(foreign, 0);
  // Both counts are taken before the sale: the market must grow by exactly one entry, and the view
  // must not grow at all.
  const int shown = CategoryOffers[0].Id, offered = MarketOffers[0].Id;
  // The cargo is filled by hand here, so its count is set as well, and SelectCargo then points the
  // sale at entry 1.
  CargoItems[0].Id = 1;
  CargoItems[1] = Catalogue[foreign];
  CargoItems[1].Quantity = 1;
  CargoItems[1].OfferPrice = 1234;
  TheScreens().Market()->SelectCargo(1);
  TheScreens().Market()->SellAllButton.Click();
  ASSERT_EQ(MarketOffers[0].Id, offered + 1);
  EXPECT_EQ(MarketOffers[offered + 1].Id, foreign);
  EXPECT_EQ(CategoryOffers[0].Id, shown);
  for (int i = 1; i <= CategoryOffers[0].Id; ++i) EXPECT_NE(CategoryOffers[i].Id, foreign) << i;
}

TEST_F(MarketScreenTest, SaleWithGainShowsTheProfitAnimation) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  TheScreens().Market()->BuyButton.Click();
  // The gain is the selling price less the entry's Price, here 500 for the one piece sold.
  CargoItems[1].OfferPrice = CargoItems[1].Price + 500;
  TheScreens().Market()->SellButton.Click();
  EXPECT_EQ(TheScreens().Profit()->Gain, 500);
  EXPECT_TRUE(TheScreens().Profit()->Visible());
}

TEST_F(MarketScreenTest, ASaleThatReachesTheGoalWinsTheMissionAndClosesTheMarket) {
  // "Sell" and "Sell all" must both notice that the goal is reached, so the same steps run once
  // with each button.
  for (TButton* sell : {&TheScreens().Market()->SellButton, &TheScreens().Market()->SellAllButton}) {
    SCOPED_TRACE(sell->Caption());
    // The winning sale of the first pass closed the market, so it has to be shown again for the
    // second.
    TheScreens().Market()->Show();
    ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
    TheScreens().Market()->BuyButton.Click();
    CargoItems[1].OfferPrice = CargoItems[1].Price + 1;
    // The goal is set after the purchase and the new price, so the gain of 1 from the sale is just
    // enough to reach it.
    SetProfitGoalOneDollarAway();
    sell->Click();
    EXPECT_EQ(Game.MissionResult, 1);
    EXPECT_FALSE(TheScreens().Market()->Visible());
  }
}

TEST_F(MarketScreenTest, BuyForForcesAddsAUnitValuedAtTheLocalPriceOnlyOnBuy) {
  word human = 0;
  ASSERT_TRUE(SelectHiredUnit());
  human = Selected().Id;
  const int32_t price = Selected().Price, cash = Game.Cash;
  ASSERT_TRUE(TheScreens().Market()->BuyForForcesButton.Enabled());

  // The click on the next line does not return while the purchase dialog is open. What happens
  // inside the dialog therefore has to be queued beforehand, or the test would wait without end.
  WhenShown([] { TheScreens().BuyUnit()->Close(); });  // closed without "Buy"
  TheScreens().Market()->BuyForForcesButton.Click();
  EXPECT_EQ(Game.Cash, cash);
  // An Item of 0 marks a free unit slot, so closing the dialog has hired nobody.
  EXPECT_EQ(OwnedUnits[1].Item, 0);

  WhenShown([] { TheScreens().BuyUnit()->BuyButton.Click(); });
  TheScreens().Market()->BuyForForcesButton.Click();
  ASSERT_EQ(OwnedUnits[1].Item, human);
  EXPECT_EQ(OwnedUnits[1].Value, price);
  // The strip's profit already counts the unit at what was paid: drawing it again changes nothing.
  auto strip = [] { return TheScreens().Market()->GrabScreen(Rect(0, 580, 600, 600)).Picture(); };
  const QImage shown = strip();
  DrawUnitStrip(TheScreens().Market()->Canvas(), 0, 565, 0);
  EXPECT_EQ(strip(), shown);
  EXPECT_EQ(OwnedUnits[1].Location, 0);
  EXPECT_EQ(Game.Cash, cash - price);
  // A unit bought for the forces takes a slot in OwnedUnits and leaves the cargo list empty.
  EXPECT_EQ(CargoItems[0].Id, 0);
}

// With every unit slot in use the refusal shows while the buy dialog is still open over the market,
// and the market charges nothing.
TEST_F(MarketScreenTest, NoRoomForAUnitIsToldOverTheOpenBuyDialog) {
  // Notes for each message whether the purchase dialog is visible at that moment, then passes the
  // call on so that the text is still recorded and the scripted answer given.
  struct Watching : ScriptedDialogs {
    std::vector<bool> dialogOpen;
    int MessageDlg(const std::string& text, const std::string& caption, TMsgDlgType type,
                   TMsgDlgButtons buttons) override {
      dialogOpen.push_back(TheScreens().BuyUnit()->Visible());
      return ScriptedDialogs::MessageDlg(text, caption, type, buttons);
    }
  } watching;
  ASSERT_TRUE(SelectHiredUnit());
  const TItem offer = Selected();
  // Units use cargo space too, so the space is made as large as possible while the slots are
  // filled. The loop then ends, when AddOwnedUnit returns 0, because the slots have run out and
  // not the space.
  Game.FreeCargo = INT32_MAX;
  while (AddOwnedUnit(Live, offer.Id, 0, 0) != 0) {}
  // Back to the normal space, so that the refusal below is about the slots.
  Game.FreeCargo = 200000;
  const int32_t cash = Game.Cash;
  SetDialogs(&watching);
  WhenShown([] { TheScreens().BuyUnit()->BuyButton.Click(); });
  TheScreens().Market()->BuyForForcesButton.Click();
  // The usual dialogs must be put back before the local object goes out of scope. No ASSERT stands
  // between the two SetDialogs calls, since a failed one would return early and leave a dangling
  // pointer.
  SetDialogs(&adapters.dialogs);
  EXPECT_EQ(watching.Texts(), std::vector<std::string>{"No room for more units in your Agency"});
  EXPECT_EQ(watching.dialogOpen, std::vector<bool>{true});
  EXPECT_EQ(Game.Cash, cash);
  EXPECT_EQ(Selected().Quantity, offer.Quantity);
}

TEST_F(MarketScreenTest, TenthCargoPlaneIsRefused) {
  auto& CategoryOffers = TheScreens().Market()->CategoryOffers;
  word plane = 0;
  for (int id = 1; id <= Catalogue[0].Id && !plane; ++id)
    if (Catalogue[id].Category == 3 && Catalogue[id].Kind == 2) plane = id;
  ASSERT_NE(plane, 0);
  // Raises the count and writes to the new last entry in one step, so that the plane is on offer
  // whichever country the setup chose. PrepareMarket has to follow, because the screen works from
  // its own list.
  MarketOffers[++MarketOffers[0].Id] = Catalogue[plane];
  MarketOffers[MarketOffers[0].Id].Quantity = 2;
  TheScreens().PrepareMarket();
  TheScreens().Market()->AirForceButton.Click();
  int row = 0;
  // The row may hold a plane other than the one just added, so the test goes on with the selected
  // offer's Id and not with the one found in the catalogue.
  for (int i = 1; i <= CategoryOffers[0].Id && !row; ++i)
    if (CategoryOffers[i].Category == 3 && CategoryOffers[i].Kind == 2 && CategoryOffers[i].Quantity > 0) row = i;
  ASSERT_NE(row, 0);
  TheScreens().Market()->SelectOffer(row);
  EXPECT_FALSE(TheScreens().Market()->BuyButton.Enabled());  // cargo planes only for the forces
  auto planes = [] {
    int n = 0;
    // Each slot adds 1 or 0, so the units are counted by category and kind and different models of
    // cargo plane count together.
    for (int s = 1; s <= MaxOwnedUnits; ++s) n += OwnedUnits[s].Category == 3 && OwnedUnits[s].Kind == 2;
    return n;
  };
  // Nine planes: the tenth is bought.
  for (int s = 1; s < 10; ++s) AddOwnedUnit(Live, Selected().Id, 0, 0);
  // Also shows that the agency had no cargo plane before the loop, so the next purchase is the
  // tenth.
  ASSERT_EQ(planes(), 9);
  WhenShown([] { TheScreens().BuyUnit()->BuyButton.Click(); });
  TheScreens().Market()->BuyForForcesButton.Click();
  EXPECT_EQ(planes(), 10);
  EXPECT_TRUE(Messages().empty());
  // Ten: the eleventh is refused before the purchase dialog opens; a dialog that opens all the same is
  // closed at once, so the test fails instead of waiting.
  QTimer guard;
  // The timer can fire only while events are being processed. When the refusal comes without the
  // dialog, the visibility check makes a late timer harmless.
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (!TheScreens().BuyUnit()->Visible()) return;
    // ADD_FAILURE records the failure and carries on, so the dialog is still closed on the next
    // line and the click can return.
    ADD_FAILURE() << "the purchase dialog opened for an eleventh cargo plane";
    TheScreens().BuyUnit()->Close();
  });
  guard.start(0);
  const int32_t cash = Game.Cash;
  TheScreens().Market()->BuyForForcesButton.Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"You already have maximum number of cargo planes"});
  EXPECT_EQ(Game.Cash, cash);
  EXPECT_EQ(planes(), 10);
}

TEST_F(MarketScreenTest, RemoveCargoEntryMovesLaterEntriesUp) {
  for (int i = 1; i <= 3; ++i) {
    CargoItems[i] = Catalogue[i];
    CargoItems[i].Quantity = 1;
  }
  CargoItems[0].Id = 3;
  RemoveCargoEntry(Live, 2);
  EXPECT_EQ(CargoItems[0].Id, 2);
  // The third entry has moved into the gap, and the slot it left is cleared, so no second copy
  // stays behind the new end.
  EXPECT_EQ(CargoItems[2].Id, Catalogue[3].Id);
  EXPECT_EQ(CargoItems[3].Id, 0);
  // Entries are removed from the back, so the index of the remaining one does not shift.
  RemoveCargoEntry(Live, 2);
  RemoveCargoEntry(Live, 1);
  EXPECT_EQ(CargoItems[0].Id, 0);
  EXPECT_EQ(CargoItems[1].Rank, 1);  // cleared to the empty item
}

TEST_F(MarketScreenTest, PriceReportListsStationsByDescendingPrice) {
  ASSERT_TRUE(View(TheScreens().Market()->SmallArmsButton));
  const TItem offer = Selected();
  // The report has rows only for countries with a station, so without one it is empty.
  EXPECT_TRUE(CollectSpyReportRows(Live, offer.Id, offer.Category, offer.Kind).empty());
  EstablishStation(Live, Game.CurrentCountry, 1, 1);
  // The three station countries always differ: the second is 2 or 3, the third is 4 or 5, and each
  // gives way to its neighbour when the agency is already there.
  EstablishStation(Live, Game.CurrentCountry == 2 ? 3 : 2, 1, 1);
  EstablishStation(Live, Game.CurrentCountry == 4 ? 5 : 4, 1, 1);
  const auto rows = CollectSpyReportRows(Live, offer.Id, offer.Category, offer.Kind);
  ASSERT_EQ(rows.size(), 3u);
  // Equal prices may stand next to each other, so the order is checked as not rising.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].Price, rows[i].Price);
  for (const auto& r : rows)
    if (r.Country == Game.CurrentCountry) {
      // The profit is measured against the local price, so the country where the agency stands
      // shows 0.
      EXPECT_EQ(r.Profit, 0);
    }
  TBitmap b;
  EXPECT_TRUE(ComposeSpyPriceReport(offer.Id, offer.Category, offer.Kind, b));
  EXPECT_EQ(b.Width(), 195);
  TheScreens().Market()->Repaint();
  Application().ProcessMessages();
  SaveScreenshot(TheScreens().Market()->GrabScreen(Rect(0, 0, 800, 600)), "economy_market");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MarketScreenTest, PriceReportSaysNotInterestedWhereTheLevelRefusesTheRank) {
  word item = 0;
  // Unique items are left out because they are traded at any level. An ordinary item of rank 2 is
  // the lowest that a country of level 1 refuses.
  for (int id = 1; id <= Catalogue[0].Id && !item; ++id)
    if (Catalogue[id].Category == 1 && !Catalogue[id].Unique && Catalogue[id].Rank == 2) item = static_cast<word>(id);
  ASSERT_NE(item, 0);
  const byte there = Game.CurrentCountry == 5 ? 6 : 5;
  Countries[there].Level = 1;  // ranks 0 and 1 only
  Countries[Game.CurrentCountry].Level = 3;  // trades it here
  EstablishStation(Live, there, 1, 1);
  const TItem& it = Catalogue[item];
  const auto rows = CollectSpyReportRows(Live, item, it.Category, it.Kind);
  // The one station is in the refusing country, which is still listed, with a price of 0 in place
  // of being dropped.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Price, 0);
  EXPECT_EQ(rows[0].Profit, 0);  // no sale there, so no profit or loss either
  TBitmap b;
  ASSERT_TRUE(ComposeSpyPriceReport(item, it.Category, it.Kind, b));
  // Row 1 lies between the lines at y = 47 and 60; the text ends at x = 187, where a price would stand.
  int ink = 0;
  // Counts the pixels that are not white in the price column, inside the row and clear of its
  // lines. More than 10 means that a text is written there and the place of the price is not left
  // blank.
  for (int y = 49; y < 59; ++y)
    for (int x = 150; x <= 187; ++x) ink += b.Canvas().Pixel(x, y) != clWhite;
  EXPECT_GT(ink, 10);
}

}  // namespace
