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

byte CurrentStationType() {
  const byte c = Game.CurrentCountry;
  return c >= 1 && c <= MaxCountries ? Countries[c].StationType : 0;
}

}  // namespace

int32_t StationCost(byte type) {
  const byte c = Game.CurrentCountry;
  const byte s = CurrentStationType();
  const int64_t cost = int64_t(StationPrice(Live, c, type, 0)) - (s ? StationPrice(Live, c, s, 0) : 0);
  return static_cast<int32_t>(cost);
}

bool StationPurchasePossible() { return CurrentStationType() != 0 || FindFreeStationRecord(Live) != 0; }

StationResult BuyStation(byte type) {
  StationResult r;
  if (!StationPurchasePossible()) {
    r.refusal = Refusal::TooManyStations;
    r.message = "You can not have more than " + std::to_string(MaxStations) + " stations";
    return r;
  }
  const int32_t cost = StationCost(type);
  if (!CanPay(Game, cost)) {
    r.refusal = Refusal::NotEnoughMoney;
    r.message = "Not enough money";
    return r;
  }
  Pay(Game, cost);
  EstablishStation(Live, Game.CurrentCountry, type, 0);
  CheckMissionEnd(Live, 0, 0);
  r.won = Game.MissionResult == MissionResult::Won;
  return r;
}

ActionAnswer StationAccepts(word unit, byte t) {
  const byte c = OwnedUnits[unit].Category;
  const std::string type = t >= 1 && t <= 5 ? StationTypes[t].Name.Str() : std::string();
  if (t <= 3 && c == ItemCategory::AirForce)
    return ActionAnswer{Refusal::NotAllowedAtStation, "You can`t have Air unit in " + type};
  if (t == 1 && c == ItemCategory::Army)
    return ActionAnswer{Refusal::NotAllowedAtStation, "You can`t have Army unit in " + type};
  return ActionAnswer{};
}

void StationUnit(word unit) {
  OwnedUnits[unit].Location = Game.CurrentCountry;
  ApplyCargoChange(Live, +1, OwnedUnits[unit].Item, 1, 1, 1);
}

ActionAnswer UnitJoinsEscort(word unit) {
  const word item = OwnedUnits[unit].Item;
  if (!CargoFits(Live, item, item <= MaxCatalogue ? Catalogue[item].Weight : 0))
    return ActionAnswer{Refusal::NoCargoSpace, "No free cargo space"};
  OwnedUnits[unit].Location = 0;
  ApplyCargoChange(Live, -1, item, 1, 1, 0);
  return ActionAnswer{};
}

int32_t StationsDailyProfit() {
  int64_t total = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) total += StationPrice(Live, Stations[r].Country, Stations[r].Type, 1);
  return Saturate32(total);
}
