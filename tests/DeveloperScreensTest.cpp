// The developers' screens: statistics boxes, trade tenders and the service lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "game/Rounding.h"
#include "game/GameState.h"
#include "screens/DeveloperServiceScreen.h"
#include "world/Market.h"
#include "screens/DeveloperHeadquartersScreen.h"
#include "screens/UnitTile.h"
#include "screens/SharedPictures.h"

namespace {

// The tests fill the global game state (catalogue, countries, owned units, tenders), then call the
// free functions or click through the developers' screens and compare what these list. The two
// helpers create what a tender needs: an item priced well above its category's price and a country
// at war. Both write to the shared tables, so they are called before NewTender.
class DeveloperScreens : public ScreenTest {
 protected:
  // Picks the first usable catalogue item and raises its price to twice the price its category
  // gives for its rank, plus 10. A category price of 100 gives 210, above the limit of 120; the 10
  // keeps it above the limit even when the category price is 0. Returns 0 when no item qualifies.
  static word DearItem() {
    for (int id = 1; id <= MaxCatalogue; ++id) {
      TItem& it = Catalogue[id];
      // The ranges keep the three table indices on the next line inside their arrays.
      if (it.Id == 0 || it.Category < 1 || it.Category > 10 || it.Kind < 1 || it.Kind > 10 || it.Rank > 3) continue;
      it.Price = 2 * ItemCategories[it.Category].Kinds[it.Kind].Prices[it.Rank] + 10;
      return static_cast<word>(id);
    }
    return 0;
  }
  // Status 5 is war. It is cleared wherever it stands, other statuses are kept, and country 0
  // leaves nobody at war.
  static void OnlyWarIn(byte country) {
    for (int c = 1; c <= MaxCountries; ++c)
      if (Countries[c].Status == 5) Countries[c].Status = 0;
    if (country) Countries[country].Status = 5;
  }
};

TEST_F(DeveloperScreens, UnitsAreSortedIntoTheBoxOfTheirKind) {
  // A key is the category times ten plus the kind, so category 2 with kind 6 gives 26 and goes to
  // box 1. Keys as different as 11, 32, 44 and 58 share box 8.
  const struct {
    int key, box;
  } cases[] = {{21, 4}, {23, 4}, {24, 2}, {25, 2}, {26, 1}, {34, 5}, {35, 6}, {36, 7}, {37, 7}, {41, 11}, {42, 11},
               {43, 10}, {51, 9}, {54, 9}, {57, 9}, {55, 3}, {56, 3}, {32, 8}, {44, 8}, {58, 8}, {11, 8}};
  for (const auto& k : cases) EXPECT_EQ(StatBoxForKey(k.key), k.box) << k.key;

  for (TAgencyUnit& u : OwnedUnits) u = TAgencyUnit{};
  auto put = [](int slot, byte category, byte kind) {
    OwnedUnits[slot].Item = 1;
    OwnedUnits[slot].Category = category;
    OwnedUnits[slot].Kind = kind;
  };
  // Slot 7 is filled before slot 3, but the box lists 3 first: the sort goes by slot number.
  put(7, 2, 6);
  put(3, 2, 6);
  put(9, 3, 2);
  put(0, 2, 6);  // the character is no unit of the agency's forces
  // InitStatBoxes empties the slot lists, as the end of this test checks, so it has to come before
  // the sort.
  TheScreens().Headquarters()->InitStatBoxes();
  TheScreens().Headquarters()->SortUnitsIntoBoxes();
  EXPECT_EQ(TheScreens().Headquarters()->StatBoxes[1].Name, "Tanks");
  EXPECT_EQ(TheScreens().Headquarters()->StatBoxes[1].Slots, (std::vector<word>{3, 7}));
  EXPECT_EQ(TheScreens().Headquarters()->StatBoxes[8].Slots, (std::vector<word>{9}));
  EXPECT_EQ(TheScreens().Headquarters()->StatBoxes[11].X, 405);
  EXPECT_EQ(TheScreens().Headquarters()->StatBoxes[11].Y, 390);
  TheScreens().Headquarters()->InitStatBoxes();
  EXPECT_TRUE(TheScreens().Headquarters()->StatBoxes[1].Slots.empty());
}

TEST_F(DeveloperScreens, TendersTakeFreeSlotsWithDearItemsAndCountriesAtWar) {
  ClearTenders();
  const word item = DearItem();
  ASSERT_NE(item, 0);
  OnlyWarIn(0);
  NewTender();
  EXPECT_EQ(Tenders[1].Item, 0);  // nobody at war: no tender

  OnlyWarIn(12);
  for (int t = 1; t <= 10; ++t) {
    // The clock moves on before each tender, so the ten are not all made at the same tick.
    clock.Ticks += 37;
    NewTender();
    // Tender number t must land in slot t: the lowest free slot is taken first.
    ASSERT_NE(Tenders[t].Item, 0) << t;
    const TItem& it = Catalogue[Tenders[t].Item];
    // The price has to lie strictly above the rounded limit. For a category price of 100 the limit
    // is 120, so 121 is the least that passes.
    EXPECT_GT(it.Price, RoundHalfEven(1.2 * ItemCategories[it.Category].Kinds[it.Kind].Prices[it.Rank]));
    EXPECT_EQ(Tenders[t].Country, 12);
    EXPECT_GE(Tenders[t].Percent, 120);
    EXPECT_LE(Tenders[t].Percent, 180);
  }
  // A copy is needed, since NewTender works on the global table itself.
  const Arr<TTender, 1, 10> full = Tenders;
  NewTender();  // no free slot: nothing changes
  for (int t = 1; t <= 10; ++t) EXPECT_EQ(Tenders[t].Item, full[t].Item);

  // With one gap in the middle of a full table, the new tender has to go there.
  Tenders[4] = TTender{};
  NewTender();
  EXPECT_NE(Tenders[4].Item, 0);
  const std::vector<std::string> lines = TenderLines();
  ASSERT_EQ(lines.size(), 10u);
  const TTender& d = Tenders[4];
  EXPECT_EQ(lines[3], "4   " + Catalogue[d.Item].Name.Str() + "   " + Countries[12].Name.Str() + "   pCENA: " +
                          std::to_string(d.Percent) + "   RO CENA: " + std::to_string(Catalogue[d.Item].Price));
  ClearTenders();
  for (const TTender& t : Tenders) EXPECT_EQ(t.Item, 0);
}

TEST_F(DeveloperScreens, HeadquartersScreenListsTendersOrShowsStatistics) {
  ClearTenders();
  // Called for its effect on the catalogue: without a dear item the button below might find
  // nothing to offer.
  DearItem();
  OnlyWarIn(12);
  // The page is chosen before Show, which sets up the controls for it.
  TheScreens().Headquarters()->Page = HeadquartersPage::TradeTenders;
  TheScreens().Headquarters()->Show();
  Application().ProcessMessages();
  EXPECT_TRUE(TheScreens().Headquarters()->TenderList.Visible());
  // There is a line for every slot, empty ones too, so the list has ten lines before the first
  // tender.
  EXPECT_EQ(TheScreens().Headquarters()->TenderList.Count(), 10);
  TheScreens().Headquarters()->NewTenderButton.Click();
  EXPECT_NE(Tenders[1].Item, 0);
  EXPECT_EQ(TheScreens().Headquarters()->TenderList.Item(0), TenderLines()[0]);
  TheScreens().Headquarters()->ClearTendersButton.Click();
  EXPECT_EQ(Tenders[1].Item, 0);
  // The list has to be refilled by the button; a stale line would still show the tender just
  // cleared.
  EXPECT_EQ(TheScreens().Headquarters()->TenderList.Item(0), TenderLines()[0]);
  SaveScreenshot(TheScreens().Headquarters()->GrabScreen(Rect(0, 0, 544, 375)), "developer_tenders");
  TheScreens().Headquarters()->Hide();

  for (TAgencyUnit& u : OwnedUnits) u = TAgencyUnit{};
  const word unit = OwnedUnits[0].Item != 0 ? OwnedUnits[0].Item : 1;
  OwnedUnits[5].Item = unit;
  OwnedUnits[5].Category = 2;
  OwnedUnits[5].Kind = 6;
  TheScreens().Headquarters()->Page = HeadquartersPage::Statistics;
  TheScreens().Headquarters()->Show();
  Application().ProcessMessages();
  EXPECT_FALSE(TheScreens().Headquarters()->TenderList.Visible());
  TheScreens().Headquarters()->Repaint();
  SaveScreenshot(TheScreens().Headquarters()->GrabScreen(Rect(0, 0, 544, 375)), "developer_stats");
  OwnedUnits[5].Skills[3] = static_cast<byte>(Catalogue[unit].Skills[3] + 7);  // the owned unit differs from its kind
  OwnedUnits[5].Experience = 100;
  // Box 1 starts at (15, 50), so this click falls two pixels inside its first cell, where slot 5
  // is the only unit.
  TheScreens().Headquarters()->FormMouseDown(mbLeft, 0, 15 + 2, 50 + 2);  // first cell of "Tanks"
  // The clicked unit's tile: the catalogue's strengths and rank, no owned slot, the player's side, no names.
  const QImage shown = Pictures().UnitPictureBuffer.Picture().copy();
  DrawUnitTile(unit, 0, 0, 0, true);
  EXPECT_TRUE(shown == Pictures().UnitPictureBuffer.Picture());
  // Cells are 32 wide and 42 high, and the next box starts at x = 210. Position 8 in the second
  // column of the second row means six cells to a row. The cell is empty, yet the click is still
  // reported.
  TheScreens().Headquarters()->FormMouseDown(mbLeft, 0, 210 + 32 + 1, 50 + 42 + 1);  // second row, second column of the next box
  TheScreens().Headquarters()->FormMouseDown(mbLeft, 0, 5, 5);  // beside every box
  // Three clicks give two messages, so the click beside the boxes was ignored.
  EXPECT_EQ(adapters.dialogs.Texts(), (std::vector<std::string>{"KUTIJA, POZICI : 1, 1", "KUTIJA, POZICI : 2, 8"}));
}

TEST_F(DeveloperScreens, ServiceListsShowCatalogueOriginsAndMarket) {
  Game.CurrentCountry = 1;
  // The market is built before the screen is shown, because the screen lists what MarketOffers
  // then holds.
  BuildCountryMarket(Live);
  TheScreens().DeveloperService()->Show();
  Application().ProcessMessages();
  int names = 0;
  for (int id = 1; id <= MaxCatalogue; ++id)
    if (Catalogue[id].Id != 0) ++names;
  ASSERT_GT(names, 0);
  // One line more than there are named entries, for the title at the top.
  EXPECT_EQ(TheScreens().DeveloperService()->CatalogueList.Count(), names + 1);
  EXPECT_EQ(TheScreens().DeveloperService()->CatalogueList.Item(0), "RO LISTA");
  const int origins = TheScreens().DeveloperService()->OriginList.Count();
  ASSERT_GE(origins, 1);
  // This list carries its title at the bottom, after the units.
  EXPECT_EQ(TheScreens().DeveloperService()->OriginList.Item(origins - 1), "RZ LISTA");
  // Searching backwards from position 0 finds the word at the very start or not at all, so this is
  // a test of the prefix.
  for (int i = 0; i + 1 < origins; ++i) EXPECT_EQ(TheScreens().DeveloperService()->OriginList.Item(i).rfind("UNIT ", 0), 0u);
  // Offer 0 keeps the number of offers in its Id. The market list has no title line, so the counts
  // match exactly.
  ASSERT_EQ(TheScreens().DeveloperService()->MarketList.Count(), MarketOffers[0].Id);
  ASSERT_GT(MarketOffers[0].Id, 0);
  EXPECT_EQ(TheScreens().DeveloperService()->MarketList.Item(0),
            MarketOffers[1].Name.Str() + " ZV:" + std::to_string(MarketOffers[1].Quantity) + " $: " + std::to_string(MarketOffers[1].Price));
  // Showing it again lists everything once.
  TheScreens().DeveloperService()->Hide();
  TheScreens().DeveloperService()->Show();
  Application().ProcessMessages();
  EXPECT_EQ(TheScreens().DeveloperService()->CatalogueList.Count(), names + 1);
  SaveScreenshot(TheScreens().DeveloperService()->GrabScreen(Rect(0, 0, 638, 450)), "developer_service");
}

}  // namespace
