// The end of day: the world's daily changes, the report, the day's attacks and the mission-end test.
#include "game/EndOfDay.h"
#include "game/Countries.h"

#include "game/EnemyGroups.h"
#include "game/MissionEnd.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"

namespace {

bool Decided() { return Game.MissionResult == 1 || Game.MissionResult == -1; }

}  // namespace

// The report, the station roll, the battle and the end of the game belong to the screens and the
// battle rules, which install them at start; until then those steps do nothing.
TEndOfDaySteps EndOfDaySteps{
    RandomizeCountryDrift, UpdateCountryStatuses, MoveEnemyGroups, nullptr,           CheckMissionEnd,
    nullptr,               nullptr,               RunStationAttacks, RunAttacksOnPlayer, nullptr,
};

void EndOfDay() {
  const TEndOfDaySteps& s = EndOfDaySteps;
  s.Drift();
  const int days = Game.DaysPassed;
  Game.DaysPassed = 0;
  s.Statuses();
  s.MoveGroups(0);
  if (s.Report) s.Report(days);
  s.CheckEnd(0, 0);
  if (!Decided()) {
    // At most one station falls to a computer agency's attack a day: the first roll that hits.
    uint8_t code = 0;
    const int last = Game.CountryCount <= MaxCountries ? Game.CountryCount : MaxCountries;
    for (int c = 1; c <= last && code == 0; ++c)
      if (Countries[c].StationType != 0 && s.RollStationAttack) code = s.RollStationAttack(static_cast<uint8_t>(c));
    if (code != 0 && s.Fight) s.Fight();
    s.StationAttacks();
    if (Game.MissionResult != 1) s.AttacksOnPlayer();
    s.CheckEnd(0, 0);
  }
  if (Decided() && s.EndGame) s.EndGame();
}
