// Agency station records: establishing, raising and closing stations, and their prices.
#include "game/StationRecords.h"

#include "game/Rounding.h"

namespace {

bool ValidRecord(int r) { return r >= 1 && r <= MaxStations; }
bool ValidCountry(const Campaign& c, int country) {
  return country >= 1 && country <= c.game.CountryCount && country <= MaxCountries;
}

// The record of the country's own station, or 0.
byte OwnRecord(const Campaign& c, byte country) {
  const TCountry& k = c.countries[country];
  return (k.StationType > 0 && ValidRecord(k.StationIndex)) ? k.StationIndex : 0;
}

}  // namespace

byte FindFreeStationRecord(const Campaign& c) {
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type == 0) return static_cast<byte>(r);
  return 0;
}

bool CanEstablishStation(const Campaign& c, byte country) {
  if (!ValidCountry(c, country)) return false;
  return OwnRecord(c, country) != 0 || FindFreeStationRecord(c) != 0;
}

int CountStations(const Campaign& c) {
  int n = 0;
  for (const TStation& s : c.stations) n += s.Type != 0;
  return n;
}

void ClearStation(Campaign& c, byte record) {
  if (!ValidRecord(record)) return;
  TStation& s = c.stations[record];
  s.Country = 0;
  s.Type = 0;
  s.BaseDefence = {};
  s.Defence = {};
}

byte EstablishStation(Campaign& c, byte country, byte type, byte newRecord) {
  (void)newRecord;
  if (!ValidCountry(c, country) || type < 1 || type > 5) return 0;
  // Either mode raises a station the country already has in its own record: one station per
  // country, and a second record for the same country would count its profit twice.
  byte r = OwnRecord(c, country);
  if (r == 0) r = FindFreeStationRecord(c);
  if (r == 0) return 0;
  ClearStation(c, r);
  c.stations[r].Type = type;
  c.stations[r].Country = country;
  c.countries[country].StationIndex = r;
  c.countries[country].StationType = type;
  for (int t = 1; t <= 5; ++t) {
    c.stations[r].BaseDefence[t] = c.stationTypes[type].Defence[t];
    c.stations[r].Defence[t] = c.stationTypes[type].Defence[t];
  }
  return r;
}

void CloseStation(Campaign& c, byte record) {
  if (!ValidRecord(record)) return;
  const byte country = c.stations[record].Country;
  // A free record names no country; the link of another station is never touched.
  if (ValidCountry(c, country) && c.countries[country].StationIndex == record) {
    c.countries[country].StationIndex = 0;
    c.countries[country].StationType = 0;
  }
  ClearStation(c, record);
}

int32_t StationPrice(const Campaign& c, byte country, byte type, byte daily) {
  if (country < 1 || country > MaxCountries || type < 1 || type > 5) return 0;
  const int level = c.countries[country].Level;
  // Every result is whole: the rounding only removes floating-point noise.
  const int32_t price = RoundHalfEven(level * 0.2 * StationPriceBase[type] * 1000);
  if (!daily) return price;
  return RoundHalfEven((0.01 * type + 0.09) * price);
}
