// New-game reset and the clearing of tables.
#pragma once

#include "game/U60_DATA.h"

void NewGameReset();
void ClearCargoAndStations();
void ClearMarketList();
void ClearFilteredMarketList();
void ClearAgencyUnits();
void ClearMissionLog();
