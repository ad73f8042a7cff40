// The end of day: the world's daily changes, the report, the day's attacks and the mission-end test.
#include "combat/U80_combat.h"
#include "combat/U83_comb3.h"
#include "game/U00_FUNC.h"
#include "game/U55_GENER.h"
#include "game/U60_DATA.h"
#include "shell/u100_pobeda.h"
#include "world/U50_MAP.h"
#include "world/U96_noviDan.h"

namespace {

bool Decided() { return Game.MissionResult == 1 || Game.MissionResult == -1; }

void ShowBattle() {
  if (F_COMBAT) F_COMBAT->ShowModal();
}

void EndTheGame() {
  if (f_mapa) {
    f_mapa->EndMission();
    return;
  }
  if (F_pobeda) {
    F_pobeda->Tag = 0;
    F_pobeda->Show();
  }
}

}  // namespace

TEndOfDaySteps EndOfDaySteps{
    RandomizeCountryDrift, UpdateCountryStatuses, MoveEnemyGroups, ShowDailyReport, CheckMissionEnd,
    RollStationAttack,     ShowBattle,            RunStationAttacks, RunAttacksOnPlayer, EndTheGame,
};

void EndOfDay() {
  const TEndOfDaySteps& s = EndOfDaySteps;
  s.Drift();
  const int days = Game.DaysPassed;
  Game.DaysPassed = 0;
  s.Statuses();
  s.MoveGroups(0);
  s.Report(days);
  s.CheckEnd(0, 0);
  if (!Decided()) {
    // At most one station falls to a computer agency's attack a day: the first roll that hits.
    uint8_t code = 0;
    const int last = Game.CountryCount <= MaxCountries ? Game.CountryCount : MaxCountries;
    for (int c = 1; c <= last && code == 0; ++c)
      if (Countries[c].StationType != 0) code = s.RollStationAttack(static_cast<uint8_t>(c));
    if (code != 0) s.Fight();
    s.StationAttacks();
    if (Game.MissionResult != 1) s.AttacksOnPlayer();
    s.CheckEnd(0, 0);
  }
  if (Decided()) s.EndGame();
}
