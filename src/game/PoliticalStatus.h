// Political statuses of the countries: start hand-out, daily changes and their texts.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

enum TCountryStatus : byte { csNormal = 0, csDisorder = 1, csSanctions = 2, csColdWar = 3, csCivilWar = 4, csWar = 5 };

// Countries that are never put under sanctions.
extern const byte SanctionsExempt[12];
bool IsSanctionsExempt(byte country);
// The powers that impose sanctions, by a draw of 0..3.
extern const byte SanctioningPowers[4];

// Daily chances in percent: a roll r of 1..100 ends the status when r <= Ends, turns it into
// ChangesTo when Ends < r <= Ends + Changes.
struct TStatusChange {
  byte Ends = 0;
  byte Changes = 0;
  byte ChangesTo = 0;
};
extern const Arr<TStatusChange, 1, 5> StatusChangeTable;

// What a daily change reports: Code 100 a status ended, 120 a cold war or war ended (Partner the other side).
struct TStatusNews {
  int32_t Code = 0;
  int32_t Partner = 0;
};

// relationMode 0: the status text of value 0..5 (empty otherwise); else value is a relation and
// the text its band.
std::string CountryStatusText(int value, byte relationMode);

// Hands out StatusQuota: Count countries of each status 1..5 from its continent (0 any).
void GenerateCountryStatuses(Campaign& c);
// Gives one suitable country the status and returns it; a cold war or war binds it with a
// neighbour. 0 when no country can take the status.
byte SetCountryStatus(Campaign& c, byte status, byte continent);
// A random neighbour of c that may receive a status, or 0.
byte PickStatusNeighbour(const Campaign& c, byte country);
void DailyStatusChange(Campaign& c, byte country, byte& oldStatus, byte& newStatus, TStatusNews& news);
// The day's changes, logged to DayNews.
void UpdateCountryStatuses(Campaign& c);

// DayNews: the count kept in the header's third byte.
int DayNewsCount(const Campaign& c);
