// Files the game rewrites whole, the signals that must not end or hold the game, and what the
// desktop helpers report.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Sound.h"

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

}  // namespace
