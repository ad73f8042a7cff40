// The game clock, busy waits and flight times.
#include "game/GameClock.h"

#include <cstdint>

#include "platform/Clock.h"

// ---- clock ----

namespace {
constexpr int32_t MsPerDay = 86400000;

int32_t TimeOfDayMs(const TTimeOfDay& t) {
  return t.Hour * 3600000 + t.Minute * 60000 + t.Second * 1000 + t.Millisecond;
}
}  // namespace

void Delay(int32_t ms) {
  FlushScreen();  // what was drawn before the wait is seen during it, however short
  const int32_t start = TimeOfDayMs(Clock().LocalTime());
  int32_t elapsed = 0;
  // Measured modulo a day so that a wait across midnight still ends.
  while (elapsed + 15 < ms) {
    Clock().BusyWait(static_cast<uint32_t>(ms - 15 - elapsed));
    elapsed = ((TimeOfDayMs(Clock().LocalTime()) - start) % MsPerDay + MsPerDay) % MsPerDay;
  }
}

void AdvanceClock(Campaign& c, word days, word hours, word minutes) {
  const word d0 = c.game.Day;
  int32_t day = c.game.Day;
  int32_t h = hours;
  int32_t m = minutes;
  if (m >= 1440) {
    day += m / 1440;
    m %= 1440;
  }
  if (m >= 60) {
    h += m / 60;
    m %= 60;
  }
  int32_t minute = c.game.Minute + m;
  int32_t hour = c.game.Hour;
  if (minute >= 60) {
    minute -= 60;
    hour += 1;
  }
  hour += h;
  // Whole days are carried, so that even a caller passing 24 hours or more leaves a valid clock.
  if (hour >= 24) {
    day += hour / 24;
    hour %= 24;
  }
  day += days;
  c.game.Minute = static_cast<byte>(minute);
  c.game.Hour = static_cast<byte>(hour);
  c.game.Day = static_cast<word>(day);
  c.game.DaysPassed = static_cast<byte>((c.game.Day & 0xFF) - (d0 & 0xFF));
}

void TravelTime(word miles, word speed, byte& days, byte& hours, byte& minutes) {
  if (speed == 0) {  // no plane speed: no flight time rather than a division by zero
    days = hours = minutes = 0;
    return;
  }
  const word total = static_cast<word>((static_cast<uint32_t>(miles) * 60u) / speed);
  days = static_cast<byte>(total / 1440);
  hours = static_cast<byte>((total % 1440) / 60);
  minutes = static_cast<byte>(total % 60);
}
