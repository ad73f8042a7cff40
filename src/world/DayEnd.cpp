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

bool Decided() { return Game.MissionResult == MissionResult::Won || Game.MissionResult == MissionResult::Lost; }

bool StationIn(int c) { return c >= 1 && c <= MaxCountries && c <= Game.CountryCount && Countries[c].StationIndex != 0; }

// Only a group that is still active and still where its move ended attacks: a group beaten in an
// earlier battle of the day is cleared, and one that moved on after a battle stands elsewhere.
bool StillThere(const TEnemyMove& m) {
  if (m.Group < 1 || m.Group > MaxEnemyGroups) return false;
  const TEnemyGroup& g = EnemyGroups[m.Group];
  return g.Leader != 0 && g.Country == m.To;
}

// A battle of the day's attacks: set up, then fought; 0 when nothing was set up.
uint8_t GroupBattle(GameView& v, uint8_t code, uint8_t dep, uint8_t arr) {
  const uint8_t held = SetUpEncounter(Live, code, dep, arr);
  if (held != 0) v.RunBattle();
  return held;
}

}  // namespace

void RunStationAttacks(GameView& v) {
  const int count = EnemyMoveCount(Live);
  for (int i = 1; i <= count; ++i) {
    const TEnemyMove m = EnemyMoves[i];
    if (!StationIn(m.To) || !StillThere(m)) continue;
    GroupBattle(v, 101, m.To, m.Group);
  }
}

void RunAttacksOnPlayer(GameView& v) {
  const int count = EnemyMoveCount(Live);
  for (int i = 1; i <= count; ++i) {
    const TEnemyMove m = EnemyMoves[i];
    if (m.To != Game.CurrentCountry || !StillThere(m)) continue;
    if (GroupBattle(v, 44, Game.CurrentCountry, m.Group) == 0) continue;
    if (Decided()) return;
    if (Game.EncounterOutcome == EncounterOutcome::MustLeave) {
      // The agency was driven out: it must leave the country before it can act here again.
      Game.Welcome = 0;
      v.LeaveStateChanged();
      return;
    }
  }
}

DayEnd EndOfDay(GameView& v, Chance& chance) {
  DayEnd end;
  RandomizeCountryDrift(Live);
  end.days = Game.DaysPassed;
  Game.DaysPassed = 0;
  UpdateCountryStatuses(Live);
  MoveEnemyGroups(Live, v, 0);
  // The stations earn for each day that passed; the report only shows it.
  end.profit = static_cast<int64_t>(end.days) * StationsDailyProfit();
  AddCash(Game, end.profit);
  v.ShowDayReport(end.days);
  CheckMissionEnd(Live, 0, 0);
  if (!Decided()) {
    // At most one station falls to a computer agency's attack a day: the first roll that hits.
    const int last = Game.CountryCount <= MaxCountries ? Game.CountryCount : MaxCountries;
    for (int c = 1; c <= last && end.stationAttack == 0; ++c)
      if (Countries[c].StationType != 0) end.stationAttack = chance.StationAttack(Live, static_cast<uint8_t>(c));
    if (end.stationAttack != 0) v.RunBattle();
    RunStationAttacks(v);
    if (Game.MissionResult != MissionResult::Won) RunAttacksOnPlayer(v);
    CheckMissionEnd(Live, 0, 0);
  }
  end.missionDecided = Decided();
  if (end.missionDecided) v.EndMission();
  return end;
}

bool AdvanceTime(GameView& v, Chance& chance, word minutes) {
  AdvanceClock(Live, 0, static_cast<word>(minutes / 60), static_cast<word>(minutes % 60));
  v.ShowClock();
  if (Game.DaysPassed == 0) return false;
  EndOfDay(v, chance);
  return true;
}
