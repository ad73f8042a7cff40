// The end of a battle: the sale of units with no room, the opponent's retreat and the result handed on.
#include "combat/BattleEnd.h"

#include <string>
#include <vector>

#include "combat/BattleBoard.h"
#include "combat/BattleView.h"
#include "combat/Encounters.h"
#include "game/EnemyGroups.h"
#include "game/OwnedUnits.h"
#include "game/Texts.h"
#include "state/Codes.h"
#include "state/Money.h"

namespace {

// Whether the unit's leaving gives cargo space back: aircraft travel outside the hold (but attack
// helicopters), and a cargo plane takes its hold with it.
bool LeavingFreesCargo(const Campaign& camp, const TAgencyUnit& u) {
  if (u.Category == ItemCategory::AirForce && u.Kind != AirKind::AttackHelicopter) return false;
  const TItem& it = camp.catalogue[u.Item];
  // An item without weight frees nothing, so selling it could not cure an overload.
  return it.Weight > 0;
}

int UnitsAt(const Campaign& camp, byte location) {
  int n = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (camp.ownedUnits[s].Item != 0 && camp.ownedUnits[s].Location == location) ++n;
  return n;
}

// Filled by SellOneUnitAt and read by SellOverCapacityUnits, which empties it before and after use
// so that sales made by other callers are not reported or paid there.
std::vector<word> soldItems;

std::string Cut(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

}  // namespace

bool SellOneUnitAt(Campaign& camp, byte location, bool onlyFreeing) {
  int chosen = 0;
  // The first pass accepts only converted units, the second takes what is left, lowest slot first.
  // With units in slots 1 and 4 and only slot 4 converted, slot 4 goes first. The onlyFreeing test
  // holds in both passes.
  for (int pass = 0; pass < 2 && chosen == 0; ++pass)
    for (int s = 1; s <= MaxOwnedUnits && chosen == 0; ++s) {
      const TAgencyUnit& u = camp.ownedUnits[s];
      if (u.Item == 0 || u.Location != location) continue;
      if (pass == 0 && u.Converted == 0) continue;
      if (onlyFreeing && !LeavingFreesCargo(camp, u)) continue;
      chosen = s;
    }
  if (chosen == 0) return false;
  // The item is noted before the slot is given up, as the message and the price are looked up from
  // it later.
  soldItems.push_back(camp.ownedUnits[chosen].Item);
  RemoveOwnedUnit(camp, static_cast<word>(chosen));
  return true;
}

void SellOverCapacityUnits(Campaign& camp) {
  BattleView& view = CurrentBattleView();
  soldItems.clear();
  if (camp.encounter.AtStation != 0) {
    const byte country = camp.encounter.Country;
    const byte type = country >= 1 && country <= MaxCountries ? camp.countries[country].StationType : 0;
    // Without a valid station type there is no capacity to compare with, so nothing is sold.
    if (type >= 1 && type <= 5) {
      // The sales are finished before the first message. With room for 6 and 8 units present, two
      // are sold and then reported one by one.
      while (UnitsAt(camp, country) > camp.stationTypes[type].Capacity)
        if (!SellOneUnitAt(camp, country)) break;
      for (word item : soldItems) {
        const TItem& it = camp.catalogue[item];
        // The fixed words take 21 of the 46 characters, which leaves 25 for the item's name.
        view.Tell(Cut("No free capacity for:" + it.Name.Str(), 46) + LineBreak + "in " +
                         camp.countries[country].Name.Str() + " " + camp.stationTypes[type].Name.Str() + LineBreak +
                         "Unit sold for " + FormatMoney(it.Price));
        AddCash(camp.game, it.Price);
      }
    }
  } else {
    // Only units whose leaving frees cargo space are sold; when none is left the overload stays.
    while (camp.game.FreeCargo < 0)
      if (!SellOneUnitAt(camp, 0, true)) break;
    for (word item : soldItems) {
      const TItem& it = camp.catalogue[item];
      view.Tell("No free capacity for:" + it.Name.Str() + LineBreak + "Unit sold for " + FormatMoney(it.Price));
      AddCash(camp.game, it.Price);
    }
  }
  soldItems.clear();
  // Comes last because the marks decide who is sold first; units at other locations lose theirs
  // too.
  for (int s = 1; s <= MaxOwnedUnits; ++s) camp.ownedUnits[s].Converted = 0;
}

// Result must be set before the call. The retreat is shown while the board still holds its units,
// and closing the view comes last.
void EndBattleWithResult(Campaign& camp) {
  SellOverCapacityUnits(camp);
  if (camp.encounter.Result == BattleResult::EnemyRetreated)
    for (byte s = 1; s <= 2; ++s)
      for (byte c = 0; c <= 2; ++c)
        for (byte r = 1; r <= 3; ++r)
          if (camp.battleFields[s][c][r].Owner == OwnerComputer) AnimateFieldMove(camp, TFieldPos{s, c, r}, TFieldPos{});
  // Kept in a local so that the message below reports the value handed to FinishEncounter.
  const byte result = camp.encounter.Result;
  FinishEncounter(camp, CurrentBattleView().Outer(), Stored(FinishMode::Fought), result);
  if (!Settings.ReleaseMode)
    CurrentBattleView().Tell("END OF BATTLE. G.Combat Result:" + std::to_string(result));
  CurrentBattleView().CloseBattle();
}

void ApplyTurnLimit(Campaign& camp) {
  BattleView& view = CurrentBattleView();
  // The view expects the code to be in the game state before it is asked to show the dialog.
  camp.game.DialogCode = Stored(DialogCode::TurnLimit);
  view.ShowCodedDialog(camp.game.DialogCode);
  const int code = camp.encounter.Code;
  const int g = camp.encounter.EnemyGroup;
  if (code >= EncounterCode::GroupAttackFirst && code <= EncounterCode::GroupAttackLast && g >= 1 &&
      g <= MaxEnemyGroups && camp.enemyGroups[g].Aggressive == 0) {
    camp.game.DialogCode = Stored(DialogCode::GroupMovesOn);
    view.ShowCodedDialog(camp.game.DialogCode);
    // With no country to go to the group stands nowhere until the next day's move places it.
    camp.enemyGroups[g].Country = ChooseNextCountry(camp, static_cast<byte>(g), 1);
  }
  SellOverCapacityUnits(camp);
  StoreHQStrength(camp);
  // With the HQ still standing the battle closes undecided: Result is not set here and
  // FinishEncounter is not called.
  if (camp.encounter.Sides[SidePlayer].HQ != 0) {
    view.CloseBattle();
    return;
  }
  // Set first, since EndBattleWithResult reads it. That call runs the sale a second time, which
  // works because the sale starts from an empty list and sells only while there is still an
  // overload.
  camp.encounter.Result = Stored(BattleResult::Lost);
  EndBattleWithResult(camp);
}
