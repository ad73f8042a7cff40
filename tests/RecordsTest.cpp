// Records: short strings, index ranges, the empty entry and the settings colours.
#include <gtest/gtest.h>

#include "game/GameState.h"

TEST(Records, ShortStringCutsSilently) {
  ShortString<5> s = "abcdefgh";
  EXPECT_EQ(s.Str(), "abcde");
  EXPECT_EQ(s.Len, 5);
  // A shorter text has to reset the length, or the old "cde" would remain.
  s = "ab";
  EXPECT_EQ(s.Str(), "ab");
  ShortString<30> name = "A title that is longer than thirty characters";
  // Copying between capacities cuts to the target's: 45 characters become 30 in name and 18 in
  // saved, while name keeps its 30.
  ShortString<18> saved = name;
  EXPECT_EQ(saved.size(), 18u);
  EXPECT_EQ(name.size(), 30u);
}

TEST(Records, EmptyItemHasRankOne) {
  TItem e = EmptyItem();
  EXPECT_EQ(e.Id, 0);
  // An empty entry differs from a zeroed one by its rank.
  EXPECT_EQ(e.Rank, 1);
  EXPECT_EQ(e.Price, 0);
  EXPECT_TRUE(e.Name.empty());
}

TEST(Records, SettingsColours) {
  InitSettingsColours();
  EXPECT_EQ(Settings.StatusColours[0], RGBColor(0, 128, 0));
  EXPECT_EQ(Settings.StatusTextColours[5], RGBColor(255, 255, 0));
  EXPECT_EQ(Settings.RelationColours[1], RGBColor(65, 65, 65));
  EXPECT_EQ(Settings.RelationTextColours[5], RGBColor(0, 0, 128));
  EXPECT_EQ(Settings.RelationColours[2], clBlack);
}
