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

constexpr int MaxPlaceDraws = 500;  // draws of a random place before the orderly search takes over

bool HasStation(byte c) { return c >= 1 && c <= MaxCountries && Countries[c].StationType != 0; }

bool InArea(byte country, int area) {
  if (area == 0 || area == 250) return true;
  if (area >= 151 && area <= 200) return InCountryGroup(Live, country, area);
  if (area >= 201 && area <= 206) return Countries[country].Continent == area - 200;
  return false;
}

std::string CatalogueName(word id) { return (id >= 1 && id <= MaxCatalogue) ? Catalogue[id].Name.Str() : std::string(); }

}  // namespace

byte StationPlace(word area) {
  if (area > 255) return 0;
  for (int relaxed = 0; relaxed <= 1; ++relaxed) {
    auto fits = [relaxed](byte c) { return !HasStation(c) && (relaxed || Countries[c].Relation >= -30); };
    bool any = false;
    for (int c = 1; c <= Game.CountryCount && c <= MaxCountries && !any; ++c)
      any = InArea(static_cast<byte>(c), area) && fits(static_cast<byte>(c));
    if (!any) continue;
    for (int i = 0; i < MaxPlaceDraws; ++i) {
      // Each retry salts the draw, so retries within one millisecond still differ.
      byte c = PickRandomCountry(Live, static_cast<byte>(area), static_cast<word>(i));
      if (c == 0) break;
      if (fits(c)) return c;
    }
    for (int c = 1; c <= Game.CountryCount && c <= MaxCountries; ++c)
      if (InArea(static_cast<byte>(c), area) && fits(static_cast<byte>(c))) return static_cast<byte>(c);
  }
  return 0;
}

void SetStatusQuota(word worldCode) {
  for (TStatusQuota& q : StatusQuota) q = TStatusQuota{};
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
    for (int s = 1; s <= 5; ++s) StatusQuota[s].Count = r.Counts[s - 1];
    StatusQuota[5].Continent = r.WarContinent;
  }
}

void StartScenario(byte index) {
  if (index < 1 || index > ScenarioCount || index > MaxScenarios) return;
  const TScenario& S = Scenarios[index];

  Game.CurrentCountry = S.StartPlace;
  if (S.StartPlace > 150) {
    Game.CurrentCountry = PickRandomCountry(Live, S.StartPlace, 0);
    if (Game.CurrentCountry == 0) Game.CurrentCountry = PickRandomCountry(Live, 250, 0);
  }

  SetStatusQuota(S.WorldCode);

  Game.RelationBias = S.RelationBias;
  RandomizeRelations(Live);
  for (int k = 1; k <= 10; ++k) {
    const TRelationPreset& p = S.Relations[k];
    if (p.Value != 0 && p.Spec >= 1 && p.Spec <= 255) SetRelationsForSpec(Live, static_cast<byte>(p.Spec), p.Value);
  }

  // Cargo planes first, so the others find the cargo space they need.
  for (int k = 1; k <= 15; ++k)
    if (S.Units[k].Item != 0 && IsCargoPlaneItem(Live, S.Units[k].Item)) AddOwnedUnit(Live, S.Units[k].Item, 0, 0);
  for (int k = 1; k <= 15; ++k)
    if (S.Units[k].Item != 0 && !IsCargoPlaneItem(Live, S.Units[k].Item) && S.Units[k].Station == 0)
      AddOwnedUnit(Live, S.Units[k].Item, 0, 0);

  for (int k = 1; k <= 15; ++k) {
    const TScenarioStation& st = S.Stations[k];
    if (st.Type == 0) continue;
    byte country = st.Place <= 150 ? static_cast<byte>(st.Place) : StationPlace(st.Place);
    // A place that admits no country, or names none, gets no station: its units travel with the agency.
    if (country == 0 || country > Game.CountryCount) continue;
    EstablishStation(Live, country, st.Type, 1);
  }

  for (int k = 1; k <= 15; ++k) {
    const TScenarioUnit& u = S.Units[k];
    if (u.Item == 0 || IsCargoPlaneItem(Live, u.Item) || u.Station == 0) continue;
    byte location = u.Station <= MaxStations ? Stations[u.Station].Country : 0;
    AddOwnedUnit(Live, u.Item, 0, location);
  }

  Game.ScenarioName = S.Title;
  Game.ScenarioIndex = index;
  GenerateCountryStatuses(Live);
  BuildCountryMarket();
  Game.Cash = Saturate32(int64_t(S.StartCash) * 1000);
  Game.GoalType = S.GoalType;
  Game.GoalTarget = S.GoalTarget;
  Game.GoalAmount = S.GoalAmount;
  Game.DeadlineDay = S.Days;
  Game.BriefingVariant = S.BriefingVariant;

  ClearEnemyGroups(Live);
  for (int b = 1; b <= MaxEnemyGroups; ++b) EnemyGroups[b] = S.Groups[b];
  MoveEnemyGroups(Live, PlayView(), 1);
  for (int b = 1; b <= MaxEnemyGroups; ++b)
    for (int r = 1; r <= 3; ++r) {
      TEnemyGroupRow& row = EnemyGroups[b].Rows[r];
      if (row.Category != 0) row.Item = PickCountryUnit(Live, row.Category, row.Kind, EnemyGroups[b].UnitCountry);
    }

  ComputeStartingCapital();
}

void JoinCharacter(word item) { AddOwnedUnit(Live, item, 100, 0); }

void NameAgency(const std::string& player, const std::string& agency) {
  Game.PlayerName = player;
  Game.AgencyName = agency;
}

void ComputeStartingCapital() {
  int64_t sum = Game.Cash;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    word item = OwnedUnits[s].Item;
    if (item >= 1 && item <= MaxCatalogue) sum += Catalogue[item].Price;
  }
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) sum += StationPrice(Live, Stations[r].Country, Stations[r].Type, 0);
  Game.StartingCapital = Saturate32(sum);
}

std::string GoalText(byte goalType, word target, word amount, word days, byte withTime) {
  const std::string inDays = " in " + std::to_string(days) + " days";
  std::string text, time;
  switch (goalType) {
    case 1:
      text = "Make profit of " + FormatMoney(static_cast<int32_t>(amount) * 1000);
      time = " as soon as possible.";
      break;
    case 2:
      text = "Eliminate " + CatalogueName(target);
      time = inDays;
      break;
    case 3:
      text = "Establish " + std::to_string(amount) + " " +
             (target >= 1 && target <= 5 ? StationTypes[target].Name.Str() : std::string()) + "s";
      time = inDays;
      break;
    case 4:
      text = "Rob the " + (target >= 1 && target <= MaxCountries ? CentralBankName(Live, static_cast<byte>(target)) : std::string());
      time = inDays;
      break;
    case 5:
      text = "Find and rescue " + CatalogueName(target);
      time = inDays;
      break;
    case 6:
      text = "Make maximum profit";
      time = inDays + ".";
      break;
    case 7:
      text = "Overthrow government in " +
             (target >= 1 && target <= MaxCountries ? Countries[target].Name.Str() : std::string());
      time = inDays;
      break;
    default: return std::string();
  }
  return withTime ? text + time : text;
}
