// The item catalogue: categories, kinds, station types and the items, built at every start.
#pragma once

#include "game/GameState.h"
#include "state/Codes.h"

// Cargo planes carry the agency's load and set its speed; they are never bought as cargo.
inline bool IsCargoPlane(const TItem& it) { return IsCargoPlane(it.Category, it.Kind); }
// The same by catalogue id; no id outside the catalogue is a plane.
inline bool IsCargoPlaneItem(const Campaign& c, word item) {
  const TItem* it = FindCatalogueItem(c, item);
  return it && IsCargoPlane(*it);
}

void InitWorldCatalogue(Campaign& c);  // categories, kinds, station types, rank ranges, tenders cleared
void InitItemCatalogue(Campaign& c);   // the catalogue items and HeroCount
void DeriveItemValues(Campaign& c);    // strengths, prices and weights from the kinds
void PlaceUniqueItems(Campaign& c);    // unique items placed in countries, producer countries drawn
void PickProducerCountries(Campaign& c, word id);  // up to five producer countries of one mass item
