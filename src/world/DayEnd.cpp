// The end of a day: the world's daily changes, the stations' profit, the report, the day's attacks and the mission-end test.
#include "world/DayEnd.h"

#include <cstdint>

#include "combat/Encounters.h"
#include "game/Countries.h"
#include "game/EnemyGroups.h"
#include "game/GameClock.h"
#include "game/MissionEnd.h"
#include "game/PoliticalStatus.h"
#include "game/Rounding.h"
#include "world/Stations.h"
#include "state/Money.h"
#include "state/Codes.h"

namespace {

bool Decided(const Campaign& c) {
  return c.game.MissionResult == MissionResult::Won || c.game.MissionResult == MissionResult::Lost;
}

bool StationIn(const Campaign& c, int country) {
  return country >= 1 && country <= MaxCountries && country <= c.game.CountryCount &&
         c.countries[country].StationIndex != 0;
}

// Only a group that is still active and still where its move ended attacks: a group beaten in an
// earlier battle of the day is cleared, and one that moved on after a battle stands elsewhere.
bool StillThere(const Campaign& c, const TEnemyMove& m) {
  if (m.Group < 1 || m.Group > MaxEnemyGroups) return false;
  const TEnemyGroup& g = c.enemyGroups[m.Group];
  return g.Leader != 0 && g.Country == m.To;
}

// A battle of the day's attacks: set up, then fought; 0 when nothing was set up.
uint8_t GroupBattle(Campaign& c, GameView& v, uint8_t code, uint8_t dep, uint8_t arr) {
  const uint8_t held = SetUpEncounter(c, code, dep, arr);
  if (held != 0) v.RunBattle();
  return held;
}

}  // namespace

void RunStationAttacks(Campaign& c, GameView& v) {
  const int count = EnemyMoveCount(c);
  for (int i = 1; i <= count; ++i) {
    const TEnemyMove m = c.enemyMoves[i];
    if (!StationIn(c, m.To) || !StillThere(c, m)) continue;
    GroupBattle(c, v, 101, m.To, m.Group);
  }
}

void RunAttacksOnPlayer(Campaign& c, GameView& v) {
  const int count = EnemyMoveCount(c);
  for (int i = 1; i <= count; ++i) {
    const TEnemyMove m = c.enemyMoves[i];
    if (m.To != c.game.CurrentCountry || !StillThere(c, m)) continue;
    if (GroupBattle(c, v, 44, c.game.CurrentCountry, m.Group) == 0) continue;
    if (Decided(c)) return;
    if (c.game.EncounterOutcome == EncounterOutcome::MustLeave) {
      // The agency was driven out: it must leave the country before it can act here again.
      c.game.Welcome = 0;
      v.LeaveStateChanged();
      return;
    }
  }
}

DayEnd EndOfDay(Campaign& c, GameView& v, Chance& chance) {
  DayEnd end;
  RandomizeCountryDrift(c);
  end.days = c.game.DaysPassed;
  c.game.DaysPassed = 0;
  UpdateCountryStatuses(c);
  MoveEnemyGroups(c, v, 0);
  // The stations earn for each day that passed; the report only shows it.
  end.profit = static_cast<int64_t>(end.days) * StationsDailyProfit(c);
  AddCash(c.game, end.profit);
  v.ShowDayReport(end.days);
  CheckMissionEnd(c, 0, 0);
  if (!Decided(c)) {
    // At most one station falls to a computer agency's attack a day: the first roll that hits.
    const int last = c.game.CountryCount <= MaxCountries ? c.game.CountryCount : MaxCountries;
    for (int k = 1; k <= last && end.stationAttack == 0; ++k)
      if (c.countries[k].StationType != 0) end.stationAttack = chance.StationAttack(c, static_cast<uint8_t>(k));
    if (end.stationAttack != 0) v.RunBattle();
    RunStationAttacks(c, v);
    if (c.game.MissionResult != MissionResult::Won) RunAttacksOnPlayer(c, v);
    CheckMissionEnd(c, 0, 0);
  }
  end.missionDecided = Decided(c);
  if (end.missionDecided) v.EndMission();
  return end;
}

bool AdvanceTime(Campaign& c, GameView& v, Chance& chance, word minutes) {
  AdvanceClock(c, 0, static_cast<word>(minutes / 60), static_cast<word>(minutes % 60));
  v.ShowClock();
  if (c.game.DaysPassed == 0) return false;
  EndOfDay(c, v, chance);
  return true;
}
