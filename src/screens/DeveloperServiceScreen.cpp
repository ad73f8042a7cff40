// The developers' service screen: lists of the catalogue, the units' countries of origin and the market.
#include "screens/DeveloperServiceScreen.h"

#include "game/GameState.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {

// Fills three list boxes from the game state whenever the screen is activated. FillServiceLists
// clears each box and adds the strings that a free listing function builds from Played(). Those
// functions need no screen object and leave the game state unchanged. Catalogue and market both
// keep their entry count in the Id of element 0, so real entries start at 1.
int CatalogueCount() { return Played().catalogue[0].Id >= 1 && Played().catalogue[0].Id <= MaxCatalogue ? Played().catalogue[0].Id : MaxCatalogue; }

// Only the upper end is held to the array; a count of 0 simply gives an empty list.
int MarketCount() { return Played().marketOffers[0].Id <= MaxListEntries ? Played().marketOffers[0].Id : MaxListEntries; }

}  // namespace

std::vector<std::string> CatalogueListing() {
  std::vector<std::string> out{"RO LISTA"};
  for (int id = 1; id <= CatalogueCount(); ++id)
    if (Played().catalogue[id].Id != 0) out.push_back(Played().catalogue[id].Name.Str());
  return out;
}

std::vector<std::string> OriginListing() {
  std::vector<std::string> out;
  for (int id = 1; id <= CatalogueCount(); ++id) {
    const TItem& it = Played().catalogue[id];
    // Only rank 0 items pass, so the higher ranks of a unit do not repeat its origin.
    if (it.Id == 0 || it.Category == ItemCategory::SmallArms || it.Category == ItemCategory::Mercenary ||
        it.Category == ItemCategory::HardMercenary || it.Rank != 0)
      continue;
    // Checked before the name lookup, as an origin can be a number beyond the last country.
    if (it.Origin > Played().game.CountryCount || it.Origin > MaxCountries) continue;
    out.push_back("UNIT " + it.Name.Str() + " IDE U " + Played().countries[it.Origin].Name.Str());
  }
  // This fixed line closes the list, so the list is not empty even when no item qualifies.
  out.push_back("RZ LISTA");
  return out;
}

std::vector<std::string> MarketListing() {
  std::vector<std::string> out;
  for (int i = 1; i <= MarketCount(); ++i) {
    const TItem& it = Played().marketOffers[i];
    out.push_back(it.Name.Str() + " ZV:" + std::to_string(it.Quantity) + " $: " + std::to_string(it.Price));
  }
  return out;
}

DeveloperServiceScreen::DeveloperServiceScreen() {
  SetBorderStyle(bsSingle);
  SetCaption("F2_SERVIS");
  SetClientSize(638, 450);
  SetPosition(poScreenCenter);
  UnusedLeftList.Setup(this, 5, 5, 150, 215);
  CatalogueList.Setup(this, 5, 228, 150, 217);
  OriginList.Setup(this, 160, 5, 300, 440);
  UnusedRightList.Setup(this, 465, 5, 168, 215);
  MarketList.Setup(this, 465, 228, 168, 217);
}

void DeveloperServiceScreen::FormActivate() { FillServiceLists(); }

void DeveloperServiceScreen::FillServiceLists() {
  CatalogueList.Clear();
  for (const std::string& s : CatalogueListing()) CatalogueList.Add(s);
  OriginList.Clear();
  for (const std::string& s : OriginListing()) OriginList.Add(s);
  MarketList.Clear();
  for (const std::string& s : MarketListing()) MarketList.Add(s);
}
