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
bool LeavingFreesCargo(const TAgencyUnit& u) {
  if (u.Category == ItemCategory::AirForce && u.Kind != AirKind::AttackHelicopter) return false;
  const TItem& it = Catalogue[u.Item];
  return it.Weight > 0;
}

int UnitsAt(byte location) {
  int n = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (OwnedUnits[s].Item != 0 && OwnedUnits[s].Location == location) ++n;
  return n;
}

std::vector<word> soldItems;

std::string Cut(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(0, n) : s; }

}  // namespace

bool SellOneUnitAt(byte location, bool onlyFreeing) {
  int chosen = 0;
  for (int pass = 0; pass < 2 && chosen == 0; ++pass)
    for (int s = 1; s <= MaxOwnedUnits && chosen == 0; ++s) {
      const TAgencyUnit& u = OwnedUnits[s];
      if (u.Item == 0 || u.Location != location) continue;
      if (pass == 0 && u.Converted == 0) continue;
      if (onlyFreeing && !LeavingFreesCargo(u)) continue;
      chosen = s;
    }
  if (chosen == 0) return false;
  soldItems.push_back(OwnedUnits[chosen].Item);
  RemoveOwnedUnit(Live, static_cast<word>(chosen));
  return true;
}

void SellOverCapacityUnits() {
  BattleView& view = CurrentBattleView();
  soldItems.clear();
  if (Encounter.AtStation != 0) {
    const byte country = Encounter.Country;
    const byte type = country >= 1 && country <= MaxCountries ? Countries[country].StationType : 0;
    if (type >= 1 && type <= 5) {
      while (UnitsAt(country) > StationTypes[type].Capacity)
        if (!SellOneUnitAt(country)) break;
      for (word item : soldItems) {
        const TItem& it = Catalogue[item];
        view.Tell(Cut("No free capacity for:" + it.Name.Str(), 46) + LineBreak + "in " +
                         Countries[country].Name.Str() + " " + StationTypes[type].Name.Str() + LineBreak +
                         "Unit sold for " + FormatMoney(it.Price));
        AddCash(Game, it.Price);
      }
    }
  } else {
    // Only units whose leaving frees cargo space are sold; when none is left the overload stays.
    while (Game.FreeCargo < 0)
      if (!SellOneUnitAt(0, true)) break;
    for (word item : soldItems) {
      const TItem& it = Catalogue[item];
      view.Tell("No free capacity for:" + it.Name.Str() + LineBreak + "Unit sold for " + FormatMoney(it.Price));
      AddCash(Game, it.Price);
    }
  }
  soldItems.clear();
  for (int s = 1; s <= MaxOwnedUnits; ++s) OwnedUnits[s].Converted = 0;
}

void EndBattleWithResult() {
  SellOverCapacityUnits();
  if (Encounter.Result == BattleResult::EnemyRetreated)
    for (byte s = 1; s <= 2; ++s)
      for (byte c = 0; c <= 2; ++c)
        for (byte r = 1; r <= 3; ++r)
          if (BattleFields[s][c][r].Owner == OwnerComputer) AnimateFieldMove(TFieldPos{s, c, r}, TFieldPos{});
  const byte result = Encounter.Result;
  FinishEncounter(CurrentBattleView().Outer(), Stored(FinishMode::Fought), result);
  if (!Settings.ReleaseMode)
    CurrentBattleView().Tell("END OF BATTLE. G.Combat Result:" + std::to_string(result));
  CurrentBattleView().CloseBattle();
}

void ApplyTurnLimit() {
  BattleView& view = CurrentBattleView();
  Game.DialogCode = Stored(DialogCode::TurnLimit);
  view.ShowCodedDialog(Game.DialogCode);
  const int code = Encounter.Code;
  const int g = Encounter.EnemyGroup;
  if (code >= EncounterCode::GroupAttackFirst && code <= EncounterCode::GroupAttackLast && g >= 1 &&
      g <= MaxEnemyGroups && EnemyGroups[g].Aggressive == 0) {
    Game.DialogCode = Stored(DialogCode::GroupMovesOn);
    view.ShowCodedDialog(Game.DialogCode);
    // With no country to go to the group stands nowhere until the next day's move places it.
    EnemyGroups[g].Country = ChooseNextCountry(Live, static_cast<byte>(g), 1);
  }
  SellOverCapacityUnits();
  StoreHQStrength();
  if (Encounter.Sides[SidePlayer].HQ != 0) {
    view.CloseBattle();
    return;
  }
  Encounter.Result = Stored(BattleResult::Lost);
  EndBattleWithResult();
}
