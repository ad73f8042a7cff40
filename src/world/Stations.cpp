// Buying and raising stations in the current country, and what they earn.
#include "world/Stations.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/MissionEnd.h"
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
  const int64_t cost = int64_t(StationPrice(c, type, 0)) - (s ? StationPrice(c, s, 0) : 0);
  return static_cast<int32_t>(cost);
}

bool StationPurchasePossible() { return CurrentStationType() != 0 || FindFreeStationRecord() != 0; }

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
  EstablishStation(Game.CurrentCountry, type, 0);
  CheckMissionEnd(0, 0);
  r.won = Game.MissionResult == MissionResult::Won;
  return r;
}

int32_t StationsDailyProfit() {
  int64_t total = 0;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) total += StationPrice(Stations[r].Country, Stations[r].Type, 1);
  return Saturate32(total);
}
