// The units travelling with the agency: repairing them and selling them, and what that costs or brings.
#include "world/Escort.h"

#include <cstdint>

#include "game/Catalogue.h"
#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "game/Rounding.h"
#include "state/Money.h"

// Prices, asks about and carries out the repair and sale of a unit the agency owns, each unit
// being addressed by its slot in ownedUnits. The question functions only write the dialog fields
// and move no money; RepairUnit and SellUnit work out the amount again from the campaign when they
// act. A sale ends with the mission test, a repair does not.
int SkillSum(const TSkills& s) {
  int n = 0;
  for (int i = 1; i <= 5; ++i) n += s[i];
  return n;
}

// The cost is the missing share of the strengths times the catalogue price: with 50 in the
// catalogue, 40 left and a price of 1000, it is 10 / 50 * 1000 = 200.
int32_t EscortRepairCost(const Campaign& c, byte slot) {
  const word item = c.ownedUnits[slot].Item;
  if (item < 1 || item > MaxCatalogue) return 0;
  const int total = SkillSum(c.catalogue[item].Skills);
  if (total <= 0) return 0;  // an item with no strengths has nothing to restore
  const int missing = total - SkillSum(c.ownedUnits[slot].Skills);
  return RoundHalfEven(static_cast<double>(missing) / total * c.catalogue[item].Price);
}

// The price depends on the item alone, so a worn unit brings as much as a repaired one.
int32_t EscortSalePrice(const Campaign& c, word item) {
  if (item > MaxCatalogue) return 0;
  return RoundHalfEven(c.catalogue[item].Price * 0.7);
}

DialogRequest RepairQuestion(Campaign& c, byte slot) {
  const DialogRequest d{Stored(DialogCode::Repair), c.ownedUnits[slot].Item, EscortRepairCost(c, slot)};
  c.game.DialogArg1 = d.arg1;
  c.game.DialogArg2 = d.arg2;
  c.game.DialogCode = d.code;
  return d;
}

ActionAnswer RepairUnit(Campaign& c, byte slot) {
  // The cost must be taken before the strengths are restored, since afterwards nothing is missing
  // and it would be 0.
  const int32_t cost = EscortRepairCost(c, slot);
  if (!CanPay(c.game, cost)) return ActionAnswer{Refusal::NotEnoughMoney, "NOT ENOUGH MONEY FOR REPAIR"};
  TAgencyUnit& u = c.ownedUnits[slot];
  for (int i = 1; i <= 5; ++i) u.Skills[i] = c.catalogue[u.Item].Skills[i];
  Pay(c.game, cost);
  return ActionAnswer{};
}

namespace {

// A sale question replaces whatever the dialog record held, the spare field too.
void RecordDialog(Campaign& c, const DialogRequest& d) {
  c.game.DialogCode = d.code;
  c.game.DialogArg1 = d.arg1;
  c.game.DialogArg2 = d.arg2;
  c.game.Reserved3 = 0;
}

}  // namespace

SaleAsk UnitSaleQuestion(Campaign& c, byte slot) {
  SaleAsk ask;
  const word item = c.ownedUnits[slot].Item;
  if (item == 0 || item > MaxCatalogue) return ask;
  const TItem& it = c.catalogue[item];
  if (IsCargoPlane(it)) {
    int planes = 0;
    for (int s = 1; s <= MaxOwnedUnits; ++s)
      if (c.ownedUnits[s].Item != 0 && IsCargoPlane(c.ownedUnits[s].Category, c.ownedUnits[s].Kind)) ++planes;
    int32_t code = 0;
    // The count includes the plane being sold, so 1 means that none would remain.
    if (planes <= 1)
      code = Stored(DialogCode::LastCargoPlane);
    else if (int64_t(it.CargoCapacity) * 1000 > c.game.FreeCargo)
      code = Stored(DialogCode::PlaneCargoInUse);
    if (code) {
      ask.dialog = DialogRequest{code, item, 0};
      RecordDialog(c, ask.dialog);
      return ask;
    }
  }
  ask.dialog = DialogRequest{Stored(DialogCode::UnitSale), item, EscortSalePrice(c, item)};
  ask.question = true;
  RecordDialog(c, ask.dialog);
  return ask;
}

// The plane checks are made in UnitSaleQuestion, not here. The price is read before the slot is
// emptied, and the mission test comes last so that it sees the new cash.
bool SellUnit(Campaign& c, byte slot) {
  AddCash(c.game, EscortSalePrice(c, c.ownedUnits[slot].Item));
  RemoveOwnedUnit(c, slot);
  CheckMissionEnd(c, 0, 0);
  return c.game.MissionResult == MissionResult::Won;
}
