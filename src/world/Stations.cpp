// Buying and raising stations in the current country, and what they earn.
#include "world/Stations.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/MissionEnd.h"
#include "game/OwnedUnits.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "state/Money.h"

namespace {

// Sells the agency a station in the country it is in, moves owned units between that station and
// the travelling escort, and adds up what the stations earn. A country's StationType, 0 for none,
// decides whether a purchase is a new station or a change to the present one. A unit's Location
// ties the rest together: a country number means stationed there, 0 means travelling, and each
// move adjusts the cargo to match.
byte CurrentStationType(const Campaign& c) {
  const byte here = c.game.CurrentCountry;
  return here >= 1 && here <= MaxCountries ? c.countries[here].StationType : 0;
}

}  // namespace

int32_t StationCost(const Campaign& c, byte type) {
  const byte here = c.game.CurrentCountry;
  const byte s = CurrentStationType(c);
  // With a station worth 5000 in place, a type priced at 9000 costs 4000.
  const int64_t cost = int64_t(StationPrice(c, here, type, 0)) - (s ? StationPrice(c, here, s, 0) : 0);
  return static_cast<int32_t>(cost);
}

// Changing an existing station needs no free record, so it stays possible when all records are
// taken.
bool StationPurchasePossible(const Campaign& c) { return CurrentStationType(c) != 0 || FindFreeStationRecord(c) != 0; }

StationResult BuyStation(Campaign& c, byte type) {
  StationResult r;
  if (!StationPurchasePossible(c)) {
    r.refusal = Refusal::TooManyStations;
    r.message = "You can not have more than " + std::to_string(MaxStations) + " stations";
    return r;
  }
  // The cost must be read before EstablishStation, because it depends on the station now in place.
  const int32_t cost = StationCost(c, type);
  if (!CanPay(c.game, cost)) {
    r.refusal = Refusal::NotEnoughMoney;
    r.message = "Not enough money";
    return r;
  }
  Pay(c.game, cost);
  EstablishStation(c, c.game.CurrentCountry, type, 0);
  CheckMissionEnd(c, 0, 0);
  r.won = c.game.MissionResult == MissionResult::Won;
  return r;
}

// This only answers and moves nothing; StationUnit does not repeat the test.
ActionAnswer StationAccepts(const Campaign& c, word unit, byte t) {
  const byte category = c.ownedUnits[unit].Category;
  const std::string type = t >= 1 && t <= 5 ? c.stationTypes[t].Name.Str() : std::string();
  if (t <= 3 && category == ItemCategory::AirForce)
    return ActionAnswer{Refusal::NotAllowedAtStation, "You can`t have Air unit in " + type};
  if (t == 1 && category == ItemCategory::Army)
    return ActionAnswer{Refusal::NotAllowedAtStation, "You can`t have Army unit in " + type};
  return ActionAnswer{};
}

void StationUnit(Campaign& c, word unit) {
  c.ownedUnits[unit].Location = c.game.CurrentCountry;
  ApplyCargoChange(c, +1, c.ownedUnits[unit].Item, 1, 1, 1);
}

ActionAnswer UnitJoinsEscort(Campaign& c, word unit) {
  const word item = c.ownedUnits[unit].Item;
  // The room is checked before anything changes, so a refused unit stays stationed.
  if (!CargoFits(c, item, item <= MaxCatalogue ? c.catalogue[item].Weight : 0))
    return ActionAnswer{Refusal::NoCargoSpace, "No free cargo space"};
  c.ownedUnits[unit].Location = 0;
  ApplyCargoChange(c, -1, item, 1, 1, 0);
  return ActionAnswer{};
}

int32_t StationsDailyProfit(const Campaign& c) {
  int64_t total = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type != 0) total += StationPrice(c, c.stations[r].Country, c.stations[r].Type, 1);
  // The sum runs in 64 bits and is limited only at the end.
  return Saturate32(total);
}
