// Continent-map points of every country: read by the game and by the generator that draws the maps.
#pragma once

struct TMapPoint {
  int MapX, MapY;      // fill seed, label and hit point on the continent map
  int LabelX, LabelY;  // second label and hit point; LabelX below 1 = none
};

// Index 1..117 by country number; element 0 unused.
extern const TMapPoint ContinentMapPoints[118];
