// End of mission and score, the score tables and the score mail: formula, file layout, insertion, screens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QRect>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "game/OwnedUnits.h"
#include "screens/Panels.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ScoreMailScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/ScoreTableScreen.h"

namespace fs = std::filesystem;

namespace {




// Queues f on a zero-delay timer, so it runs when the event loop next turns, not at the call.
// Tests queue their clicks this way before ShowModal, which does not return until the screen
// closes.
void Later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

// A row with a score of 0 or less gets Marker 0 but still carries the agency name, so it is not
// the same as a row of zero bytes.
TScoreEntry Row(const char* player, int32_t score) {
  TScoreEntry e;
  e.PlayerName = player;
  e.AgencyName = "Old Agency";
  e.Score = score;
  e.Marker = score > 0 ? ScoreMarker : 0;
  return e;
}

// Writes a table file from scores, best first (0 = an empty row).
void WriteTable(byte n, const std::vector<int32_t>& scores) {
  // The string starts as zero bytes for the full table, so rows past the end of scores stay blank
  // and the file has its full size even for an empty list. Scores beyond ScoreRows are dropped.
  std::string bytes(ScoreRows * ScoreRecordSize, '\0');
  for (std::size_t k = 0; k < scores.size() && k < ScoreRows; ++k)
    WriteScoreRecord(Row(("P" + std::to_string(k + 1)).c_str(), scores[k]),
                     reinterpret_cast<unsigned char*>(&bytes[k * ScoreRecordSize]));
  WriteFileBytes(ScoreTableFile(n), bytes);
}

// Reads through LoadScoreTable and ignores its result, so a missing file shows up as zeros. The
// returned vector counts from 0 while the table counts from 1: TableScores(n)[0] is table[1].
std::vector<int32_t> TableScores(byte n) {
  ScoreRowTable table;
  LoadScoreTable(n, table);
  std::vector<int32_t> s;
  for (const TScoreEntry& e : table) s.push_back(e.Score);
  return s;
}

// A decided game of mission m: profit from cash alone, nothing else owned.
void DecidedGameIn(Campaign& c, byte m, sbyte result, byte goal, int32_t profit) {
  c.game.ScenarioIndex = m;
  c.game.ScenarioName = c.scenarios[m].Title;
  c.game.GoalType = goal;
  c.game.DeadlineDay = 30;
  c.game.MissionResult = result;
  c.game.StartingCapital = 1000000;
  c.game.Cash = 1000000 + profit;
  c.game.Day = 3;
  c.game.Hour = 5;
  c.game.PlayerName = "Ana";
  c.game.AgencyName = "Blue Eagle";
}

}  // namespace

// A built world, all screens, and a data folder whose tables the test may change.
class Scores : public ScreenTest {
 protected:
  fs::path data;
  std::string oldFolder;

  // The old DataFolder is saved before it is redirected, because TearDown has to put it back for
  // the tests that follow. From then on, table files are written in the private copy.
  void SetUp() override {
    ScreenTest::SetUp();
    oldFolder = DataFolder;
    data = MakePrivateDataFolder("scores");
    DataFolder = data.string();
    // The screens are reached through a global accessor, so a recipient set by one test could
    // carry over into the next. The mail test that expects an empty "to" depends on this reset.
    TheScreens().ScoreMail()->MailSettings = TScoreMailSettings{};
  }
  void TearDown() override {
    ScreenTest::TearDown();
    DataFolder = oldFolder;
    std::error_code ec;
    // The error_code overload reports a failed delete through ec instead of throwing, so leftovers
    // on disk do not fail a test.
    fs::remove_all(data, ec);
  }

  // Works on Live, the world behind the screens, where the fixture without a window passes its own
  // camp.
  void DecidedGame(byte m, sbyte result, byte goal, int32_t profit) { DecidedGameIn(Live, m, result, goal, profit); }
};

// The score rules without a window: a campaign of their own and a data folder whose tables they may change.
class ScoreRules : public CampaignTest {
 protected:
  fs::path data;
  std::string oldFolder;

  void SetUp() override {
    CampaignTest::SetUp();
    oldFolder = DataFolder;
    data = MakePrivateDataFolder("score_rules");
    DataFolder = data.string();
  }
  void TearDown() override {
    CampaignTest::TearDown();
    DataFolder = oldFolder;
    std::error_code ec;
    fs::remove_all(data, ec);
  }
  void DecidedGame(byte m, sbyte result, byte goal, int32_t profit) { DecidedGameIn(camp, m, result, goal, profit); }
};

// ---------------------------------------------------------------- the score

TEST_F(ScoreRules, TimeTermPenalisesQuickProfitAndRewardsHoursLeft) {
  // Hours played are (day - 1) * 24 + hour. Goal 1 loses 3 points for each of them: day 2 at 06:00
  // is 30 hours, so -90. The other goals tried here gain 5 points for each hour left before the
  // deadline, with 0 as the floor: 720 - 24 = 696 hours give 3480.
  const struct {
    byte goal;
    word day;
    byte hour;
    word deadline;
    int32_t term;
  } cases[] = {
      {1, 1, 0, 0, 0},       // quick profit on day 1 at 00:00
      {1, 2, 6, 0, -90},     // 30 hours: 3 points an hour
      {6, 31, 10, 30, 0},    // 730 hours against 720: never below 0
      {3, 2, 0, 30, 3480},   // 696 hours left
      {2, 30, 23, 30, 5},    // the last hour
  };
  for (const auto& c : cases) {
    camp.game.GoalType = c.goal;
    camp.game.Day = c.day;
    camp.game.Hour = c.hour;
    camp.game.DeadlineDay = c.deadline;
    EXPECT_EQ(MissionTimeTerm(camp), c.term) << int(c.goal) << " day " << c.day;
  }
}

// Profit counts one point per 10,000, cut toward zero: 9,999 gives 0, -25,000 gives -2 and
// 1,234,567 gives 123. The text must be empty in the same cases where the score has no time term,
// so both functions are checked on each case.
TEST_F(ScoreRules, ScoreTruncatesItsTermsAndAddsTimeOnlyForAWonEndScreen) {
  const struct {
    int32_t profit;
    sbyte result;
    bool statistics;
    int32_t score;
    const char* timeText;
  } cases[] = {
      {9999, 1, true, 0, ""},        // statistics: no time term
      {-25000, -1, false, -2, ""},   // toward zero, and a loss gets no time term
      {1234567, 1, false, 123 + 3335, "+(Time Bonus:)3335"},  // day 3 at 05:00: 667 hours left
      {1234567, 0, false, 123, ""},  // not decided
  };
  for (const auto& c : cases) {
    DecidedGame(4, c.result, 3, c.profit);
    EXPECT_EQ(ComputeMissionScore(camp, c.statistics), c.score) << c.profit;
    EXPECT_EQ(MissionTimeText(camp, c.statistics), c.timeText) << c.profit;
  }
  // Two destroyed Learjet 35 (1,166,000 each): the sum is divided, 2,332,000 / 100,000 = 23.
  DecidedGame(4, 1, 3, 1234567);
  // The sums below rest on this unit's price, so the test stops here if the catalogue entry is a
  // different one.
  ASSERT_EQ(camp.catalogue[172].Name.Str(), "Learjet 35");
  camp.missionLog[1] = TMissionLogEntry{LogDestroyedUnit, 172};
  camp.missionLog[2] = TMissionLogEntry{LogDestroyedUnit, 172};
  // Slot 0 of the log holds the number of entries, and the entries themselves start at slot 1.
  // Dividing each price on its own would give 11 + 11 = 22, so the expected 23 shows that the
  // prices are added first.
  camp.missionLog[0].Value = 2;
  EXPECT_EQ(ComputeMissionScore(camp, true), 123 + 23);
  // A count of 0 is enough to empty the log; the two old entries stay in their slots but are no
  // longer counted.
  camp.missionLog[0].Value = 0;

  // With no profit and goal 1 the penalty is the whole score, so a won mission can end below zero.
  // The text shows the amount without its sign, since the words already say it is a penalty.
  DecidedGame(4, 1, 1, 0);
  camp.game.Day = 2;
  camp.game.Hour = 6;
  EXPECT_EQ(ComputeMissionScore(camp, false), -90);
  EXPECT_EQ(MissionTimeText(camp, false), "- (Time Penalty)90");
}

TEST_F(ScoreRules, FiguresSumWhatTheAgencyOwnsAndTheFirst141DestroyedUnits) {
  DecidedGame(4, 1, 3, 0);
  camp.cargoItems[0].Id = 2;
  camp.cargoItems[1].Price = 1000000;
  // 255 * 1,000,000 + 200 * 10,000,000 = 2,255,000,000, above the 32-bit limit of 2,147,483,647.
  // The cargo sum must therefore be held in a wider type, and the expected value below uses LL for
  // the same reason.
  camp.cargoItems[1].Quantity = 255;  // passes 2^31 together with the next
  camp.cargoItems[2].Price = 10000000;
  camp.cargoItems[2].Quantity = 200;
  camp.ownedUnits[0].Item = 5;  // the character is not counted
  camp.ownedUnits[0].Value = 777;
  // Slots 3 and 9 are filled with gaps between them, so the sum must not stop at the first free
  // slot: 4,000 + 6,000 = 10,000, without the 777 of slot 0.
  camp.ownedUnits[3].Item = 7;
  camp.ownedUnits[3].Value = 4000;
  camp.ownedUnits[9].Item = 8;
  camp.ownedUnits[9].Value = 6000;
  // Takes the first catalogue entry that is in use and has a price above 0. A free unit would make
  // the expected total 0 and hide a wrong cut-off.
  word item = 0;
  for (word id = 1; id <= MaxCatalogue && !item; ++id)
    if (camp.catalogue[id].Id != 0 && camp.catalogue[id].Price > 0) item = id;
  ASSERT_NE(item, 0);
  camp.missionLog[0].Value = 160;
  // Each sixteenth entry is a bank, so the 141st destroyed unit sits at entry 150, after nine
  // banks. The value stops there while DestroyedCount still reports all 150 units, so the two
  // figures are not meant to agree.
  for (int e = 1; e <= 160; ++e) {
    camp.missionLog[e].Kind = e % 16 == 0 ? LogRobbedBank : LogDestroyedUnit;  // 150 units, 10 banks
    camp.missionLog[e].Value = e % 16 == 0 ? 5 : item;
  }
  // A House at level 3 (600,000) in the first record and a Cell at level 1 (100,000) in the last.
  camp.countries[4].Level = 3;
  camp.countries[117].Level = 1;
  // Station records run from 1 to MaxStations inclusive. Filling both ends catches a loop that
  // starts late or stops one short.
  camp.stations[1].Country = 4;
  camp.stations[1].Type = 2;
  camp.stations[MaxStations].Country = 117;
  camp.stations[MaxStations].Type = 1;
  const TMissionFigures f = ComputeMissionFigures(camp);
  EXPECT_EQ(f.Stations, 600000 + 100000);
  EXPECT_EQ(f.Cargo, 255LL * 1000000 + 200LL * 10000000);
  EXPECT_EQ(f.Units, 10000);
  EXPECT_EQ(f.DestroyedCount, 150);
  EXPECT_EQ(f.Destroyed, 141LL * camp.catalogue[item].Price);
  EXPECT_EQ(f.Profit, AgencyProfit(camp));
}

// Statistics mode decides the title before the result is looked at, and a loss reads DEFEAT even
// for goal 6; only a win with goal 6 differs from a win with goal 2. Goal 3 has an empty time line
// although it does earn the time bonus.
TEST_F(ScoreRules, TitlesAndMissionTimeLines) {
  const struct {
    bool statistics;
    sbyte result;
    byte goal;
    const char* title;
  } titles[] = {{false, 1, 6, "END OF MISSION"}, {false, 1, 2, "VICTORY"}, {false, -1, 6, "DEFEAT"}, {true, 1, 1, "STATISTICS"}};
  for (const auto& t : titles) {
    camp.game.MissionResult = t.result;
    camp.game.GoalType = t.goal;
    EXPECT_EQ(MissionEndTitle(camp, t.statistics), t.title);
  }
  EXPECT_EQ(MissionTimeLine(1, 30), "As soon as possible.");
  for (byte g : {2, 4, 5, 6}) EXPECT_EQ(MissionTimeLine(g, 30), "30 days.");
  EXPECT_EQ(MissionTimeLine(3, 30), "");
  EXPECT_EQ(MissionTimeLine(7, 30), "");
}

// ---------------------------------------------------------------- the table files

TEST_F(ScoreRules, RecordLayoutIs72LittleEndianBytes) {
  TScoreEntry e;
  e.PlayerName = "Ana";
  e.AgencyName = "Blue Eagle";
  // Each byte of the number is different, so a wrong byte order shows at once: the lowest byte, 4,
  // must be at offset 52 and the highest, 1, at offset 55.
  e.Score = 0x01020304;
  e.Marker = 101;
  e.Days = 0x0506;
  e.Hours = 7;
  e.Spare1 = -2;
  e.Spare2 = 0x0809;
  // Each name takes 26 bytes, a length byte and up to 25 characters, so the agency name starts at
  // 26 and the score at 52. The array has no initial values, so the zero bytes checked below must
  // be written by WriteScoreRecord itself.
  unsigned char b[ScoreRecordSize];
  WriteScoreRecord(e, b);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b + 1), 3), "Ana");
  EXPECT_EQ(b[26], 10);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b + 27), 10), "Blue Eagle");
  EXPECT_EQ(b[52], 4);
  EXPECT_EQ(b[55], 1);
  EXPECT_EQ(b[56], 101);
  EXPECT_EQ(b[57], 0);
  EXPECT_EQ(b[58], 6);
  EXPECT_EQ(b[59], 5);
  EXPECT_EQ(b[60], 7);
  // The OR is 0 only if each of these filler bytes is 0.
  EXPECT_EQ(b[61] | b[62] | b[63] | b[70] | b[71], 0);
  // -2 is FE FF FF FF in little-endian order, so the first and last byte together show that Spare1
  // takes four bytes and keeps its sign.
  EXPECT_EQ(b[64], 0xFE);
  EXPECT_EQ(b[67], 0xFF);
  EXPECT_EQ(b[68], 9);
  EXPECT_EQ(b[69], 8);
  const TScoreEntry back = ReadScoreRecord(b);
  EXPECT_EQ(back.AgencyName.Str(), "Blue Eagle");
  EXPECT_EQ(back.Score, e.Score);
  EXPECT_EQ(back.Spare1, -2);
  EXPECT_EQ(back.Spare2, 0x0809);
  // A stored length beyond the field reads no further than the field.
  b[0] = 200;
  EXPECT_EQ(ReadScoreRecord(b).PlayerName.size(), 25u);
}

// A score enters only if it is above the last row, and it goes below any equal score already
// there. Against a last row of 10, a score of 10 stays out and 11 replaces it. Empty rows count as
// 0, so 0 and negative scores do not enter even a blank table.
TEST_F(ScoreRules, InsertionKeepsBestFirstAndRewritesOnlyWhenTheScoreEnters) {
  const struct {
    std::vector<int32_t> before;
    int32_t score;
    bool enters;
    std::vector<int32_t> after;
  } cases[] = {
      {{900, 500, 300}, 500, true, {900, 500, 500, 300, 0, 0, 0, 0, 0, 0}},  // a tie goes below
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 5, false, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 10, false, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},  // a tie with the last
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 11, true, {100, 90, 80, 70, 60, 50, 40, 30, 20, 11}},
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 15, true, {100, 90, 80, 70, 60, 50, 40, 30, 20, 15}},
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 1000, true, {1000, 100, 90, 80, 70, 60, 50, 40, 30, 20}},
      {{}, 0, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{}, -7, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  const byte n = 107;
  for (const auto& c : cases) {
    WriteTable(n, c.before);
    const std::string old = ReadFileBytes(ScoreTableFile(n));
    camp.game.Score = c.score;
    ScoreRowTable table;
    // InsertScore works on the table handed to it, so the current file has to be loaded first.
    ASSERT_TRUE(LoadScoreTable(n, table));
    EXPECT_EQ(InsertScore(camp, n, table), c.enters) << c.score;
    EXPECT_EQ(TableScores(n), c.after) << c.score;
    if (!c.enters) {
      // Comparing the raw bytes also covers names, times and markers, which the list of scores
      // would not show.
      EXPECT_EQ(ReadFileBytes(ScoreTableFile(n)), old);
    }
    EXPECT_EQ(ReadFileBytes(ScoreTableFile(n)).size(), 720u);
  }
}

TEST_F(ScoreRules, TheNewRowHoldsNamesTimeAndMarkerAndKeepsTheSpareFields) {
  const byte n = 110;
  std::string bytes(720, '\0');
  // The spare numbers are put in the first record, the place the new score will take. They must
  // survive there while the names, score, time and marker are replaced.
  TScoreEntry spare = Row("", 0);
  spare.Spare1 = 1234;
  spare.Spare2 = 55;
  WriteScoreRecord(spare, reinterpret_cast<unsigned char*>(&bytes[0]));
  WriteFileBytes(ScoreTableFile(n), bytes);
  camp.game.PlayerName = "Ana";
  camp.game.AgencyName = "Blue Eagle";
  camp.game.Score = 321;
  camp.game.Day = 1;
  camp.game.Hour = 5;
  ScoreRowTable table;
  LoadScoreTable(n, table);
  ASSERT_TRUE(InsertScore(camp, n, table));
  // Loaded again so that the checks below see what reached the file and not what InsertScore left
  // in memory.
  LoadScoreTable(n, table);
  const TScoreEntry& e = table[1];
  EXPECT_EQ(e.PlayerName.Str(), "Ana");
  EXPECT_EQ(e.AgencyName.Str(), "Blue Eagle");
  EXPECT_EQ(e.Score, 321);
  EXPECT_EQ(e.Marker, 101);
  // Days holds completed days, so day 1 at 05:00 is stored as 0 days and 5 hours.
  EXPECT_EQ(e.Days, 0);
  EXPECT_EQ(e.Hours, 5);
  EXPECT_EQ(e.Spare1, 1234);
  EXPECT_EQ(e.Spare2, 55);
  EXPECT_FALSE(fs::exists(ScoreTableFile(n) + ".tmp"));
}

TEST_F(ScoreRules, AMissingTableReadsEmptyAndIsCreatedWhenAScoreEnters) {
  const byte n = 120;
  fs::remove(ScoreTableFile(n));
  ScoreRowTable table;
  // The result is false, yet the table is still filled with empty rows. That is why it can be
  // passed straight on to InsertScore below.
  EXPECT_FALSE(LoadScoreTable(n, table));
  for (const TScoreEntry& e : table) EXPECT_EQ(e.Score, 0);
  EXPECT_FALSE(fs::exists(ScoreTableFile(n)));  // browsing creates nothing
  camp.game.Score = 42;
  ASSERT_TRUE(InsertScore(camp, n, table));
  // The path is written out here instead of asking ScoreTableFile, so a change in the folder or
  // the file name is noticed.
  EXPECT_EQ(ReadFileBytes(DataFolder + "/BIN/BAZ/SK120.OBJ").size(), 720u);
  EXPECT_EQ(TableScores(n)[0], 42);

  // With the folder itself gone, it is made again.
  fs::remove_all(data / "BIN" / "BAZ");
  EXPECT_FALSE(LoadScoreTable(n, table));
  ASSERT_TRUE(InsertScore(camp, n, table));
  EXPECT_EQ(TableScores(n)[0], 42);
}

TEST_F(ScoreRules, AShortOrDamagedTableCountsAsEmptyAndTheNextScoreRewritesIt) {
  const byte n = 121;
  WriteTable(n, {900, 800, 700});
  const std::string whole = ReadFileBytes(ScoreTableFile(n));
  // The first case keeps 154 bytes: two whole records and 10 bytes of the third. Even the two
  // whole records are not used, because a file of the wrong size is rejected as one piece.
  for (const std::string& broken : {whole.substr(0, 2 * 72 + 10), std::string()}) {
    WriteFileBytes(ScoreTableFile(n), broken);
    ScoreRowTable table;
    EXPECT_FALSE(LoadScoreTable(n, table));
    for (const TScoreEntry& e : table) EXPECT_EQ(e.Score, 0);
    camp.game.Score = 42;
    ASSERT_TRUE(InsertScore(camp, n, table));
    EXPECT_EQ(ReadFileBytes(ScoreTableFile(n)).size(), 720u);
    EXPECT_EQ(TableScores(n)[0], 42);
    // Row two is 0 after the insertion, so the old 900 and 800 have not come back from the damaged
    // file.
    EXPECT_EQ(TableScores(n)[1], 0);
  }
}

// The new contents go to a ".tmp" file beside the table first, so the old file is still whole when
// that step fails. The error reaches the caller as EInOutError.
TEST_F(ScoreRules, AFailedRewriteLeavesTheOldTable) {
  const byte n = 122;
  WriteTable(n, {900});
  const std::string old = ReadFileBytes(ScoreTableFile(n));
  ScoreRowTable table;
  LoadScoreTable(n, table);
  // A directory where the temporary file would go makes the write fail.
  fs::create_directory(ScoreTableFile(n) + ".tmp");
  camp.game.Score = 1000;
  try {
    InsertScore(camp, n, table);
    ADD_FAILURE() << "the write cannot succeed";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("Is a directory"), std::string::npos) << e.what();  // the cause
  }
  EXPECT_EQ(ReadFileBytes(ScoreTableFile(n)), old);
  // The caller's table in memory must also show the old scores after a failure, or the screen and
  // the file would disagree.
  EXPECT_EQ(table[1].Score, 900);
}

// Two tables hold scores beforehand, so the reset has something to clear. NthPresentScenario
// counts from 1 over the slots in use, and returns 0 for a position outside the list, as with 0
// and 35 here.
TEST_F(ScoreRules, ResetWritesEveryMissionsTableEmptyAndTheListCountsMissionsInUse) {
  WriteTable(101, {5, 4});
  WriteTable(134, {9});
  ResetAllScoreTables(camp);
  int files = 0;
  for (int m = 1; m <= MaxScenarios; ++m)
    if (camp.scenarios[m].Id != 0) {
      EXPECT_EQ(ReadFileBytes(ScoreTableFile(camp.scenarios[m].ScoreTableNo)), std::string(720, '\0'));
      ++files;
    }
  EXPECT_EQ(files, 34);
  EXPECT_EQ(NthPresentScenario(camp, 1), 1);
  EXPECT_EQ(NthPresentScenario(camp, 34), 34);
  EXPECT_EQ(NthPresentScenario(camp, 35), 0);
  EXPECT_EQ(NthPresentScenario(camp, 0), 0);
}

// ---------------------------------------------------------------- the screens

TEST_F(Scores, AWonMissionEntersItsScoreOnceEvenWhenClosedBeforeAnyPaint) {
  DecidedGame(5, 1, 3, 2500000);  // 250 points and the time bonus
  const int32_t expected = 250 + MissionTimeTerm(Live);
  // The stale 7 must be replaced by a freshly computed score, here 250 + 3335 = 3585. If closing
  // used Game.Score as it stood, 7 would land in the table.
  Game.Score = 7;  // what an older statistics view left
  TheScreens().MissionEnd()->Page = MissionEndPage::MissionOver;
  TheScreens().MissionEnd()->Show();
  EXPECT_EQ(TheScreens().MissionEnd()->TitleLabel.Caption(), "VICTORY");
  TheScreens().MissionEnd()->CloseButton.Click();  // no event loop ran: nothing was painted
  EXPECT_FALSE(TheScreens().MissionEnd()->Visible());
  ASSERT_TRUE(TheScreens().ScoreTable()->Visible());
  EXPECT_EQ(TheScreens().ScoreTable()->From, ScoreTableFrom::MissionEnd);
  EXPECT_EQ(TableScores(105)[0], expected);
  EXPECT_EQ(TheScreens().ScoreTable()->Table()[1].PlayerName.Str(), "Ana");
  EXPECT_EQ(TheScreens().ScoreTable()->MissionNameLabel.Caption(), Scenarios[5].Title.Str());
  EXPECT_EQ(TheScreens().ScoreTable()->TableComboBox.ItemIndex(), 1);
  // 35 entries are the "Select score table" line at index 0 and the 34 missions.
  EXPECT_EQ(TheScreens().ScoreTable()->TableComboBox.Count(), 35);

  // The mail screen over it and back: the score is not entered again.
  Later([] { TheScreens().ScoreMail()->BackButton.Click(); });
  TheScreens().ScoreTable()->SubmitButton.Click();
  Application().ProcessMessages();
  // An equal score goes below the first, so entering it twice would fill the second row. A 0 there
  // shows that it went in once.
  EXPECT_EQ(TableScores(105)[1], 0);

  TheScreens().ScoreTable()->CloseButton.Click();
  Application().ProcessMessages();
  EXPECT_FALSE(TheScreens().ScoreTable()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_EQ(Game.MissionResult, 0);  // the world was rebuilt
}

TEST_F(Scores, ALostMissionReturnsToTheMenuWithoutTouchingTheTables) {
  DecidedGame(5, -1, 3, 2500000);
  const std::string before = ReadFileBytes(ScoreTableFile(105));
  // Hidden first, so that finding the menu visible at the end shows that closing brought it back.
  TheScreens().MainMenu()->Hide();
  TheScreens().MissionEnd()->Page = MissionEndPage::MissionOver;
  TheScreens().MissionEnd()->Show();
  EXPECT_EQ(TheScreens().MissionEnd()->TitleLabel.Caption(), "DEFEAT");
  Application().ProcessMessages();
  EXPECT_EQ(Game.Score, 250);  // painted: no time term for a loss
  TheScreens().MissionEnd()->CloseButton.Click();
  Application().ProcessMessages();
  EXPECT_FALSE(TheScreens().ScoreTable()->Visible());
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_EQ(ReadFileBytes(ScoreTableFile(105)), before);
  EXPECT_EQ(Game.MissionResult, 0);
}

TEST_F(Scores, StatisticsDuringPlayShowTheScoreWithoutTimeAndChangeNothingOnClose) {
  DecidedGame(5, 0, 3, 2500000);
  TheScreens().MissionEnd()->Page = MissionEndPage::Statistics;
  std::string title;
  // The title is copied while the screen is open, since ShowModal returns only after the close.
  // Processing messages before the click lets the screen paint, and Game.Score is checked
  // afterwards on that basis.
  Later([&] {
    Application().ProcessMessages();
    title = TheScreens().MissionEnd()->TitleLabel.Caption();
    TheScreens().MissionEnd()->CloseButton.Click();
  });
  TheScreens().MissionEnd()->ShowModal();
  EXPECT_EQ(title, "STATISTICS");
  EXPECT_EQ(Game.Score, 250);
  EXPECT_FALSE(TheScreens().ScoreTable()->Visible());
  EXPECT_EQ(Game.Cash, 3500000);  // the game goes on as it was
}

TEST_F(Scores, BrowsingShowsTheFirstTableSwitchesOnChoiceAndRebuildsTheWorldOnClose) {
  WriteTable(101, {900, 500});
  WriteTable(103, {77});
  // An odd amount that serves as a trace: it has to be gone once the world is rebuilt on close.
  Game.Cash = 123;
  // Filled in while the screen is modal and checked after it has closed, when the world behind it
  // has been rebuilt.
  struct {
    std::string title, switched;
    int index = -1, count = 0;
    byte mission = 0;
    int32_t first = 0, afterChoice = 0;
  } seen;
  Later([&] {
    seen.title = TheScreens().ScoreTable()->MissionNameLabel.Caption();
    seen.count = TheScreens().ScoreTable()->TableComboBox.Count();
    seen.first = TheScreens().ScoreTable()->Table()[1].Score;
    TheScreens().ScoreTable()->TableComboBox.SetItemIndex(0);
    TheScreens().ScoreTable()->TableComboBoxChange();  // "Select score table": nothing
    // Entry 3 stands for mission 3, whose table is number 103. The choice also sets
    // Game.ScenarioIndex, and the box then falls back to entry 0, ready for the next choice.
    TheScreens().ScoreTable()->TableComboBox.SetItemIndex(3);
    TheScreens().ScoreTable()->TableComboBoxChange();
    seen.switched = TheScreens().ScoreTable()->MissionNameLabel.Caption();
    seen.index = TheScreens().ScoreTable()->TableComboBox.ItemIndex();
    seen.mission = Game.ScenarioIndex;
    seen.afterChoice = TheScreens().ScoreTable()->Table()[1].Score;
    TheScreens().ScoreTable()->CloseButton.Click();
  });
  TheScreens().ScoreTable()->From = ScoreTableFrom::Menu;
  TheScreens().ScoreTable()->ShowModal();
  EXPECT_EQ(seen.title, Scenarios[1].Title.Str());
  EXPECT_EQ(seen.count, 35);
  EXPECT_EQ(seen.first, 900);
  EXPECT_EQ(seen.switched, Scenarios[3].Title.Str());
  EXPECT_EQ(seen.index, 0);
  EXPECT_EQ(seen.mission, 3);
  EXPECT_EQ(seen.afterChoice, 77);
  // Any positive score entered by mistake would leave a third row: either itself or the 500 pushed
  // down.
  EXPECT_EQ(TableScores(101)[2], 0);  // nothing entered
  EXPECT_TRUE(TheScreens().MainMenu()->Visible());
  EXPECT_EQ(Game.Cash, 0);  // rebuilt
}

// ---------------------------------------------------------------- the mail

TEST_F(Scores, TheMailCarriesTheFieldsAndEveryTable) {
  TheScreens().ScoreMail()->MailSettings.Recipient = "tables@collect.test";
  // Sends twice with a clear in between, so the second call shows what the fields hold after
  // clearing while the first keeps the typed text.
  Later([] {
    TheScreens().ScoreMail()->NickNameEdit.SetText("Max");
    TheScreens().ScoreMail()->Comment1Edit.SetText("Hello");
    TheScreens().ScoreMail()->SendButton.Click();
    TheScreens().ScoreMail()->ClearButton.Click();
    TheScreens().ScoreMail()->SendButton.Click();
    TheScreens().ScoreMail()->BackButton.Click();
  });
  TheScreens().ScoreMail()->ShowModal();
  ASSERT_EQ(adapters.shell.Calls.size(), 2u);
  const TShellCall& first = adapters.shell.Calls[0];
  EXPECT_EQ(first.What, "mail");
  EXPECT_EQ(first.Path, "tables@collect.test");
  // The first two arguments are the subject and the text; the 34 table files, 101 to 134, follow
  // in order.
  ASSERT_EQ(first.Args.size(), 2u + 34u);
  EXPECT_EQ(first.Args[0], "Tessel Score Submission");
  EXPECT_EQ(first.Args[1], " ALL Score Tables included:NICK NAME:Max EMAIL: c1:Hello c2: c3:");
  for (int k = 0; k < 34; ++k) {
    EXPECT_EQ(first.Args[2 + k], ScoreTableFile(static_cast<byte>(101 + k)));
    EXPECT_TRUE(FileExists(first.Args[2 + k]));
  }
  // "CLEAR" emptied every field.
  EXPECT_EQ(adapters.shell.Calls[1].Args[1], " ALL Score Tables included:NICK NAME: EMAIL: c1: c2: c3:");
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
}

// Attachments are numbered from 0, so 34 tables end at "attachment33". The third argument of
// RequestValue tells whether the key exists.
TEST_F(Scores, TheRequestNumbersTablesWithoutGapsAndAMailThatCannotStartSaysSo) {
  const TMailRequest r = BuildScoreMailRequest("", "", "", "", "", "");
  EXPECT_EQ(RequestValue(r, "to"), "");
  bool found = false;
  RequestValue(r, "attachment33", &found);
  EXPECT_TRUE(found);
  RequestValue(r, "attachment34", &found);
  EXPECT_FALSE(found);

  // Removed after the request was built, so it is SendMailMapi that has to skip the file: 34 names
  // go in and 33 files reach the shell.
  fs::remove(ScoreTableFile(110));  // left out, the others still go
  adapters.shell.Result = false;
  EXPECT_NE(SendMailMapi(r), 0);
  ASSERT_EQ(adapters.shell.Calls.size(), 1u);
  EXPECT_EQ(adapters.shell.Calls[0].Path, "");
  EXPECT_EQ(adapters.shell.Calls[0].Args.size(), 2u + 33u);
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text, "Error while trying to send email");
  EXPECT_EQ(adapters.dialogs.Messages[0].Caption, "Error");
  EXPECT_EQ(adapters.dialogs.Messages[0].Type, TMsgDlgType::mtError);
}

// ---------------------------------------------------------------- what the screens show

namespace {

void SaveShot(TForm* f, const char* name) {
  SaveScreenshot(f->GrabScreen(Rect(0, 0, 800, 600)), name);
}

}  // namespace

// Show alone does not draw, so each screen is repainted before its pixels are read. The steps
// build on each other: mission 8 is started here, and the score table shown later is therefore
// number 108.
TEST_F(Scores, TheEndScreenDrawsItsBlocksAndTheScoreTableItsRows) {
  StartScenario(Live, 8);
  Game.PlayerName = "Ana";
  Game.AgencyName = "Blue Eagle";
  AddOwnedUnit(Live, 30, 100, 0);
  for (word id : {40, 60, 80, 100, 120, 140, 160}) AddOwnedUnit(Live, id, 0, 0);
  Game.Cash += 3000000;
  Game.MissionResult = 1;
  Game.Day = 4;
  Game.Hour = 7;
  int e = 0;
  // The pre-increment leaves slot 0 free for the count. Ids 50 to 108 in steps of 2 make 30 units,
  // and with the four banks the log has 34 entries.
  for (word id = 50; id < 110; id += 2) MissionLog[++e] = TMissionLogEntry{LogDestroyedUnit, id};
  for (word c : {3, 17, 40, 88}) MissionLog[++e] = TMissionLogEntry{LogRobbedBank, c};
  MissionLog[0].Value = static_cast<word>(e);
  TheScreens().MissionEnd()->Page = MissionEndPage::MissionOver;
  TheScreens().MissionEnd()->Show();
  TheScreens().MissionEnd()->Repaint();
  SaveShot(TheScreens().MissionEnd(), "scores_end");
  TBitmap shot = TheScreens().MissionEnd()->GrabScreen(Rect(0, 0, 800, 600));
  EXPECT_EQ(shot.Canvas().Pixel(788, 301), clGreen);   // the profit bar, right of its amount
  EXPECT_EQ(shot.Canvas().Pixel(600, 72), clYellow);   // the line under (1)
  EXPECT_EQ(shot.Canvas().Pixel(32, 499), clYellow);   // the first bank's frame
  EXPECT_EQ(Game.Score, ComputeMissionScore(Live, false));
  // The score line along the bottom stays clear of the picture's credit beside it.
  TBitmap credit(800, 600);
  credit.Canvas().Brush.Color = clWhite;
  credit.Canvas().FillRect(Rect(0, 0, 800, 600));
  DrawImageCredit(5, 587, credit.Canvas(), clBlue, clNavy, 1);
  QRect creditInk;
  for (int y = 575; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (credit.Canvas().Pixel(x, y) == clBlue) creditInk |= QRect(x, y, 1, 1);
  // Without any ink the rectangle would be empty and the check below would look at the wrong rows
  // and pass for no reason.
  ASSERT_FALSE(creditInk.isEmpty());
  int scoreInCredit = 0;
  // Looks for yellow score text from the left edge to 3 pixels past the credit and 2 pixels above
  // and below it. The y < 600 limit keeps the reads inside the bitmap.
  for (int y = creditInk.top() - 2; y <= creditInk.bottom() + 2 && y < 600; ++y)
    for (int x = 0; x <= creditInk.right() + 3; ++x) scoreInCredit += shot.Canvas().Pixel(x, y) == clYellow;
  EXPECT_EQ(scoreInCredit, 0);
  TheScreens().MissionEnd()->Hide();

  WriteTable(108, {900, 500});
  // Coming from the end screen is what makes Show enter Game.Score; opened from the menu it only
  // displays. The 600 is set after the end screen has been painted, because painting stores its
  // own score, and it lands between 900 and 500.
  TheScreens().ScoreTable()->From = ScoreTableFrom::MissionEnd;
  Game.Score = 600;
  TheScreens().ScoreTable()->Show();
  TheScreens().ScoreTable()->Repaint();
  SaveShot(TheScreens().ScoreTable(), "scores_table");
  EXPECT_EQ(TableScores(108), (std::vector<int32_t>{900, 600, 500, 0, 0, 0, 0, 0, 0, 0}));
  shot = TheScreens().ScoreTable()->GrabScreen(Rect(0, 0, 800, 600));
  EXPECT_EQ(shot.Canvas().Pixel(797, 82 + 34 * 10), clSilver);  // the last bar
  TheScreens().ScoreTable()->Hide();

  TheScreens().ScoreMail()->Show();
  TheScreens().ScoreMail()->Repaint();
  SaveShot(TheScreens().ScoreMail(), "scores_mail");
  EXPECT_TRUE(TheScreens().ScoreMail()->AllTablesCheckBox.Checked());
  // The box is ticked and locked, in line with the mail, which carries every table whatever the
  // user does.
  EXPECT_FALSE(TheScreens().ScoreMail()->AllTablesCheckBox.Enabled());
  EXPECT_EQ(TheScreens().ScoreMail()->TableComboBox.Count(), 35);
  // Its captions end on the screen.
  ScoreMailScreen& m = *TheScreens().ScoreMail();
  for (const TLabel* l : {&m.TitleLabel, &m.TitleShadowLabel, &m.ToTheLabel, &m.WebPagesTitleLabel, &m.WebPagesTitleShadowLabel,
                          &m.WebPagesLabel, &m.WebPagesShadowLabel, &m.NickNameNoteLabel, &m.NickNameNoteShadowLabel,
                          &m.TableChoiceLabel, &m.CommentNoteShadowLabel})
    EXPECT_LE(l->Left() + l->Width(), 796) << l->Caption();
  TheScreens().ScoreMail()->Hide();
}
