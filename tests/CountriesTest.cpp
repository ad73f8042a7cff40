// Countries, groups, area texts, relations, price drift, random country picks and political statuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <set>
#include <vector>

#include "TestCampaign.h"
#include "game/MapPoints.h"
#include "game/Countries.h"
#include "game/Random.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "screens/MapScreen.h"
#include "TestWorld.h"

namespace {

// The world as the program builds it at start, ten days into the game, on a campaign of the test's own.
class CountriesWorld : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    camp.game.Day = 10;
  }

  // Every country back to Normal, as before a mission start.
  void ClearStatuses() { ClearStatuses(camp); }
  static void ClearStatuses(Campaign& w) {
    for (int c = 1; c <= 117; ++c) {
      w.countries[c].Status = 0;
      w.countries[c].Opponent = 0;
      w.countries[c].StatusDay = 0;
    }
  }
};

std::vector<int> NeighboursOf(const Campaign& camp, int c) {
  std::vector<int> v;
  for (int i = 1; i <= 8; ++i)
    if (camp.countries[c].Neighbours[i]) v.push_back(camp.countries[c].Neighbours[i]);
  return v;
}

bool Lists(const Campaign& camp, int c, int n) {
  for (int m : NeighboursOf(camp, c))
    if (m == n) return true;
  return false;
}

// How far the seeds' tick runs ahead of the clock (the world build moves it on instead of waiting).
uint32_t SeedTickLead() {
  // With a stopped clock standing at 0, SeedTick returns nothing but the lead. The previous clock
  // must be put back before returning, because the local one ceases to exist here.
  IClock* previous = &Clock();
  FakeClock still;
  still.Ticks = 0;
  still.StepPerRead = 0;
  SetClock(&still);
  const uint32_t lead = SeedTick();
  SetClock(previous);
  return lead;
}

// A clock tick at which a reseed with these extra terms draws r from RandomRange(1, 101).
uint32_t TickForRoll(uint32_t terms, int r) {
  const uint32_t lead = SeedTickLead();
  for (uint32_t t = 1000; t < 2000000; ++t) {
    // The lead is added for the trial seed but left out of the returned tick, since SeedTick adds
    // it again when the code under test reads the clock.
    RandomSeed(t + lead + terms);
    if (RandomRange(1, 101) == r) return t;
  }
  ADD_FAILURE() << "no tick draws " << r;
  // The failure is recorded but the calling test goes on, with tick 0.
  return 0;
}

// ---------------------------------------------------------------- countries

struct CountryRowCase {
  int No;
  const char* Name;
  int Continent, Level, Patron;
  // Forces holds ForceLevels[1] to [3] in that order, and Neighbours only the entries that are not
  // zero.
  std::vector<int> Forces, Neighbours;
  int WorldX, WorldY, Flag;
};

TEST_F(CountriesWorld, RowsAsPrinted) {
  const CountryRowCase rows[] = {
      {1, "Norway", 1, 4, 29, {5, 3, 4}, {2, 4, 9}, 295, 139, 16},
      {4, "Denmark", 1, 4, 29, {4, 2, 4}, {6, 2, 1}, 297, 165, 48},
      {6, "Germany", 1, 5, 29, {5, 4, 5}, {5, 7, 8, 28, 27, 4, 20}, 299, 184, 47},
      {26, "Russia", 1, 5, 26, {5, 5, 3}, {3, 24, 21, 22, 23}, 485, 136, 22},
      {29, "United States", 2, 5, 29, {5, 5, 5}, {30, 38, 39, 43}, 67, 239, 29},
      {48, "New Zealend", 3, 4, 9, {5, 3, 4}, {54, 49, 50}, 24, 479, 17},
      {51, "Brazil", 3, 4, 29, {4, 5, 3}, {44, 50, 55, 52, 53, 46, 45, 56}, 188, 371, 6},
      {83, "China", 5, 5, 26, {3, 4, 3}, {75, 84, 85, 77, 81, 78, 87}, 535, 265, 44},
      {91, "Australia", 5, 4, 29, {5, 4, 4}, {90, 89, 82}, 577, 412, 4},
      {106, "Nigeria ", 6, 3, 29, {2, 3, 2}, {105, 99, 100, 107}, 293, 310, 110},
      {116, "South Africa", 6, 5, 9, {4, 4, 4}, {114, 115, 111}, 334, 411, 117},
      {117, "Madagascar", 6, 1, 29, {2, 1, 1}, {111, 110}, 389, 384, 118},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.No);
    const TCountry& c = camp.countries[r.No];
    EXPECT_EQ(c.Name.Str(), r.Name);
    EXPECT_EQ(c.Continent, r.Continent);
    EXPECT_EQ(c.Level, r.Level);
    EXPECT_EQ(c.Patron, r.Patron);
    EXPECT_EQ((std::vector<int>{c.ForceLevels[1], c.ForceLevels[2], c.ForceLevels[3]}), r.Forces);
    EXPECT_EQ(NeighboursOf(camp, r.No), r.Neighbours);
    EXPECT_EQ(c.WorldX, r.WorldX);
    EXPECT_EQ(c.WorldY, r.WorldY);
    EXPECT_EQ(c.FlagIndex, r.Flag);
    EXPECT_EQ(c.StatusAllowed, 1);
  }
  EXPECT_EQ(camp.game.CountryCount, 117);
  EXPECT_TRUE(camp.countries[118].Name.empty());
}

TEST_F(CountriesWorld, WholeTableIsConsistent) {
  const int firstOfContinent[7] = {0, 1, 29, 44, 57, 75, 92};
  std::set<std::string> names;
  std::set<int> flags;
  for (int c = 1; c <= 117; ++c) {
    SCOPED_TRACE(c);
    const TCountry& k = camp.countries[c];
    int expected = 6;
    while (c < firstOfContinent[expected]) --expected;
    EXPECT_EQ(k.Continent, expected);
    EXPECT_GE(k.Level, 1);
    EXPECT_LE(k.Level, 5);
    EXPECT_TRUE(k.Patron == 29 || k.Patron == 26 || k.Patron == 9 || k.Patron == 5);
    for (int n : NeighboursOf(camp, c)) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 117);
      EXPECT_NE(n, c);
    }
    // Neighbour lists have no gaps: an empty entry ends the list.
    for (int i = 1; i < 8; ++i)
      if (k.Neighbours[i] == 0) { EXPECT_EQ(k.Neighbours[i + 1], 0); }
    // Continent-map points come from the shared table the map pictures are drawn from.
    EXPECT_EQ(k.MapX, ContinentMapPoints[c].MapX);
    EXPECT_EQ(k.MapY, ContinentMapPoints[c].MapY);
    EXPECT_EQ(k.LabelX, ContinentMapPoints[c].LabelX);
    EXPECT_EQ(k.LabelY, ContinentMapPoints[c].LabelY);
    names.insert(k.Name.Str());
    flags.insert(k.FlagIndex);
    EXPECT_GE(k.FlagIndex, 1);
    EXPECT_LE(k.FlagIndex, 118);
  }
  EXPECT_EQ(names.size(), 117u);
  EXPECT_EQ(flags.size(), 117u);
  EXPECT_EQ(camp.countries[106].Name.size(), 8u);  // "Nigeria " keeps its trailing blank
}

TEST_F(CountriesWorld, NeighbourListsAreOneWay) {
  EXPECT_TRUE(Lists(camp, 1, 9));   // Norway names Great Britain ...
  EXPECT_FALSE(Lists(camp, 9, 1));  // ... which does not name Norway
  EXPECT_TRUE(Lists(camp, 48, 54));
  EXPECT_FALSE(Lists(camp, 54, 48) && Lists(camp, 48, 49) && Lists(camp, 49, 48));
  EXPECT_TRUE(Lists(camp, 4, 6) && Lists(camp, 6, 4));  // some pairs name each other
}

TEST_F(CountriesWorld, ResetCountryStatusClearsOnlyTheChangingFields) {
  camp.countries[5].Status = 5;
  camp.countries[5].StatusDay = 7;
  camp.countries[5].Opponent = 6;
  camp.countries[5].StationIndex = 3;
  camp.countries[5].StationType = 2;
  camp.countries[5].PriceDrift = -2;
  camp.countries[5].Relation = -60;
  camp.game.CountryCount = 0;
  ResetCountryStatus(camp);
  EXPECT_EQ(camp.game.CountryCount, 117);
  const TCountry& k = camp.countries[5];
  EXPECT_EQ(k.Status, 0);
  EXPECT_EQ(k.StatusDay, 0);
  EXPECT_EQ(k.Opponent, 0);
  EXPECT_EQ(k.StationIndex, 0);
  EXPECT_EQ(k.StationType, 0);
  EXPECT_EQ(k.PriceDrift, 0);
  EXPECT_EQ(k.Relation, -60);
  EXPECT_EQ(k.Name.Str(), "France");
}

// ---------------------------------------------------------------- groups and texts

TEST_F(CountriesWorld, CountryGroups) {
  const std::vector<std::pair<int, std::vector<int>>> groups = {
      {151, {16, 17, 21, 22, 23, 24, 25, 27, 28}},
      {152, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {153, {6, 9, 11, 13}},
      {154, {1, 2, 3, 4}},
      {155, {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90}},
      {156, {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43}},
      {157, {29, 39, 48, 54, 55, 56, 91}},
      {158, {78, 79, 82, 85, 86}},
      {159, {44, 49, 50, 52, 53, 54, 55}},
      {160, {58, 64, 68, 69, 70, 71, 72, 73}},
      {161, {105, 106, 109, 110, 113, 117}},
      {162, {80, 81, 84, 87, 101, 102, 103, 112, 115}},
      {163, {38, 57, 58, 61, 66, 83, 87, 95}},
  };
  for (const auto& [id, members] : groups) {
    SCOPED_TRACE(id);
    EXPECT_EQ(camp.countryGroups[id - 150].Id, id);
    std::vector<int> got;
    for (int c = 0; c < 256; ++c)
      if (camp.countryGroups[id - 150].Members.test(c)) got.push_back(c);
    EXPECT_EQ(got, members);
    for (int c : members) { EXPECT_TRUE(InCountryGroup(camp, c, id)); }
  }
  for (int g = 14; g <= 20; ++g) {
    EXPECT_EQ(camp.countryGroups[g].Id, 0);
    EXPECT_TRUE(camp.countryGroups[g].Members.none());
  }
  EXPECT_FALSE(InCountryGroup(camp, 6, 164));
  EXPECT_FALSE(InCountryGroup(camp, 6, 200));
  EXPECT_FALSE(InCountryGroup(camp, 6, 6));
  int shared = 0;
  for (int c = 1; c <= 117; ++c) shared += InCountryGroup(camp, c, 155) && InCountryGroup(camp, c, 160);
  EXPECT_EQ(shared, 6);
}

TEST_F(CountriesWorld, BankContinentAndAreaNames) {
  EXPECT_EQ(CentralBankName(camp, 3), "Central Bank of Finland");
  EXPECT_EQ(CentralBankName(camp, 10), "Central Bank of Ireland");
  EXPECT_EQ(CentralBankName(camp, 13), "Banca d Italia");
  EXPECT_EQ(CentralBankName(camp, 20), "Schweizerische Nationalbank");
  EXPECT_EQ(CentralBankName(camp, 106), "Central Bank of Nigeria ");

  const std::pair<int, const char*> continents[] = {{0, ""}, {1, "Europe"}, {2, "N.America"}, {3, " S.America"},
                                                    {4, "Middle East"}, {5, "Asia"}, {6, "Africa"}, {7, ""}};
  for (auto [n, text] : continents) { EXPECT_EQ(ContinentName(n), text) << n; }

  const std::pair<int, const char*> areas[] = {
      {0, "Whole World"}, {14, "Europe/Middle East"}, {36, " S.America/Africa"}, {203, " S.America"},
      {206, "Africa"},    {207, ""},                  {100, ""},                  {11, ""},
      {78, ""},           {250, ""},                  {20, "N.America/"},
  };
  for (auto [code, text] : areas) { EXPECT_EQ(AreaName(code), text) << code; }
}

// ---------------------------------------------------------------- relations and drift

TEST(CountryRelations, BandsAndTheirTexts) {
  // The cases sit on both sides of each limit: -34 is still an enemy and -33 neutral, 33 is
  // neutral and 34 an ally.
  const std::tuple<int, int, const char*> cases[] = {
      {-100, 1, "State Enemy"}, {-34, 1, "State Enemy"}, {-33, 3, "Neutral"}, {0, 3, "Neutral"},
      {33, 3, "Neutral"},       {34, 5, "Ally"},         {100, 5, "Ally"},
  };
  for (auto [relation, band, text] : cases) {
    EXPECT_EQ(RelationBand(relation), band) << relation;
    EXPECT_EQ(CountryStatusText(relation, 1), text) << relation;
  }
  // As a byte, -34 becomes 222. It has to be turned back into a signed value, or it would count as
  // far above 34 and read as an ally.
  EXPECT_EQ(CountryStatusText(static_cast<byte>(-34), 1), "State Enemy");  // passed as the stored byte
}

TEST_F(CountriesWorld, RandomRelationsFollowTheBias) {
  for (int bias : {0, 50, -50}) {
    camp.game.RelationBias = static_cast<sbyte>(bias);
    int lowest = 1000, highest = -1000, atTop = 0;
    for (int round = 0; round < 20; ++round) {
      RandomizeRelations(camp);
      for (int c = 1; c <= 117; ++c) {
        lowest = std::min<int>(lowest, camp.countries[c].Relation);
        highest = std::max<int>(highest, camp.countries[c].Relation);
        atTop += camp.countries[c].Relation == 100;
      }
    }
    SCOPED_TRACE(bias);
    EXPECT_GE(lowest, std::max(-100, bias - 100));
    EXPECT_LE(highest, std::min(100, bias + 99));
    if (bias == 50) { EXPECT_GT(atTop, 117 * 20 / 5); }  // every draw of 150 or more is cut to 100
    if (bias == 0) { EXPECT_EQ(atTop, 0); }
  }
}

TEST_F(CountriesWorld, RelationPresets) {
  struct Case {
    int Spec, Value;
    std::set<int> Changed;
    int Lo, Hi;
  };
  std::set<int> africa;
  for (int c = 92; c <= 117; ++c) africa.insert(c);
  const Case cases[] = {
      {9, 90, {9}, 45, 99},
      {9, -80, {9}, -100, -36},
      {153, 0, {6, 9, 11, 13}, -45, 44},
      {206, 20, africa, -25, 64},
      {0, 90, {}, 0, 0},    // no country 0
      {150, 90, {}, 0, 0},  // neither a country nor a group
      {164, 90, {}, 0, 0},  // an empty group record
      {211, 90, {}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Spec);
    for (int round = 0; round < 10; ++round) {
      for (int c = 0; c <= MaxCountries; ++c) camp.countries[c].Relation = 127;  // a value no draw gives
      SetRelationsForSpec(camp, static_cast<byte>(k.Spec), k.Value);
      for (int c = 0; c <= MaxCountries; ++c) {
        if (k.Changed.count(c)) {
          EXPECT_GE(camp.countries[c].Relation, k.Lo) << c;
          EXPECT_LE(camp.countries[c].Relation, k.Hi) << c;
        } else {
          EXPECT_EQ(camp.countries[c].Relation, 127) << c;
        }
      }
    }
  }
}

TEST_F(CountriesWorld, DriftStaysWithinThreePercent) {
  std::set<int> seen;
  for (int round = 0; round < 30; ++round) {
    camp.game.Minute = static_cast<byte>(round);
    RandomizeCountryDrift(camp);
    for (int c = 1; c <= 117; ++c) {
      ASSERT_GE(camp.countries[c].PriceDrift, -3);
      ASSERT_LE(camp.countries[c].PriceDrift, 3);
      seen.insert(camp.countries[c].PriceDrift);
    }
  }
  EXPECT_EQ(seen.size(), 7u);
}

// ---------------------------------------------------------------- random country of an area

TEST_F(CountriesWorld, PickRandomCountryByKindOfArea) {
  struct Case {
    int Area;
    std::set<int> Allowed;  // empty: the pick is 0
  };
  std::set<int> all, asia;
  for (int c = 1; c <= 117; ++c) all.insert(c);
  for (int c = 75; c <= 91; ++c) asia.insert(c);
  const Case cases[] = {
      {9, {10, 5, 6}},            // a country gives one of its own neighbours
      {153, {6, 9, 11, 13}},      // group 153 is record 3
      {161, {105, 106, 109, 110, 113, 117}},
      {205, asia},
      {250, all},
      {0, all},
      {120, {}},  // no such country
      {164, {}},  // empty group record
      {171, {}},  // past the last group record
      {200, {}},
      {207, {}},
      {240, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Area);
    std::set<int> got;
    for (int salt = 0; salt < 200; ++salt) got.insert(PickRandomCountry(camp, static_cast<byte>(k.Area), static_cast<word>(salt)));
    if (k.Allowed.empty()) {
      EXPECT_EQ(got, std::set<int>{0});
    } else {
      for (int c : got) { EXPECT_TRUE(k.Allowed.count(c)) << c; }
      if (k.Allowed.size() <= 6) { EXPECT_EQ(got, k.Allowed); }  // small areas: every candidate comes up
    }
  }
}

TEST_F(CountriesWorld, PickRandomCountryEdges) {
  camp.countries[117].Neighbours = {};
  EXPECT_EQ(PickRandomCountry(camp, 117, 3), 0);  // no neighbours, no pick

  // The same millisecond with the same terms gives the same country.
  clock.StepPerRead = 0;
  byte first = PickRandomCountry(camp, 152, 11);
  for (int i = 0; i < 5; ++i) { EXPECT_EQ(PickRandomCountry(camp, 152, 11), first); }
  EXPECT_TRUE(InCountryGroup(camp, first, 152));
}

// ---------------------------------------------------------------- political statuses

TEST(CountryStatusTexts, StatusTexts) {
  const char* texts[] = {"Normal", "Disorder", "Sanctions", "Cold war", "Civil war", "War"};
  for (int s = 0; s <= 5; ++s) { EXPECT_EQ(CountryStatusText(s, 0), texts[s]); }
  EXPECT_EQ(CountryStatusText(6, 0), "");
}

TEST_F(CountriesWorld, StartHandOutMeetsTheQuotas) {
  ClearStatuses();
  camp.statusQuota[1] = {6, 6};   // disorder in Africa
  camp.statusQuota[2] = {10, 0};  // sanctions anywhere
  camp.statusQuota[3] = {2, 0};
  camp.statusQuota[4] = {3, 3};
  camp.statusQuota[5] = {12, 0};
  GenerateCountryStatuses(camp);

  int count[6] = {};
  for (int c = 1; c <= 117; ++c) {
    SCOPED_TRACE(c);
    const TCountry& k = camp.countries[c];
    ++count[k.Status];
    if (k.Status != 0) { EXPECT_EQ(k.StatusDay, camp.game.Day); }
    if (k.Status == 1) { EXPECT_EQ(k.Continent, 6); }
    if (k.Status == 4) { EXPECT_EQ(k.Continent, 3); }
    if (k.Status == 2) {
      EXPECT_FALSE(IsSanctionsExempt(static_cast<byte>(c)));
      EXPECT_TRUE(k.Opponent == 29 || k.Opponent == 5 || k.Opponent == 9 || k.Opponent == 26);
    }
    if (k.Status == 3 || k.Status == 5) {
      // A pair: the partner is a neighbour of one of them, in the same status, naming it back.
      ASSERT_GE(k.Opponent, 1);
      const TCountry& o = camp.countries[k.Opponent];
      EXPECT_EQ(o.Status, k.Status);
      EXPECT_EQ(o.Opponent, c);
      EXPECT_TRUE(Lists(camp, c, k.Opponent) || Lists(camp, k.Opponent, c));
    }
  }
  EXPECT_EQ(count[1], 6);
  EXPECT_EQ(count[2], 10);
  EXPECT_EQ(count[3], 4);
  EXPECT_EQ(count[4], 3);
  EXPECT_EQ(count[5], 24);  // twelve wars
}

TEST_F(CountriesWorld, SanctionsNeverReachTheExemptCountries) {
  // The great powers and their close friends: France, Germany, Great Britain, Italy, Russia, the
  // United States, Canada, New Zealand, Brazil, Argentina, China and Australia.
  const std::set<int> exempt = {5, 6, 9, 13, 26, 29, 39, 48, 51, 55, 83, 91};
  for (int c = 1; c <= 117; ++c) EXPECT_EQ(IsSanctionsExempt(static_cast<byte>(c)), exempt.count(c) == 1) << c;
  for (int round = 0; round < 5; ++round) {
    ClearStatuses();
    for (int i = 0; i < 60; ++i) { ASSERT_NE(SetCountryStatus(camp, 2, 0), 0); }
    for (int e : exempt) { EXPECT_EQ(camp.countries[e].Status, 0) << e; }
  }
}

TEST_F(CountriesWorld, HandOutGivesUpWhenNoCountryQualifies) {
  // A campaign of its own, copied from the built world: the one in play stays as it was.
  Campaign w = camp;
  ClearStatuses(w);
  for (int c = 1; c <= 117; ++c)
    if (w.countries[c].Continent == 2) w.countries[c].Status = 1;
  EXPECT_EQ(SetCountryStatus(w, 4, 2), 0);  // every N.American country already has a status

  // A country whose status began today is not picked again the same day.
  ClearStatuses(w);
  for (int c = 1; c <= 117; ++c) w.countries[c].StatusDay = w.game.Day;
  w.countries[40].StatusDay = 0;
  EXPECT_EQ(SetCountryStatus(w, 1, 0), 40);

  // Wars need a free neighbour: none left.
  ClearStatuses(w);
  for (int c = 1; c <= 117; ++c) w.countries[c].Status = 1;
  w.countries[9].Status = 0;
  EXPECT_EQ(SetCountryStatus(w, 5, 0), 0);
  EXPECT_EQ(w.countries[9].Status, 0);
  EXPECT_EQ(SetCountryStatus(w, 7, 0), 0);
  EXPECT_EQ(PickStatusNeighbour(w, 9), 0);
}

TEST_F(CountriesWorld, DailyChangeFollowsTheTable) {
  struct Case {
    int Status, Roll, NewStatus, Code;
  };
  const Case cases[] = {
      {1, 1, 0, 100}, {1, 5, 0, 100},  {1, 6, 4, 0},   {1, 15, 4, 0}, {1, 16, 1, 0}, {1, 100, 1, 0},
      {2, 7, 0, 100}, {2, 8, 2, 0},    {2, 100, 2, 0},
      {3, 2, 0, 120}, {3, 3, 5, 0},    {3, 6, 5, 0},   {3, 7, 3, 0},
      {4, 7, 0, 100}, {4, 8, 4, 0},
      {5, 5, 0, 120}, {5, 6, 3, 0},    {5, 7, 3, 0},   {5, 8, 5, 0},
  };
  clock.StepPerRead = 0;
  camp.game.Minute = 17;
  camp.game.Day = 9;
  const byte c = 5, partner = 6;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "status " << k.Status << " roll " << k.Roll);
    ClearStatuses();
    camp.countries[c].Status = static_cast<byte>(k.Status);
    camp.countries[c].StatusDay = 3;
    if (k.Status == 3 || k.Status == 5) {
      camp.countries[c].Opponent = partner;
      camp.countries[partner].Status = static_cast<byte>(k.Status);
      camp.countries[partner].Opponent = c;
    } else if (k.Status == 2) {
      camp.countries[c].Opponent = 29;
    }
    clock.Ticks = TickForRoll(3u * camp.game.Minute + 5u * c + 10u * k.Status, k.Roll);
    byte oldStatus = 99, newStatus = 99;
    TStatusNews news{7, 7};
    DailyStatusChange(camp, c, oldStatus, newStatus, news);
    EXPECT_EQ(oldStatus, k.Status);
    EXPECT_EQ(newStatus, k.NewStatus);
    EXPECT_EQ(camp.countries[c].Status, k.NewStatus);
    EXPECT_EQ(news.Code, k.Code);
    EXPECT_EQ(news.Partner, k.Code == 120 ? partner : 0);
    // A status that ends marks the day, so no new one starts there today; a change keeps the old day.
    const int day = k.NewStatus == 0 ? 9 : 3;
    EXPECT_EQ(camp.countries[c].StatusDay, day);
    if (k.Status == 3 || k.Status == 5) {
      EXPECT_EQ(camp.countries[partner].Status, k.NewStatus);
      if (k.NewStatus == 0) { EXPECT_EQ(camp.countries[partner].StatusDay, 9); }
    }
    if (k.Status == 2) { EXPECT_EQ(camp.countries[29].Status, 0); }  // the sanctioning power is not touched
  }
}

TEST_F(CountriesWorld, AnEndedWarStartsANewConflictElsewhere) {
  // A campaign of its own, copied from the built world: the one in play stays as it was.
  Campaign w = camp;
  ClearStatuses(w);
  w.game.Minute = 0;
  w.countries[5].Status = 5;
  w.countries[5].Opponent = 6;
  w.countries[6].Status = 5;
  w.countries[6].Opponent = 5;
  // Country 5 is the first rolled: its roll ends the war.
  clock.Ticks = TickForRoll(3u * w.game.Minute + 5u * 5 + 10u * 5, 3);
  UpdateCountryStatuses(w);

  ASSERT_GE(DayNewsCount(w), 2);
  EXPECT_EQ(w.dayNews[1].Kind, 1);
  EXPECT_EQ(w.dayNews[1].Country, 5);
  EXPECT_EQ(w.dayNews[1].OldStatus, 5);
  EXPECT_EQ(w.dayNews[1].NewStatus, 0);
  const TDayNewsEntry& fresh = w.dayNews[2];
  EXPECT_EQ(fresh.Kind, 1);
  EXPECT_EQ(fresh.OldStatus, 0);
  ASSERT_TRUE(fresh.NewStatus == 3 || fresh.NewStatus == 5);
  EXPECT_EQ(w.countries[fresh.Country].StatusDay, w.game.Day);
  EXPECT_NE(fresh.Country, 5);  // the pair whose war ended today takes no new status today
  EXPECT_NE(fresh.Country, 6);
  if (DayNewsCount(w) == 2) {
    // (The new partner is not marked as handled and may have rolled a change of its own.)
    const TCountry& n = w.countries[fresh.Country];
    EXPECT_EQ(n.Status, fresh.NewStatus);
    EXPECT_EQ(w.countries[n.Opponent].Status, fresh.NewStatus);
    EXPECT_EQ(w.countries[n.Opponent].Opponent, fresh.Country);
    int inConflict = 0;
    for (int c = 1; c <= 117; ++c) inConflict += w.countries[c].Status != 0;
    EXPECT_EQ(inConflict, 2);  // the old pair is at peace, the new pair took its place
  }
}

TEST_F(CountriesWorld, DailyChangesKeepTheWorldSound) {
  ClearStatuses();
  camp.game.Day = 1;
  camp.statusQuota[1] = {8, 0};
  camp.statusQuota[2] = {8, 0};
  camp.statusQuota[3] = {4, 0};
  camp.statusQuota[4] = {8, 0};
  camp.statusQuota[5] = {6, 0};
  GenerateCountryStatuses(camp);
  for (int day = 2; day <= 120; ++day) {
    camp.game.Day = static_cast<word>(day);
    camp.game.Minute = static_cast<byte>(day % 60);
    UpdateCountryStatuses(camp);
    ASSERT_LE(DayNewsCount(camp), MaxDayNews);
    for (int i = 1; i <= DayNewsCount(camp); ++i) {
      EXPECT_EQ(camp.dayNews[i].Kind, 1);
      EXPECT_NE(camp.dayNews[i].OldStatus, camp.dayNews[i].NewStatus);
    }
    for (int c = 1; c <= 117; ++c) {
      const TCountry& k = camp.countries[c];
      ASSERT_LE(k.Status, 5);
      if (k.Status == 2) { ASSERT_FALSE(IsSanctionsExempt(static_cast<byte>(c))); }
      if (k.Status == 3 || k.Status == 5) {
        ASSERT_GE(k.Opponent, 1) << c;
        ASSERT_EQ(camp.countries[k.Opponent].Status, k.Status) << c;
      }
    }
  }
}

}  // namespace
