// The units travelling with the agency: repairing them and selling them, and what that costs or brings.
#include "world/Escort.h"

#include <cstdint>

#include "game/Catalogue.h"
#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "game/Rounding.h"
#include "state/Money.h"

int SkillSum(const TSkills& s) {
  int n = 0;
  for (int i = 1; i <= 5; ++i) n += s[i];
  return n;
}

int32_t EscortRepairCost(byte slot) {
  const word item = OwnedUnits[slot].Item;
  if (item < 1 || item > MaxCatalogue) return 0;
  const int total = SkillSum(Catalogue[item].Skills);
  if (total <= 0) return 0;  // an item with no strengths has nothing to restore
  const int missing = total - SkillSum(OwnedUnits[slot].Skills);
  return RoundHalfEven(static_cast<double>(missing) / total * Catalogue[item].Price);
}

int32_t EscortSalePrice(word item) {
  if (item > MaxCatalogue) return 0;
  return RoundHalfEven(Catalogue[item].Price * 0.7);
}

DialogRequest RepairQuestion(byte slot) {
  const DialogRequest d{Stored(DialogCode::Repair), OwnedUnits[slot].Item, EscortRepairCost(slot)};
  Game.DialogArg1 = d.arg1;
  Game.DialogArg2 = d.arg2;
  Game.DialogCode = d.code;
  return d;
}

ActionAnswer RepairUnit(byte slot) {
  const int32_t cost = EscortRepairCost(slot);
  if (!CanPay(Game, cost)) return ActionAnswer{Refusal::NotEnoughMoney, "NOT ENOUGH MONEY FOR REPAIR"};
  TAgencyUnit& u = OwnedUnits[slot];
  for (int i = 1; i <= 5; ++i) u.Skills[i] = Catalogue[u.Item].Skills[i];
  Pay(Game, cost);
  return ActionAnswer{};
}

namespace {

// A sale question replaces whatever the dialog record held, the spare field too.
void RecordDialog(const DialogRequest& d) {
  Game.DialogCode = d.code;
  Game.DialogArg1 = d.arg1;
  Game.DialogArg2 = d.arg2;
  Game.Reserved3 = 0;
}

}  // namespace

SaleAsk UnitSaleQuestion(byte slot) {
  SaleAsk ask;
  const word item = OwnedUnits[slot].Item;
  if (item == 0 || item > MaxCatalogue) return ask;
  const TItem& it = Catalogue[item];
  if (IsCargoPlane(it)) {
    int planes = 0;
    for (int s = 1; s <= MaxOwnedUnits; ++s)
      if (OwnedUnits[s].Item != 0 && IsCargoPlane(OwnedUnits[s].Category, OwnedUnits[s].Kind)) ++planes;
    int32_t code = 0;
    if (planes <= 1)
      code = Stored(DialogCode::LastCargoPlane);
    else if (int64_t(it.CargoCapacity) * 1000 > Game.FreeCargo)
      code = Stored(DialogCode::PlaneCargoInUse);
    if (code) {
      ask.dialog = DialogRequest{code, item, 0};
      RecordDialog(ask.dialog);
      return ask;
    }
  }
  ask.dialog = DialogRequest{Stored(DialogCode::UnitSale), item, EscortSalePrice(item)};
  ask.question = true;
  RecordDialog(ask.dialog);
  return ask;
}

bool SellUnit(byte slot) {
  AddCash(Game, EscortSalePrice(OwnedUnits[slot].Item));
  RemoveOwnedUnit(Live, slot);
  CheckMissionEnd(Live, 0, 0);
  return Game.MissionResult == MissionResult::Won;
}
