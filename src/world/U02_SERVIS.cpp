// The developers' service screen: lists of the catalogue, the units' countries of origin and the market.
#include "world/U02_SERVIS.h"

#include "game/U60_DATA.h"

// Turns the global tables MRO, Countries and RZ into lines of text and shows them in three list
// boxes. Each listing function builds a fresh vector, and FillServiceLists clears a box before
// adding to it, so activating the form again shows current data without repeats. Entry 0 of MRO
// and RZ carries a count in its Id, so the loops start at 1.
TF2_SERVIS* F2_SERVIS = nullptr;

namespace {

// A count outside 1..MaxCatalogue falls back to the whole table; the loops skip entries whose Id
// is 0.
int CatalogueCount() { return MRO[0].Id >= 1 && MRO[0].Id <= MaxCatalogue ? MRO[0].Id : MaxCatalogue; }

int MarketCount() { return RZ[0].Id <= MaxListEntries ? RZ[0].Id : MaxListEntries; }

}  // namespace

std::vector<std::string> CatalogueListing() {
  std::vector<std::string> out{"RO LISTA"};
  for (int id = 1; id <= CatalogueCount(); ++id)
    if (MRO[id].Id != 0) out.push_back(MRO[id].Name.Str());
  return out;
}

std::vector<std::string> OriginListing() {
  std::vector<std::string> out;
  for (int id = 1; id <= CatalogueCount(); ++id) {
    const TItem& it = MRO[id];
    if (it.Id == 0 || it.Category == 1 || it.Category == 4 || it.Category == 5 || it.Rank != 0) continue;
    // An Origin beyond the countries in play or beyond the table is skipped, which keeps the
    // Countries index below in range.
    if (it.Origin > Game.CountryCount || it.Origin > MaxCountries) continue;
    out.push_back("UNIT " + it.Name.Str() + " IDE U " + Countries[it.Origin].Name.Str());
  }
  out.push_back("RZ LISTA");
  return out;
}

std::vector<std::string> MarketListing() {
  std::vector<std::string> out;
  for (int i = 1; i <= MarketCount(); ++i) {
    const TItem& it = RZ[i];
    out.push_back(it.Name.Str() + " ZV:" + std::to_string(it.Quantity) + " $: " + std::to_string(it.CENA));
  }
  return out;
}

TF2_SERVIS::TF2_SERVIS() {
  SetBorderStyle(bsSingle);
  SetCaption("F2_SERVIS");
  SetClientSize(638, 450);
  SetPosition(poScreenCenter);
  LB1.Setup(this, 5, 5, 150, 215);
  lb2.Setup(this, 5, 228, 150, 217);
  lb3.Setup(this, 160, 5, 300, 440);
  LB4.Setup(this, 465, 5, 168, 215);
  LB5.Setup(this, 465, 228, 168, 217);
}

void TF2_SERVIS::FormActivate() { FillServiceLists(); }

void TF2_SERVIS::FillServiceLists() {
  lb2.Clear();
  for (const std::string& s : CatalogueListing()) lb2.Add(s);
  lb3.Clear();
  for (const std::string& s : OriginListing()) lb3.Add(s);
  LB5.Clear();
  for (const std::string& s : MarketListing()) LB5.Add(s);
}
