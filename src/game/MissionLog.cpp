// The mission log: what the agency destroyed and robbed, summed up when the mission ends.
#include "game/MissionLog.h"
#include "game/GameView.h"


void AddMissionLogEntry(Campaign& c, byte kind, word id, byte side) {
  if (kind == 1 && side == 1) return;
  if (Settings.ReleaseMode == 0) PlayView().Developer("Mission log: a computer unit lost");
  const int n = c.missionLog[0].Value;
  // A full log keeps what it has: the end-of-mission statistics sum what fits.
  if (n >= MaxMissionLog) return;
  c.missionLog[0].Value = static_cast<word>(n + 1);
  TMissionLogEntry& e = c.missionLog[n + 1];
  if (kind == 1 && side == 2) e = TMissionLogEntry{1, id};
  else if (kind == 4) e = TMissionLogEntry{4, c.encounter.Country};
}
