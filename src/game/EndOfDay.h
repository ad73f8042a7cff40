// The end of a day: drift, statuses, enemy moves, the report, the day's attacks and the mission test.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// Runs when the clock has passed into a new day (Game.DaysPassed > 0): drift, statuses, the enemy
// groups' moves, the report with the stations' profit, the mission-end test, the day's attacks and
// the test again; a decided mission closes the map for the end-of-mission screen.
void EndOfDay();

// The steps EndOfDay takes, in its order; tests may replace them to watch the sequence.
struct TEndOfDaySteps {
  void (*Drift)();
  void (*Statuses)();
  void (*MoveGroups)(byte resolveAreas);
  void (*Report)(int days);  // the end-of-day report, modally
  void (*CheckEnd)(word lostItem, byte actionKind);
  uint8_t (*RollStationAttack)(uint8_t country);
  void (*Fight)();  // the battle screen, modally
  void (*StationAttacks)();
  void (*AttacksOnPlayer)();
  void (*EndGame)();  // the map closes and the end-of-mission screen shows
};
extern TEndOfDaySteps EndOfDaySteps;
