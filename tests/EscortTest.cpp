// The escort screen: picking units, repair and sale through the coded dialog, scrolling bounds.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "TestWorld.h"
#include "game/Rounding.h"
#include "game/OwnedUnits.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/Application.h"
#include "world/MapScreen.h"
#include "world/EscortScreen.h"
#include "world/MessageDialog.h"

namespace {

// Queues f for the event loop. The click on a screen button does not return until its dialog is
// closed, so the answer must be queued before that click; the dialog's own loop then runs it.
void Answer(std::function<void()> f) { QTimer::singleShot(0, [f] { f(); }); }

// Opens the real escort screen on a small scripted agency. Tests add units first and call Open
// afterwards, because the list is built when the screen is prepared.
class EscortScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game.CurrentCountry = 1;
    // Ample money and cargo space, so that neither gets in the way unless a test lowers it.
    Game.Cash = 1000000;
    Game.MaxCargo = Game.FreeCargo = 200000;
  }
  // Returns the first match that has a price, or 0 if there is none; entry 0 of the catalogue
  // holds the last id. Callers that depend on a match assert on it.
  static word FindItem(byte category, byte kind) {
    for (int id = 1; id <= Catalogue[0].Id; ++id)
      if (Catalogue[id].Category == category && Catalogue[id].Kind == kind && Catalogue[id].Price > 0) return id;
    return 0;
  }
  // Hiding first lets a test call this again after changing the units, so the list is rebuilt. The
  // pending messages are handled before the test goes on.
  void Open() {
    escortScreen->Hide();
    PrepareEscortScreen();
    escortScreen->Show();
    Application().ProcessMessages();
  }
  // Presses on the first cell of the list.
  void PickFirst() { escortScreen->FormMouseDown(mbLeft, 0, 40, 40); }
};

TEST_F(EscortScreenTest, ListsTheEscortAndPicksByCell) {
  const word soldier = FindItem(5, 5);
  ASSERT_NE(soldier, 0);
  AddOwnedUnit(soldier, 0, 0);
  AddOwnedUnit(soldier, 0, 7);  // kept at a station
  AddOwnedUnit(soldier, 0, 0);
  Open();
  // Entry 0 holds the number of listed units: three are owned, but the one at a station is left
  // out.
  EXPECT_EQ(EscortSlots[0].Item, 2);
  EXPECT_EQ(Encounter.UsableUnitCount, 2);
  // List position and owned slot differ here: the station unit keeps slot 2, so the second entry
  // refers to slot 3.
  EXPECT_EQ(EscortSlots[2].Slot, 3);
  EXPECT_EQ(EscortEntryAt(150, 40, 0), 2);
  EXPECT_EQ(EscortEntryAt(40, 150, 0), 0);  // an empty entry
  EXPECT_EQ(EscortEntryAt(230, 40, 0), 0);  // beside the panel
  escortScreen->FormMouseDown(mbLeft, 0, 150, 40);
  EXPECT_EQ(EscortSelected, 2);
  EXPECT_EQ(EscortSelectedSlot, 3);
  EXPECT_FALSE(escortScreen->RepairButton.Enabled());  // undamaged
  escortScreen->Repaint();
  SaveScreenshot(escortScreen->GrabScreen(Rect(0, 0, 800, 600)), "economy_escort");
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

// The list has two cells per row, so with row 119 scrolled to the top its first cell is entry 2 x
// 119 + 1 = 239.
TEST_F(EscortScreenTest, EntriesPastTheListAreNeverPicked) {
  // Every entry is filled, so a result of 0 can only come from the limit and not from an empty
  // cell.
  for (int e = 1; e <= EscortListSlots; ++e) EscortSlots[e] = TEscortEntry{1, static_cast<byte>(e)};
  EXPECT_EQ(EscortEntryAt(150, 560, 115), 0);  // would be entry 242
  EXPECT_EQ(EscortEntryAt(40, 30, 119), 239);
}

TEST_F(EscortScreenTest, RepairCostsTheMissingShareAndNeedsYes) {
  const word tank = FindItem(2, 1);
  ASSERT_NE(tank, 0);
  // Strengths that sum to 10 at a catalogue price of 100,000; the unit was bought for 80,000 and
  // has lost 3 points: the repair costs 3/10 of the catalogue price, 30,000.
  for (int i = 1; i <= 5; ++i) Catalogue[tank].Skills[i] = 2;
  Catalogue[tank].Price = 100000;
  const byte slot = AddOwnedUnit(tank, 0, 0);
  // Differs from the catalogue price on purpose: 3/10 of 80,000 would be 24,000, so a cost based
  // on the purchase value would show up.
  OwnedUnits[slot].Value = 80000;
  OwnedUnits[slot].Skills[3] = 0;
  OwnedUnits[slot].Skills[5] = 1;
  const int32_t cost = 30000;
  EXPECT_EQ(EscortRepairCost(slot), cost);
  Open();
  PickFirst();
  ASSERT_TRUE(escortScreen->RepairButton.Enabled());

  Answer([] { messageDialog->NoButton.Click(); });  // NO
  escortScreen->RepairButton.Click();
  EXPECT_EQ(Game.DialogCode, 20);
  EXPECT_EQ(Game.DialogArg2, cost);
  EXPECT_EQ(Game.Cash, 1000000);

  // One dollar short: the YES is accepted, but the repair is refused and the strengths stay as
  // they were.
  Game.Cash = cost - 1;
  Answer([] { messageDialog->YesButton.Click(); });
  escortScreen->RepairButton.Click();
  EXPECT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"NOT ENOUGH MONEY FOR REPAIR"});
  EXPECT_NE(OwnedUnits[slot].Skills[3], Catalogue[tank].Skills[3]);

  // Exactly the cost is enough, and it leaves 0.
  Game.Cash = cost;
  Answer([] { messageDialog->YesButton.Click(); });
  escortScreen->RepairButton.Click();
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(OwnedUnits[slot].Skills[3], Catalogue[tank].Skills[3]);
  // The button follows the repaired state at once, without the screen being opened again.
  EXPECT_FALSE(escortScreen->RepairButton.Enabled());
}

TEST_F(EscortScreenTest, SaleNeedsYesAndPaysSeventyPercent) {
  const word tank = FindItem(2, 1);
  const byte slot = AddOwnedUnit(tank, 0, 0);
  // Taken after the unit was added, so the expected gain is exactly the weight that the sale gives
  // back.
  const int32_t free = Game.FreeCargo;
  Open();
  PickFirst();
  Answer([] { messageDialog->Close(); });  // closed without an answer: nothing is sold
  escortScreen->SellButton.Click();
  EXPECT_EQ(Game.DialogCode, 10);
  EXPECT_EQ(OwnedUnits[slot].Item, tank);
  EXPECT_EQ(Game.Cash, 1000000);

  Answer([] { messageDialog->YesButton.Click(); });
  escortScreen->SellButton.Click();
  EXPECT_EQ(OwnedUnits[slot].Item, 0);
  // The price is 70 % of the catalogue price, rounded half to even, whatever the unit was bought
  // for.
  EXPECT_EQ(Game.Cash, 1000000 + RoundHalfEven(Catalogue[tank].Price * 0.7));
  EXPECT_EQ(Game.FreeCargo, free + Catalogue[tank].Weight);
  EXPECT_EQ(EscortSelected, 0);
  EXPECT_EQ(EscortSlots[1].Item, 0);
  // The emptied cell picks nothing.
  PickFirst();
  EXPECT_EQ(EscortSelected, 0);
}

TEST_F(EscortScreenTest, ASaleThatReachesTheGoalWinsTheMissionAndClosesTheScreen) {
  const byte slot = AddOwnedUnit(FindItem(2, 1), 0, 0);
  OwnedUnits[slot].Value = 0;  // paid nothing for: the sale is all gain
  Open();
  PickFirst();
  // Set just before the sale, so that the sale itself is what crosses the goal.
  SetProfitGoalOneDollarAway();
  Answer([] { messageDialog->YesButton.Click(); });
  escortScreen->SellButton.Click();
  ASSERT_EQ(OwnedUnits[slot].Item, 0);
  EXPECT_EQ(Game.MissionResult, 1);
  EXPECT_FALSE(escortScreen->Visible());
}

// Covers two separate refusals, each with its own dialog code: 16 for the last cargo plane, and 15
// when the cargo on board still needs the plane's space.
TEST_F(EscortScreenTest, TheOnlyCargoPlaneIsNotForSale) {
  const word plane = FindItem(3, 2);
  ASSERT_NE(plane, 0);
  const byte slot = AddOwnedUnit(plane, 0, 0);
  Open();
  PickFirst();
  Answer([] { messageDialog->OkButton.Click(); });
  escortScreen->SellButton.Click();
  EXPECT_EQ(Game.DialogCode, 16);
  EXPECT_EQ(OwnedUnits[slot].Item, plane);

  // With a second plane the first refusal no longer applies, so the cargo test is reached.
  AddOwnedUnit(plane, 0, 0);
  // One less than the space that would go with the plane, the largest amount that must still block
  // the sale.
  Game.FreeCargo = Catalogue[plane].CargoCapacity * 1000 - 1;
  Open();
  PickFirst();
  Answer([] { messageDialog->OkButton.Click(); });
  escortScreen->SellButton.Click();
  EXPECT_EQ(Game.DialogCode, 15);
  EXPECT_EQ(OwnedUnits[slot].Item, plane);
}

// Nine entries give nothing to scroll to. A tenth allows one step down, and a second press has no
// effect.
TEST_F(EscortScreenTest, DownScrollsOnlyWhileRowsRemain) {
  const word soldier = FindItem(5, 5);
  for (int n = 0; n < 9; ++n) AddOwnedUnit(soldier, 0, 0);
  Open();
  escortScreen->DownButton.Click();
  EXPECT_EQ(EscortScrollRow, 0);
  AddOwnedUnit(soldier, 0, 0);
  Open();
  escortScreen->DownButton.Click();
  EXPECT_EQ(EscortScrollRow, 1);
  escortScreen->DownButton.Click();
  EXPECT_EQ(EscortScrollRow, 1);
  escortScreen->UpButton.Click();
  EXPECT_EQ(EscortScrollRow, 0);
  // Both buttons lie whole inside the window, "Down" under "UP".
  for (TButton* b : {&escortScreen->UpButton, &escortScreen->DownButton}) {
    EXPECT_EQ(b->Left(), 17);
    EXPECT_LE(b->Top() + b->Height(), TApplication::ScreenHeight);
  }
  EXPECT_EQ(escortScreen->DownButton.Top(), escortScreen->UpButton.Top() + escortScreen->UpButton.Height());
}

}  // namespace
