// Records: short strings, index ranges, the empty entry, the settings colours and the one campaign.
#include <gtest/gtest.h>

#include <memory>

#include "TestCampaign.h"
#include "game/GameState.h"

// Checks the campaign's basic records: the cut of short strings, an empty item, a sample of the
// settings colours, and the rule that the game's tables live inside Campaign. For that rule
// MarkEveryTable writes one number per table through the global names and TablesMarked reads the
// same places through a Campaign's members. The two lists and the constant Tables must therefore
// change together when a table is added.
TEST(Records, ShortStringCutsSilently) {
  ShortString<5> s = "abcdefgh";
  EXPECT_EQ(s.Str(), "abcde");
  EXPECT_EQ(s.Len, 5);
  s = "ab";
  EXPECT_EQ(s.Str(), "ab");
  // The cut happens twice: 45 characters become 30 here and 18 in saved, while name keeps its 30.
  ShortString<30> name = "A title that is longer than thirty characters";
  ShortString<18> saved = name;
  EXPECT_EQ(saved.size(), 18u);
  EXPECT_EQ(name.size(), 30u);
}

TEST(Records, EmptyItemHasRankOne) {
  // An empty item is not a zeroed one: Rank is 1, so clearing the memory does not replace
  // EmptyItem().
  TItem e = EmptyItem();
  EXPECT_EQ(e.Id, 0);
  EXPECT_EQ(e.Rank, 1);
  EXPECT_EQ(e.Price, 0);
  EXPECT_TRUE(e.Name.empty());
}

TEST(Records, SettingsColours) {
  // Has to run first, because it fills the colours read below.
  InitSettingsColours();
  EXPECT_EQ(Settings.StatusColours[0], RGBColor(0, 128, 0));
  EXPECT_EQ(Settings.StatusTextColours[5], RGBColor(255, 255, 0));
  EXPECT_EQ(Settings.RelationColours[1], RGBColor(65, 65, 65));
  EXPECT_EQ(Settings.RelationTextColours[5], RGBColor(0, 0, 128));
  EXPECT_EQ(Settings.RelationColours[2], clBlack);
}

namespace {

// One mark in every table, written and read through the tables' old names.
void MarkEveryTable(int m) {
  // Each number has its own offset, so tables sharing memory could not both show their marks.
  // Another m changes all the numbers; the category name "Mark" is the one mark that stays the
  // same.
  Game.Cash = 1000 + m;
  // Tables are mostly marked at a high index, so a copy that stopped early would lose the mark.
  Catalogue[MaxCatalogue].Id = static_cast<word>(2 + m);
  MarketOffers[MaxListEntries].Id = static_cast<word>(3 + m);
  CargoItems[1].Id = static_cast<word>(4 + m);
  OwnedUnits[250].Item = static_cast<word>(5 + m);
  Countries[MaxCountries].Continent = static_cast<byte>(6 + m);
  ItemCategories[10].Name = "Mark";
  StationTypes[5].Capacity = static_cast<byte>(7 + m);
  Stations[MaxStations].Country = static_cast<byte>(8 + m);
  CountryGroups[20].Id = static_cast<byte>(9 + m);
  RankRangeByLevel[5].MaxRank = 10 + m;
  Tenders[10].Item = static_cast<word>(11 + m);
  Scenarios[MaxScenarios].Id = static_cast<word>(12 + m);
  StatusQuota[5].Count = static_cast<byte>(13 + m);
  EnemyGroups[MaxEnemyGroups].Leader = static_cast<word>(14 + m);
  Encounter.Code = static_cast<word>(15 + m);
  DayNews[MaxDayNews].Country = static_cast<byte>(16 + m);
  EnemyMoves[MaxEnemyMoves].To = static_cast<byte>(17 + m);
  MissionLog[MaxMissionLog].Value = static_cast<word>(18 + m);
  ScenarioCount = 19 + m;
  HeroCount = 20 + m;
  // The battle's tables have no old names.
  Live.battleFields[2][2][3].Item = static_cast<word>(21 + m);
  Live.computerForce.Units[MaxComputerUnits].Item = static_cast<word>(22 + m);
  Live.rosterStrip[MaxRosterEntries].Slot = static_cast<word>(23 + m);
  Live.rosterCount = 24 + m;
  Live.rosterScroll = 25 + m;
}

// How many tables show the mark, read through the one campaign's members.
int TablesMarked(const Campaign& c, int m) {
  const bool marks[] = {
      c.game.Cash == 1000 + m,
      c.catalogue[MaxCatalogue].Id == 2 + m,
      c.marketOffers[MaxListEntries].Id == 3 + m,
      c.cargoItems[1].Id == 4 + m,
      c.ownedUnits[250].Item == 5 + m,
      c.countries[MaxCountries].Continent == 6 + m,
      c.itemCategories[10].Name.Str() == "Mark",
      c.stationTypes[5].Capacity == 7 + m,
      c.stations[MaxStations].Country == 8 + m,
      c.countryGroups[20].Id == 9 + m,
      c.rankRangeByLevel[5].MaxRank == 10 + m,
      c.tenders[10].Item == 11 + m,
      c.scenarios[MaxScenarios].Id == 12 + m,
      c.statusQuota[5].Count == 13 + m,
      c.enemyGroups[MaxEnemyGroups].Leader == 14 + m,
      c.encounter.Code == 15 + m,
      c.dayNews[MaxDayNews].Country == 16 + m,
      c.enemyMoves[MaxEnemyMoves].To == 17 + m,
      c.missionLog[MaxMissionLog].Value == 18 + m,
      c.scenarioCount == 19 + m,
      c.heroCount == 20 + m,
      c.battleFields[2][2][3].Item == 21 + m,
      c.computerForce.Units[MaxComputerUnits].Item == 22 + m,
      c.rosterStrip[MaxRosterEntries].Slot == 23 + m,
      c.rosterCount == 24 + m,
      c.rosterScroll == 25 + m,
  };
  int n = 0;
  for (bool b : marks) n += b;
  return n;
}

}  // namespace

// Every table of the game is part of the one campaign: a copy of it carries them all, assigning it
// back restores them all, and the fresh start clears them all.
TEST(Records, EveryTableBelongsToTheOneCampaign) {
  // Equals the number of lines in marks.
  constexpr int Tables = 26;
  ZeroAllTables();
  MarkEveryTable(1);
  EXPECT_EQ(TablesMarked(Live, 1), Tables);
  auto kept = std::make_unique<Campaign>(Live);
  ZeroAllTables();
  EXPECT_EQ(TablesMarked(Live, 1), 0);
  EXPECT_EQ(ScenarioCount, 0);
  EXPECT_EQ(Catalogue[MaxCatalogue].Id, 0);
  // Overwrites the numbers with the second marks, so the first ones found after the assignment
  // must come from the copy. A table outside Campaign would still hold its second mark and lower
  // the count.
  MarkEveryTable(2);
  Live = *kept;
  EXPECT_EQ(TablesMarked(Live, 1), Tables);
  EXPECT_EQ(Game.Cash, 1001);
  // Leaves the shared tables empty for the tests that follow.
  ZeroAllTables();
}
