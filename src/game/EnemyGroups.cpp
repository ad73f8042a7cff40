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

int CountryLimit() { return Game.CountryCount <= MaxCountries ? Game.CountryCount : MaxCountries; }
bool IsCountry(int c) { return c >= 1 && c <= CountryLimit(); }

// The country holds one of the agency's stations.
bool StationIn(int c) { return IsCountry(c) && Countries[c].StationIndex != 0; }

// Whether any station record with a type lies in the country.
bool HasStation(byte country) {
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0 && Stations[r].Country == country) return true;
  return false;
}

std::string CountryName(int c) { return IsCountry(c) ? Countries[c].Name.Str() : std::string(); }

std::string LeaderName(const TEnemyGroup& g) {
  return (g.Leader >= 1 && g.Leader <= MaxCatalogue) ? Catalogue[g.Leader].Name.Str() : std::string();
}

// Any country 1..CountryCount, from the seed given; redraws add to the seed.
byte DrawAnyCountry(uint32_t seed, int attempt) {
  RandomSeed(seed + RedrawSalt * static_cast<uint32_t>(attempt));
  return static_cast<byte>(RandomRange(1, CountryLimit() + 1));
}

// The first country in number order that passes, for when the draws found none.
template <class Fits>
byte FirstCountry(Fits fits) {
  for (int c = 1; c <= CountryLimit(); ++c)
    if (fits(static_cast<byte>(c))) return static_cast<byte>(c);
  return 0;
}

// A group standing nowhere or anywhere gets a country; at mission start none with a station.
byte PlaceAnywhere(int b, byte resolveAreas) {
  auto fits = [resolveAreas](byte c) { return IsCountry(c) && !(resolveAreas && StationIn(c)); };
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte c = DrawAnyCountry(SeedTick() + 2u * b, attempt);
    if (fits(c)) return c;
  }
  const byte c = FirstCountry(fits);
  return c != 0 ? c : static_cast<byte>(IsCountry(1) ? 1 : 0);
}

// A start place given as a country group or continent becomes one of its countries without a
// station; an area that names no country places the group anywhere.
byte ResolveArea(int area, int b) {
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte c = PickRandomCountry(Live, static_cast<byte>(area), static_cast<word>(attempt));
    if (!IsCountry(c)) break;
    if (!StationIn(c)) return c;
  }
  const byte c = FirstCountry([area](byte k) {
    if (StationIn(k)) return false;
    if (area >= AreaGroupFirst && area <= AreaGroupLast) return InCountryGroup(Live, k, area);
    if (area >= AreaContinentFirst && area <= AreaContinentLast) return Countries[k].Continent == area - 200;
    return false;
  });
  return c != 0 ? c : PlaceAnywhere(b, 1);
}

// A country of the area other than c: a neighbour of a country, or a country of a continent; 0 when
// the area offers none.
byte DrawOtherCountry(int area, int c) {
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte to = PickRandomCountry(Live, static_cast<byte>(area), static_cast<word>(attempt));
    if (to == 0) return 0;
    if (to != c && IsCountry(to)) return to;
  }
  return 0;
}

byte DrawAnyOtherCountry(int b, int c) {
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    const byte to = DrawAnyCountry(SeedTick() + 9u * b + 5u * Game.Minute, attempt);
    if (to != c && IsCountry(to)) return to;
  }
  return FirstCountry([c](byte k) { return k != c; });
}

// The country that watches c for the agency: c itself with a station, else its first neighbour
// with a Complex or a Base; 0 when nobody watches.
byte Watcher(int c) {
  if (c < 1 || c > MaxCountries) return 0;
  if (Countries[c].StationIndex != 0) return static_cast<byte>(c);
  for (int k = 1; k <= 8; ++k) {
    const byte n = Countries[c].Neighbours[k];
    if (n < 1 || n > MaxCountries) continue;
    const byte s = Countries[n].StationIndex;
    if (s >= 1 && s <= MaxStations && Stations[s].Type > 3) return n;
  }
  return 0;
}

}  // namespace

int EnemyMoveCount() {
  const int n = EnemyMoves[0].Group;
  return n <= MaxEnemyMoves ? n : MaxEnemyMoves;
}

byte ChooseNextCountry(byte group, byte avoidStations) {
  if (group < 1 || group > MaxEnemyGroups) return 0;
  const TEnemyGroup& g = EnemyGroups[group];
  const int c = g.Country;
  for (int attempt = 0; attempt < MaxDraws; ++attempt) {
    RandomSeed(SeedTick() + 5u * group + 7u * Game.Minute + RedrawSalt * static_cast<uint32_t>(attempt));
    const int r = RandomRange(1, g.HomeArea != 0 ? 71 : 101);
    byte to = 0;
    // A group off the map (a bad saved place) has no neighbours or continent: it may go anywhere.
    if (r <= 40 && IsCountry(c)) to = DrawOtherCountry(c, c);
    else if (r <= 70 && IsCountry(c)) to = DrawOtherCountry(200 + Countries[c].Continent, c);
    if (to == 0) to = DrawAnyOtherCountry(group, c);
    if (avoidStations && HasStation(to)) continue;
    return to;
  }
  return FirstCountry([c, avoidStations](byte k) { return k != c && !(avoidStations && HasStation(k)); });
}

void FindStationCover(byte from, byte to, int32_t& cover, int32_t& reporter) {
  const byte wFrom = Watcher(from), wTo = Watcher(to);
  cover = (wFrom != 0 ? 1 : 0) + (wTo != 0 ? 2 : 0);
  reporter = wTo != 0 ? wTo : wFrom;
}

void MoveEnemyGroups(GameView& v, byte resolveAreas) {
  for (TEnemyMove& m : EnemyMoves) m = TEnemyMove{};
  int count = 0;
  for (int b = 1; b <= MaxEnemyGroups; ++b) {
    TEnemyGroup& g = EnemyGroups[b];
    if (g.Leader == 0) continue;
    if (g.Country == 0 || g.Country == AreaAnywhere) {
      g.Country = PlaceAnywhere(b, resolveAreas);
      if (Settings.ReleaseMode == 0) v.Developer("Group placed at start: " + LeaderName(g) + " " + CountryName(g.Country));
      continue;
    }
    if (resolveAreas && g.Country >= AreaGroupFirst && g.Country <= 209) g.Country = ResolveArea(g.Country, b);
    const byte from = g.Country;
    const byte to = ChooseNextCountry(static_cast<byte>(b), 0);
    if (to == 0) continue;
    v.NewsLine(LeaderName(g) + " " + CountryName(from) + "->" + CountryName(to));
    int32_t cover = 0, reporter = 0;
    FindStationCover(from, to, cover, reporter);
    if (count < MaxEnemyMoves) {
      ++count;
      EnemyMoves[count] = TEnemyMove{static_cast<byte>(b), from, to, static_cast<byte>(cover), static_cast<byte>(reporter)};
      EnemyMoves[0].Group = static_cast<byte>(count);
    }
    g.Country = to;
  }
}

void RelocateFreeUnits(GameView& v) {
  int moved = 0;
  for (int id = 1; id <= MaxCatalogue; ++id) {
    TItem& item = Catalogue[id];
    if (item.Unique == 0 || item.Holder != Holder::Nobody) continue;
    RandomSeed(SeedTick() + 3u * id);
    if (RandomRange(1, 101) < 39) continue;
    RandomSeed(SeedTick() + 4u * id);
    const int s = RandomRange(1, 101);
    const int from = item.Origin;
    byte to = 0;
    if (s <= 40) {
      to = IsCountry(from) ? PickRandomCountry(Live, static_cast<byte>(from), 0) : 0;
    } else if (s <= 70) {
      if (IsCountry(from)) to = DrawOtherCountry(200 + Countries[from].Continent, from);
    } else {
      for (int attempt = 0; attempt < MaxDraws && to == 0; ++attempt) {
        const byte k = DrawAnyCountry(SeedTick() + 2u * id, attempt);
        if (k != from) to = k;
      }
    }
    // A unit whose draw found no country stays where it is.
    if (!IsCountry(to)) continue;
    item.Origin = to;
    ++moved;
    if (Game.DebugMessages != 0) v.Developer(item.Name.Str() + ": " + CountryName(from) + "->" + CountryName(to));
  }
  if (Game.DebugMessages != 0) v.Developer("Moved: " + std::to_string(moved));
}
