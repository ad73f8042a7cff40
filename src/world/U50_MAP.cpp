// The world map, the hub of play, and the start-up chain that builds the world.
#include "world/U50_MAP.h"

#include <filesystem>

#include "game/U00_FUNC.h"
#include "game/U30_INIC.h"
#include "game/U60_DATA.h"
#include "game/U21_Dsc.h"

// Brings the program to a ready world: settings and DataFolder first, then a game reset, then the
// tables one after another. The steps take no arguments and pass their results on through global
// state, so their order must be kept.
void RunStartupChain() {
  Settings.VersionText = "1.60";
  Settings.VersionSeparator = ".0.";
  Settings.Build = 5;
  Settings.ReleaseMode = 1;
  std::error_code ec;
  // The error_code form does not throw; on failure DataFolder is left empty.
  DataFolder = std::filesystem::current_path(ec).string();
  while (DataFolder.size() > 1 && (DataFolder.back() == '/' || DataFolder.back() == '\\')) DataFolder.pop_back();
  Settings.FontScale = 1.0;
  Settings.DisplayModeChanged = 0;
  Settings.DisplayChecked = 0;
  Settings.GameRunning = 0;
  InitRegionArrows();
  NewGameReset();
  InitWorldCatalogue();
  InitItemCatalogue();
  DeriveItemValues();
  InitCountries();
  ResetCountryStatus();
  RandomizeCountryDrift();
  LoadSharedPictures();
  InitCountryGroups();
  PlaceUniqueItems();
  ClearCargoAndStations();
  ClearMarketList();
  ClearFilteredMarketList();
  ClearAgencyUnits();
  ClearMissionLog();
  InitScenarios();
}
