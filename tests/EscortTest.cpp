// The escort screen: picking units, repair and sale through the coded dialog, scrolling bounds.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "game/Rounding.h"
#include "game/OwnedUnits.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/MapScreen.h"
#include "world/Escort.h"
#include "screens/EscortScreen.h"
#include "screens/MessageDialog.h"

namespace {

// Queues the answer for the event loop. It must be called before the click that opens the dialog,
// because that click does not return until the dialog closes; the queued answer runs inside the
// dialog's own loop.
void Answer(std::function<void()> f) { QTimer::singleShot(0, [f] { f(); }); }

// Returns the first match, or 0 if there is none. Entry 0 of the catalogue holds the highest id in
// its Id field. Items without a price are skipped, since repair and sale amounts are worked out
// from it.
word FindItem(byte category, byte kind, const Campaign& c = Live) {
  for (int id = 1; id <= c.catalogue[0].Id; ++id)
    if (c.catalogue[id].Category == category && c.catalogue[id].Kind == kind && c.catalogue[id].Price > 0) return id;
  return 0;
}

// Runs the real screen on the live campaign, through the globals Game, OwnedUnits and Catalogue.
// EscortRules below checks the same rules on a campaign of its own, without a window.
class EscortScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Game.CurrentCountry = 1;
    Game.Cash = 1000000;
    Game.MaxCargo = Game.FreeCargo = 200000;
  }
  // PrepareEscort builds the list from the owned units, so a test that adds units while the screen
  // is open must call this again to see them.
  void Open() {
    TheScreens().Escort()->Hide();
    TheScreens().PrepareEscort();
    TheScreens().Escort()->Show();
    Application().ProcessMessages();
  }
  // Presses on the first cell of the list.
  void PickFirst() { TheScreens().Escort()->FormMouseDown(mbLeft, 0, 40, 40); }
};

TEST_F(EscortScreenTest, ListsTheEscortAndPicksByCell) {
  const word soldier = FindItem(5, 5);
  ASSERT_NE(soldier, 0);
  AddOwnedUnit(Live, soldier, 0, 0);
  AddOwnedUnit(Live, soldier, 0, 7);  // kept at a station
  AddOwnedUnit(Live, soldier, 0, 0);
  Open();
  // Entry 0 of the list holds the count in its Item field. Of the three units the one at station 7
  // is left out, which gives 2.
  EXPECT_EQ(TheScreens().Escort()->EscortSlots[0].Item, 2);
  EXPECT_EQ(Encounter.UsableUnitCount, 2);
  // List position and owned slot differ: the second entry is owned slot 3, because slot 2 belongs
  // to the unit at the station.
  EXPECT_EQ(TheScreens().Escort()->EscortSlots[2].Slot, 3);
  EXPECT_EQ(TheScreens().Escort()->EscortEntryAt(150, 40, 0), 2);
  EXPECT_EQ(TheScreens().Escort()->EscortEntryAt(40, 150, 0), 0);  // an empty entry
  EXPECT_EQ(TheScreens().Escort()->EscortEntryAt(230, 40, 0), 0);  // beside the panel
  TheScreens().Escort()->FormMouseDown(mbLeft, 0, 150, 40);
  EXPECT_EQ(TheScreens().Escort()->EscortSelected, 2);
  // The selection keeps both numbers: the list entry that was clicked and the owned slot that
  // repair and sale act on.
  EXPECT_EQ(TheScreens().Escort()->EscortSelectedSlot, 3);
  EXPECT_FALSE(TheScreens().Escort()->RepairButton.Enabled());  // undamaged
  TheScreens().Escort()->Repaint();
  SaveScreenshot(TheScreens().Escort()->GrabScreen(Rect(0, 0, 800, 600)), "economy_escort");
  EXPECT_TRUE(adapters.dialogs.Texts().empty());
}

TEST_F(EscortScreenTest, EntriesPastTheListAreNeverPicked) {
  // With every entry filled, a result of 0 can only come from the list's bounds and not from an
  // empty cell.
  for (int e = 1; e <= EscortListSlots; ++e)
    TheScreens().Escort()->EscortSlots[e] = TEscortEntry{1, static_cast<byte>(e)};
  EXPECT_EQ(TheScreens().Escort()->EscortEntryAt(150, 560, 115), 0);  // would be entry 242
  // Each row holds two entries. The left cell of the top row at scroll row 119 is 2 * 119 + 1 =
  // 239, still inside the list. Above, the sixth visible row at scroll row 115 gives 2 * (115 + 5)
  // + 2 = 242, which is outside.
  EXPECT_EQ(TheScreens().Escort()->EscortEntryAt(40, 30, 119), 239);
}

TEST_F(EscortScreenTest, RepairCostsTheMissingShareAndNeedsYes) {
  const word tank = FindItem(2, 1);
  ASSERT_NE(tank, 0);
  // Strengths that sum to 10 at a catalogue price of 100,000; the unit was bought for 80,000 and
  // has lost 3 points: the repair costs 3/10 of the catalogue price, 30,000.
  for (int i = 1; i <= 5; ++i) Catalogue[tank].Skills[i] = 2;
  Catalogue[tank].Price = 100000;
  // Added after the catalogue was changed, so the unit starts with the strengths of 2 set above.
  // The damage below then leaves 2 + 2 + 0 + 2 + 1 = 7 of 10.
  const byte slot = AddOwnedUnit(Live, tank, 0, 0);
  // Differs from the catalogue price on purpose of the check: a cost based on the purchase value
  // would be 24,000 and not 30,000.
  OwnedUnits[slot].Value = 80000;
  OwnedUnits[slot].Skills[3] = 0;
  OwnedUnits[slot].Skills[5] = 1;
  const int32_t cost = 30000;
  EXPECT_EQ(EscortRepairCost(Live, slot), cost);
  Open();
  PickFirst();
  ASSERT_TRUE(TheScreens().Escort()->RepairButton.Enabled());

  // The question is recorded with its code and cost even when the answer is no, but no money is
  // taken.
  Answer([] { TheScreens().Message()->NoButton.Click(); });  // NO
  TheScreens().Escort()->RepairButton.Click();
  EXPECT_EQ(Game.DialogCode, 20);
  EXPECT_EQ(Game.DialogArg2, cost);
  EXPECT_EQ(Game.Cash, 1000000);

  // One dollar short. The question is still asked, and the refusal comes only after the yes.
  Game.Cash = cost - 1;
  Answer([] { TheScreens().Message()->YesButton.Click(); });
  TheScreens().Escort()->RepairButton.Click();
  EXPECT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"NOT ENOUGH MONEY FOR REPAIR"});
  EXPECT_NE(OwnedUnits[slot].Skills[3], Catalogue[tank].Skills[3]);

  // Exactly the cost is enough, and it leaves cash at 0.
  Game.Cash = cost;
  Answer([] { TheScreens().Message()->YesButton.Click(); });
  TheScreens().Escort()->RepairButton.Click();
  EXPECT_EQ(Game.Cash, 0);
  EXPECT_EQ(OwnedUnits[slot].Skills[3], Catalogue[tank].Skills[3]);
  // The button follows the unit's state, so it goes dead as soon as nothing is left to repair.
  EXPECT_FALSE(TheScreens().Escort()->RepairButton.Enabled());
}

TEST_F(EscortScreenTest, SaleNeedsYesAndPaysSeventyPercent) {
  const word tank = FindItem(2, 1);
  const byte slot = AddOwnedUnit(Live, tank, 0, 0);
  // Read after the unit was added, so the difference at the end comes from the sale alone.
  const int32_t free = Game.FreeCargo;
  Open();
  PickFirst();
  Answer([] { TheScreens().Message()->Close(); });  // closed without an answer: nothing is sold
  TheScreens().Escort()->SellButton.Click();
  EXPECT_EQ(Game.DialogCode, 10);
  EXPECT_EQ(OwnedUnits[slot].Item, tank);
  EXPECT_EQ(Game.Cash, 1000000);

  Answer([] { TheScreens().Message()->YesButton.Click(); });
  TheScreens().Escort()->SellButton.Click();
  EXPECT_EQ(OwnedUnits[slot].Item, 0);
  // The sale pays 70 percent of the catalogue price, rounded with the same function as the game
  // code so that the two cannot differ by a dollar.
  EXPECT_EQ(Game.Cash, 1000000 + RoundHalfEven(Catalogue[tank].Price * 0.7));
  EXPECT_EQ(Game.FreeCargo, free + Catalogue[tank].Weight);
  // The sale clears the selection and the list entry at once. A selection left behind would point
  // at an owned slot that is now empty.
  EXPECT_EQ(TheScreens().Escort()->EscortSelected, 0);
  EXPECT_EQ(TheScreens().Escort()->EscortSlots[1].Item, 0);
  // The emptied cell picks nothing.
  PickFirst();
  EXPECT_EQ(TheScreens().Escort()->EscortSelected, 0);
}

TEST_F(EscortScreenTest, ASaleThatReachesTheGoalWinsTheMissionAndClosesTheScreen) {
  const byte slot = AddOwnedUnit(Live, FindItem(2, 1), 0, 0);
  OwnedUnits[slot].Value = 0;  // paid nothing for: the sale is all gain
  Open();
  PickFirst();
  // The goal is set after the unit was bought and valued at 0, so the sale is the only thing that
  // moves the profit, and one dollar of gain is enough to win.
  SetProfitGoalOneDollarAway();
  Answer([] { TheScreens().Message()->YesButton.Click(); });
  TheScreens().Escort()->SellButton.Click();
  ASSERT_EQ(OwnedUnits[slot].Item, 0);
  EXPECT_EQ(Game.MissionResult, 1);
  // The screen must close itself once the mission is decided, since the test never hides it.
  EXPECT_FALSE(TheScreens().Escort()->Visible());
}

TEST_F(EscortScreenTest, TheOnlyCargoPlaneIsNotForSale) {
  const word plane = FindItem(3, 2);
  ASSERT_NE(plane, 0);
  const byte slot = AddOwnedUnit(Live, plane, 0, 0);
  Open();
  PickFirst();
  // A refused sale shows a message with only OK to press, so the queued answer clicks that button
  // instead of Yes.
  Answer([] { TheScreens().Message()->OkButton.Click(); });
  TheScreens().Escort()->SellButton.Click();
  EXPECT_EQ(Game.DialogCode, 16);
  EXPECT_EQ(OwnedUnits[slot].Item, plane);

  AddOwnedUnit(Live, plane, 0, 0);
  // One kilo less than this plane's hold, with the capacity times 1000 giving kilos. With a second
  // plane owned, the sale is now refused because the load would not fit, code 15, and not because
  // it is the only plane, code 16.
  Game.FreeCargo = Catalogue[plane].CargoCapacity * 1000 - 1;
  Open();
  PickFirst();
  Answer([] { TheScreens().Message()->OkButton.Click(); });
  TheScreens().Escort()->SellButton.Click();
  EXPECT_EQ(Game.DialogCode, 15);
  EXPECT_EQ(OwnedUnits[slot].Item, plane);
}

TEST_F(EscortScreenTest, DownScrollsOnlyWhileRowsRemain) {
  const word soldier = FindItem(5, 5);
  for (int n = 0; n < 9; ++n) AddOwnedUnit(Live, soldier, 0, 0);
  Open();
  // Nine units leave nothing to scroll to, so the click must not move the list. The tenth unit
  // below allows exactly one step.
  TheScreens().Escort()->DownButton.Click();
  EXPECT_EQ(TheScreens().Escort()->EscortScrollRow, 0);
  AddOwnedUnit(Live, soldier, 0, 0);
  Open();
  TheScreens().Escort()->DownButton.Click();
  EXPECT_EQ(TheScreens().Escort()->EscortScrollRow, 1);
  // A second click at the end of the list changes nothing, so the scroll row cannot run past the
  // units.
  TheScreens().Escort()->DownButton.Click();
  EXPECT_EQ(TheScreens().Escort()->EscortScrollRow, 1);
  TheScreens().Escort()->UpButton.Click();
  EXPECT_EQ(TheScreens().Escort()->EscortScrollRow, 0);
  // Both buttons lie whole inside the window, "Down" under "UP".
  for (TButton* b : {&TheScreens().Escort()->UpButton, &TheScreens().Escort()->DownButton}) {
    EXPECT_EQ(b->Left(), 17);
    // The bottom edge, not just the top, has to stay within the window height.
    EXPECT_LE(b->Top() + b->Height(), TApplication::ScreenHeight);
  }
  EXPECT_EQ(TheScreens().Escort()->DownButton.Top(), TheScreens().Escort()->UpButton.Top() + TheScreens().Escort()->UpButton.Height());
}

// ---------------------------------------------------------------- the rules, without a window

class EscortRules : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    camp.game.CurrentCountry = 1;
    camp.game.Cash = 1000000;
    camp.game.MaxCargo = camp.game.FreeCargo = 200000;
    // Goal type 0 keeps a plain sale from deciding the mission. The test that wants a win sets up
    // a profit goal itself.
    camp.game.GoalType = 0;
  }
  // A unit whose catalogue strengths sum to 10 at a price of 100,000, three points short.
  byte Damaged() {
    const word tank = FindItem(2, 1, camp);
    for (int i = 1; i <= 5; ++i) camp.catalogue[tank].Skills[i] = 2;
    camp.catalogue[tank].Price = 100000;
    const byte slot = AddOwnedUnit(camp, tank, 0, 0);
    camp.ownedUnits[slot].Skills[3] = 0;
    camp.ownedUnits[slot].Skills[5] = 1;
    return slot;
  }
  // Fills the dialog record with marker values, so a test can tell which fields a question
  // overwrote, cleared or left alone.
  void Record(int32_t code, int32_t a1, int32_t a2, int32_t spare) {
    camp.game.DialogCode = code;
    camp.game.DialogArg1 = a1;
    camp.game.DialogArg2 = a2;
    camp.game.Reserved3 = spare;
  }
};

TEST_F(EscortRules, TheRepairQuestionRecordsCode20AndLeavesTheSpareFieldAlone) {
  const byte slot = Damaged();
  Record(7, 8, 9, 77);
  // The request comes back to the caller and is also written into the campaign. Both copies are
  // checked because they must agree.
  const DialogRequest d = RepairQuestion(camp, slot);
  EXPECT_EQ(d.code, 20);
  EXPECT_EQ(d.arg1, camp.ownedUnits[slot].Item);
  EXPECT_EQ(d.arg2, 30000);
  EXPECT_EQ(camp.game.DialogCode, 20);
  EXPECT_EQ(camp.game.DialogArg1, camp.ownedUnits[slot].Item);
  EXPECT_EQ(camp.game.DialogArg2, 30000);
  // The marker survives a repair question. The sale question sets the same field to 0, and the two
  // must not be made alike.
  EXPECT_EQ(camp.game.Reserved3, 77);
}

TEST_F(EscortRules, ARepairNeedsTheWholeCostAndRestoresTheStrengths) {
  const byte slot = Damaged();
  const word item = camp.ownedUnits[slot].Item;
  camp.game.Cash = 29999;
  // A refusal changes neither cash nor strengths. The reason comes back both as a code and as the
  // text shown to the player.
  const ActionAnswer refused = RepairUnit(camp, slot);
  EXPECT_EQ(refused.refusal, Refusal::NotEnoughMoney);
  EXPECT_EQ(refused.message, "NOT ENOUGH MONEY FOR REPAIR");
  EXPECT_EQ(camp.game.Cash, 29999);
  EXPECT_EQ(camp.ownedUnits[slot].Skills[3], 0);
  camp.game.Cash = 30000;
  ASSERT_TRUE(RepairUnit(camp, slot).Done());
  EXPECT_EQ(camp.game.Cash, 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(camp.ownedUnits[slot].Skills[i], camp.catalogue[item].Skills[i]) << i;
}

// A unit stronger than its catalogue item costs less than nothing to "repair": the refund stops at
// the highest cash instead of running past it.
TEST_F(EscortRules, ARepairRefundStopsAtTheHighestCash) {
  const byte slot = Damaged();
  camp.ownedUnits[slot].Skills[3] = 7;  // 15 points against 10: minus half the price
  camp.ownedUnits[slot].Skills[5] = 2;
  ASSERT_EQ(EscortRepairCost(camp, slot), -50000);
  // Adding 50,000 here would pass the largest 32-bit value, so the repair has to cap the sum
  // instead of adding blindly.
  camp.game.Cash = INT32_MAX - 10;
  ASSERT_TRUE(RepairUnit(camp, slot).Done());
  EXPECT_EQ(camp.game.Cash, INT32_MAX);
}

TEST_F(EscortRules, TheSaleQuestionClearsTheRecordAndAsksOrSaysWhyNot) {
  const word plane = FindItem(3, 2, camp), tank = FindItem(2, 1, camp);
  ASSERT_NE(plane, 0);
  struct Case {
    const char* name;
    int planes;         // cargo planes owned, the one asked about first
    int32_t freeShort;  // free cargo below the plane's hold, in kilos
    int32_t code;
    bool question;
  };
  const Case cases[] = {
      {"the only cargo plane", 1, 0, 16, false},
      {"its load would not fit the others", 2, 1, 15, false},
      {"the others take its load", 2, 0, 10, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Removes the planes of the case before, because the answer depends on how many are owned.
    for (int s = 1; s <= MaxOwnedUnits; ++s)
      if (camp.ownedUnits[s].Item != 0) RemoveOwnedUnit(camp, static_cast<word>(s));
    byte slot = 0;
    for (int n = 0; n < k.planes; ++n) {
      const byte b = AddOwnedUnit(camp, plane, 0, 0);
      // The question is about the first plane bought. The later ones only serve as the others that
      // might take over its load.
      if (n == 0) slot = b;
    }
    // Set after the planes are added, so the value holds whatever adding them did to the free
    // cargo. A shortfall of 0 is just enough room for the sale.
    camp.game.FreeCargo = camp.catalogue[plane].CargoCapacity * 1000 - k.freeShort;
    Record(5, 6, 7, 77);
    const SaleAsk ask = UnitSaleQuestion(camp, slot);
    EXPECT_EQ(ask.dialog.code, k.code);
    EXPECT_EQ(ask.question, k.question);
    EXPECT_EQ(camp.game.DialogCode, k.code);
    EXPECT_EQ(camp.game.DialogArg1, plane);
    // The second argument carries the sale price only when there is a question to answer. A
    // refusal sets it to 0, replacing the marker 7.
    EXPECT_EQ(camp.game.DialogArg2, k.question ? RoundHalfEven(camp.catalogue[plane].Price * 0.7) : 0);
    EXPECT_EQ(camp.game.Reserved3, 0);
  }
  // A tank has no cargo rule to meet, so it goes straight to the sale question, code 10.
  const byte slot = AddOwnedUnit(camp, tank, 0, 0);
  Record(5, 6, 7, 77);
  const SaleAsk ask = UnitSaleQuestion(camp, slot);
  EXPECT_EQ(ask.dialog.code, 10);
  EXPECT_TRUE(ask.question);
  EXPECT_EQ(camp.game.DialogArg1, tank);
  EXPECT_EQ(camp.game.Reserved3, 0);
  // An empty slot asks nothing and leaves the record alone.
  Record(5, 6, 7, 77);
  // Slot 0 holds no unit. The request comes back with code 0, and the record keeps the markers 5
  // and 77, so a caller can test the code before showing anything.
  EXPECT_EQ(UnitSaleQuestion(camp, 0).dialog.code, 0);
  EXPECT_EQ(camp.game.DialogCode, 5);
  EXPECT_EQ(camp.game.Reserved3, 77);
}

TEST_F(EscortRules, ASalePaysSeventyPercentFreesTheSlotAndRunsTheMissionTest) {
  const word tank = FindItem(2, 1, camp);
  camp.catalogue[tank].Price = 100001;  // 70,000.7: rounds to 70,001
  const byte slot = AddOwnedUnit(camp, tank, 0, 0);
  const int32_t free = camp.game.FreeCargo;
  // The return value tells whether the sale decided the mission. The caller needs it because the
  // unit is sold and paid for either way.
  EXPECT_FALSE(SellUnit(camp, slot));
  EXPECT_EQ(camp.ownedUnits[slot].Item, 0);
  EXPECT_EQ(camp.game.Cash, 1000000 + 70001);
  EXPECT_EQ(camp.game.FreeCargo, free + camp.catalogue[tank].Weight);

  const byte again = AddOwnedUnit(camp, tank, 0, 0);
  // With a purchase value of 0 the whole sale price counts as profit, which carries the total past
  // a goal one dollar away.
  camp.ownedUnits[again].Value = 0;  // paid nothing for: the sale is all gain
  SetProfitGoalOneDollarAway(camp);
  EXPECT_TRUE(SellUnit(camp, again));
  EXPECT_EQ(camp.game.MissionResult, 1);
}

TEST_F(EscortRules, ASaleStopsAtTheHighestCash) {
  const byte slot = AddOwnedUnit(camp, FindItem(2, 1, camp), 0, 0);
  // Only one dollar fits before the limit, so any larger payment must stop at the maximum and not
  // wrap to a negative amount.
  camp.game.Cash = INT32_MAX - 1;
  SellUnit(camp, slot);
  EXPECT_EQ(camp.game.Cash, INT32_MAX);
}

}  // namespace
