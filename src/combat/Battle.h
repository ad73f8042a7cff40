// A battle as one sequence: its set-up, the yield that avoids it, and a whole battle played without a window.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "game/GameView.h"

// What a yield settled; beside it Encounter.Result (20) and Game.EncounterOutcome keep the saved values.
struct YieldResult {
  int32_t paid = 0;       // the tax or ransom taken from the cash (codes 21, 43, 202, 206)
  bool groupLeft = false;  // a defensive group in the country was let go
  byte groupMovedTo = 0;   // where it went; 0 nowhere yet, to be placed by the next day's move
  byte outcome = 0;       // as Game.EncounterOutcome: 0, 100 turned back, 101 must leave the country
};

// The player answers "no" to the campaign's encounter: the tax or ransom is paid, a defensive group
// moves on, and the encounter finishes as paid, cancelled or avoided. Runs once per encounter.
YieldResult YieldEncounter(Campaign& camp, GameView& v);

// The board before the deployment: an empty board, the computer side placed, the roster built.
// The battle's view is installed first, since placing draws.
void StartBattle(Campaign& camp);
// The encounter is over: nothing of it is left for the next one.
void ClearEncounter(Campaign& camp);
// The developer's end of a battle: units without room sold, the HQ written back, no result.
void AbandonBattle(Campaign& camp);

// How a battle without a window is played: yielded, or fought with the first `drops` roster units
// deployed in roster order (front column first, nine at most).
struct BattleScript {
  bool yield = false;
  int drops = 0;
};

struct BattleOutcome {
  byte result = 0;   // Encounter.Result at the end: 20 yielded, 200 lost, 210 won, 220 repelled, 0 none
  byte outcome = 0;  // Game.EncounterOutcome afterwards
  int turns = 0;     // turns played
  YieldResult yield;
};

// A whole battle of the campaign's encounter, on no screen: what it shows goes to v; then the
// encounter is cleared as the battle screen's closing does.
BattleOutcome AutoBattle(Campaign& camp, GameView& v, const BattleScript& script);
