// Political statuses: start hand-out, the daily roll of each status and the day's news.
#include "game/PoliticalStatus.h"
#include "game/Countries.h"

#include <algorithm>
#include <bitset>

#include "game/Random.h"

const byte SanctionsExempt[12] = {5, 6, 9, 13, 26, 29, 39, 48, 51, 55, 83, 91};
const byte SanctioningPowers[4] = {29, 5, 9, 26};

const Arr<TStatusChange, 1, 5> StatusChangeTable = {{
    {5, 10, csCivilWar},  // Disorder
    {7, 0, 0},            // Sanctions
    {2, 4, csWar},        // Cold war
    {7, 0, 0},            // Civil war
    {5, 2, csColdWar},    // War
}};

namespace {

// Random draws before the search falls back to a scan; the built-in world never needs it.
constexpr int MaxStatusDraws = 5000;

int CountryCount(const Campaign& c) { return std::min<int>(c.game.CountryCount, MaxCountries); }

bool ValidCountry(const Campaign& c, int country) { return country >= 1 && country <= CountryCount(c); }

bool PairedStatus(int s) { return s == csColdWar || s == csWar; }

bool MayReceive(const Campaign& c, int country) { return c.countries[country].StatusAllowed != 0 && c.countries[country].Status == csNormal; }

bool Qualifies(const Campaign& c, int country, byte s, byte continent) {
  if (!ValidCountry(c, country)) return false;
  const TCountry& k = c.countries[country];
  if (continent != 0 && k.Continent != continent) return false;
  if (!MayReceive(c, country)) return false;
  if (s == csSanctions && IsSanctionsExempt(static_cast<byte>(country))) return false;
  if (k.StatusDay == c.game.Day) return false;
  return true;
}

// The free neighbours in list order.
int StatusNeighbours(const Campaign& c, byte country, byte (&out)[8]) {
  int n = 0;
  for (int i = 1; i <= 8; ++i) {
    byte m = c.countries[country].Neighbours[i];
    if (m != 0 && ValidCountry(c, m) && MayReceive(c, m)) out[n++] = m;
  }
  return n;
}

// Gives a qualifying country the status; a paired status needs a free neighbour as the other side, so
// both name each other as opponent. False when no neighbour is free, leaving the country as it was.
bool Apply(Campaign& c, byte country, byte s) {
  TCountry& k = c.countries[country];
  if (!PairedStatus(s)) {
    k.Status = s;
    k.StatusDay = c.game.Day;
    if (s == csSanctions) {
      MoveSeedTick(1);
      RandomSeed(SeedTick() + 300u * country);
      k.Opponent = SanctioningPowers[std::clamp(RandomRange(0, 4), 0, 3)];
    }
    return true;
  }
  byte n = PickStatusNeighbour(c, country);
  if (n == 0) return false;
  for (byte x : {country, n}) {
    c.countries[x].Status = s;
    c.countries[x].StatusDay = c.game.Day;
  }
  k.Opponent = n;
  c.countries[n].Opponent = country;
  return true;
}

void AddDayNews(Campaign& c, byte country, byte oldStatus, byte newStatus) {
  int count = c.dayNews[0].OldStatus;
  if (count >= MaxDayNews) return;  // the list is full: the entry is dropped
  ++count;
  c.dayNews[count] = TDayNewsEntry{1, country, oldStatus, newStatus};
  c.dayNews[0].OldStatus = static_cast<byte>(count);
}

}  // namespace

bool IsSanctionsExempt(byte country) {
  for (byte e : SanctionsExempt)
    if (e == country) return true;
  return false;
}

std::string CountryStatusText(int value, byte relationMode) {
  static const char* const texts[6] = {"Normal", "Disorder", "Sanctions", "Cold war", "Civil war", "War"};
  if (relationMode == 0) return (value >= 0 && value <= 5) ? texts[value] : "";
  // A relation passed as its stored byte reads as the signed value.
  if (value > 127) value = static_cast<sbyte>(static_cast<byte>(value));
  switch (RelationBand(value)) {
    case 1: return "State Enemy";
    case 5: return "Ally";
    default: return "Neutral";
  }
}

void GenerateCountryStatuses(Campaign& c) {
  for (int s = 1; s <= 5; ++s) {
    for (int i = 0; i < c.statusQuota[s].Count; ++i) {
      MoveSeedTick(2);  // the next draw gets a new tick count
      SetCountryStatus(c, static_cast<byte>(s), c.statusQuota[s].Continent);
    }
  }
}

byte SetCountryStatus(Campaign& c, byte status, byte continent) {
  if (status < 1 || status > 5) return 0;
  for (int attempt = 0; attempt < MaxStatusDraws; ++attempt) {
    Randomize();
    uint32_t salt = static_cast<uint32_t>(Random(1000) + 1);
    RandomSeed(SeedTick() + salt);
    int country = RandomRange(0, CountryCount(c) + 1);
    if (!Qualifies(c, country, status, continent)) continue;
    if (Apply(c, static_cast<byte>(country), status)) return static_cast<byte>(country);
  }
  // Unlucky or impossible: take the first country that can take the status, if any.
  for (int country = 1; country <= CountryCount(c); ++country)
    if (Qualifies(c, country, status, continent) && Apply(c, static_cast<byte>(country), status)) return static_cast<byte>(country);
  return 0;
}

byte PickStatusNeighbour(const Campaign& c, byte country) {
  if (!ValidCountry(c, country)) return 0;
  byte candidates[8];
  int n = StatusNeighbours(c, country, candidates);
  if (n == 0) return 0;
  Randomize();
  return candidates[std::clamp(Random(n), 0, n - 1)];
}

void DailyStatusChange(Campaign& c, byte country, byte& oldStatus, byte& newStatus, TStatusNews& news) {
  news = TStatusNews{};
  oldStatus = newStatus = ValidCountry(c, country) ? c.countries[country].Status : 0;
  const byte s = oldStatus;
  if (s < 1 || s > 5) return;
  RandomSeed(SeedTick() + 3u * c.game.Minute + 5u * country + 10u * s);
  const int r = RandomRange(1, 101);
  const TStatusChange& row = StatusChangeTable[s];
  if (r > row.Ends + row.Changes) return;
  if (r <= row.Ends) {
    newStatus = csNormal;
    news = PairedStatus(s) ? TStatusNews{120, c.countries[country].Opponent} : TStatusNews{100, 0};
  } else {
    newStatus = row.ChangesTo;
  }
  c.countries[country].Status = newStatus;
  if (PairedStatus(s) && ValidCountry(c, c.countries[country].Opponent))
    c.countries[c.countries[country].Opponent].Status = newStatus;
  // The day a status ends counts as its day: no new status may start there today.
  if (newStatus == csNormal) {
    c.countries[country].StatusDay = c.game.Day;
    if (PairedStatus(s) && ValidCountry(c, c.countries[country].Opponent)) c.countries[c.countries[country].Opponent].StatusDay = c.game.Day;
  }
}

void UpdateCountryStatuses(Campaign& c) {
  for (auto& d : c.dayNews) d = TDayNewsEntry{};
  std::bitset<256> handled;
  for (int country = 1; country <= CountryCount(c); ++country) {
    if (handled.test(country) || c.countries[country].Status == csNormal) continue;
    byte oldStatus = 0, newStatus = 0;
    TStatusNews news;
    DailyStatusChange(c, static_cast<byte>(country), oldStatus, newStatus, news);
    if (oldStatus != newStatus) {
      AddDayNews(c, static_cast<byte>(country), oldStatus, newStatus);
      handled.set(country);
      if (news.Code == 120 && news.Partner >= 0 && news.Partner <= 255) handled.set(news.Partner);
    }
    if (news.Code >= 100) {
      // A conflict that ends starts another one somewhere, so the world keeps its unrest.
      RandomSeed(SeedTick() + 5u * country + 10u * c.game.Minute + 5u * c.game.Hour);
      const int r = RandomRange(1, 101);
      byte next;
      if (news.Code == 120) {
        next = (r % 2 == 0) ? csColdWar : csWar;
      } else {
        static const byte byRest[3] = {csDisorder, csSanctions, csCivilWar};
        next = byRest[r % 3];
      }
      byte n = SetCountryStatus(c, next, 0);
      if (n != 0) {
        handled.set(n);
        AddDayNews(c, n, csNormal, next);
      }
    }
  }
}

int DayNewsCount(const Campaign& c) { return c.dayNews[0].OldStatus; }
