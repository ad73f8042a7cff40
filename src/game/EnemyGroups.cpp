// The enemy groups' daily moves and the watch of the agency's stations over them.
#include <string>

#include "game/Random.h"
#include "game/Countries.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "state/Codes.h"

namespace {

// Draws of a random country before an orderly search takes over; the built-in world never needs
// that many, but a world in which no country qualifies must not hang the game.
constexpr int MaxDraws = 1000;
// Each redraw adds this to its seed, so that redraws within the same millisecond differ.
constexpr uint32_t RedrawSalt = 7919;

int CountryLimit(const Campaign& c) { return c.game.CountryCount <= MaxCountries ? c.game.CountryCount : MaxCountries; }
bool IsCountry(const Campaign& c, int country) { return country >= 1 && country <= CountryLimit(c); }

// The country holds one of the agency's stations.
bool StationIn(const Campaign& c, int country) { return IsCountry(c, country) && c.countries[country].StationIndex != 0; }

// Whether any station record with a type lies in the country.
bool HasStation(const Campaign& c, byte country) {
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type != 0 && c.stations[r].Country == country) return true;
  return false;
}

std::string CountryName(const Campaign& c, int country) {
  return IsCountry(c, country) ? c.countries[country].Name.Str() : std::string();
}

std::string LeaderName(const Campaign& c, const TEnemyGroup& g) {
  return (g.Leader >= 1 && g.Leader <= MaxCatalogue) ? c.catalogue[g.Leader].Name.Str() : std::string();
}

// Any country 1..CountryCount, from the seed given; redraws add to the seed.
byte DrawAnyCountry(const Campaign& c, uint32_t seed, int attempt) {
  RandomSeed(seed + RedrawSalt * static_cast<uint32_t>(attempt));
  return static_cast<byte>(RandomRange(1, CountryLimit(c) + 1));
}

// The first country in number order that passes, for when the draws found none.
template <class Fits>
byte FirstCountry(const Campaign& c, Fits fits) {
  for (int country = 1; country <= CountryLimit(c); ++country)
    if (fits(static_cast<byte>(country))) return static_cast<byte>(country);
  return 0;
}

// A group standing nowhere or anywhere gets a country; at mission start none with a station.
byte PlaceAnywhere(const Campaign& c, int b, byte resolveAreas) {
  auto fits = [&c, resolveAreas](byte country) { return IsCountry(c, country) && !(resolveAreas && StationIn(c, country)); };
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte country = DrawAnyCountry(c, SeedTick() + 2u * b, attempt);
    if (fits(country)) return country;
  }
  const byte country = FirstCountry(c, fits);
  return country != 0 ? country : static_cast<byte>(IsCountry(c, 1) ? 1 : 0);
}

// A start place given as a country group or continent becomes one of its countries without a
// station; an area that names no country places the group anywhere.
byte ResolveArea(const Campaign& c, int area, int b) {
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte country = PickRandomCountry(c, static_cast<byte>(area), static_cast<word>(attempt));
    if (!IsCountry(c, country)) break;
    if (!StationIn(c, country)) return country;
  }
  const byte country = FirstCountry(c, [&c, area](byte k) {
    if (StationIn(c, k)) return false;
    if (area >= AreaGroupFirst && area <= AreaGroupLast) return InCountryGroup(c, k, area);
    if (area >= AreaContinentFirst && area <= AreaContinentLast) return c.countries[k].Continent == area - 200;
    return false;
  });
  return country != 0 ? country : PlaceAnywhere(c, b, 1);
}

// A country of the area other than `other`: a neighbour of a country, or a country of a continent;
// 0 when the area offers none.
byte DrawOtherCountry(const Campaign& c, int area, int other) {
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte to = PickRandomCountry(c, static_cast<byte>(area), static_cast<word>(attempt));
    if (to == 0) return 0;
    if (to != other && IsCountry(c, to)) return to;
  }
  return 0;
}

byte DrawAnyOtherCountry(const Campaign& c, int b, int other) {
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte to = DrawAnyCountry(c, SeedTick() + 9u * b + 5u * c.game.Minute, attempt);
    if (to != other && IsCountry(c, to)) return to;
  }
  return FirstCountry(c, [other](byte k) { return k != other; });
}

// The country that watches a country for the agency: the country itself with a station, else its
// first neighbour with a Complex or a Base; 0 when nobody watches.
byte Watcher(const Campaign& c, int country) {
  if (country < 1 || country > MaxCountries) return 0;
  if (c.countries[country].StationIndex != 0) return static_cast<byte>(country);
  for (int k = 1; k <= 8; ++k) {
    const byte n = c.countries[country].Neighbours[k];
    if (n < 1 || n > MaxCountries) continue;
    const byte s = c.countries[n].StationIndex;
    if (s >= 1 && s <= MaxStations && c.stations[s].Type > 3) return n;
  }
  return 0;
}

}  // namespace

int EnemyMoveCount(const Campaign& c) {
  const int n = c.enemyMoves[0].Group;
  return n <= MaxEnemyMoves ? n : MaxEnemyMoves;
}

byte ChooseNextCountry(const Campaign& c, byte group, byte avoidStations) {
  if (group < 1 || group > MaxEnemyGroups) return 0;
  const TEnemyGroup& g = c.enemyGroups[group];
  const int country = g.Country;
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    RandomSeed(SeedTick() + 5u * group + 7u * c.game.Minute + RedrawSalt * static_cast<uint32_t>(attempt));
    const int r = RandomRange(1, g.HomeArea != 0 ? 71 : 101);
    byte to = 0;
    // A group off the map (a bad saved place) has no neighbours or continent: it may go anywhere.
    if (r <= 40 && IsCountry(c, country)) to = DrawOtherCountry(c, country, country);
    else if (r <= 70 && IsCountry(c, country)) to = DrawOtherCountry(c, 200 + c.countries[country].Continent, country);
    if (to == 0) to = DrawAnyOtherCountry(c, group, country);
    if (avoidStations && HasStation(c, to)) continue;
    return to;
  }
  return FirstCountry(c, [&c, country, avoidStations](byte k) {
    return k != country && !(avoidStations && HasStation(c, k));
  });
}

void FindStationCover(const Campaign& c, byte from, byte to, int32_t& cover, int32_t& reporter) {
  const byte wFrom = Watcher(c, from), wTo = Watcher(c, to);
  cover = (wFrom != 0 ? 1 : 0) + (wTo != 0 ? 2 : 0);
  reporter = wTo != 0 ? wTo : wFrom;
}

void MoveEnemyGroups(Campaign& c, GameView& v, byte resolveAreas) {
  for (TEnemyMove& m : c.enemyMoves) m = TEnemyMove{};
  int count = 0;
  for (int b = 1; b <= MaxEnemyGroups; ++b) {
    TEnemyGroup& g = c.enemyGroups[b];
    if (g.Leader == 0) continue;
    if (g.Country == 0 || g.Country == AreaAnywhere) {
      g.Country = PlaceAnywhere(c, b, resolveAreas);
      if (Settings.ReleaseMode == 0)
        v.Developer("Group placed at start: " + LeaderName(c, g) + " " + CountryName(c, g.Country));
      continue;
    }
    if (resolveAreas && g.Country >= AreaGroupFirst && g.Country <= 209) g.Country = ResolveArea(c, g.Country, b);
    const byte from = g.Country;
    const byte to = ChooseNextCountry(c, static_cast<byte>(b), 0);
    if (to == 0) continue;
    v.NewsLine(LeaderName(c, g) + " " + CountryName(c, from) + "->" + CountryName(c, to));
    int32_t cover = 0, reporter = 0;
    FindStationCover(c, from, to, cover, reporter);
    if (count < MaxEnemyMoves) {
      ++count;
      c.enemyMoves[count] = TEnemyMove{static_cast<byte>(b), from, to, static_cast<byte>(cover), static_cast<byte>(reporter)};
      c.enemyMoves[0].Group = static_cast<byte>(count);
    }
    g.Country = to;
  }
}

void RelocateFreeUnits(Campaign& c, GameView& v) {
  int moved = 0;
  for (int id = 1; id <= MaxCatalogue; ++id) {
    TItem& item = c.catalogue[id];
    if (item.Unique == 0 || item.Holder != Holder::Nobody) continue;
    RandomSeed(SeedTick() + 3u * id);
    if (RandomRange(1, 101) < 39) continue;
    RandomSeed(SeedTick() + 4u * id);
    const int s = RandomRange(1, 101);
    const int from = item.Origin;
    byte to = 0;
    if (s <= 40) {
      to = IsCountry(c, from) ? PickRandomCountry(c, static_cast<byte>(from), 0) : 0;
    } else if (s <= 70) {
      if (IsCountry(c, from)) to = DrawOtherCountry(c, 200 + c.countries[from].Continent, from);
    } else {
      for (int attempt = 0; attempt < MaxDraws && to == 0; ++attempt) {
        const byte k = DrawAnyCountry(c, SeedTick() + 2u * id, attempt);
        if (k != from) to = k;
      }
    }
    // A unit whose draw found no country stays where it is.
    if (!IsCountry(c, to)) continue;
    item.Origin = to;
    ++moved;
    if (c.game.DebugMessages != 0) v.Developer(item.Name.Str() + ": " + CountryName(c, from) + "->" + CountryName(c, to));
  }
  if (c.game.DebugMessages != 0) v.Developer("Moved: " + std::to_string(moved));
}
