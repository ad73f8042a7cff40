// The end of a day: drift, statuses, enemy moves, the stations' profit and report, the day's attacks and the mission test.
#pragma once

#include <cstdint>

#include "combat/Chance.h"
#include "game/GameState.h"
#include "game/GameView.h"

// Runs when the clock has passed into a new day (DaysPassed > 0): drift, statuses, the enemy
// groups' moves, the stations' profit for the days passed and the report, the mission-end test, the
// day's attacks and the test again; a decided mission ends the map.
struct DayEnd {
  int days = 0;             // the days the report covered
  int64_t profit = 0;       // what the stations earned for them (the cash is held to its range)
  byte stationAttack = 0;   // the code of the computer agency's attack on a station, 0 for none
  bool missionDecided = false;
};
DayEnd EndOfDay(Campaign& c, GameView& v, Chance& chance);
// The developer's jump in time: the clock moves by minutes; true when a day ended on the way (its
// end has run then).
bool AdvanceTime(Campaign& c, GameView& v, Chance& chance, word minutes);
// The day's attacks of the groups that moved: on the agency's stations, then on the agency itself.
void RunStationAttacks(Campaign& c, GameView& v);
void RunAttacksOnPlayer(Campaign& c, GameView& v);
