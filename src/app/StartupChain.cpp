// The start-up chain: the settings, the data folder and the whole world, built in its fixed order.
#include "app/StartupChain.h"

#include <filesystem>
#include <string>

#include "game/Catalogue.h"
#include "game/Countries.h"
#include "game/Missions.h"
#include "game/NewGame.h"
#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Paths.h"
#include "screens/RegionArrows.h"

// Fills the global Settings, takes the working directory as DataFolder, then builds the campaign
// in place step by step. RunGame() calls it before testing MissingSharedPicture(), as the pictures
// are loaded here.
void RunStartupChain(Campaign& c) {
  Settings.VersionText = "1.60";
  Settings.VersionSeparator = ".0.";
  Settings.Build = 5;
  Settings.ReleaseMode = 1;
  std::error_code ec;
  // With the error code, a failed lookup yields an empty path instead of an exception. The trim
  // below skips an empty string and leaves a lone "/" whole.
  DataFolder = std::filesystem::current_path(ec).string();
  while (DataFolder.size() > 1 && (DataFolder.back() == '/' || DataFolder.back() == '\\')) DataFolder.pop_back();
  Settings.FontScale = 1.0;
  Settings.DisplayModeChanged = 0;
  Settings.DisplayChecked = 0;
  Settings.GameRunning = 0;
  InitRegionArrows();
  NewGameReset(c);
  InitWorldCatalogue(c);
  InitItemCatalogue(c);
  DeriveItemValues(c);
  InitCountries(c);
  ResetCountryStatus(c);
  RandomizeCountryDrift(c);
  LoadSharedPictures();
  InitCountryGroups(c);
  PlaceUniqueItems(c);
  ClearCargoAndStations(c);
  ClearMarketList(c);
  ClearAgencyUnits(c);
  ClearMissionLog(c);
  InitScenarios(c);
}
