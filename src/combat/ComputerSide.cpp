// The computer side: its catalogue pickers and the area test.
#include "combat/ComputerSide.h"

#include <string>

#include "game/Random.h"
#include "game/OwnedUnits.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

namespace {

struct TCandidates {
  word Ids[CategoryItemPickSize] = {};
  int Count = 0;
  int Limit = 0;
  explicit TCandidates(int limit) : Limit(limit) {}
  bool Full() const { return Count >= Limit; }
  void Add(word id) {
    if (!Full()) Ids[Count++] = id;
  }
};

// The draw both pickers share: a fresh runtime seed feeds the own generator.
word DrawCandidate(const TCandidates& c) {
  if (c.Count == 0) return 0;
  Randomize();
  int32_t x = Random(500);
  RandomSeed(static_cast<uint32_t>(x) + Clock().TickCount());
  int k = RandomRange(1, c.Count + 1);
  if (k < 1) k = 1;
  if (k > c.Count) k = c.Count;
  return c.Ids[k - 1];
}

int HighestId() {
  int hi = Catalogue[0].Id;
  return hi > MaxCatalogue ? MaxCatalogue : hi;
}

bool ProducedOrMadeIn(const TItem& it, byte country) {
  if (it.Origin == country) return true;
  for (int p = 1; p <= 5; ++p)
    if (it.Producers[p] == country) return true;
  return false;
}

// The first search's rule by category and kind; false for pairs that have no rule.
bool PassesCountryRule(const TItem& it, byte country) {
  byte c = it.Category, k = it.Kind;
  if (c == 2 || c == 3) return ProducedOrMadeIn(it, country) && UnitFitsCountryLevel(it.Id, country);
  if ((c == 4 && k >= 1 && k <= 4) || (c == 5 && k == 7)) return it.Holder == 100;
  if (c == 5 && (k == 1 || k == 5 || k == 6)) return UnitFitsCountryLevel(it.Id, country);
  if (c == 5 && k >= 2 && k <= 4) return it.Holder != 100 && CountryInArea(country, it.Origin);
  if (c == 5 && (k == 8 || k == 9)) return true;
  return false;
}

std::string KindName(byte category, byte kind) {
  if (category < 1 || category > 10 || kind < 1 || kind > 10) return std::string();
  return ItemCategories[category].Kinds[kind].Name.Str();
}

void DeveloperNotice(const std::string& text) {
  if (Settings.ReleaseMode == 0) ShowMessage(text);
}

}  // namespace

bool CountryInArea(byte country, byte area) {
  if (area == 0) return true;
  if (country > 150) return area == country;
  if (area < 150) return area == country;
  if (area >= 151 && area <= 200) {
    int g = area - 150;
    if (g > CountryGroups.High) return false;
    return CountryGroups[g].Members.test(country);
  }
  if (area >= 201) {
    if (country < 1) return false;
    return Countries[country].Continent == area - 200;
  }
  return false;
}

word PickCountryUnit(byte category, byte kind, byte country) {
  const int hi = HighestId();
  const byte patron = (country >= 1 && country <= MaxCountries) ? Countries[country].Patron : 0;
  TCandidates c(CountryUnitPickSize);
  for (int id = 41; id <= hi && !c.Full(); ++id) {
    const TItem& it = Catalogue[id];
    if (it.Id == 0 || it.Holder == 10 || it.Category != category || it.Kind != kind) continue;
    if (PassesCountryRule(it, country)) c.Add(static_cast<word>(id));
  }
  if (c.Count == 0) {
    for (int id = 1; id <= hi && !c.Full(); ++id) {
      const TItem& it = Catalogue[id];
      if (it.Id == 0 || it.Category != category || it.Kind != kind) continue;
      if (it.Origin == patron && UnitFitsCountryLevel(it.Id, country)) c.Add(static_cast<word>(id));
    }
  }
  if (c.Count == 0) {
    DeveloperNotice("NEMA NISTA ZA " + KindName(category, kind) + " SAD CE DA PROVRTI NE VODECI RACUNA O RANKU");
    for (int id = 1; id <= hi && !c.Full(); ++id) {
      const TItem& it = Catalogue[id];
      if (it.Id != 0 && it.Category == category && it.Kind == kind && it.Origin == patron) c.Add(static_cast<word>(id));
    }
  }
  // Last resort, so the search always ends: any unit of the kind, the computer's own range first.
  if (c.Count == 0) {
    for (int id = 41; id <= hi && !c.Full(); ++id)
      if (Catalogue[id].Id != 0 && Catalogue[id].Category == category && Catalogue[id].Kind == kind) c.Add(static_cast<word>(id));
    for (int id = 1; id <= 40 && id <= hi && !c.Full(); ++id)
      if (Catalogue[id].Id != 0 && Catalogue[id].Category == category && Catalogue[id].Kind == kind) c.Add(static_cast<word>(id));
  }
  return DrawCandidate(c);
}

word PickCategoryItem(byte category, byte kindA, byte kindB) {
  const int hi = HighestId();
  TCandidates c(CategoryItemPickSize);
  for (int id = 41; id <= hi && !c.Full(); ++id) {
    const TItem& it = Catalogue[id];
    if (it.Id == 0 || it.Category != category || (it.Kind != kindA && it.Kind != kindB)) continue;
    if (it.Holder == 10 || it.Holder == 100) continue;
    c.Add(static_cast<word>(id));
  }
  if (c.Count == 0) {
    DeveloperNotice("NEMA NISTA ZA " + KindName(category, kindA));
    return 0;
  }
  return DrawCandidate(c);
}
