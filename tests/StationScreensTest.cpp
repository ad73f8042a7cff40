// Station purchase, the station screen's transfers and the stations overview.
#include <gtest/gtest.h>

#include <QTimer>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "game/Texts.h"
#include "game/OwnedUnits.h"
#include "game/GameState.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MapScreen.h"
#include "screens/StationScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "world/Stations.h"

namespace {

// Drives the station screens as a player would, through mouse positions and button clicks, and
// then checks the campaign tables and the texts of the message boxes. The fixture puts the player
// in country 1 with ample cash and cargo room, and its helpers open the purchase dialog or the
// station screen and carry out one action. The screens outlive a single action, so the helpers
// hide a form and show it again to begin from a fresh display. Screens and tests work on the same
// campaign, which is why a change to a table is seen by the next click.
class StationScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game.CurrentCountry = 1;
    Countries[1].Level = 3;
    Game.Cash = 100000000;
    Game.MaxCargo = Game.FreeCargo = 500000;
  }
  // Gives the lowest numbered entry of that category and kind with a price above zero. 0 means
  // nothing was found, which cannot be confused with an entry because the search starts at 1.
  static word FindItem(byte category, byte kind) {
    for (int id = 1; id <= Catalogue[0].Id; ++id)
      if (Catalogue[id].Category == category && Catalogue[id].Kind == kind && Catalogue[id].Price > 0) return id;
    return 0;
  }
  // Opens the purchase dialog, picks a type and presses BUY / IMPROVE.
  void Purchase(byte type) {
    TheScreens().StationPurchase()->Hide();
    // Cleared so that a true left by an earlier purchase cannot pass for the result of this one.
    TheScreens().StationPurchase()->Bought = false;
    TheScreens().StationPurchase()->Show();
    Application().ProcessMessages();
    // The pictures are 70 apart from x = 36, and the click lands on the last column and row that
    // still belong to one. Type 3 gives 36 + 140 + 50 = 226. A type the dialog has already
    // selected needs no click.
    if (type != TheScreens().StationPurchase()->SelectedStationLevel) TheScreens().StationPurchase()->FormMouseDown(mbLeft, 0, 36 + 70 * (type - 1) + 50, 80);
    TheScreens().StationPurchase()->BuyButton.Click();
  }
  void OpenStation() {
    TheScreens().Station()->Hide();
    // Done while the form is hidden, so that it is shown with the current country's station.
    TheScreens().PrepareStation();
    TheScreens().Station()->Show();
    Application().ProcessMessages();
    TheScreens().Station()->TransferUnitsButtonClick();
  }
  // The station screen's slots, as the screen numbers them.
  static TTransferSlot& EscortSlot(int k) { return TheScreens().Station()->EscortSlot(k); }
  static TTransferSlot& StationSlot(int k) { return TheScreens().Station()->StationSlot(k); }
  void MoveFirstEscortUnit() {
    TheScreens().Station()->EscortListImageMouseDown(10, 10);
    TheScreens().Station()->MoveButton.Click();
  }
};

TEST_F(StationScreens, EstablishAndImproveKeepTheRecordAndChargeTheDifference) {
  Purchase(1);
  EXPECT_TRUE(TheScreens().StationPurchase()->Bought);
  const byte record = Countries[1].StationIndex;
  ASSERT_NE(record, 0);
  EXPECT_EQ(Game.Cash, 100000000 - 300000);
  TheScreens().StationPurchase()->Repaint();
  SaveScreenshot(TheScreens().StationPurchase()->GrabScreen(Rect(TheScreens().StationPurchase()->Left(), TheScreens().StationPurchase()->Top(),
                                                       TheScreens().StationPurchase()->Left() + 395, TheScreens().StationPurchase()->Top() + 366)),
                 "economy_baku");
  Stations[record].Defence[3] = 0;  // worn down in a battle
  Purchase(2);
  EXPECT_TRUE(TheScreens().StationPurchase()->Bought);
  // At level 3 a Cell costs 300,000 and a House 600,000. The improvement takes only the 300,000
  // between them, so both purchases together come to the price of a House.
  EXPECT_EQ(Game.Cash, 100000000 - 600000);
  EXPECT_EQ(Countries[1].StationIndex, record);
  EXPECT_EQ(Stations[record].Type, 2);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(Stations[record].Defence[d], StationTypes[2].Defence[d]);
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

TEST_F(StationScreens, AnImprovementThatReachesTheGoalWinsTheMission) {
  EstablishStation(Live, 1, 1, 1);
  Game.GoalType = 3;  // one House wins
  Game.GoalTarget = 2;
  Game.GoalAmount = 1;
  Game.DeadlineDay = static_cast<word>(Game.Day + 10);
  // Starts undecided, so the 1 checked at the end can only come from the improvement.
  Game.MissionResult = 0;
  TheScreens().Station()->Hide();
  TheScreens().PrepareStation();
  TheScreens().Station()->Show();
  Application().ProcessMessages();
  // Queued before the button is pressed, because the click on Improve returns only after the
  // purchase dialog has been dealt with. The queued click runs when events are handled while that
  // dialog is up.
  QTimer::singleShot(0, [] { TheScreens().StationPurchase()->BuyButton.Click(); });  // the House, one above the Cell
  TheScreens().Station()->ImproveStationButton.Click();
  EXPECT_EQ(Countries[1].StationType, 2);
  EXPECT_EQ(Game.MissionResult, 1);
}

TEST_F(StationScreens, PurchaseRefusalsChangeNothing) {
  // One short of the price is refused, while the exact price below is accepted and leaves nothing.
  Game.Cash = StationPrice(Live, 1, 1, 0) - 1;
  Purchase(1);
  EXPECT_FALSE(TheScreens().StationPurchase()->Bought);
  EXPECT_EQ(Countries[1].StationType, 0);
  Game.Cash = StationPrice(Live, 1, 1, 0);
  Purchase(1);
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Countries[1].StationType, 1);

  // Thirty stations held: a new one is refused with a message, an improvement still works.
  for (int c = 2; CountStations(Live) < MaxStations; ++c) EstablishStation(Live, static_cast<byte>(c), 1, 1);
  Game.Cash = 100000000;
  Game.CurrentCountry = 40;
  Purchase(1);
  EXPECT_FALSE(TheScreens().StationPurchase()->Bought);
  EXPECT_EQ(Game.Cash, 100000000);
  EXPECT_EQ(Countries[40].StationType, 0);
  Game.CurrentCountry = 1;
  // An improvement reuses the record country 1 already has, so the full table does not stand in
  // its way.
  Purchase(3);
  EXPECT_TRUE(TheScreens().StationPurchase()->Bought);
  EXPECT_EQ(Countries[1].StationType, 3);
  const auto texts = adapters.dialogs.Texts();
  // One text for each refusal. The purchases that went through added none.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Not enough money");
  EXPECT_EQ(texts[1], "You can not have more than 30 stations");
}

TEST_F(StationScreens, TypePicturesSelectOnlyHigherTypesEdgesIncluded) {
  EXPECT_EQ(StationTypeAt(36, 30), 1);
  EXPECT_EQ(StationTypeAt(86, 80), 1);
  // The first picture covers 36 to 86 across and 30 to 80 down. 87 is in the gap beside it, and 81
  // in the next check is just below the fifth picture, which starts at x = 316.
  EXPECT_EQ(StationTypeAt(87, 50), 0);
  EXPECT_EQ(StationTypeAt(316, 81), 0);
  EstablishStation(Live, 1, 4, 1);
  TheScreens().StationPurchase()->Hide();
  TheScreens().StationPurchase()->Show();
  // With type 4 held only type 5 is left to buy, so it is preselected. The click on the first
  // picture below must leave it so.
  EXPECT_EQ(TheScreens().StationPurchase()->SelectedStationLevel, 5);
  TheScreens().StationPurchase()->FormMouseDown(mbLeft, 0, 40, 40);
  EXPECT_EQ(TheScreens().StationPurchase()->SelectedStationLevel, 5);
  EXPECT_EQ(StationCost(Live, 5), StationPrice(Live, 1, 5, 0) - StationPrice(Live, 1, 4, 0));
}

TEST_F(StationScreens, TransfersFillTheStationUpToItsCapacity) {
  EstablishStation(Live, 1, 2, 1);  // a House holds 4
  const word soldier = FindItem(5, 5), fighter = FindItem(3, 5), tank = FindItem(2, 1);
  ASSERT_TRUE(soldier && fighter && tank);
  // Added first so that it takes the first escort slot, which is the one MoveFirstEscortUnit
  // clicks.
  const byte air = AddOwnedUnit(Live, fighter, 0, 0);
  for (int i = 0; i < 5; ++i) AddOwnedUnit(Live, soldier, 0, 0);
  AddOwnedUnit(Live, tank, 0, 0);
  OpenStation();
  EXPECT_EQ(TheScreens().Station()->ScreenStationCapacity, StationTypes[2].Capacity);

  MoveFirstEscortUnit();  // the fighter
  EXPECT_EQ(OwnedUnits[air].Location, 0);
  const int32_t free = Game.FreeCargo;
  int moved = 0;
  // Slots 2 to 7 hold the five soldiers and the tank. A House accepts each of these kinds, so only
  // its capacity of 4 can turn the last two away.
  for (int k = 2; k <= 7; ++k) {
    TheScreens().Station()->EscortListImageMouseDown(EscortSlot(k).X + 1, EscortSlot(k).Y + 1);
    // Noted before the move, since the check afterwards follows the unit and not the slot.
    const word u = EscortSlot(k).Unit;
    TheScreens().Station()->MoveButton.Click();
    if (OwnedUnits[u].Location == 1) ++moved;
  }
  EXPECT_EQ(moved, StationTypes[2].Capacity);
  int here = 0;
  // Empty records are left out by the test on Item, as their Location says nothing.
  for (int s = 1; s <= MaxOwnedUnits; ++s) here += OwnedUnits[s].Item && OwnedUnits[s].Location == 1;
  EXPECT_EQ(here, 4);
  EXPECT_GT(Game.FreeCargo, free);
  const auto texts = adapters.dialogs.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "You can`t have Air unit in " + StationTypes[2].Name.Str());
  EXPECT_EQ(texts.back(), "Maximum capacity for " + StationTypes[2].Name.Str() + "is 4");

  // And back to the escort, taking its weight from the free cargo.
  const word back = StationSlot(1).Unit;
  const int32_t before = Game.FreeCargo;
  TheScreens().Station()->StationImageMouseDown(StationSlot(1).X + 1, StationSlot(1).Y + 1);
  TheScreens().Station()->MoveButton.Click();
  EXPECT_EQ(OwnedUnits[back].Location, 0);
  EXPECT_EQ(Game.FreeCargo, before - Catalogue[OwnedUnits[back].Item].Weight);
  TheScreens().Station()->Repaint();
  SaveScreenshot(TheScreens().Station()->GrabScreen(Rect(0, 0, 800, 600)), "economy_baza");
}

TEST_F(StationScreens, TheTransferCardStaysWithItsSelectionWhenImproveIsCancelled) {
  EstablishStation(Live, 1, 2, 1);
  AddOwnedUnit(Live, FindItem(5, 5), 0, 0);
  OpenStation();
  TheScreens().Station()->EscortListImageMouseDown(EscortSlot(1).X + 1, EscortSlot(1).Y + 1);
  // A QImage copy shares pixels only until one side is written to, so this keeps the card as it
  // looks now even if the screen paints over its own.
  const QImage card = *TheScreens().Station()->TransferCardImage.Canvas().Image();
  QImage grey(card.size(), card.format());
  grey.fill(ToQRgb(clGray));
  // Shows that something was drawn. Without it, a card that was blank both times would pass the
  // comparison below.
  ASSERT_NE(card, grey);
  QTimer::singleShot(0, [] { TheScreens().StationPurchase()->Close(); });  // the purchase dialog, cancelled
  TheScreens().Station()->ImproveStationButtonClick();
  Application().ProcessMessages();
  EXPECT_EQ(*TheScreens().Station()->TransferCardImage.Canvas().Image(), card);
  EXPECT_EQ(TheScreens().Station()->MoveButton.Caption(), "Move to station");
}

TEST_F(StationScreens, CellRefusesArmyAndHeavyUnitsStayAtTheStation) {
  EstablishStation(Live, 1, 1, 1);
  const word tank = FindItem(2, 1);
  // Put straight into the station's country, past the check that would refuse it, so that there is
  // a heavy unit to move back.
  const byte t = AddOwnedUnit(Live, tank, 0, 1);
  EXPECT_EQ(StationAccepts(Live, t, 1).message, "You can`t have Army unit in Cell");
  // Aircraft only from a Complex up, army units from a House up; every other unit anywhere.
  const byte fighter = AddOwnedUnit(Live, FindItem(3, 5), 0, 0), soldier = AddOwnedUnit(Live, FindItem(5, 5), 0, 0);
  // Indexed by station type, with an unused element 0 so that types 1 to 5 line up.
  const char* names[] = {"", "Cell", "House", "Building", "Complex", "Base"};
  for (byte type = 1; type <= 5; ++type) {
    EXPECT_EQ(StationAccepts(Live, t, type).message, type == 1 ? "You can`t have Army unit in Cell" : "") << int(type);
    EXPECT_EQ(StationAccepts(Live, fighter, type).message,
              type <= 3 ? std::string("You can`t have Air unit in ") + names[type] : "")
        << int(type);
    EXPECT_EQ(StationAccepts(Live, soldier, type).message, "") << int(type);
  }
  OpenStation();
  // One below the tank's weight, the largest free cargo that must still refuse it.
  Game.FreeCargo = Catalogue[tank].Weight - 1;
  TheScreens().Station()->StationImageMouseDown(StationSlot(1).X + 1, StationSlot(1).Y + 1);
  TheScreens().Station()->MoveButton.Click();
  EXPECT_EQ(OwnedUnits[t].Location, 1);
  // The StationAccepts calls above hand back their message without showing it, so the refused move
  // accounts for the single text.
  EXPECT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"No free cargo space"});
}

TEST_F(StationScreens, OverviewListsStationsWithTheirProfit) {
  // Rows are 26 high for 18 stations and drop to 22 at 19.
  EXPECT_EQ(StationListRowHeight(18), 26);
  EXPECT_EQ(StationListRowHeight(19), 22);
  // Shorter amounts are padded in front to line up: two spaces at 9,999, one at 10,000 and none at
  // 840,000. A million gives an empty text.
  EXPECT_EQ(StationProfitText(10000), " " + FormatMoney(10000));
  EXPECT_EQ(StationProfitText(9999), "  " + FormatMoney(9999));
  EXPECT_EQ(StationProfitText(840000), FormatMoney(840000));
  EXPECT_EQ(StationProfitText(1000000), "");
  EstablishStation(Live, 1, 2, 1);
  EstablishStation(Live, 5, 1, 1);
  EstablishStation(Live, 3, 5, 1);
  CloseStation(Live, 2);  // a free record between two used ones leaves no gap
  const auto rows = ListedStationRecords();
  // Records 1, 2 and 3 went to countries 1, 5 and 3. With record 2 closed, the list holds the
  // record numbers 1 and 3.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Stations[rows[0]].Country, 1);
  EXPECT_EQ(Stations[rows[1]].Country, 3);
  for (int c = 10; CountStations(Live) < MaxStations; ++c) EstablishStation(Live, static_cast<byte>(c), 1, 1);
  // The list stops at 22 entries although 30 stations are held.
  EXPECT_EQ(ListedStationRecords().size(), 22u);
  TheScreens().StationsOverview()->Show();
  TheScreens().StationsOverview()->Repaint();
  SaveScreenshot(TheScreens().StationsOverview()->GrabScreen(Rect(0, 0, 800, 600)), "economy_baza3");
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

}  // namespace
