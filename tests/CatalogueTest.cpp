// Item categories and kinds, station types, the catalogue with its derived values, unique items and producers.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "game/OwnedUnits.h"
#include "game/Catalogue.h"
#include "game/Countries.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "screens/MapScreen.h"
#include "TestWorld.h"

namespace {

// The world as the program builds it at start, on a campaign of the test's own.
class CatalogueWorld : public CampaignTest {
 protected:
  // The catalogue as built, before the per-game draws.
  std::vector<TItem> FreshCatalogue() {
    // Both steps run on the test's own campaign, so after this call the world holds the catalogue
    // without its draws. A caller that needs placed persons has to run PlaceUniqueItems again.
    // Initialising comes first because the derivation fills in prices and weights from the
    // category, kind, rank and percentage found in each record.
    InitItemCatalogue(camp);
    DeriveItemValues(camp);
    // The upper bound is MaxCatalogue + 1 because record 0 counts too; that keeps the index in the
    // copy equal to the item's id.
    return std::vector<TItem>(camp.catalogue, camp.catalogue + MaxCatalogue + 1);
  }
};

// Joins strengths 1 to 5 in index order, so one comparison covers all five. For example
// "0/1/5/5/0" reads as Convert 0, Legal 1, Army 5, Urban 5, Air 0. Index 0 is left out.
std::string Skills(const TItem& it) {
  std::string s;
  for (int i = 1; i <= 5; ++i) s += (i > 1 ? "/" : "") + std::to_string(it.Skills[i]);
  return s;
}

// A unique item that is no document and that nobody holds. In the id blocks this gives 361-396,
// 405-461 and 468-501, that is 36 + 57 + 34 = 127 persons. Characters (holder 10) and the unique
// persons with holder 100 fall outside, so their origins must not change when persons are placed.
bool IsFreePerson(const TItem& it) { return it.Id != 0 && it.Category != 7 && it.Unique == 1 && it.Holder == 0; }

// ---- categories, kinds, station types ----

TEST_F(CatalogueWorld, KindRankPrices) {
  // Every kind: name, weight, strength bonuses by rank 0/1/2/3 for each strength that has any
  // (1 Convert, 2 Legal, 3 Army, 4 Urban, 5 Air) and the prices by rank 0..3.
  struct Case {
    // The category and the kind within it, both counted from 1 and used directly as indices into
    // itemCategories.
    int c, k;
    const char* name;
    int weight;
    // The text has to match the string built below to the letter: strengths in rising order, one
    // blank between them, and a strength without any bonus left out.
    const char* bonus;
    int p0, p1, p2, p3;
  } cases[] = {
      {1, 1, "Hand Gun", 100, "3:1/1/1/1 4:1/1/1/1", 24000, 30000, 34500, 39000},
      {1, 2, "Rifle", 400, "3:2/2/2/2 4:1/1/1/1", 32000, 40000, 46000, 52000},
      {1, 3, "Sniper Rifle", 400, "3:2/2/2/2 4:3/3/3/3", 36000, 45000, 51750, 58500},
      {1, 4, "Assault Rifle", 500, "3:2/2/2/2 4:2/2/2/2", 40000, 50000, 57500, 65000},
      {1, 5, "Sub Mashine Gun", 400, "3:3/3/3/3 4:2/2/2/2", 40000, 50000, 57500, 65000},
      {1, 6, "Mashine Gun", 700, "3:3/3/3/3 4:3/3/3/3", 160000, 200000, 230000, 260000},
      {1, 7, "Mortar", 5000, "3:4/4/4/4 4:2/2/2/2", 240000, 300000, 345000, 390000},
      {1, 8, "Rocket Launcher", 1500, "3:4/4/4/4 4:3/3/3/3", 240000, 300000, 345000, 390000},
      {2, 1, "Surface To Air", 4000, "3:1/1/2/2 4:1/1/1/2 5:3/4/5/6", 720000, 900000, 1035000, 1170000},
      {2, 2, "Light Artillery", 1000, "3:5/5/5/6 4:2/3/4/4", 40000, 50000, 57500, 65000},
      {2, 3, "Heavy Artillery", 4000, "3:7/7/8/8 4:2/3/3/4", 400000, 500000, 575000, 650000},
      {2, 4, "Lgt Arm.Vehicle", 5000, "3:4/5/6/6 4:4/5/5/6", 320000, 400000, 460000, 520000},
      {2, 5, "Hvy Arm.Vehicle", 10000, "3:7/8/8/8 4:5/6/7/8", 640000, 800000, 920000, 1040000},
      {2, 6, "Tank", 30000, "3:9/10/11/12 4:8/8/8/9", 1600000, 2000000, 2300000, 2600000},
      {3, 1, "Transport helicop.", 10000, "5:0/1/2/2", 800000, 1000000, 1150000, 1300000},
      {3, 2, "Cargo Plane", 20000, "5:1/2/3/4", 4000000, 5000000, 5750000, 6500000},
      {3, 3, "Recconsant", 15000, "5:1/2/3/4", 800000, 1000000, 1150000, 1300000},
      {3, 4, "Attack helicop.", 5000, "3:5/6/6/7 4:6/7/8/9 5:2/3/4/5", 2400000, 3000000, 3450000, 3900000},
      {3, 5, "Fighter", 7000, "3:6/7/7/7 4:5/5/6/7 5:9/10/10/11", 3600000, 4500000, 5175000, 5850000},
      {3, 6, "Attacker", 9000, "3:7/8/8/9 4:7/7/8/8 5:5/6/7/8", 3360000, 4200000, 4830000, 5460000},
      {3, 7, "Bomber", 12000, "3:9/10/10/11 4:8/9/10/10 5:3/3/4/5", 4480000, 5600000, 6440000, 7280000},
      {4, 1, "Secretary", 60, "1:1/2/3/4", 80000, 100000, 115000, 130000},
      {4, 2, "Escort", 60, "1:2/3/4/5", 80000, 100000, 115000, 130000},
      {4, 3, "Lawyer", 80, "2:2/3/4/5", 80000, 100000, 115000, 130000},
      {4, 4, "Politician", 85, "2:4/6/7/8 4:3/4/5/6", 400000, 500000, 575000, 650000},
      {5, 1, "Bodyguard", 90, "3:0/1/1/2 4:1/1/2/2", 25500, 30000, 33600, 37200},
      {5, 2, "Criminal", 80, "3:0/1/1/2 4:1/1/2/2", 25500, 30000, 33600, 37200},
      {5, 3, "Police", 90, "3:1/1/2/2 4:1/2/2/3", 42500, 50000, 56000, 62000},
      {5, 4, "Special Police", 90, "3:1/2/2/3 4:2/2/3/3", 55250, 65000, 72800, 80600},
      {5, 5, "Soldier", 100, "3:2/2/3/3 4:1/2/2/3", 55250, 65000, 72800, 80600},
      {5, 6, "Special soldier", 100, "3:2/3/4/4 4:3/3/3/4", 59500, 70000, 78400, 86800},
      {5, 7, "Agent", 80, "3:1/2/3/4 4:4/4/5/5", 85000, 100000, 112000, 124000},
      {5, 8, "Criminal Vehicle", 800, "3:0/1/2/2 4:3/4/4/5", 59500, 70000, 78400, 86800},
      {5, 9, "Police Vehicle", 800, "3:2/2/3/3 4:3/4/4/5", 68000, 80000, 89600, 99200},
      {6, 1, "Biological WMD", 1000, "3:6/7/8/9 4:9/10/10/12", 320000, 400000, 460000, 520000},
      {6, 2, "Chemical WMD", 1000, "3:9/10/10/12 4:6/7/8/9", 400000, 500000, 575000, 650000},
      {6, 3, "Nuclear WMD", 1, "3:14/14/15/15 4:12/13/14/15", 960000, 1200000, 1380000, 1560000},
      {7, 1, "Technology", 1000, "", 1200000, 1500000, 1725000, 1950000},
      {7, 2, "State Secret", 10, "", 440000, 550000, 632500, 715000},
      {7, 3, "Documentation", 50, "", 680000, 850000, 977500, 1105000},
      {7, 4, "Information", 1, "", 560000, 700000, 805000, 910000},
      {7, 5, "Space Program", 41000, "", 12000000, 15000000, 17250000, 19500000},
      {7, 6, "Nuclear Program", 35000, "", 4000000, 5000000, 5750000, 6500000},
  };
  for (const Case& c : cases) {
    const TItemKind& k = camp.itemCategories[c.c].Kinds[c.k];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(k.Name.Str(), c.name);
    EXPECT_EQ(k.Weight, c.weight);
    std::string bonus;
    for (int s = 1; s <= 5; ++s) {
      // A strength is skipped only when all four ranks are zero. One that starts at zero still
      // appears, as with the transport helicopter's "5:0/1/2/2".
      if (k.SkillBonus[s][0] == 0 && k.SkillBonus[s][1] == 0 && k.SkillBonus[s][2] == 0 && k.SkillBonus[s][3] == 0) continue;
      if (!bonus.empty()) bonus += ' ';
      bonus += std::to_string(s) + ":" + std::to_string(k.SkillBonus[s][0]) + "/" + std::to_string(k.SkillBonus[s][1]) + "/" +
               std::to_string(k.SkillBonus[s][2]) + "/" + std::to_string(k.SkillBonus[s][3]);
    }
    // Comparing the whole text also proves that no strength missing from the row has a bonus.
    EXPECT_EQ(bonus, c.bonus);
    // Within a row the prices follow the one for rank 1: 80, 100, 115 and 130 percent, but 85,
    // 100, 112 and 124 percent in category 5. A rifle at 40,000 gives 32,000, 46,000 and 52,000; a
    // bodyguard at 30,000 gives 25,500, 33,600 and 37,200.
    EXPECT_EQ(k.Prices[0], c.p0);
    EXPECT_EQ(k.Prices[1], c.p1);
    EXPECT_EQ(k.Prices[2], c.p2);
    EXPECT_EQ(k.Prices[3], c.p3);
  }
}

// Walks the full ten by ten grid and not just the slots in use, so a kind written into a wrong
// slot fails here even if the right slot is filled as well.
TEST_F(CatalogueWorld, CategoriesAndKinds) {
  const char* names[] = {"SMALL ARMS", "ARMY", "Air force", "Mercanerie", "Mecenairy hard", "", "Document"};
  // The number of kinds in each category. Kinds fill their slots from 1 without gaps, so this one
  // number decides which slots are listed; the seven add up to the 43 expected at the end.
  const int kinds[] = {8, 6, 7, 4, 9, 3, 6};
  int total = 0;
  for (int c = 1; c <= 10; ++c) {
    if (c <= 7) { EXPECT_EQ(camp.itemCategories[c].Name.Str(), names[c - 1]) << c; }
    else EXPECT_TRUE(camp.itemCategories[c].Name.empty());
    for (int k = 1; k <= 10; ++k) {
      const TItemKind& kind = camp.itemCategories[c].Kinds[k];
      // The test on c comes first because kinds has only seven entries and the loop runs to ten.
      const bool listed = c <= 7 && k <= kinds[c - 1];
      EXPECT_EQ(!kind.Name.empty(), listed) << c << "/" << k;
      if (!listed) {
        // An unused slot must be blank in its figures too, not just in its name.
        EXPECT_EQ(kind.Weight, 0);
        EXPECT_EQ(kind.Prices[1], 0);
        EXPECT_EQ(kind.Prices[0], 0);
      }
      total += listed;
    }
  }
  EXPECT_EQ(total, 43);
  // Bonuses by strength and rank; documents have none.
  const TItemKind& sam = camp.itemCategories[2].Kinds[1];
  // Spot checks on the surface-to-air kind, whose Air bonus by rank is 3/4/5/6. The first index is
  // the strength and the second the rank, so swapped indices would show here.
  EXPECT_EQ(sam.SkillBonus[5][0], 3);
  EXPECT_EQ(sam.SkillBonus[5][3], 6);
  EXPECT_EQ(sam.SkillBonus[4][3], 2);
  EXPECT_EQ(sam.SkillBonus[1][2], 0);
  EXPECT_EQ(camp.itemCategories[3].Kinds[1].SkillBonus[5][0], 0);
  EXPECT_EQ(camp.itemCategories[4].Kinds[1].SkillBonus[1][3], 4);
  for (int k = 1; k <= 6; ++k)
    for (int s = 1; s <= 5; ++s)
      for (int r = 0; r <= 3; ++r) EXPECT_EQ(camp.itemCategories[7].Kinds[k].SkillBonus[s][r], 0);
}

TEST_F(CatalogueWorld, StationTypesRankRangesAndTenders) {
  const char* names[] = {"Cell", "House", "Building", "Complex", "Base"};
  const int capacity[] = {2, 4, 6, 8, 10};
  // One row for each station type and one column for each strength from 1 to 5. The first column
  // is zero throughout: no station type defends against strength 1.
  const int defence[5][5] = {{0, 2, 2, 2, 2}, {0, 3, 3, 3, 3}, {0, 4, 4, 4, 4}, {0, 4, 5, 5, 5}, {0, 4, 6, 5, 6}};
  for (int t = 1; t <= 5; ++t) {
    EXPECT_EQ(camp.stationTypes[t].Name.Str(), names[t - 1]);
    EXPECT_EQ(camp.stationTypes[t].Capacity, capacity[t - 1]);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(camp.stationTypes[t].Defence[s], defence[t - 1][s - 1]) << t << " " << s;
  }
  // The lowest and highest rank for country levels 1 to 5. Rank 0 fits levels 1 and 2 only, rank 2
  // fits levels 3 to 5, and rank 3 appears at level 5 alone. The producer tests below expect the
  // same limits.
  const int lo[] = {0, 0, 1, 1, 1}, hi[] = {1, 1, 2, 2, 3};
  for (int l = 1; l <= 5; ++l) {
    EXPECT_EQ(camp.rankRangeByLevel[l].MinRank, lo[l - 1]);
    EXPECT_EQ(camp.rankRangeByLevel[l].MaxRank, hi[l - 1]);
  }
  // A tender is filled in first, since zeros found afterwards would prove nothing if the table had
  // been empty all along. InitWorldCatalogue has to clear what an earlier game left.
  camp.tenders[4] = TTender{33, 12, 150};
  InitWorldCatalogue(camp);
  for (const TTender& t : camp.tenders) {
    EXPECT_EQ(t.Item, 0);
    EXPECT_EQ(t.Country, 0);
    EXPECT_EQ(t.Percent, 0);
  }
}

// ---- the catalogue ----

TEST_F(CatalogueWorld, IdsCountsAndBlocks) {
  // Record 0 is no item: its Id holds the highest id in use. That is not the number of items,
  // because there are gaps between the blocks.
  EXPECT_EQ(camp.catalogue[0].Id, 597);
  // The characters are ids 1 to 13, the first block.
  EXPECT_EQ(camp.heroCount, 13);
  int filled = 0, unique = 0;
  for (int id = 1; id <= MaxCatalogue; ++id) {
    const TItem& it = camp.catalogue[id];
    // Two gaps of seven ids each lie below 597, so 597 - 14 = 583 records are filled.
    const bool empty = (id >= 14 && id <= 20) || (id >= 34 && id <= 40) || id > 597;
    if (empty) {
      EXPECT_EQ(it.Id, 0) << id;
      EXPECT_EQ(it.Category, 0) << id;
      // Rank is the one field checked here that is not zero in an empty record, so an empty record
      // has to be told by its Id and not by its rank.
      EXPECT_EQ(it.Rank, 1) << id;
      EXPECT_EQ(it.Price, 0) << id;
      EXPECT_EQ(it.Weight, 0) << id;
      continue;
    }
    ++filled;
    // Unique is added as a number, which works because it is 0 or 1. The unique blocks below give
    // 13 + 13 + 36 + 8 + 57 + 6 + 34 + 10 + 66 = 243.
    unique += it.Unique;
    EXPECT_EQ(it.Id, id);
    EXPECT_LE(it.Rank, 3) << id;
    EXPECT_GT(it.Price, 0) << id;
    EXPECT_GT(it.Weight, 0) << id;
    EXPECT_FALSE(it.Name.empty()) << id;
    // The item must point at a listed kind. An unlisted one has no weight or price to derive from.
    EXPECT_FALSE(camp.itemCategories[it.Category].Kinds[it.Kind].Name.empty()) << id;
  }
  EXPECT_EQ(filled, 583);
  EXPECT_EQ(unique, 243);

  // Block: ids, category, kinds, unique, holder at start (-1: varies), folder (nullptr: per item).
  struct Block {
    // Both ends belong to the block. From 41 on each block starts right after the one before, so
    // together with 1-13 and 21-33 they cover each filled id once; moving an item means changing
    // two neighbouring rows.
    int first, last, category;
    std::set<int> kinds;
    int unique, holder;
    const char* folder;
  } blocks[] = {
      {1, 13, 0, {}, 1, 10, nullptr},
      {21, 33, 5, {2, 5, 7}, 1, 100, "9E"},
      {41, 82, 1, {1, 2, 4, 6}, 0, 0, ""},
      {83, 201, 3, {5, 6, 4, 2}, 0, 0, "95"},
      {202, 267, 2, {4, 5, 6, 1}, 0, 0, nullptr},
      {268, 325, 5, {1, 8, 2}, 0, 0, "9k"},
      {326, 347, 5, {9, 3, 4}, 0, 0, "9p"},
      {348, 360, 5, {5, 6}, 0, 0, "9v"},
      {361, 396, 5, {7}, 1, 0, "9a"},
      {397, 404, 4, {1}, 1, 100, "9r"},
      {405, 461, 4, {1}, 1, 0, "9r"},
      {462, 467, 4, {3}, 1, 100, "9a"},
      {468, 501, 4, {3}, 1, 0, "9a"},
      {502, 511, 4, {4}, 1, 100, "9d"},
      {512, 531, 6, {1, 2}, 0, 0, "9n"},
      {532, 597, 7, {1, 2, 3, 5, 6}, 1, 0, "9S"},
  };
  for (const Block& b : blocks) {
    for (int id = b.first; id <= b.last; ++id) {
      const TItem& it = camp.catalogue[id];
      SCOPED_TRACE(id);
      // Category 0 and an empty set of kinds switch the check off. The characters need this, being
      // a mix of categories 4 and 5.
      if (b.category) { EXPECT_EQ(it.Category, b.category); }
      if (!b.kinds.empty()) { EXPECT_TRUE(b.kinds.count(it.Kind)); }
      EXPECT_EQ(it.Unique, b.unique);
      EXPECT_EQ(it.Holder, b.holder);
      if (b.folder) { EXPECT_EQ(it.PictureFolder.Str(), b.folder); }
      // The vehicles and guns share one block but not one folder, so the kind decides: item 257 is
      // of kind 1 and lies in "93", while the tank 256 lies in "92".
      if (b.category == 2) { EXPECT_EQ(it.PictureFolder.Str(), it.Kind == 1 ? "93" : "92"); }
    }
  }
}

TEST_F(CatalogueWorld, PortraitNamesAreSafeFileNames) {
  std::set<std::string> paths;
  for (int id = 1; id <= 597; ++id) {
    const TItem& it = camp.catalogue[id];
    if (it.Id == 0) continue;
    SCOPED_TRACE(id);
    // An assertion and not an expectation: an empty name would pass the letter check below without
    // a single character being looked at.
    ASSERT_FALSE(it.Picture.empty());
    // The cast is needed because isalnum is undefined for negative values, and a plain char above
    // 127 may be negative.
    for (char ch : it.Picture.View()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << it.Picture.Str();
    for (char ch : it.PictureFolder.View()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)));
    // The small arms are the one block without a folder. The check works both ways: they must have
    // none and all others must have one.
    EXPECT_EQ(it.PictureFolder.empty(), id >= 41 && id <= 82);
    // Every item has a portrait of its own.
    paths.insert(it.PictureFolder.Str() + "/" + it.Picture.Str());
  }
  // A set drops duplicates, so reaching the full number of filled records means that no two items
  // share a folder and picture.
  EXPECT_EQ(paths.size(), 583u);
}

TEST_F(CatalogueWorld, Characters) {
  struct Row {
    int id;
    // Accented letters are single bytes written as hex escapes. A row closes the string after such
    // an escape where the next letter could be read as another hex digit, as with the "a" after
    // \xED.
    const char* name;
    int c, k, rank;
    const char* folder;
    const char* picture;
    const char* skills;
    int weight, price;
  } rows[] = {
      {1, "Lieutenant", 5, 4, 2, "9p", "PS002", "0/1/5/5/0", 90, 72800},
      {2, "Ms. Lauren", 4, 3, 2, "9A", "AD150", "1/7/1/1/0", 80, 115000},
      {3, "Garc\xED" "a", 5, 7, 3, "9a", "AG119", "0/2/4/5/0", 80, 124000},
      {4, "Johnson ", 5, 7, 2, "9a", "AG150", "0/2/3/5/0", 80, 112000},
      {5, "Sanchez", 5, 2, 2, "9k", "kr30k", "0/1/4/5/0", 80, 33600},
      {6, "Commando", 5, 6, 3, "9V", "VS002", "0/1/6/4/0", 100, 86800},
      {7, "Veronica", 4, 1, 2, "9R", "DE151", "5/1/2/1/0", 60, 115000},
      {8, "Williams", 5, 7, 2, "9a", "AG002", "0/2/3/5/0", 80, 112000},
      {9, "Delta Force", 5, 5, 2, "9V", "VS003", "0/2/5/3/0", 100, 72800},
      {10, "Adler", 5, 7, 2, "9a", "AG117", "0/1/4/5/0", 80, 112000},
      {11, "Victoria", 4, 1, 2, "9R", "DE150", "3/3/1/1/0", 60, 115000},
      {12, "Fernandez", 5, 7, 2, "9a", "AG120", "0/1/3/6/0", 80, 112000},
      {13, "Ms. Karlsen", 4, 3, 3, "9A", "AD108", "0/6/1/1/0", 80, 130000},
  };
  for (const Row& r : rows) {
    const TItem& it = camp.catalogue[r.id];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(it.Name.Str(), r.name);
    EXPECT_EQ(it.Category, r.c);
    EXPECT_EQ(it.Kind, r.k);
    EXPECT_EQ(it.Rank, r.rank);
    EXPECT_EQ(it.PictureFolder.Str(), r.folder);
    EXPECT_EQ(it.Picture.Str(), r.picture);
    // The strengths after derivation, with the kind's bonus for the rank already included.
    EXPECT_EQ(Skills(it), r.skills);
    // Weight and price come from the kind. The Lieutenant is category 5, kind 4, rank 2, which
    // gives 90 and 72,800 in the kinds table.
    EXPECT_EQ(it.Weight, r.weight);
    EXPECT_EQ(it.Price, r.price);
    // Characters belong to no country, and placing persons leaves them alone because they have a
    // holder.
    EXPECT_EQ(it.Origin, 0);
    EXPECT_EQ(it.Unique, 1);
    EXPECT_EQ(it.Holder, 10);
  }
}

TEST_F(CatalogueWorld, EnemyLeaders) {
  struct Row {
    int id, c, k, rank;
    const char* skills;
    int price;
  } rows[] = {
      {21, 5, 2, 3, "0/0/2/5/0", 37200}, {22, 5, 2, 3, "0/0/3/4/0", 37200}, {23, 5, 2, 3, "0/0/3/4/0", 37200},
      {24, 5, 7, 2, "0/1/5/8/0", 112000}, {25, 5, 7, 3, "0/2/6/7/0", 124000}, {26, 5, 2, 3, "0/0/3/4/0", 37200},
      {27, 5, 2, 3, "0/0/3/6/0", 37200}, {28, 5, 5, 3, "0/0/5/4/0", 80600}, {29, 5, 5, 3, "0/0/5/4/0", 80600},
      {30, 5, 2, 3, "0/0/3/5/0", 37200}, {31, 5, 5, 3, "0/0/6/3/0", 80600}, {32, 5, 5, 3, "0/0/5/5/0", 80600},
      {33, 5, 2, 3, "0/0/2/5/0", 37200},
  };
  // Collects the names so that thirteen distinct ones can be demanded without spelling any of them
  // out.
  std::set<std::string> names;
  for (const Row& r : rows) {
    const TItem& it = camp.catalogue[r.id];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(it.Category, r.c);
    EXPECT_EQ(it.Kind, r.k);
    EXPECT_EQ(it.Rank, r.rank);
    EXPECT_EQ(Skills(it), r.skills);  // a leader is no character: Legal stays 0
    // A leader costs the plain price of the kind at his rank: 37,200 for a rank 3 criminal,
    // 112,000 for a rank 2 agent.
    EXPECT_EQ(it.Price, r.price);
    EXPECT_EQ(it.PictureFolder.Str(), "9E");
    EXPECT_EQ(it.Holder, 100);
    names.insert(it.Name.Str());
  }
  EXPECT_EQ(names.size(), 13u);
}

TEST_F(CatalogueWorld, OneItemOfEachKind) {
  // Some values switch their check off: a negative origin, a null picture or skills text, and a
  // weight of 0. The other fields are compared in each row.
  struct Row {
    int id;
    const char* name;
    int c, k, rank, origin;
    const char* folder;
    const char* picture;
    // A percentage of the kind's price at the item's rank, where 0 means the plain price. The
    // F-16D has 105: 5,175,000 x 1.05 = 5,433,750. The Space Shuttle has 130: 19,500,000 x 1.3 =
    // 25,350,000.
    int percent;
    const char* skills;
    int weight, price, unique, holder;
  } rows[] = {
      {41, "Beretta M85", 1, 1, 1, 13, "", "ber85", 0, "0/0/1/1/0", 100, 30000, 0, 0},
      {62, "UZI SMG", 1, 2, 3, 59, "", "UZIsm", 0, "0/0/2/1/0", 400, 52000, 0, 0},
      {65, "AK-104", 1, 4, 1, 26, "", "ak104", 0, "0/0/2/2/0", 500, 50000, 0, 0},
      {78, "Browning M2", 1, 6, 2, 29, "", "BroM2", 0, "0/0/3/3/0", 700, 230000, 0, 0},
      {83, "F-86 SABRE", 3, 5, 0, 29, "95", "FF86S", 0, "0/0/6/5/9", 7000, 3600000, 0, 0},
      {95, "F-16D Falcon", 3, 5, 2, 29, "95", nullptr, 105, nullptr, 0, 5433750, 0, 0},
      {125, "Hawk", 3, 6, 0, 9, "95", "ahawk", 0, "0/0/7/7/5", 9000, 3360000, 0, 0},
      {148, "AS550 Fennec", 3, 4, 1, 89, "95", "has55", 0, "0/0/6/7/3", 5000, 3000000, 0, 0},
      {202, "Wolf", 2, 4, 2, 6, "92", "awolf", 0, "0/0/5/4/0", 1500, 460000, 0, 0},
      {222, "Luchspanzer", 2, 5, 2, 6, "92", "luchs", 0, "0/0/8/7/0", 8000, 920000, 0, 0},
      {256, "Abrams M1A1", 2, 6, 3, 29, "92", "TAB11", 120, "0/0/13/10/0", 43000, 3120000, 0, 0},
      {257, "40-L-70", 2, 1, 1, 8, "93", "a40L7", 0, "0/0/1/1/4", 4000, 900000, 0, 0},
      {268, "Amateur", 5, 1, 0, 0, "9k", "BG002", 0, "0/0/0/1/0", 90, 25500, 0, 0},
      {273, "ACX", 5, 8, 1, 0, "9k", "dzip0", 0, "0/0/1/4/0", 800, 70000, 0, 0},
      {283, "Mihaylov", 5, 2, 1, 201, "9k", "kr02b", 0, "0/0/1/1/0", 80, 30000, 0, 0},
      {326, "Motor", 5, 9, 1, 0, "9p", "PC1b4", 0, "0/0/2/3/0", 800, 80000, 0, 0},
      {331, "Group", 5, 3, 1, 0, "9p", "PG2b2", 160, "0/0/2/3/0", 300, 80000, 0, 0},
      {338, "Group 2", 5, 4, 2, 0, "9p", "PSGb6", 160, "0/0/3/4/0", 200, 116480, 0, 0},
      {348, "Trooper", 5, 5, 0, 0, "9v", "VO2b2", 0, "0/0/2/1/0", 100, 55250, 0, 0},
      {353, "Group", 5, 6, 1, 202, "9v", "VSGb1", 160, "0/0/4/4/0", 200, 112000, 0, 0},
      {361, "Gomes", 5, 7, 1, -1, "9a", "AG004", 0, "0/0/2/4/0", 80, 100000, 1, 0},
      {397, "Catherine", 4, 1, 1, 0, "9r", "dR01b", 0, "2/0/0/0/0", 60, 100000, 1, 100},
      {462, "Ms. Murray", 4, 3, 1, 201, "9a", "dAz01", 0, "0/3/0/0/0", 80, 100000, 1, 100},
      {502, "Politician1", 4, 4, 1, 0, "9d", "POL01", 0, "0/6/0/4/0", 85, 500000, 1, 100},
      {512, "Dysentery", 6, 1, 1, 155, "9n", "BAK0", 0, "0/0/7/10/0", 1000, 400000, 0, 0},
      {522, "CG Phosgene", 6, 2, 1, 160, "9n", "HEM1", 0, "0/0/10/7/0", 1000, 500000, 0, 0},
      {532, "F/A-24", 7, 1, 3, 29, "9S", "tFA24", 0, "0/0/0/0/0", 1000, 1950000, 1, 0},
      {547, "Peru docs", 7, 2, 3, 50, "9S", "DCper", 0, "0/0/0/0/0", 10, 715000, 1, 0},
      {561, "NSA Spy Code", 7, 3, 3, 29, "9S", "SCusa", 0, "0/0/0/0/0", 50, 1105000, 1, 0},
      {576, "Space Shuttle", 7, 5, 3, 29, "9S", "SPshu", 130, "0/0/0/0/0", 45000, 25350000, 1, 0},
      {585, "USA N.P.", 7, 6, 3, 29, "9S", "Nusa", 0, "0/0/0/0/0", 35000, 6500000, 1, 0},
  };
  for (const Row& r : rows) {
    const TItem& it = camp.catalogue[r.id];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(it.Name.Str(), r.name);
    EXPECT_EQ(it.Category, r.c);
    EXPECT_EQ(it.Kind, r.k);
    EXPECT_EQ(it.Rank, r.rank);
    // An area code such as 201 stays in the record when the item is not unique (283) or already
    // has a holder (462); only free persons have it replaced by a country.
    if (r.origin >= 0) { EXPECT_EQ(it.Origin, r.origin); }  // a free agent has been placed somewhere
    EXPECT_EQ(it.PictureFolder.Str(), r.folder);
    if (r.picture) { EXPECT_EQ(it.Picture.Str(), r.picture); }
    EXPECT_EQ(it.PricePercent, r.percent);
    // An item's strengths are its own values plus the kind's bonus for its rank. The Hawk shows
    // the bonus alone, 7/7/5, while the Abrams reaches 13/10 where a rank 3 tank brings 12/9.
    if (r.skills) { EXPECT_EQ(Skills(it), r.skills); }
    // A weight of the item's own beats that of the kind: the Wolf weighs 1,500 where its kind says
    // 5,000.
    if (r.weight) { EXPECT_EQ(it.Weight, r.weight); }
    EXPECT_EQ(it.Price, r.price);
    EXPECT_EQ(it.Unique, r.unique);
    EXPECT_EQ(it.Holder, r.holder);
  }
}

TEST_F(CatalogueWorld, CargoPlanes) {
  struct Row {
    int id;
    const char* name;
    // The price is capacity x speed x 1000, times 1.0, 1.1, 1.2 or 1.3 for ranks 0 to 3, times 0.8
    // for origin 26. The Bae 146 gives 9 x 560 x 1000 x 1.2 = 6,048,000; the An-72 gives 6 x 510 x
    // 1000 x 1.3 x 0.8 = 3,182,400. Changing any of these figures in the catalogue therefore
    // changes the price.
    int rank, origin, capacity, speed, price;
  } rows[] = {
      {166, "Cessna 172", 0, 29, 1, 200, 200000},        {167, "Cessna 600", 0, 29, 1, 230, 230000},
      {168, "Cessna Car", 0, 29, 2, 225, 450000},        {169, "Cessna 550", 1, 29, 2, 400, 880000},
      {170, "Beechcraft 58", 0, 29, 1, 240, 240000},     {171, "GulfStream", 1, 29, 2, 480, 1056000},
      {172, "Learjet 35", 1, 29, 2, 530, 1166000},       {173, "Bombardier 100", 1, 39, 3, 270, 891000},
      {174, "Bombardier 400", 1, 39, 4, 290, 1276000},   {175, "Bombardier 700", 1, 39, 5, 450, 2475000},
      {176, "ATR 72", 1, 5, 6, 385, 2541000},            {177, "DC9 (C-9A)", 0, 29, 8, 500, 4000000},
      {178, "Bae 146", 2, 9, 9, 560, 6048000},           {179, "Embraer 145", 1, 9, 6, 530, 3498000},
      {180, "Airbus 318", 1, 5, 9, 530, 5247000},        {181, "Airbus 320", 2, 5, 11, 540, 7128000},
      {182, "Boeing 737", 1, 29, 10, 525, 5775000},      {183, "B.737-300", 1, 29, 11, 525, 6352500},
      {184, "Boeing 747", 1, 29, 40, 540, 23760000},     {185, "Boeing 767", 1, 29, 30, 550, 18150000},
      {186, "Boeing 777", 1, 29, 34, 560, 20944000},     {187, "C-130E", 2, 29, 19, 305, 6954000},
      {188, "C-130H", 2, 29, 22, 365, 9636000},          {189, "C-130J", 2, 29, 23, 375, 10350000},
      {190, "C130J-30", 2, 29, 24, 400, 11520000},       {191, "AS400", 2, 29, 23, 450, 12420000},
      {192, "C-17 GlobeMas.", 2, 29, 77, 500, 46200000}, {193, "An-12 Cub", 0, 26, 3, 200, 480000},
      {194, "An-22 Cock", 0, 26, 50, 300, 12000000},     {195, "An-26 Curl", 0, 26, 8, 280, 1792000},
      {196, "An-72 Coaler", 3, 26, 6, 510, 3182400},     {197, "An124 Condor", 2, 26, 85, 550, 44880000},
      {198, "An225 Cossack", 3, 26, 140, 550, 80080000}, {199, "Ilustin 99", 1, 26, 70, 450, 27720000},
      {200, "C-5A Galaxy", 3, 29, 122, 518, 82154800},   {201, "C-5B Galaxy", 3, 29, 122, 518, 82154800},
  };
  for (const Row& r : rows) {
    const TItem& it = camp.catalogue[r.id];
    SCOPED_TRACE(r.id);
    EXPECT_EQ(it.Name.Str(), r.name);
    EXPECT_EQ(it.Category, 3);
    EXPECT_EQ(it.Kind, 2);
    EXPECT_EQ(it.Rank, r.rank);
    EXPECT_EQ(it.Origin, r.origin);
    EXPECT_EQ(it.CargoCapacity, r.capacity);
    EXPECT_EQ(it.Speed, r.speed);
    EXPECT_EQ(it.Price, r.price);
    EXPECT_EQ(it.PictureFolder.Str(), "95");
  }
  // Only cargo planes carry and fly at a speed.
  for (int id = 1; id <= 597; ++id)
    if (!(camp.catalogue[id].Category == 3 && camp.catalogue[id].Kind == 2)) {
      // The price rule for cargo planes needs both values, so a capacity or speed on any other
      // item would be a slip in the table.
      EXPECT_EQ(camp.catalogue[id].CargoCapacity, 0) << id;
      EXPECT_EQ(camp.catalogue[id].Speed, 0) << id;
    }
}

TEST_F(CatalogueWorld, NamesKeepTheirBlanksAndFirstMatches) {
  struct Row {
    int id;
    const char* name;
    int rank;
  } rows[] = {
      {140, "SU-15  Flagon", 0}, {253, "Grizzly ", 2},       {255, "VEC-635 ", 2},  {260, "P-300  ", 3},
      {287, "Todorov ", 1},      {342, "Corporal", 1},       {356, "Corporal", 1},  {389, "Ram\xED" "rez", 1},
      {474, "Ms. O`Doherty", 2}, {485, "Ms.Yamaguchi", 1},   {59, "ParaOrdnance LDA", 2},
      {134, "OA-10 Thunderbolt", 3}, {597, "Iraq N.P.", 2},
  };
  // The comparison is exact, so trailing and doubled blanks count. Names are not unique either:
  // "Corporal" is both 342 and 356, so an item has to be identified by its id.
  for (const Row& r : rows) {
    EXPECT_EQ(camp.catalogue[r.id].Name.Str(), r.name) << r.id;
    EXPECT_EQ(camp.catalogue[r.id].Rank, r.rank) << r.id;
  }
}

TEST_F(CatalogueWorld, DerivationRules) {
  // 55,250 x 0.01 x 105 lands exactly on half a dollar: the even dollar wins.
  EXPECT_EQ(camp.catalogue[341].Price, 58012);
  // Documents keep strengths 0 and the kind's price at their rank.
  for (int id = 532; id <= 597; ++id) {
    // Documents have no bonus at any rank and no values of their own.
    EXPECT_EQ(Skills(camp.catalogue[id]), "0/0/0/0/0") << id;
    // Documents with a percentage are left out, since their price differs from the plain one; the
    // Space Shuttle at 130 is such a case.
    if (camp.catalogue[id].PricePercent == 0) { EXPECT_EQ(camp.catalogue[id].Price, camp.itemCategories[7].Kinds[camp.catalogue[id].Kind].Prices[camp.catalogue[id].Rank]); }
  }
  // A price already set is kept, a weight already set is kept, empty records stay untouched.
  InitItemCatalogue(camp);
  // Has to stand between the two calls: after initialising, so that it is not overwritten, and
  // before the derivation, which fills in a price only where there is none. Left alone, this item
  // would get 30,000.
  camp.catalogue[41].Price = 12345;
  // With a category set, a derivation that went by category instead of Id would give this record a
  // weight and a price.
  camp.catalogue[14].Category = 1;  // still empty: Id 0
  DeriveItemValues(camp);
  EXPECT_EQ(camp.catalogue[41].Price, 12345);
  EXPECT_EQ(camp.catalogue[14].Weight, 0);
  EXPECT_EQ(camp.catalogue[14].Price, 0);
  // The tank kind weighs 30,000, so this value shows that the item's own weight survived.
  EXPECT_EQ(camp.catalogue[256].Weight, 43000);
}

TEST_F(CatalogueWorld, CargoPlanePriceIsCutToHundreds) {
  InitItemCatalogue(camp);
  // 207 mph, 1 t, rank 3, origin 26: 269,100 x 0.8 = 215,280, cut (not rounded) to 215,200.
  camp.catalogue[193].Rank = 3;
  // Figures made up for the test: the prices of the planes in the catalogue all come out in whole
  // hundreds, so none of them would show the cut. Here 207 x 1 x 1000 x 1.3 gives the 269,100.
  camp.catalogue[193].Speed = 207;
  camp.catalogue[193].CargoCapacity = 1;
  // The kind's price and a percentage play no part.
  camp.catalogue[166].PricePercent = 200;
  // For other items a price already set is kept; for a cargo plane it is replaced. The result must
  // be 1 x 200 x 1000 = 200,000, neither 999 nor doubled by the percentage.
  camp.catalogue[166].Price = 999;
  DeriveItemValues(camp);
  EXPECT_EQ(camp.catalogue[193].Price, 215200);
  EXPECT_EQ(camp.catalogue[166].Price, 200000);
}

// ---- unique items and producers ----

TEST_F(CatalogueWorld, FreePersonsArePlacedInTheirArea) {
  // Fixes the area codes before they are lost: placing a person overwrites Origin, and afterwards
  // nothing in the record tells which area was asked for.
  std::vector<TItem> before = FreshCatalogue();
  PlaceUniqueItems(camp);
  int placed = 0;
  for (int id = 1; id <= 597; ++id) {
    const TItem& was = before[id];
    const TItem& it = camp.catalogue[id];
    SCOPED_TRACE(id);
    if (!IsFreePerson(was)) {
      // This covers documents, models and held persons alike, including those whose origin is an
      // area code.
      EXPECT_EQ(it.Origin, was.Origin);
      continue;
    }
    ++placed;
    // Asserted, because the origin is used as an index into the countries below and an area code
    // left in place would be far out of their range.
    ASSERT_GE(it.Origin, 1);
    ASSERT_LE(it.Origin, 117);
    // Codes 201 to 206 stand for continents 1 to 6, so a person with 203 must land in a country of
    // continent 3. Origin 0 sets no limit, and any of the 117 countries will do.
    if (was.Origin >= 201 && was.Origin <= 206) { EXPECT_EQ(camp.countries[it.Origin].Continent, was.Origin - 200); }
    else EXPECT_EQ(was.Origin, 0);
  }
  EXPECT_EQ(placed, 127);
  // The first and last ids of the unique person blocks that have a holder, named outright so that
  // a shifted block boundary is noticed.
  for (int id : {1, 13, 21, 33, 397, 404, 462, 467, 502, 511}) EXPECT_EQ(camp.catalogue[id].Origin, before[id].Origin) << id;
}

TEST_F(CatalogueWorld, ProducersFollowTheOrigin) {
  // How many producers a model gets, by rank: four for rank 0, two for rank 1, one for rank 2 and
  // none for rank 3.
  const int wanted[] = {4, 2, 1, 0};
  int patronModels = 0, drawn = 0;
  for (int id = 1; id <= 597; ++id) {
    const TItem& it = camp.catalogue[id];
    if (it.Id == 0) continue;
    SCOPED_TRACE(id);
    std::vector<int> producers;
    // Empty slots are skipped but the order is kept, which matters for the group case below, where
    // the lists are compared in order.
    for (int p = 1; p <= 5; ++p)
      if (it.Producers[p]) producers.push_back(it.Producers[p]);
    // Only models made in numbers have producers: small arms, army, air force and category 6.
    // Persons and documents never do.
    const bool mass = it.Unique == 0 && (it.Category == 1 || it.Category == 2 || it.Category == 3 || it.Category == 6);
    // Rank 3, no origin and the area codes from 201 up all mean no producers. What passes has rank
    // 0 to 2, which also keeps the index into wanted within its useful part.
    if (!mass || it.Rank == 3 || it.Origin == 0 || it.Origin >= 201) {
      EXPECT_TRUE(producers.empty());
      continue;
    }
    // Codes from 151 to 200 name a group of countries. Nothing is drawn here: the first five
    // members by number are taken, whatever the rank or the level of the country, so the outcome
    // can be predicted exactly.
    if (it.Origin >= 151) {
      std::vector<int> first;
      for (int c = 1; c <= 117 && first.size() < 5; ++c)
        if (InCountryGroup(camp, c, it.Origin)) first.push_back(c);
      EXPECT_EQ(producers, first);
      continue;
    }
    // For a single maker the draw can't be predicted, so the test works out the permitted
    // countries itself: those whose patron is the maker, without the maker, and whose level suits
    // the model.
    std::vector<int> candidates;
    for (int s = 1; s <= 117; ++s)
      if (s != it.Origin && camp.countries[s].Patron == it.Origin && UnitFitsCountryLevel(camp, it.Id, static_cast<byte>(s)))
        candidates.push_back(s);
    // With fewer candidates than wanted all of them are taken, so a rank 0 model with three
    // candidates has three producers and not four. The template argument is needed because the two
    // values differ in type.
    const size_t n = std::min<size_t>(wanted[it.Rank], candidates.size());
    ASSERT_EQ(producers.size(), n);
    std::set<int> distinct(producers.begin(), producers.end());
    // No country may be drawn twice for the same model.
    EXPECT_EQ(distinct.size(), n);
    for (int p : producers) {
      EXPECT_NE(p, it.Origin);
      EXPECT_EQ(camp.countries[p].Patron, it.Origin);
      EXPECT_TRUE(UnitFitsCountryLevel(camp, it.Id, static_cast<byte>(p)));
    }
    if (!candidates.empty()) ++patronModels;
    // Counts only models with more candidates than places, where chance really decides; otherwise
    // the whole list is taken.
    if (candidates.size() > n) ++drawn;
  }
  // Without these two lower bounds the loop could pass on a world where no maker has a bloc and
  // both the list and the draw are empty.
  EXPECT_GT(patronModels, 50);
  EXPECT_GT(drawn, 50);

  // A weapon of mass destruction of group 155 is made by the group's first five members.
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(camp.catalogue[512].Producers[p], 67 + p);
  // A model whose maker is no bloc leader has none.
  EXPECT_EQ(camp.catalogue[41].Producers[1], 0);
}

TEST_F(CatalogueWorld, ProducersByRankInTheMakersBloc) {
  // A rank-0 small arm of country 29: four countries of its bloc at level 1 or 2.
  camp.catalogue[57].Origin = 29;
  // The producers drawn at set-up belong to the old origin, so a changed origin takes effect only
  // through a new draw.
  PickProducerCountries(camp, 57);
  std::set<int> seen;
  for (int p = 1; p <= 4; ++p) {
    const int c = camp.catalogue[57].Producers[p];
    // Asserted before c is used as an index: 0 means an empty slot and not a country.
    ASSERT_NE(c, 0);
    EXPECT_EQ(camp.countries[c].Patron, 29);
    // Rank 0 lies within the rank range of levels 1 and 2 only.
    EXPECT_LE(camp.countries[c].Level, 2);
    seen.insert(c);
  }
  EXPECT_EQ(seen.size(), 4u);
  // Rank 0 fills four of the five slots; the fifth is used only for group members.
  EXPECT_EQ(camp.catalogue[57].Producers[5], 0);
  // The rank-2 Browning M2 of the same maker: one country of level 3..5.
  const int c = camp.catalogue[78].Producers[1];
  ASSERT_NE(c, 0);
  EXPECT_EQ(camp.countries[c].Patron, 29);
  // Levels 1 and 2 stop at rank 1, so a rank 2 model needs level 3 or higher.
  EXPECT_GE(camp.countries[c].Level, 3);
  EXPECT_EQ(camp.catalogue[78].Producers[2], 0);
  // A rank-3 model asked directly still gets none.
  PickProducerCountries(camp, 256);
  // The maker is country 29, which does have a bloc, so it is the rank alone that leaves this
  // model without producers.
  EXPECT_EQ(camp.catalogue[256].Producers[1], 0);
  // Drawing again replaces the old producers, it never adds to them.
  camp.catalogue[78].Producers[3] = 44;
  // A rank 2 draw fills slot 1 only, so the 44 planted in slot 3 can vanish only if the draw
  // clears all slots before it starts.
  PickProducerCountries(camp, 78);
  EXPECT_EQ(camp.catalogue[78].Producers[3], 0);
}

TEST_F(CatalogueWorld, ProducerDrawEndsOnAFrozenClock) {
  // A draw that repeats until it finds a new country would get the same number again from the same
  // seed and never end. That the test returns at all is therefore part of what it shows.
  clock.StepPerRead = 0;  // every reseed sees the same tick
  camp.catalogue[57].Origin = 29;
  PickProducerCountries(camp, 57);
  std::set<int> seen;
  for (int p = 1; p <= 4; ++p) seen.insert(camp.catalogue[57].Producers[p]);
  // Ending early is not enough: the frozen clock must still give four different countries, with no
  // slot left empty.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen.count(0), 0u);
}

TEST_F(CatalogueWorld, OnlyTheDrawsDependOnTheClock) {
  // A copy is needed, since rebuilding writes the new world over the same records.
  std::vector<TItem> first(camp.catalogue, camp.catalogue + MaxCatalogue + 1);
  // Must come before the rebuild, as the draws take their seed from the clock.
  clock.Ticks = 5000000;
  RebuildWorld();
  std::vector<TItem> second(camp.catalogue, camp.catalogue + MaxCatalogue + 1);
  int originsDiffer = 0, producersDiffer = 0;
  for (int id = 0; id <= MaxCatalogue; ++id) {
    const TItem& a = first[id];
    const TItem& b = second[id];
    SCOPED_TRACE(id);
    // The records are compared field by field, so a field added to TItem is covered only once it
    // has a line here.
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Category, b.Category);
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.Name.Str(), b.Name.Str());
    EXPECT_EQ(a.Picture.Str(), b.Picture.Str());
    EXPECT_EQ(a.PictureFolder.Str(), b.PictureFolder.Str());
    EXPECT_EQ(Skills(a), Skills(b));
    EXPECT_EQ(a.CargoCapacity, b.CargoCapacity);
    EXPECT_EQ(a.Weight, b.Weight);
    EXPECT_EQ(a.Price, b.Price);
    EXPECT_EQ(a.PricePercent, b.PricePercent);
    EXPECT_EQ(a.Rank, b.Rank);
    EXPECT_EQ(a.Unique, b.Unique);
    EXPECT_EQ(a.Speed, b.Speed);
    EXPECT_EQ(a.Holder, b.Holder);
    // The origin of a free person is one of the two things that may change; the differences are
    // counted instead of reported. Free persons are told by fields that the draws do not touch, so
    // asking the first world is enough.
    if (IsFreePerson(a)) originsDiffer += a.Origin != b.Origin;
    else EXPECT_EQ(a.Origin, b.Origin);
    bool same = true;
    // The producers are the other thing that may change. They are compared slot by slot, so the
    // same countries in another order count as a difference.
    for (int p = 1; p <= 5; ++p) same = same && a.Producers[p] == b.Producers[p];
    producersDiffer += !same;
  }
  // Some draws may agree by chance, so the limits lie well below the 127 free persons; they only
  // show that the clock really reaches the draws.
  EXPECT_GT(originsDiffer, 20);
  EXPECT_GT(producersDiffer, 5);
}

}  // namespace
