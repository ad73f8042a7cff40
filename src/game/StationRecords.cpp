// Agency station records: establishing, raising and closing stations, and their prices.
#include "game/StationRecords.h"

#include "game/Rounding.h"

namespace {

bool ValidRecord(int r) { return r >= 1 && r <= MaxStations; }
bool ValidCountry(int c) { return c >= 1 && c <= Game.CountryCount && c <= MaxCountries; }

// The record of c's own station, or 0.
byte OwnRecord(byte c) {
  const TCountry& k = Countries[c];
  return (k.StationType > 0 && ValidRecord(k.StationIndex)) ? k.StationIndex : 0;
}

}  // namespace

byte FindFreeStationRecord() {
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type == 0) return static_cast<byte>(r);
  return 0;
}

bool CanEstablishStation(byte country) {
  if (!ValidCountry(country)) return false;
  return OwnRecord(country) != 0 || FindFreeStationRecord() != 0;
}

int CountStations() {
  int n = 0;
  for (const TStation& s : Stations) n += s.Type != 0;
  return n;
}

void ClearStation(byte record) {
  if (!ValidRecord(record)) return;
  TStation& s = Stations[record];
  s.Country = 0;
  s.Type = 0;
  s.BaseDefence = {};
  s.Defence = {};
}

byte EstablishStation(byte country, byte type, byte newRecord) {
  (void)newRecord;
  if (!ValidCountry(country) || type < 1 || type > 5) return 0;
  // Either mode raises a station the country already has in its own record: one station per
  // country, and a second record for the same country would count its profit twice.
  byte r = OwnRecord(country);
  if (r == 0) r = FindFreeStationRecord();
  if (r == 0) return 0;
  ClearStation(r);
  Stations[r].Type = type;
  Stations[r].Country = country;
  Countries[country].StationIndex = r;
  Countries[country].StationType = type;
  for (int t = 1; t <= 5; ++t) {
    Stations[r].BaseDefence[t] = StationTypes[type].Defence[t];
    Stations[r].Defence[t] = StationTypes[type].Defence[t];
  }
  return r;
}

void CloseStation(byte record) {
  if (!ValidRecord(record)) return;
  const byte c = Stations[record].Country;
  // A free record names no country; the link of another station is never touched.
  if (ValidCountry(c) && Countries[c].StationIndex == record) {
    Countries[c].StationIndex = 0;
    Countries[c].StationType = 0;
  }
  ClearStation(record);
}

int32_t StationPrice(byte country, byte type, byte daily) {
  if (country < 1 || country > MaxCountries || type < 1 || type > 5) return 0;
  const int level = Countries[country].Level;
  // Every result is whole: the rounding only removes floating-point noise.
  const int32_t price = RoundHalfEven(level * 0.2 * StationPriceBase[type] * 1000);
  if (!daily) return price;
  return RoundHalfEven((0.01 * type + 0.09) * price);
}
