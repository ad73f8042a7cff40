// The end of day: the world's daily changes, the report, the day's attacks and the mission-end test.
#include "combat/BattleScreen.h"
#include "combat/Encounters.h"
#include "game/EndOfDay.h"

#include "game/MissionEnd.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "shell/MissionEndScreen.h"
#include "world/MapScreen.h"
#include "world/DayReport.h"

namespace {

bool Decided() { return Game.MissionResult == 1 || Game.MissionResult == -1; }

void ShowBattle() {
  if (battleScreen) battleScreen->ShowModal();
}

void EndTheGame() {
  if (mapScreen) {
    mapScreen->EndMission();
    return;
  }
  if (missionEndScreen) {
    missionEndScreen->Tag = 0;
    missionEndScreen->Show();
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
