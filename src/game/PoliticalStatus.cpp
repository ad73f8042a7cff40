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

int CountryCount() { return std::min<int>(Game.CountryCount, MaxCountries); }

bool ValidCountry(int c) { return c >= 1 && c <= CountryCount(); }

bool PairedStatus(int s) { return s == csColdWar || s == csWar; }

bool MayReceive(int c) { return Countries[c].StatusAllowed != 0 && Countries[c].Status == csNormal; }

bool Qualifies(int c, byte s, byte continent) {
  if (!ValidCountry(c)) return false;
  const TCountry& k = Countries[c];
  if (continent != 0 && k.Continent != continent) return false;
  if (!MayReceive(c)) return false;
  if (s == csSanctions && IsSanctionsExempt(static_cast<byte>(c))) return false;
  if (k.StatusDay == Game.Day) return false;
  return true;
}

// The free neighbours in list order.
int StatusNeighbours(byte c, byte (&out)[8]) {
  int n = 0;
  for (int i = 1; i <= 8; ++i) {
    byte m = Countries[c].Neighbours[i];
    if (m != 0 && ValidCountry(m) && MayReceive(m)) out[n++] = m;
  }
  return n;
}

// Steps 3 and 4 of the hand-out for a country that qualified; false when a pair finds no partner.
bool Apply(byte c, byte s) {
  TCountry& k = Countries[c];
  if (!PairedStatus(s)) {
    k.Status = s;
    k.StatusDay = Game.Day;
    if (s == csSanctions) {
      MoveSeedTick(1);
      RandomSeed(SeedTick() + 300u * c);
      k.Opponent = SanctioningPowers[std::clamp(RandomRange(0, 4), 0, 3)];
    }
    return true;
  }
  byte n = PickStatusNeighbour(c);
  if (n == 0) return false;
  for (byte x : {c, n}) {
    Countries[x].Status = s;
    Countries[x].StatusDay = Game.Day;
  }
  k.Opponent = n;
  Countries[n].Opponent = c;
  return true;
}

void AddDayNews(byte country, byte oldStatus, byte newStatus) {
  int count = DayNews[0].OldStatus;
  if (count >= MaxDayNews) return;  // the list is full: the entry is dropped
  ++count;
  DayNews[count] = TDayNewsEntry{1, country, oldStatus, newStatus};
  DayNews[0].OldStatus = static_cast<byte>(count);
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

void GenerateCountryStatuses() {
  for (int s = 1; s <= 5; ++s) {
    for (int i = 0; i < StatusQuota[s].Count; ++i) {
      MoveSeedTick(2);  // the next draw gets a new tick count
      SetCountryStatus(static_cast<byte>(s), StatusQuota[s].Continent);
    }
  }
}

byte SetCountryStatus(byte status, byte continent) {
  if (status < 1 || status > 5) return 0;
  for (int attempt = 0; attempt < MaxStatusDraws; ++attempt) {
    Randomize();
    uint32_t salt = static_cast<uint32_t>(Random(1000) + 1);
    RandomSeed(SeedTick() + salt);
    int c = RandomRange(0, CountryCount() + 1);
    if (!Qualifies(c, status, continent)) continue;
    if (Apply(static_cast<byte>(c), status)) return static_cast<byte>(c);
  }
  // Unlucky or impossible: take the first country that can take the status, if any.
  for (int c = 1; c <= CountryCount(); ++c)
    if (Qualifies(c, status, continent) && Apply(static_cast<byte>(c), status)) return static_cast<byte>(c);
  return 0;
}

byte PickStatusNeighbour(byte country) {
  if (!ValidCountry(country)) return 0;
  byte candidates[8];
  int n = StatusNeighbours(country, candidates);
  if (n == 0) return 0;
  Randomize();
  return candidates[std::clamp(Random(n), 0, n - 1)];
}

void DailyStatusChange(byte country, byte& oldStatus, byte& newStatus, TStatusNews& news) {
  news = TStatusNews{};
  oldStatus = newStatus = ValidCountry(country) ? Countries[country].Status : 0;
  const byte s = oldStatus;
  if (s < 1 || s > 5) return;
  RandomSeed(SeedTick() + 3u * Game.Minute + 5u * country + 10u * s);
  const int r = RandomRange(1, 101);
  const TStatusChange& row = StatusChangeTable[s];
  if (r > row.Ends + row.Changes) return;
  if (r <= row.Ends) {
    newStatus = csNormal;
    news = PairedStatus(s) ? TStatusNews{120, Countries[country].Opponent} : TStatusNews{100, 0};
  } else {
    newStatus = row.ChangesTo;
  }
  Countries[country].Status = newStatus;
  if (PairedStatus(s) && ValidCountry(Countries[country].Opponent))
    Countries[Countries[country].Opponent].Status = newStatus;
  // The day a status ends counts as its day: no new status may start there today.
  if (newStatus == csNormal) {
    Countries[country].StatusDay = Game.Day;
    if (PairedStatus(s) && ValidCountry(Countries[country].Opponent)) Countries[Countries[country].Opponent].StatusDay = Game.Day;
  }
}

void UpdateCountryStatuses() {
  for (auto& d : DayNews) d = TDayNewsEntry{};
  std::bitset<256> handled;
  for (int c = 1; c <= CountryCount(); ++c) {
    if (handled.test(c) || Countries[c].Status == csNormal) continue;
    byte oldStatus = 0, newStatus = 0;
    TStatusNews news;
    DailyStatusChange(static_cast<byte>(c), oldStatus, newStatus, news);
    if (oldStatus != newStatus) {
      AddDayNews(static_cast<byte>(c), oldStatus, newStatus);
      handled.set(c);
      if (news.Code == 120 && news.Partner >= 0 && news.Partner <= 255) handled.set(news.Partner);
    }
    if (news.Code >= 100) {
      // A conflict that ends starts another one somewhere, so the world keeps its unrest.
      RandomSeed(SeedTick() + 5u * c + 10u * Game.Minute + 5u * Game.Hour);
      const int r = RandomRange(1, 101);
      byte next;
      if (news.Code == 120) {
        next = (r % 2 == 0) ? csColdWar : csWar;
      } else {
        static const byte byRest[3] = {csDisorder, csSanctions, csCivilWar};
        next = byRest[r % 3];
      }
      byte n = SetCountryStatus(next, 0);
      if (n != 0) {
        handled.set(n);
        AddDayNews(n, csNormal, next);
      }
    }
  }
}

int DayNewsCount() { return DayNews[0].OldStatus; }
