// The escort screen: picking units, repair and sale through the coded dialog, scrolling bounds.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "TestWorld.h"
#include "game/U00_FUNC.h"
#include "game/U60_DATA.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shell/Pellor.h"
#include "world/U50_MAP.h"
#include "world/U70_pratnja.h"
#include "world/U82_porRaz.h"

namespace {

// Drives the escort screen with real presses and clicks, then checks the money, the units in MOPR
// and the dialog codes. A test adds units, calls Open to rebuild and show the list, picks a cell
// and clicks a button. Repair and sale ask through a modal dialog, so the click does not return
// until that is answered. Answer therefore has to be called before the click: its zero-delay timer
// fires inside the dialog's event loop and presses the button there.
void Answer(std::function<void()> f) { QTimer::singleShot(0, [f] { f(); }); }

class EscortScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game.CurrentCountry = 1;
    Game.Cash = 1000000;
    Game.MaxCargo = Game.FREE = 200000;
  }
  // Scans the catalogue, whose entry 0 holds the last index in Id, and returns the first match
  // with a price, or 0 if there is none.
  static word FindItem(byte category, byte kind) {
    for (int id = 1; id <= MRO[0].Id; ++id)
      if (MRO[id].Category == category && MRO[id].Kind == kind && MRO[id].CENA > 0) return id;
    return 0;
  }
  void Open() {
    // Hiding first lets a test call Open again after adding units and have the screen shown afresh
    // with the new list.
    F_pratnja->Hide();
    PrepareEscortScreen();
    F_pratnja->Show();
    Application().ProcessMessages();
  }
  // Presses on the first cell of the list.
  void PickFirst() { F_pratnja->FormMouseDown(mbLeft, 0, 40, 40); }
};

TEST_F(EscortScreen, ListsTheEscortAndPicksByCell) {
  const word soldier = FindItem(5, 5);
  ASSERT_NE(soldier, 0);
  AddOwnedUnit(soldier, 0, 0);
  AddOwnedUnit(soldier, 0, 7);  // kept at a station
  AddOwnedUnit(soldier, 0, 0);
  Open();
  // Entry 0 carries the number of listed units: three were added, but the one at location 7 is
  // left out.
  EXPECT_EQ(EscortSlots[0].Item, 2);
  EXPECT_EQ(Encounter.UsableUnitCount, 2);
  // List positions and owned slots differ: slot 2 is away, so the second entry points to slot 3.
  EXPECT_EQ(EscortSlots[2].Slot, 3);
  EXPECT_EQ(EscortEntryAt(150, 40, 0), 2);
  EXPECT_EQ(EscortEntryAt(40, 150, 0), 0);  // an empty entry
  EXPECT_EQ(EscortEntryAt(230, 40, 0), 0);  // beside the panel
  F_pratnja->FormMouseDown(mbLeft, 0, 150, 40);
  EXPECT_EQ(EscortSelected, 2);
  EXPECT_EQ(EscortSelectedSlot, 3);
  EXPECT_FALSE(F_pratnja->sbtREPAIR.Enabled());  // undamaged
  F_pratnja->Repaint();
  F_pratnja->GrabScreen(Rect(0, 0, 800, 600)).Picture().save("/tmp/economy_escort.png");
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

TEST_F(EscortScreen, EntriesPastTheListAreNeverPicked) {
  // Fills every entry, so a 0 below comes from the bounds and not from an empty cell.
  for (int e = 1; e <= EscortListSlots; ++e) EscortSlots[e] = TEscortEntry{1, static_cast<byte>(e)};
  EXPECT_EQ(EscortEntryAt(150, 560, 115), 0);  // would be entry 242
  // Two entries share a row, so scroll 119 with the first row and column gives 119 * 2 + 1 = 239.
  EXPECT_EQ(EscortEntryAt(40, 30, 119), 239);
}

TEST_F(EscortScreen, RepairCostsTheMissingShareAndNeedsYes) {
  const word tank = FindItem(2, 1);
  ASSERT_NE(tank, 0);
  const byte slot = AddOwnedUnit(tank, 0, 0);
  // Two points off one skill are the whole damage, which gives the 2.0 in the expected cost.
  MOPR[slot].Skills[3] = static_cast<sbyte>(MOPR[slot].Skills[3] - 2);
  const int32_t cost = EscortRepairCost(slot);
  int total = 0;
  for (int i = 1; i <= 5; ++i) total += MRO[tank].Skills[i];
  // The cost is the missing share of the price. With skills totalling 50 and a price of 1000 it
  // would be 2 / 50 * 1000 = 40.
  EXPECT_EQ(cost, RoundHalfEven(2.0 / total * MRO[tank].CENA));
  Open();
  PickFirst();
  ASSERT_TRUE(F_pratnja->sbtREPAIR.Enabled());

  Answer([] { F_PORraz->BT2.Click(); });  // NO
  F_pratnja->sbtREPAIR.Click();
  EXPECT_EQ(Game.DialogCode, 20);
  EXPECT_EQ(Game.DialogArg2, cost);
  EXPECT_EQ(Game.Cash, 1000000);

  // One short of the cost: even a yes must leave the damage as it is.
  Game.Cash = cost - 1;
  Answer([] { F_PORraz->BT1.Click(); });
  F_pratnja->sbtREPAIR.Click();
  EXPECT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"NOT ENOUGH MONEY FOR REPAIR"});
  EXPECT_NE(MOPR[slot].Skills[3], MRO[tank].Skills[3]);

  // Exactly the cost is enough and takes the cash down to 0.
  Game.Cash = cost;
  Answer([] { F_PORraz->BT1.Click(); });
  F_pratnja->sbtREPAIR.Click();
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(MOPR[slot].Skills[3], MRO[tank].Skills[3]);
  EXPECT_FALSE(F_pratnja->sbtREPAIR.Enabled());
}

TEST_F(EscortScreen, SaleNeedsYesAndPaysSeventyPercent) {
  const word tank = FindItem(2, 1);
  const byte slot = AddOwnedUnit(tank, 0, 0);
  const int32_t free = Game.FREE;
  Open();
  PickFirst();
  Answer([] { F_PORraz->Close(); });  // closed without an answer: nothing is sold
  F_pratnja->sbtProdaj.Click();
  EXPECT_EQ(Game.DialogCode, 10);
  EXPECT_EQ(MOPR[slot].Item, tank);
  EXPECT_EQ(Game.Cash, 1000000);

  Answer([] { F_PORraz->BT1.Click(); });
  F_pratnja->sbtProdaj.Click();
  EXPECT_EQ(MOPR[slot].Item, 0);
  // Based on the catalogue price, so a tank priced 1000 would bring 700. An exact half rounds to
  // the even number.
  EXPECT_EQ(Game.Cash, 1000000 + RoundHalfEven(MRO[tank].CENA * 0.7));
  EXPECT_EQ(Game.FREE, free + MRO[tank].Weight);
  // The sale must drop the selection too, or the buttons would still act on an emptied slot.
  EXPECT_EQ(EscortSelected, 0);
  EXPECT_EQ(EscortSlots[1].Item, 0);
  // The emptied cell picks nothing.
  PickFirst();
  EXPECT_EQ(EscortSelected, 0);
}

TEST_F(EscortScreen, TheOnlyCargoPlaneIsNotForSale) {
  const word plane = FindItem(3, 2);
  ASSERT_NE(plane, 0);
  const byte slot = AddOwnedUnit(plane, 0, 0);
  Open();
  PickFirst();
  Answer([] { F_PORraz->bt3.Click(); });
  F_pratnja->sbtProdaj.Click();
  EXPECT_EQ(Game.DialogCode, 16);
  EXPECT_EQ(MOPR[slot].Item, plane);

  AddOwnedUnit(plane, 0, 0);
  // Two planes are owned now, so the refusal has another cause: free space is one unit less than
  // the plane carries. CargoCapacity counts thousands, so a capacity of 20 leaves FREE at 19999.
  Game.FREE = MRO[plane].CargoCapacity * 1000 - 1;
  Open();
  PickFirst();
  Answer([] { F_PORraz->bt3.Click(); });
  F_pratnja->sbtProdaj.Click();
  EXPECT_EQ(Game.DialogCode, 15);
  EXPECT_EQ(MOPR[slot].Item, plane);
}

TEST_F(EscortScreen, DownScrollsOnlyWhileRowsRemain) {
  const word soldier = FindItem(5, 5);
  // Nine units are the most that keep the list at row 0. The tenth allows one step, and a second
  // press stays at 1.
  for (int n = 0; n < 9; ++n) AddOwnedUnit(soldier, 0, 0);
  Open();
  F_pratnja->btDOLE.Click();
  EXPECT_EQ(EscortScrollRow, 0);
  AddOwnedUnit(soldier, 0, 0);
  Open();
  F_pratnja->btDOLE.Click();
  EXPECT_EQ(EscortScrollRow, 1);
  F_pratnja->btDOLE.Click();
  EXPECT_EQ(EscortScrollRow, 1);
  F_pratnja->btGORE.Click();
  EXPECT_EQ(EscortScrollRow, 0);
}

}  // namespace
