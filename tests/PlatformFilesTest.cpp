// Files the game rewrites whole, the signals that must not end or hold the game, and what the
// desktop helpers report.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "shell/NameFile.h"
#include "shell/SavedGames.h"
#include "shell/ScoreTableFiles.h"

namespace fs = std::filesystem;

namespace {

class ReplacedFiles : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kormak_files_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ReplacedFiles, TheNewContentsReplaceTheOldAndAFailureNamesItsCause) {
  const std::string path = (dir / "SK101.OBJ").string();
  std::string cause;
  ASSERT_TRUE(ReplaceFile(path, "old", cause)) << cause;
  ASSERT_TRUE(ReplaceFile(path, std::string(720, 'x'), cause)) << cause;
  EXPECT_EQ(ReadFileBytes(path), std::string(720, 'x'));
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // A file where the folder should be: nothing is written and the reason is the system's.
  const std::string blocked = (dir / "SK101.OBJ" / "inner").string();
  EXPECT_FALSE(ReplaceFile(blocked, "new", cause));
  EXPECT_EQ(cause, "Not a directory");
  EXPECT_EQ(ReadFileBytes(path), std::string(720, 'x'));
}

TEST_F(ReplacedFiles, StaleTemporariesOfAKilledWriteAreRemovedAtTheNextWrite) {
  const std::string path = (dir / "zero hour t5147.sav").string();
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  // Left by writes killed before their rename: this file's own, another saved game's, one that may
  // still be written (too young to call stale), and files of other kinds that are none of ours.
  WriteFileBytes(path + ".tmp", "half a saved ga");
  const fs::path otherSave = dir / "other t100.sav.tmp", youngSave = dir / "busy t200.sav.tmp", otherKind = dir / "notes.txt.tmp",
                 bare = dir / "x.tmp";
  for (const fs::path& p : {otherSave, youngSave, otherKind, bare}) WriteFileBytes(p.string(), "cut short");
  for (const fs::path& p : {otherSave, otherKind, bare}) fs::last_write_time(p, longAgo);
  std::string cause;
  ASSERT_TRUE(ReplaceFile(path, "whole", cause)) << cause;
  EXPECT_EQ(ReadFileBytes(path), "whole");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_FALSE(fs::exists(otherSave));
  EXPECT_TRUE(fs::exists(youngSave));
  EXPECT_TRUE(fs::exists(otherKind));
  EXPECT_TRUE(fs::exists(bare));

  // A link in the temporary's place is removed, never written through.
  const fs::path outside = dir / "outside.txt";
  WriteFileBytes(outside.string(), "keep");
  fs::create_symlink(outside, path + ".tmp");
  ASSERT_TRUE(ReplaceFile(path, "again", cause)) << cause;
  EXPECT_EQ(ReadFileBytes(outside.string()), "keep");
  EXPECT_EQ(ReadFileBytes(path), "again");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));

  // A folder in its place is not ours to remove: the write fails, says why and keeps the file.
  fs::create_directory(path + ".tmp");
  EXPECT_FALSE(ReplaceFile(path, "third", cause));
  EXPECT_EQ(cause, "Is a directory");
  EXPECT_EQ(ReadFileBytes(path), "again");
}

// Run in a child process: the limit and the signal's disposition stay there.
void WriteUnderAFileSizeLimit(const std::string& path) {
  const rlimit limit{1000, 1000};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  IgnoreFileSizeSignal();
  std::string cause;
  const bool written = ReplaceFile(path, std::string(5000, 's'), cause);
  const bool failedCleanly = !written && cause == "File too large" && !fs::exists(path + ".tmp");
  // The child ran its own set-up (its own folder) and ends here without a tear-down.
  std::error_code ec;
  fs::remove_all(fs::path(path).parent_path(), ec);
  std::_Exit(failedCleanly ? 0 : 1);
}

TEST_F(ReplacedFiles, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(WriteUnderAFileSizeLimit((dir / "big.sav").string()), ::testing::ExitedWithCode(0), "");
}

TEST(SoundSignals, StartingTheSoundLeavesTermAndInterruptToTheSystem) {
  std::string wav;
  for (const auto& e : fs::recursive_directory_iterator(KORMAK_TEST_DATA))
    if (e.path().extension() == ".wav" || e.path().extension() == ".WAV") {
      wav = e.path().string();
      break;
    }
  ASSERT_FALSE(wav.empty());
  struct sigaction term {}, interrupt {};
  ::sigaction(SIGTERM, nullptr, &term);
  ::sigaction(SIGINT, nullptr, &interrupt);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  SetSoundPlayer(nullptr);
  SoundPlayer().PlayAsync(wav);
  struct sigaction termAfter {}, interruptAfter {};
  ::sigaction(SIGTERM, nullptr, &termAfter);
  ::sigaction(SIGINT, nullptr, &interruptAfter);
  EXPECT_EQ(termAfter.sa_handler, term.sa_handler);
  EXPECT_EQ(interruptAfter.sa_handler, interrupt.sa_handler);
}

// The real shell with stand-ins for xdg-open and xdg-email: their exit status is the verdict.
TEST_F(ReplacedFiles, TheDesktopHelpersExitStatusDecides) {
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", dir.c_str(), 1);
  SetShell(nullptr);
  auto helper = [&](const char* name, int status) {
    WriteFileBytes((dir / name).string(), "#!/bin/sh\nexit " + std::to_string(status) + "\n");
    fs::permissions(dir / name, fs::perms::owner_all);
  };
  EXPECT_FALSE(Shell().OpenDocument("/nowhere/help.htm"));  // no helper at all
  helper("xdg-open", 3);  // no browser
  EXPECT_FALSE(Shell().OpenDocument("/nowhere/help.htm"));
  helper("xdg-open", 0);
  EXPECT_TRUE(Shell().OpenDocument("/nowhere/help.htm"));
  helper("xdg-email", 3);
  EXPECT_FALSE(Shell().SendMail("scores@example.org", "s", "b", {}));
  helper("xdg-email", 0);
  EXPECT_TRUE(Shell().SendMail("scores@example.org", "s", "b", {}));
  ::setenv("PATH", oldPath.c_str(), 1);
}

// The game's own writers, each in a data folder of the test's own.
class GameFileWrites : public CampaignTest {
 protected:
  fs::path data;
  std::string oldFolder;
  void SetUp() override {
    CampaignTest::SetUp();
    oldFolder = DataFolder;
    data = MakePrivateDataFolder("stale");
    DataFolder = data.string();
  }
  void TearDown() override {
    DataFolder = oldFolder;
    fs::remove_all(data);
    CampaignTest::TearDown();
  }
};

TEST_F(GameFileWrites, SavedGameScoreTableAndNamesFileRemoveTheTemporaryAKilledWriteLeft) {
  const byte table = camp.scenarios[1].ScoreTableNo;
  std::string error;
  const struct {
    const char* name;
    std::string path;
    std::function<bool()> write;
    std::uintmax_t size;  // the file's fixed layout
  } writers[] = {
      {"saved game", (data / "zero hour t5147.sav").string(), [&] { return WriteSavedGame(camp, (data / "zero hour t5147.sav").string(), error); }, 128180},
      {"score table", ScoreTableFile(table), [&] { ResetScoreTable(table); return true; }, 720},
      {"names file", NameFilePath(), [] { SaveNameFile("Ana", "Blue Eagle"); return true; }, 38},
  };
  for (const auto& w : writers) {
    SCOPED_TRACE(w.name);
    WriteFileBytes(w.path + ".tmp", "cut short");
    ASSERT_TRUE(w.write()) << error;
    EXPECT_FALSE(fs::exists(w.path + ".tmp"));
    EXPECT_EQ(fs::file_size(w.path), w.size);
  }
}

}  // namespace
