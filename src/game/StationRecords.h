// Agency station records, their two-way link with the country that holds them, and station prices.
#pragma once

#include <cstdint>

#include "game/GameState.h"

// The first free record 1..MaxStations, or 0 when all are in use.
byte FindFreeStationRecord(const Campaign& c);
// Whether a station of any type may be placed or raised in country c: it has one, or a record is free.
bool CanEstablishStation(const Campaign& c, byte country);
int CountStations(const Campaign& c);

// Country, type and defences of record r := 0.
void ClearStation(Campaign& c, byte record);
// Puts a station of type t (1..5) in country c and returns its record; 0 with nothing changed when
// no record is free. A station already in c is raised in its own record.
byte EstablishStation(Campaign& c, byte country, byte type, byte newRecord);
// Removes the station of record r and its country's link to it.
void CloseStation(Campaign& c, byte record);

// Fixed base of each station type 1..5; a station costs 200 x base x the country level.
constexpr int32_t StationPriceBase[6] = {0, 500, 1000, 1500, 3000, 6000};

// The price of station type t in country c, or its daily profit when daily is set.
// Unknown countries and types cost and earn 0.
int32_t StationPrice(const Campaign& c, byte country, byte type, byte daily);
