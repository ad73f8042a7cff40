// Empty steps of the world build, standing in until each builder is written; a real definition replaces its stub.
#include "game/U00_FUNC.h"
#include "game/U21_Dsc.h"
#include "game/U30_INIC.h"
#include "game/U60_DATA.h"
#include "world/U50_MAP.h"

#define KORMAK_STUB __attribute__((weak))

KORMAK_STUB void InitRegionArrows() {}
KORMAK_STUB void NewGameReset() {}
KORMAK_STUB void InitWorldCatalogue() {}
KORMAK_STUB void InitItemCatalogue() {}
KORMAK_STUB void DeriveItemValues() {}
KORMAK_STUB void InitCountries() {}
KORMAK_STUB void ResetCountryStatus() {}
KORMAK_STUB void RandomizeCountryDrift() {}
KORMAK_STUB void LoadSharedPictures() {}
KORMAK_STUB void InitCountryGroups() {}
KORMAK_STUB void PlaceUniqueItems() {}
KORMAK_STUB void ClearCargoAndStations() {}
KORMAK_STUB void ClearMarketList() {}
KORMAK_STUB void ClearFilteredMarketList() {}
KORMAK_STUB void ClearAgencyUnits() {}
KORMAK_STUB void ClearMissionLog() {}
KORMAK_STUB void InitScenarios() {}
