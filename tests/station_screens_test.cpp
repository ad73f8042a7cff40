// Station purchase, the station screen's transfers and the stations overview.
#include <gtest/gtest.h>


#include "TestWorld.h"
#include "game/U00_FUNC.h"
#include "game/U60_DATA.h"
#include "game/U91_baza2.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/Pellor.h"
#include "world/U50_MAP.h"
#include "world/U90_BAZA.h"
#include "world/U92_BaKu.h"
#include "world/U93_Baz3.h"

namespace {

class StationScreens : public ScreenTest {
 protected:
  // The base set-up comes first, then the values the tests count from: country 1 as the current
  // one, cash well above the station prices used here, and free cargo equal to the maximum.
  void SetUp() override {
    ScreenTest::SetUp();
    Game.CurrentCountry = 1;
    Countries[1].Level = 3;
    Game.Cash = 100000000;
    Game.MaxCargo = Game.FREE = 500000;
  }
  // Returns the lowest item id with this category and kind that has a price, or 0 if there is
  // none. Entry 0 of the catalogue holds the last id in use. Looking items up this way keeps the
  // tests free of fixed ids.
  static word FindItem(byte category, byte kind) {
    for (int id = 1; id <= MRO[0].Id; ++id)
      if (MRO[id].Category == category && MRO[id].Kind == kind && MRO[id].CENA > 0) return id;
    return 0;
  }
  // Opens the purchase dialog, picks a type and presses BUY / IMPROVE.
  void Purchase(byte type) {
    // Hidden first, so that Show opens the dialog afresh with its own preselected type. The Tag
    // starts at 0, and a 1 afterwards tells that the purchase went through.
    F_BaKu->Hide();
    F_BaKu->Tag = 0;
    F_BaKu->Show();
    Application().ProcessMessages();
    // The dialog preselects a type, so a click is needed just for another one. The pictures are 70
    // pixels apart: type 2 is pressed at 36 + 70 + 50 = 156, on the last pixel of its picture.
    if (type != SelectedStationLevel) F_BaKu->FormMouseDown(mbLeft, 0, 36 + 70 * (type - 1) + 50, 80);
    F_BaKu->btBUY.Click();
  }
  void OpenStation() {
    F_BAZA->Hide();
    // The station screen's data are prepared before it is shown, and the last call switches it to
    // the transfer of units.
    PrepareStationScreen();
    F_BAZA->Show();
    Application().ProcessMessages();
    F_BAZA->sbtTransferUnitsClick();
  }
  void MoveFirstEscortUnit() {
    F_BAZA->IM1MouseDown(10, 10);
    F_BAZA->btMOVE.Click();
  }
};

TEST_F(StationScreens, EstablishAndImproveKeepTheRecordAndChargeTheDifference) {
  Purchase(1);
  EXPECT_EQ(F_BaKu->Tag, 1);
  const byte record = Countries[1].StationIndex;
  ASSERT_NE(record, 0);
  // The first station costs 300000. Improving it to type 2 takes another 300000, the difference
  // between the two prices, which makes 600000 in all.
  EXPECT_EQ(Game.Cash, 100000000 - 300000);
  F_BaKu->Repaint();
  F_BaKu->GrabScreen(Rect(F_BaKu->Left(), F_BaKu->Top(), F_BaKu->Left() + 395, F_BaKu->Top() + 366))
      .Picture()
      .save("/tmp/economy_baku.png");
  Stations[record].Defence[3] = 0;  // worn down in a battle
  Purchase(2);
  EXPECT_EQ(F_BaKu->Tag, 1);
  EXPECT_EQ(Game.Cash, 100000000 - 600000);
  EXPECT_EQ(Countries[1].StationIndex, record);
  EXPECT_EQ(Stations[record].Type, 2);
  // The improvement sets the five defence values to those of the new type, so the damage made
  // above is gone too.
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(Stations[record].Defence[d], StationTypes[2].Defence[d]);
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

TEST_F(StationScreens, PurchaseRefusalsChangeNothing) {
  // One unit of money too little is refused, while the exact price is accepted and leaves 0.
  Game.Cash = StationPrice(1, 1, 0) - 1;
  Purchase(1);
  EXPECT_EQ(F_BaKu->Tag, 0);
  EXPECT_EQ(Countries[1].StationType, 0);
  Game.Cash = StationPrice(1, 1, 0);
  Purchase(1);
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(Countries[1].StationType, 1);

  // Thirty stations held: a new one is refused with a message, an improvement still works.
  for (int c = 2; CountStations() < MaxStations; ++c) EstablishStation(static_cast<byte>(c), 1, 1);
  Game.Cash = 100000000;
  Game.CurrentCountry = 40;
  Purchase(1);
  EXPECT_EQ(F_BaKu->Tag, 0);
  EXPECT_EQ(Game.Cash, 100000000);
  EXPECT_EQ(Countries[40].StationType, 0);
  Game.CurrentCountry = 1;
  Purchase(3);
  EXPECT_EQ(F_BaKu->Tag, 1);
  EXPECT_EQ(Countries[1].StationType, 3);
  const auto texts = adapters.dialogs.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Not enough money");
  EXPECT_EQ(texts[1], "You can not have more than 30 stations");
}

TEST_F(StationScreens, TypePicturesSelectOnlyHigherTypesEdgesIncluded) {
  EXPECT_EQ(StationTypeAt(36, 30), 1);
  // The press at (86, 80) is the last point inside the first picture: both edges belong to it, and
  // 87 already falls in the gap.
  EXPECT_EQ(StationTypeAt(86, 80), 1);
  EXPECT_EQ(StationTypeAt(87, 50), 0);
  EXPECT_EQ(StationTypeAt(316, 81), 0);
  EstablishStation(1, 4, 1);
  F_BaKu->Hide();
  F_BaKu->Show();
  // With a type 4 station standing, the dialog opens on type 5, the next one up. The press on the
  // first picture is then ignored.
  EXPECT_EQ(SelectedStationLevel, 5);
  F_BaKu->FormMouseDown(mbLeft, 0, 40, 40);
  EXPECT_EQ(SelectedStationLevel, 5);
  // An improvement costs the new type's price less that of the station already there.
  EXPECT_EQ(StationCost(5), StationPrice(1, 5, 0) - StationPrice(1, 4, 0));
}

TEST_F(StationScreens, TransfersFillTheStationUpToItsCapacity) {
  EstablishStation(1, 2, 1);  // a House holds 4
  const word soldier = FindItem(5, 5), fighter = FindItem(3, 5), tank = FindItem(2, 1);
  ASSERT_TRUE(soldier && fighter && tank);
  const byte air = AddOwnedUnit(fighter, 0, 0);
  for (int i = 0; i < 5; ++i) AddOwnedUnit(soldier, 0, 0);
  AddOwnedUnit(tank, 0, 0);
  OpenStation();
  EXPECT_EQ(ScreenStationCapacity, StationTypes[2].Capacity);

  MoveFirstEscortUnit();  // the fighter
  EXPECT_EQ(MOPR[air].Location, 0);
  const int32_t free = Game.FREE;
  int moved = 0;
  // Slot 1 still holds the refused fighter. Slots 2 to 7 hold the five soldiers and the tank, and
  // four of these six moves go through before the house is full.
  for (int k = 2; k <= 7; ++k) {
    F_BAZA->IM1MouseDown(EscortSlot(k).X + 1, EscortSlot(k).Y + 1);
    // The unit is read before the move, since afterwards the slot need not stand for the same
    // unit.
    const word u = EscortSlot(k).Unit;
    F_BAZA->btMOVE.Click();
    if (MOPR[u].Location == 1) ++moved;
  }
  EXPECT_EQ(moved, StationTypes[2].Capacity);
  int here = 0;
  // Counts the used slots whose Location is 1, the current country; a Location of 0 means the
  // escort.
  for (int s = 1; s <= MaxOwnedUnits; ++s) here += MOPR[s].Item && MOPR[s].Location == 1;
  EXPECT_EQ(here, 4);
  EXPECT_GT(Game.FREE, free);
  const auto texts = adapters.dialogs.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "You can`t have Air unit in " + StationTypes[2].Name.Str());
  EXPECT_EQ(texts.back(), "Maximum capacity for " + StationTypes[2].Name.Str() + "is 4");

  // And back to the escort, taking its weight from the free cargo.
  const word back = StationSlot(1).Unit;
  const int32_t before = Game.FREE;
  F_BAZA->Im2MouseDown(StationSlot(1).X + 1, StationSlot(1).Y + 1);
  F_BAZA->btMOVE.Click();
  EXPECT_EQ(MOPR[back].Location, 0);
  EXPECT_EQ(Game.FREE, before - MRO[MOPR[back].Item].Weight);
  F_BAZA->Repaint();
  F_BAZA->GrabScreen(Rect(0, 0, 800, 600)).Picture().save("/tmp/economy_baza.png");
}

TEST_F(StationScreens, CellRefusesArmyAndHeavyUnitsStayAtTheStation) {
  EstablishStation(1, 1, 1);
  const word tank = FindItem(2, 1);
  // The tank is placed at the station directly, past the rule that the next line checks for
  // transfers.
  const byte t = AddOwnedUnit(tank, 0, 1);
  EXPECT_EQ(StationRefusal(t, 1), "You can`t have Army unit in " + StationTypes[1].Name.Str());
  EXPECT_EQ(StationRefusal(t, 2), "");
  OpenStation();
  // One less than the tank's weight, so the move to the escort fails by the smallest possible
  // margin.
  Game.FREE = MRO[tank].Weight - 1;
  F_BAZA->Im2MouseDown(StationSlot(1).X + 1, StationSlot(1).Y + 1);
  F_BAZA->btMOVE.Click();
  EXPECT_EQ(MOPR[t].Location, 1);
  EXPECT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"No free cargo space"});
}

TEST_F(StationScreens, OverviewListsStationsWithTheirProfit) {
  // Up to 18 stations the rows are 26 pixels high. With the 19th they shrink to 22, so that more
  // of them fit.
  EXPECT_EQ(StationListRowHeight(18), 26);
  EXPECT_EQ(StationListRowHeight(19), 22);
  // Shorter amounts get leading spaces: one for 10000, two for 9999, none for 840000. An amount of
  // 1000000 gives an empty text.
  EXPECT_EQ(StationProfitText(10000), " " + FormatMoney(10000));
  EXPECT_EQ(StationProfitText(9999), "  " + FormatMoney(9999));
  EXPECT_EQ(StationProfitText(840000), FormatMoney(840000));
  EXPECT_EQ(StationProfitText(1000000), "");
  EstablishStation(1, 2, 1);
  EstablishStation(5, 1, 1);
  EstablishStation(3, 5, 1);
  // The argument is the record number, not the country: record 2 belongs to country 5, so
  // countries 1 and 3 remain.
  CloseStation(2);  // a free record between two used ones leaves no gap
  const auto rows = ListedStationRecords();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Stations[rows[0]].Country, 1);
  EXPECT_EQ(Stations[rows[1]].Country, 3);
  for (int c = 10; CountStations() < MaxStations; ++c) EstablishStation(static_cast<byte>(c), 1, 1);
  // The overview stops at 22 rows even with 30 stations held.
  EXPECT_EQ(ListedStationRecords().size(), 22u);
  F_Baza3->Show();
  F_Baza3->Repaint();
  F_Baza3->GrabScreen(Rect(0, 0, 800, 600)).Picture().save("/tmp/economy_baza3.png");
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

}  // namespace
