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

bool GroupAggressive() {
  const int g = Encounter.EnemyGroup;
  return g >= 1 && g <= MaxEnemyGroups && EnemyGroups[g].Aggressive != 0;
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

YieldResult YieldEncounter(GameView& v) {
  YieldResult r;
  Encounter.Result = Stored(BattleResult::Avoided);
  const int code = Encounter.Code;
  const bool countryGroup = CountryGroupCode(code);
  const bool aggressive = GroupAggressive();
  if (code == 21 || code == 202 || code == 43 || code == 206) {
    r.paid = Encounter.ContractMoney;
    Pay(Game, Encounter.ContractMoney);  // may leave the cash below zero, never past the saved range
  }
  const int g = Encounter.EnemyGroup;
  if (countryGroup && !aggressive && g >= 1 && g <= MaxEnemyGroups) {
    // With no country to go to the group stands nowhere, as at mission start, until the next
    // day's move places it: it has left, as the dialog says.
    r.groupLeft = true;
    r.groupMovedTo = ChooseNextCountry(Live, static_cast<byte>(g), 1);
    EnemyGroups[g].Country = r.groupMovedTo;
  }
  switch (code) {
    case 21: case 42: case 43: case 47: case 48: case 202: case 206:
      FinishEncounter(v, Stored(FinishMode::PaidOrCancelled), 0);
      break;
    default:
      FinishEncounter(v, Stored(countryGroup && !aggressive ? FinishMode::PaidOrCancelled : FinishMode::Avoided), 0);
      break;
  }
  r.outcome = Game.EncounterOutcome;
  return r;
}

void StartBattle() {
  Game.CombatPhase = Stored(CombatPhase::SetUp);
  RosterScroll = 0;
  ClearBattleBoard();
  PlaceComputerSide();
  Game.CombatPhase = Stored(CombatPhase::Deploy);
  BuildCombatRoster();
}

void ClearEncounter() { Encounter = TEncounter{}; }

void AbandonBattle() {
  SellOverCapacityUnits();
  StoreHQStrength();
}

BattleOutcome AutoBattle(GameView& v, const BattleScript& script) {
  HeadlessBoard board(v);
  BoardInForce inForce(board);
  BattleOutcome out;
  StartBattle();
  if (script.yield) {
    out.yield = YieldEncounter(v);
  } else {
    // The player's half has three columns of three fields.
    for (int k = 1; k <= script.drops && k <= RosterCount && k <= 9; ++k)
      DeployRosterUnit(RosterStrip[k].Slot, static_cast<byte>((k - 1) / 3), static_cast<byte>((k - 1) % 3 + 1));
    FinishDeployment();
    // The turn limit closes every battle; the bound only guards against a board that never does.
    while (!board.closed && out.turns <= 4 * BattleTurns) {
      PlayTurn();
      ++out.turns;
    }
  }
  out.result = Encounter.Result;
  out.outcome = Game.EncounterOutcome;
  ClearEncounter();
  return out;
}
