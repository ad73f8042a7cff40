// Continent-map points of every country, shared by the game and the map generator.
#include "game/MapPoints.h"

const TMapPoint ContinentMapPoints[118] = {};
