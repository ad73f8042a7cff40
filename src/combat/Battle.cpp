// A battle as one sequence: its set-up, the yield that avoids it, and a whole battle played without a window.
#include "combat/Battle.h"

#include "combat/BattleBoard.h"
#include "combat/BattleEnd.h"
#include "combat/BattleView.h"
#include "combat/ComputerSide.h"
#include "combat/DeploymentRoster.h"
#include "combat/Encounters.h"
#include "combat/Turns.h"
#include "game/EnemyGroups.h"
#include "state/Codes.h"
#include "state/Money.h"

namespace {

bool CountryGroupCode(int code) { return code >= EncounterCode::GroupAttackFirst && code <= EncounterCode::GroupAttackLast; }

bool GroupAggressive(const Campaign& camp) {
  const int g = camp.encounter.EnemyGroup;
  return g >= 1 && g <= MaxEnemyGroups && camp.enemyGroups[g].Aggressive != 0;
}

// The board of a battle with no screen: it draws nothing, hands its messages and dialogs to the
// game's view, and notes when the battle closes.
class HeadlessBoard : public BattleView {
 public:
  explicit HeadlessBoard(GameView& v) : v_(v) {}
  void Tell(const std::string& text) override { v_.Tell(text); }
  void ShowCodedDialog(int code) override { v_.ShowCoded(code); }
  void CloseBattle() override { closed = true; }
  GameView& Outer() override { return v_; }
  bool closed = false;

 private:
  GameView& v_;
};

// Installs a board for the length of a scope, then puts back the one before.
class BoardInForce {
 public:
  explicit BoardInForce(BattleView& board) : before_(&CurrentBattleView()) { SetBattleView(&board); }
  ~BoardInForce() { SetBattleView(before_); }
  BoardInForce(const BoardInForce&) = delete;
  BoardInForce& operator=(const BoardInForce&) = delete;

 private:
  BattleView* before_;
};

}  // namespace

YieldResult YieldEncounter(Campaign& camp, GameView& v) {
  YieldResult r;
  camp.encounter.Result = Stored(BattleResult::Avoided);
  const int code = camp.encounter.Code;
  const bool countryGroup = CountryGroupCode(code);
  const bool aggressive = GroupAggressive(camp);
  if (code == 21 || code == 202 || code == 43 || code == 206) {
    r.paid = camp.encounter.ContractMoney;
    Pay(camp.game, camp.encounter.ContractMoney);  // may leave the cash below zero, never past the saved range
  }
  const int g = camp.encounter.EnemyGroup;
  if (countryGroup && !aggressive && g >= 1 && g <= MaxEnemyGroups) {
    // With no country to go to the group stands nowhere, as at mission start, until the next
    // day's move places it: it has left, as the dialog says.
    r.groupLeft = true;
    r.groupMovedTo = ChooseNextCountry(camp, static_cast<byte>(g), 1);
    camp.enemyGroups[g].Country = r.groupMovedTo;
  }
  switch (code) {
    case 21: case 42: case 43: case 47: case 48: case 202: case 206:
      FinishEncounter(camp, v, Stored(FinishMode::PaidOrCancelled), 0);
      break;
    default:
      FinishEncounter(camp, v,
                      Stored(countryGroup && !aggressive ? FinishMode::PaidOrCancelled : FinishMode::Avoided), 0);
      break;
  }
  r.outcome = camp.game.EncounterOutcome;
  return r;
}

void StartBattle(Campaign& camp) {
  camp.game.CombatPhase = Stored(CombatPhase::SetUp);
  camp.rosterScroll = 0;
  ClearBattleBoard(camp);
  PlaceComputerSide(camp);
  camp.game.CombatPhase = Stored(CombatPhase::Deploy);
  BuildCombatRoster(camp);
}

void ClearEncounter(Campaign& camp) { camp.encounter = TEncounter{}; }

void AbandonBattle(Campaign& camp) {
  SellOverCapacityUnits(camp);
  StoreHQStrength(camp);
}

BattleOutcome AutoBattle(Campaign& camp, GameView& v, const BattleScript& script) {
  HeadlessBoard board(v);
  BoardInForce inForce(board);
  BattleOutcome out;
  StartBattle(camp);
  if (script.yield) {
    out.yield = YieldEncounter(camp, v);
  } else {
    // The player's half has three columns of three fields.
    for (int k = 1; k <= script.drops && k <= camp.rosterCount && k <= 9; ++k)
      DeployRosterUnit(camp, camp.rosterStrip[k].Slot, static_cast<byte>((k - 1) / 3),
                       static_cast<byte>((k - 1) % 3 + 1));
    FinishDeployment(camp);
    // The turn limit closes every battle; the bound only guards against a board that never does.
    while (!board.closed && out.turns <= 4 * BattleTurns) {
      PlayTurn(camp);
      ++out.turns;
    }
  }
  out.result = camp.encounter.Result;
  out.outcome = camp.game.EncounterOutcome;
  ClearEncounter(camp);
  return out;
}
