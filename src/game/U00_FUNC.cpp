// Shared rules: rounding, random numbers, the game clock, texts, sounds, owned units and cargo.
#include "game/U00_FUNC.h"

#include "platform/Form.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "world/StationPurchase.h"

// ---- rounding ----

// nearbyint follows the current rounding mode, which the program never changes from to-nearest-even.
// Values beyond the target range saturate rather than wrap.
int RoundHalfEven(double x) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN and out-of-range values are
  // caught before the cast, which would be undefined for them.
  double r = std::nearbyint(x);
  if (std::isnan(r)) return 0;
  if (r >= 2147483647.0) return INT32_MAX;
  if (r <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(r);
}

int64_t RoundHalfEven64(double x) {
  double r = std::nearbyint(x);
  if (std::isnan(r)) return 0;
  // The literal is not exact in a double and becomes 2^63, so this test catches every value too
  // large for the cast.
  if (r >= 9223372036854775807.0) return INT64_MAX;
  if (r <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(r);
}

namespace {

// Cargo and profit sums are built in 64 bits and pass through here, so an overflow stops at the
// limit instead of changing sign.
int32_t Saturate32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// The catalogue record of an item id, or nullptr outside the catalogue's range.
const TItem* CatalogueItem(word item) {
  // Id 0 marks a free slot elsewhere, so it yields nullptr like any other id without a record.
  if (item < 1 || item > MaxCatalogue) return nullptr;
  return &Catalogue[item];
}

// These planes add to the agency's cargo room instead of using it up, and they set its travel
// speed.
bool IsCargoPlane(byte category, byte kind) { return category == 3 && kind == 2; }

void DeveloperMessage(const std::string& text) { ShowMessage(text); }

}  // namespace

// ---- random numbers ----

TRandomState RandomState;
uint32_t RandSeed = 0;

void RandomSeed(uint32_t seed) {
  // Xorshift maps zero to zero, so a zero seed would fill the whole state with zeros; it is
  // replaced by all ones.
  uint32_t x = seed == 0 ? 0xFFFFFFFFu : seed;
  uint32_t words[5];
  for (uint32_t& w : words) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    w = x;
  }
  RandomState.X0 = words[0];
  RandomState.X1 = words[1];
  RandomState.X2 = words[2];
  RandomState.X3 = words[3];
  RandomState.Carry = words[4];
  // The first draws still resemble the seed, so 19 are thrown away to mix the five words.
  for (int i = 0; i < 19; ++i) RandomNext();
}

double RandomNext() {
  TRandomState& s = RandomState;
  // The multipliers add up to less than 2^32, so the sum with the carry cannot overflow 64 bits.
  // The low half becomes the new X0 and the high half the next carry.
  uint64_t t = 2111111111ull * s.X3 + 1492ull * s.X2 + 1776ull * s.X1 + 5115ull * s.X0 + s.Carry;
  s.X3 = s.X2;
  s.X2 = s.X1;
  s.X1 = s.X0;
  s.X0 = static_cast<uint32_t>(t);
  s.Carry = static_cast<uint32_t>(t >> 32);
  return s.X0 * (1.0 / 4294967296.0);
}

// Scales one draw to the span without reaching hi: for 1..7 an X0 of 2^31 gives (2^31 x 6) >> 32 =
// 3, so the result is 4. The generator advances even when lo equals hi. With hi below lo the step
// is negative and hi is still left out.
int32_t RandomRange(int32_t lo, int32_t hi) {
  RandomNext();
  // lo + Trunc(X0 / 2^32 x (hi - lo)), done in integers so that no rounding can reach hi.
  int64_t d = static_cast<int64_t>(hi) - lo;
  uint64_t x = RandomState.X0;
  int64_t step = d >= 0 ? static_cast<int64_t>((x * static_cast<uint64_t>(d)) >> 32)
                        : -static_cast<int64_t>((x * static_cast<uint64_t>(-d)) >> 32);
  return static_cast<int32_t>(lo + step);
}

void Randomize() {
  TTimeOfDay t = Clock().UniversalTime();
  RandSeed = static_cast<uint32_t>(((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond);
}

int32_t Random(int32_t n) {
  // The seed moves on before n is checked, so a call with n <= 0 still uses up a draw.
  RandSeed = RandSeed * 134775813u + 1u;
  if (n <= 0) return 0;
  // Takes the high half of the product rather than a remainder, because the low bits of such a
  // generator are its weakest: a seed of 2^31 with n = 10 gives 5.
  return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n)) >> 32);
}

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
    // Across midnight the raw difference is negative: from 86399990 to 10 it is -86399980, and
    // adding a day makes it 20 ms.
    elapsed = ((TimeOfDayMs(Clock().LocalTime()) - start) % MsPerDay + MsPerDay) % MsPerDay;
  }
}

void AdvanceClock(word days, word hours, word minutes) {
  const word d0 = Game.Day;
  int32_t day = Game.Day;
  int32_t h = hours;
  int32_t m = minutes;
  // Minutes are split into days first, then hours: 1500 becomes one day and 60 minutes, and those
  // 60 become one hour.
  if (m >= 1440) {
    day += m / 1440;
    m %= 1440;
  }
  if (m >= 60) {
    h += m / 60;
    m %= 60;
  }
  // Both parts are below 60 here, given a valid clock, so the sum is at most 118 and one
  // subtraction is enough.
  int32_t minute = Game.Minute + m;
  int32_t hour = Game.Hour;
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
  Game.Minute = static_cast<byte>(minute);
  Game.Hour = static_cast<byte>(hour);
  Game.Day = static_cast<word>(day);
  // Only low bytes are compared, and the cast keeps the difference right when they wrap: from day
  // 255 to 256 it is 0 - 255, stored as 1. The value is replaced, not added to, and is 0 when the
  // day did not change. EndOfDay reads it and resets it.
  Game.DaysPassed = static_cast<byte>((Game.Day & 0xFF) - (d0 & 0xFF));
}

void TravelTime(word miles, word speed, byte& days, byte& hours, byte& minutes) {
  if (speed == 0) {  // no plane speed: no flight time rather than a division by zero
    days = hours = minutes = 0;
    return;
  }
  // Multiplies before dividing to keep the minutes: 2400 miles at 500 give 288 minutes, split
  // below into 0 days, 4 hours and 48 minutes. A fraction of a minute is dropped.
  const word total = static_cast<word>((static_cast<uint32_t>(miles) * 60u) / speed);
  days = static_cast<byte>(total / 1440);
  hours = static_cast<byte>((total % 1440) / 60);
  minutes = static_cast<byte>(total % 60);
}

// ---- texts ----

namespace {
bool gSeparatorsSet = false;
char gThousands = ',';
char gDecimal = '.';

// Game texts are single-byte; a separator outside Latin-1 (a narrow blank, say) becomes a blank.
char SingleByteSeparator(const QString& s, char fallback) {
  if (s.size() != 1) return fallback;
  const char16_t c = s.at(0).unicode();
  if (c == 0x00A0 || c == 0x202F || c == 0x2009) return ' ';
  if (c < 0x20 || c > 0x7E) return fallback;
  return static_cast<char>(c);
}

void EnsureSeparators() {
  // Without this check a later call would overwrite separators chosen through SetNumberSeparators.
  if (gSeparatorsSet) return;
  const QLocale loc = QLocale::system();
  gThousands = SingleByteSeparator(loc.groupSeparator(), ',');
  gDecimal = SingleByteSeparator(loc.decimalPoint(), '.');
  if (gDecimal == gThousands) gDecimal = gThousands == '.' ? ',' : '.';
  gSeparatorsSet = true;
}
}  // namespace

char ThousandSeparator() {
  EnsureSeparators();
  return gThousands;
}

char DecimalSeparator() {
  EnsureSeparators();
  return gDecimal;
}

// Takes both characters as given, without the clash check that the locale values go through.
void SetNumberSeparators(char thousands, char decimal) {
  gThousands = thousands;
  gDecimal = decimal;
  gSeparatorsSet = true;
}

std::string FormatMoney(int32_t value) {
  // Widened first because the lowest 32-bit value has no positive counterpart in 32 bits.
  const int64_t v = value;
  const std::string digits = std::to_string(v < 0 ? -v : v);
  std::string text = v < 0 ? "-" : "";
  const char sep = ThousandSeparator();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += sep;
    text += digits[i];
  }
  text += '$';
  // The largest amount, 2,147,483,647$, fills the 14 characters exactly.
  return text.substr(0, 14);
}

std::string FormatWeight(int32_t kg) {
  std::string text;
  // Below half a ton the weight stays in whole kilograms; 500 itself already reads 0.5 T.
  if (kg < 500) {
    text = std::to_string(kg) + " kg";
  } else {
    const int64_t tenths = (static_cast<int64_t>(kg) * 10 + 500) / 1000;
    text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += DecimalSeparator() + std::to_string(tenths % 10);
    text += " T";
  }
  return text.substr(0, 9);
}

std::string FormatClockTime() {
  char buf[16];
  // The remainders keep each field to two digits, so the text has five characters.
  std::snprintf(buf, sizeof buf, "%02d:%02d", Game.Hour % 100, Game.Minute % 100);
  return std::string(buf).substr(0, 5);
}

std::string Spaces(int n) {
  if (n <= 0) return std::string();
  return std::string(static_cast<std::size_t>(std::min(n, 51)), ' ');
}

// ---- line path ----

void ComputeLinePath(word x0, word y0, word x1, word y1, byte step, TLinePath& path) {
  // Clearing first leaves a point count of 0 in the header, which is what every early return below
  // hands back.
  for (TPathPoint& p : path) p = TPathPoint{};
  if (step < 1) return;
  const int32_t dx = std::abs(int32_t(x1) - int32_t(x0));
  const int32_t dy = std::abs(int32_t(y1) - int32_t(y0));
  const bool alongX = dx >= dy;
  const int32_t len = alongX ? dx : dy;
  const int32_t minor = alongX ? dy : dx;
  if (len <= step) return;
  int32_t n = len / step;
  if (len % step < 3) --n;  // the last point would lie too close to the end
  if (n <= 0) return;
  // Long lines on a large board are cut to the points the path can hold.
  n = std::min(n, MaxPathPoints);
  const int32_t sx = x1 >= x0 ? 1 : -1;
  const int32_t sy = y1 >= y0 ? 1 : -1;
  // Whole-number division: the lost fraction adds up over the points, so a path can run slightly
  // off the true line on the shorter axis.
  const int32_t minorStep = minor * step / len;
  const int32_t ax = alongX ? step : minorStep;
  const int32_t ay = alongX ? minorStep : step;
  for (int32_t k = 1; k <= n; ++k) {
    path[k].X = x0 + sx * ax * k;
    path[k].Y = y0 + sy * ay * k;
  }
  path[0].X = n;
}

// ---- sounds ----

const char* SoundFileForKey(int key) {
  switch (key) {
    case 21: return "1_rafal.WAV";
    case 22: return "1_art20.WAV";
    case 23:
    case 24: return "1_art26.WAV";
    case 25: return "1_art25.WAV";
    case 26: return "1_art30.WAV";
    case 31:
    case 32:
    case 33: return "1_jet.WAV";
    case 34: return "1_MGun4.WAV";
    case 35:
    case 36: return "1_jetF.WAV";
    case 37: return "1_jetB.WAV";
    case 41:
    case 42: return "1_kiss.WAV";
    case 43: return "1_LAW.WAV";
    case 51:
    case 52: return "1_crimi.WAV";
    case 53: return "1_Mgun3.WAV";
    case 54:
    case 55: return "1_Mgun1.WAV";
    case 56: return "1_Mgun2.WAV";
    case 57: return "1_agent.WAV";
    case 58:
    case 59: return "1_art05.WAV";
    default: return nullptr;
  }
}

void PlaySoundEffect(word item) {
  // The click is no catalogue item, so it is handled before the lookup and returns without the
  // screen flush at the end.
  if (item == ClickSound) {
    SoundPlayer().PlayAsync(DataPath("\\EFF\\1CLICK.wav"));
    return;
  }
  // Items outside the catalogue and kinds without a sound play nothing (no folder is handed over).
  if (const TItem* it = CatalogueItem(item)) {
    // Category and kind form the key: category 3, kind 2 gives 32 and plays 1_jet.WAV.
    if (const char* file = SoundFileForKey(it->Category * 10 + it->Kind))
      SoundPlayer().PlayAsync(DataPath(std::string("\\EFF\\") + file));
  }
  // Waits for no time at all; its effect is the screen flush that Delay starts with.
  Delay(0);
}

// ---- owned units, cargo load and net worth ----

byte AddOwnedUnit(word item, byte mode, byte location) {
  const TItem* it = CatalogueItem(item);
  if (!it) return 0;
  int slot = 0;
  if (mode == 100) {
    // A character chosen again replaces the first one: give its load back before overwriting it.
    if (OwnedUnits[0].Item != 0 && OwnedUnits[0].Location == 0) ApplyCargoChange(+1, OwnedUnits[0].Item, 1, 1, 1);
  } else {
    for (int s = 1; s <= MaxOwnedUnits && slot == 0; ++s)
      if (OwnedUnits[s].Item == 0) slot = s;
    if (slot == 0) return 0;  // all slots in use: nothing joins, slot 0 keeps the character
  }
  TAgencyUnit& u = OwnedUnits[slot];
  u = TAgencyUnit{};
  u.Item = item;
  for (int s = 1; s <= 5; ++s) u.Skills[s] = it->Skills[s];
  u.Category = it->Category;
  u.Kind = it->Kind;
  u.CargoCapacity = it->CargoCapacity;
  u.Location = location;
  u.Experience = 0;
  u.Rank = 0;
  u.Value = it->Price;

  // Must follow the filling of the slot: for a cargo plane ApplyCargoChange rescans OwnedUnits for
  // the speed and has to find the new unit there. Units at a station (location not 0) leave the
  // load alone.
  if (location == 0) ApplyCargoChange(IsCargoPlane(it->Category, it->Kind) ? +1 : -1, item, 1, 1, 0);

  TItem& cat = Catalogue[item];
  if (mode == 100) {
    cat.Unique = 1;
    cat.Holder = 10;
  } else if (cat.Unique == 1) {
    const byte was = cat.Holder;
    if (was == 0) cat.Holder = 10;
    else if (was == 100) cat.Holder = 11;
    else if (!Settings.ReleaseMode) DeveloperMessage("stt pri popuni MOPR nije ok");
  }
  return static_cast<byte>(slot);
}

void RemoveOwnedUnit(word slot) {
  if (slot > MaxOwnedUnits) return;
  const word item = OwnedUnits[slot].Item;
  const byte location = OwnedUnits[slot].Location;
  if (item == 0) return;  // a free slot holds nothing to give back
  // The item and location were copied above because the slot is emptied before the cargo update;
  // otherwise the speed scan would still count a departing plane.
  OwnedUnits[slot] = TAgencyUnit{};
  if (location == 0) ApplyCargoChange(+1, item, 1, 1, 1);

  TItem* cat = item <= MaxCatalogue ? &Catalogue[item] : nullptr;
  if (!cat || cat->Unique != 1) return;
  if (cat->Holder == 10) {
    cat->Holder = 0;
    // Adding the item id to the tick count gives different seeds to items released in the same
    // tick.
    RandomSeed(Clock().TickCount() + item);
    // The upper bound is excluded, so the new origin lies in 1..CountryCount.
    cat->Origin = static_cast<byte>(RandomRange(1, Game.CountryCount + 1));
  } else if (cat->Holder == 11) {
    cat->Holder = 100;
  } else if (!Settings.ReleaseMode) {
    DeveloperMessage("stt pri BRISANJU MOPR nije ok");
  }
}

void ApplyCargoChange(sbyte sign, word item, byte aircraftExempt, byte count, byte remove) {
  const TItem* it = CatalogueItem(item);
  if (!it) return;
  if (IsCargoPlane(it->Category, it->Kind)) {
    // A cargo plane changes the room itself, and sign and count play no part: capacity 20 moves
    // both totals by 20000, down when remove is set.
    const int64_t d = 1000 * static_cast<int64_t>(it->CargoCapacity) * (remove ? -1 : 1);
    Game.MaxCargo = Saturate32(Game.MaxCargo + d);
    Game.FreeCargo = Saturate32(Game.FreeCargo + d);
    // Found by scanning the slots, so callers must have added or cleared the unit already.
    Game.Speed = SlowestPlaneSpeed();
    return;
  }
  // With the flag set, category 3 units other than kind 4 take up no cargo room; CargoFits applies
  // the same exception.
  const bool exempt = aircraftExempt != 0 && it->Category == 3 && it->Kind != 4;
  // Three pieces of weight 80 joining (sign -1) lower FreeCargo by 240.
  if (!exempt) Game.FreeCargo = Saturate32(Game.FreeCargo + static_cast<int64_t>(it->Weight) * sign * count);
  if (Game.DebugMessages) DeveloperMessage("PROMENA NOS I V; NOVI CARGO.FREE:" + std::to_string(Game.FreeCargo));
}

word SlowestPlaneSpeed() {
  word slowest = 0;
  bool found = false;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = OwnedUnits[s];
    // Only planes travelling with the agency count; those at a station do not slow it down.
    if (u.Item == 0 || u.Location != 0 || !IsCargoPlane(u.Category, u.Kind)) continue;
    const TItem* it = CatalogueItem(u.Item);
    if (!it) continue;
    // The found flag lets the first plane set the minimum, since slowest starts at 0 and no speed
    // would be below it.
    if (!found || it->Speed < slowest) slowest = it->Speed;
    found = true;
  }
  return found ? slowest : 3000;
}

bool CargoFits(word item, int32_t weight) {
  const TItem* it = CatalogueItem(item);
  if (it && it->Category == 3 && it->Kind != 4) return true;
  // An exact fit is accepted. An unknown item is judged by its weight alone.
  return weight <= Game.FreeCargo;
}

// True from the second cargo plane on, wherever the planes are: unlike SlowestPlaneSpeed, it also
// counts those at stations.
bool HasSpareCargoPlane() {
  int planes = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (OwnedUnits[s].Item != 0 && IsCargoPlane(OwnedUnits[s].Category, OwnedUnits[s].Kind) && ++planes >= 2) return true;
  return false;
}

bool UnitFitsCountryLevel(word item, byte country) {
  const TItem* it = CatalogueItem(item);
  if (!it) return false;
  // Category 4 fits everywhere, so it passes before the country is even checked.
  if (it->Category == 4) return true;
  if (country < 1 || country > MaxCountries) return false;
  const int level = Countries[country].Level;
  // Keeps the level within the entries of RankRangeByLevel that are used below.
  if (level < 1 || level > 5) return false;
  return RankRangeByLevel[level].MinRank <= it->Rank && it->Rank <= RankRangeByLevel[level].MaxRank;
}

int32_t AgencyProfit() {
  int64_t sum = Game.Cash;
  // Entry 0 of the list holds the number of entries in its Id; the cap keeps a larger number from
  // reading past the list.
  const int count = std::min<int>(CargoItems[0].Id, MaxListEntries);
  for (int i = 1; i <= count; ++i) sum += static_cast<int64_t>(CargoItems[i].Price) * CargoItems[i].Quantity;
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) sum += StationPrice(Stations[r].Country, Stations[r].Type, 0);
  // Starts at slot 1, so the character's own value in slot 0 is left out.
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (OwnedUnits[s].Item != 0) sum += OwnedUnits[s].Value;
  sum -= Game.StartingCapital;
  return Saturate32(sum);
}
