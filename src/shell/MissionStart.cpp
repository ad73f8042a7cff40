// Starting a mission from the table: the world it sets, the starting capital and the goal texts.
#include "shell/MissionStart.h"

#include <cstdint>

#include "combat/ComputerSide.h"
#include "game/Catalogue.h"
#include "game/Countries.h"
#include "game/EnemyGroups.h"
#include "game/NewGame.h"
#include "game/OwnedUnits.h"
#include "game/PoliticalStatus.h"
#include "game/Rounding.h"
#include "game/StationRecords.h"
#include "game/Texts.h"
#include "state/Money.h"
#include "world/Market.h"

namespace {

// Turns a mission record into a running campaign and words its goal. Each function works on the
// Campaign it is given. StartScenario does the main work in a fixed order: start country, status
// quotas, relations, units, stations, the units based there, goal and cash, enemy groups, and last
// the starting capital, which sums what the earlier steps put in place.
constexpr int MaxPlaceDraws = 500;  // draws of a random place before the orderly search takes over

bool HasStation(const Campaign& c, byte country) {
  return country >= 1 && country <= MaxCountries && c.countries[country].StationType != 0;
}

// Codes 201..206 stand for continents 1..6, so 204 matches Continent 4. Codes that fit no branch
// admit no country, and a station asked for there is not built.
bool InArea(const Campaign& c, byte country, int area) {
  if (area == 0 || area == 250) return true;
  if (area >= 151 && area <= 200) return InCountryGroup(c, country, area);
  if (area >= 201 && area <= 206) return c.countries[country].Continent == area - 200;
  return false;
}

std::string CatalogueName(const Campaign& c, word id) {
  return (id >= 1 && id <= MaxCatalogue) ? c.catalogue[id].Name.Str() : std::string();
}

}  // namespace

// Tries countries with a Relation of -30 or better first and takes any free one only if there are
// none. Each pass first makes sure a candidate exists, then draws at random, and after 500 misses
// or a draw of 0 takes the lowest fitting number. Codes above 255 are refused because the cast to
// a byte would turn 256 into 0, the whole world.
byte StationPlace(const Campaign& c, word area) {
  if (area > 255) return 0;
  for (int relaxed = 0; relaxed <= 1; ++relaxed) {
    auto fits = [&c, relaxed](byte k) { return !HasStation(c, k) && (relaxed || c.countries[k].Relation >= -30); };
    bool any = false;
    for (int k = 1; k <= c.game.CountryCount && k <= MaxCountries && !any; ++k)
      any = InArea(c, static_cast<byte>(k), area) && fits(static_cast<byte>(k));
    if (!any) continue;
    for (int i = 0; i < MaxPlaceDraws; ++i) {
      // Each retry salts the draw, so retries within one millisecond still differ.
      byte k = PickRandomCountry(c, static_cast<byte>(area), static_cast<word>(i));
      if (k == 0) break;
      if (fits(k)) return k;
    }
    for (int k = 1; k <= c.game.CountryCount && k <= MaxCountries; ++k)
      if (InArea(c, static_cast<byte>(k), area) && fits(static_cast<byte>(k))) return static_cast<byte>(k);
  }
  return 0;
}

// Clearing comes first, so a code without a row leaves no quotas of an earlier mission. Code 525
// gives the counts 2, 1, 1, 1, 3 and ties status 5 to continent 5.
void SetStatusQuota(Campaign& c, word worldCode) {
  for (TStatusQuota& q : c.statusQuota) q = TStatusQuota{};
  struct TRow {
    word Code;
    byte Counts[5];
    byte WarContinent;
  };
  static constexpr TRow Rows[] = {
      {5, {3, 2, 2, 2, 2}, 0},   {10, {5, 3, 3, 2, 3}, 0},  {20, {6, 3, 4, 3, 4}, 0}, {23, {2, 1, 12, 1, 2}, 0},
      {25, {2, 1, 2, 1, 12}, 0}, {425, {2, 1, 2, 1, 5}, 4}, {525, {2, 1, 1, 1, 3}, 5}, {625, {2, 1, 2, 1, 5}, 6},
  };
  for (const TRow& r : Rows) {
    if (r.Code != worldCode) continue;
    for (int s = 1; s <= 5; ++s) c.statusQuota[s].Count = r.Counts[s - 1];
    c.statusQuota[5].Continent = r.WarContinent;
  }
}

void StartScenario(Campaign& c, byte index) {
  if (index < 1 || index > c.scenarioCount || index > MaxScenarios) return;
  const TScenario& S = c.scenarios[index];

  c.game.CurrentCountry = S.StartPlace;
  // Above 150 the start place is an area code; if its draw gives 0, code 250 widens the draw to
  // the whole world.
  if (S.StartPlace > 150) {
    c.game.CurrentCountry = PickRandomCountry(c, S.StartPlace, 0);
    if (c.game.CurrentCountry == 0) c.game.CurrentCountry = PickRandomCountry(c, 250, 0);
  }

  SetStatusQuota(c, S.WorldCode);

  c.game.RelationBias = S.RelationBias;
  // This must run before the presets, which are applied on top, and before the stations, whose
  // places depend on Relation.
  RandomizeRelations(c);
  for (int k = 1; k <= 10; ++k) {
    const TRelationPreset& p = S.Relations[k];
    if (p.Value != 0 && p.Spec >= 1 && p.Spec <= 255) SetRelationsForSpec(c, static_cast<byte>(p.Spec), p.Value);
  }

  // Cargo planes first, so the others find the cargo space they need.
  for (int k = 1; k <= 15; ++k)
    if (S.Units[k].Item != 0 && IsCargoPlaneItem(c, S.Units[k].Item)) AddOwnedUnit(c, S.Units[k].Item, 0, 0);
  for (int k = 1; k <= 15; ++k)
    if (S.Units[k].Item != 0 && !IsCargoPlaneItem(c, S.Units[k].Item) && S.Units[k].Station == 0)
      AddOwnedUnit(c, S.Units[k].Item, 0, 0);

  for (int k = 1; k <= 15; ++k) {
    const TScenarioStation& st = S.Stations[k];
    if (st.Type == 0) continue;
    byte country = st.Place <= 150 ? static_cast<byte>(st.Place) : StationPlace(c, st.Place);
    // A place that admits no country, or names none, gets no station: its units travel with the agency.
    if (country == 0 || country > c.game.CountryCount) continue;
    EstablishStation(c, country, st.Type, 1);
  }

  // The location comes from the stations table, so these units must wait until the loop above has
  // established the stations.
  for (int k = 1; k <= 15; ++k) {
    const TScenarioUnit& u = S.Units[k];
    if (u.Item == 0 || IsCargoPlaneItem(c, u.Item) || u.Station == 0) continue;
    byte location = u.Station <= MaxStations ? c.stations[u.Station].Country : 0;
    AddOwnedUnit(c, u.Item, 0, location);
  }

  c.game.ScenarioName = S.Title;
  c.game.ScenarioIndex = index;
  GenerateCountryStatuses(c);
  BuildCountryMarket(c);
  // The product is formed in 64 bits, since a StartCash of 3000000 thousands is already beyond 32
  // bits, and is narrowed only by Saturate32.
  c.game.Cash = Saturate32(int64_t(S.StartCash) * 1000);
  c.game.GoalType = S.GoalType;
  c.game.GoalTarget = S.GoalTarget;
  c.game.GoalAmount = S.GoalAmount;
  c.game.DeadlineDay = S.Days;
  c.game.BriefingVariant = S.BriefingVariant;

  ClearEnemyGroups(c);
  // These are copies, so moving the groups and picking their units below does not alter the
  // mission record.
  for (int b = 1; b <= MaxEnemyGroups; ++b) c.enemyGroups[b] = S.Groups[b];
  MoveEnemyGroups(c, PlayView(), 1);
  for (int b = 1; b <= MaxEnemyGroups; ++b)
    for (int r = 1; r <= 3; ++r) {
      TEnemyGroupRow& row = c.enemyGroups[b].Rows[r];
      if (row.Category != 0) row.Item = PickCountryUnit(c, row.Category, row.Kind, c.enemyGroups[b].UnitCountry);
    }

  ComputeStartingCapital(c);
}

// The character joins through the same call as the mission's units, at location 0, but with 100
// where StartScenario passes 0.
void JoinCharacter(Campaign& c, word item) { AddOwnedUnit(c, item, 100, 0); }

void NameAgency(Campaign& c, const std::string& player, const std::string& agency) {
  c.game.PlayerName = player;
  c.game.AgencyName = agency;
}

// Reads cash, units and stations as they stand at the call, so it belongs after all three are set.
// Units count at their catalogue price and not at their own Value.
void ComputeStartingCapital(Campaign& c) {
  int64_t sum = c.game.Cash;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    word item = c.ownedUnits[s].Item;
    if (item >= 1 && item <= MaxCatalogue) sum += c.catalogue[item].Price;
  }
  for (int r = 1; r <= MaxStations; ++r)
    if (c.stations[r].Type != 0) sum += StationPrice(c, c.stations[r].Country, c.stations[r].Type, 0);
  c.game.StartingCapital = Saturate32(sum);
}

// An unknown target leaves a blank in the sentence, while an unknown goal type gives no sentence
// at all. With withTime set, goal 6 and 30 days read "Make maximum profit in 30 days."
std::string GoalText(const Campaign& c, byte goalType, word target, word amount, word days, byte withTime) {
  const std::string inDays = " in " + std::to_string(days) + " days";
  std::string text, time;
  switch (goalType) {
    case 1:
      text = "Make profit of " + FormatMoney(static_cast<int32_t>(amount) * 1000);
      time = " as soon as possible.";
      break;
    case 2:
      text = "Eliminate " + CatalogueName(c, target);
      time = inDays;
      break;
    case 3:
      text = "Establish " + std::to_string(amount) + " " +
             (target >= 1 && target <= 5 ? c.stationTypes[target].Name.Str() : std::string()) + "s";
      time = inDays;
      break;
    case 4:
      text = "Rob the " + (target >= 1 && target <= MaxCountries ? CentralBankName(c, static_cast<byte>(target)) : std::string());
      time = inDays;
      break;
    case 5:
      text = "Find and rescue " + CatalogueName(c, target);
      time = inDays;
      break;
    case 6:
      text = "Make maximum profit";
      time = inDays + ".";
      break;
    case 7:
      text = "Overthrow government in " +
             (target >= 1 && target <= MaxCountries ? c.countries[target].Name.Str() : std::string());
      time = inDays;
      break;
    default: return std::string();
  }
  return withTime ? text + time : text;
}
