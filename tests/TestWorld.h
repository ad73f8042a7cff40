// The world as the program builds it at start, for tests: fake clock, scripted dialogs, the real chain.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "TestCampaign.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "app/StartupChain.h"
#include "screens/MapScreen.h"

// Runs the real start-up chain from the generated data folder (so DataFolder and the shared pictures
// are the game's own), then goes back to the directory the test ran in.
inline void BuildWorldFromDataFolder() {
  ZeroAllTables();
  InitSettingsColours();
  std::error_code ec;
  auto previous = std::filesystem::current_path(ec);
#ifdef KORMAK_TEST_DATA
  if (std::filesystem::is_directory(KORMAK_TEST_DATA, ec)) std::filesystem::current_path(KORMAK_TEST_DATA, ec);
#endif
  RunStartupChain(Live);
  std::filesystem::current_path(previous, ec);
}

// A new, empty folder of the test's own under the temporary directory, never shared with another
// test or another run going on at the same time; the test removes it when done.
inline std::filesystem::path MakeTestFolder(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("kormak_" + tag + "_XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) {
    ADD_FAILURE() << "cannot create a folder like " << pattern;
    return {};
  }
  return pattern;
}

// A data folder of the test's own: the pictures and sounds are links to the generated folder, the
// files the game writes (BIN) are copies, so tests never write into the shared folder.
inline std::filesystem::path MakePrivateDataFolder(const std::string& tag) {
  namespace fs = std::filesystem;
  const fs::path src = KORMAK_TEST_DATA;
  const fs::path dst = MakeTestFolder(tag);
  for (const auto& e : fs::directory_iterator(src)) {
    const std::string name = e.path().filename().string();
    if (name == "BIN") fs::copy(e.path(), dst / name, fs::copy_options::recursive);
    else fs::create_directory_symlink(e.path(), dst / name);
  }
  return dst;
}

// A screenshot for a look by eye: written only when KORMAK_SHOTS names a folder to put it in.
inline void SaveScreenshot(const QImage& shot, const std::string& name) {
  const char* folder = std::getenv("KORMAK_SHOTS");
  if (!folder || !*folder) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  shot.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
}
inline void SaveScreenshot(const TBitmap& shot, const std::string& name) { SaveScreenshot(shot.Picture(), name); }

// The first catalogue item of a category (0 when there is none).
inline word FirstItemOfCategory(byte category) {
  for (int id = 1; id <= MaxCatalogue; ++id)
    if (Catalogue[id].Category == category) return static_cast<word>(id);
  return 0;
}

// A quick-profit mission one dollar short of its goal: any gain wins it, and only the mission-end test
// that follows the gain can see that.
inline void SetProfitGoalOneDollarAway(Campaign& c) {
  c.game.GoalType = 1;
  c.game.GoalAmount = 1;
  c.game.MissionResult = 0;
  c.game.StartingCapital = 0;
  c.game.StartingCapital = AgencyProfit(c) - 999;
}
inline void SetProfitGoalOneDollarAway() { SetProfitGoalOneDollarAway(Live); }

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A data folder like the generated one but for the file rel (as spelt on disk), which holds bytes:
// the folders on its way are real, everything else links to the generated data.
inline std::filesystem::path DataFolderWithFile(const std::string& rel, const std::string& bytes) {
  namespace fs = std::filesystem;
  fs::path from = KORMAK_TEST_DATA;
  const fs::path root = MakeTestFolder("damaged");
  fs::path to = root;
  const fs::path relPath(rel);
  const std::vector<fs::path> parts(relPath.begin(), relPath.end());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (const auto& e : fs::directory_iterator(from))
      if (e.path().filename() != parts[i]) fs::create_symlink(e.path(), to / e.path().filename());
    from /= parts[i];
    to /= parts[i];
    if (i + 1 < parts.size()) fs::create_directory(to);
  }
  WriteFileBytes(to.string(), bytes);
  return root;
}

// A test on a freshly built world, on a clock that only moves when read, with no real dialog.
class WorldTest : public ::testing::Test {
 protected:
  FakeClock clock;
  ScopedScriptedAdapters adapters;

  void SetUp() override {
    SetClock(&clock);
    BuildWorldFromDataFolder();
  }
  void TearDown() override { SetClock(nullptr); }
};

// A test of rules on a campaign of its own: a copy of the freshly built world (or an empty campaign),
// which the rules under test are given. The program's campaign is emptied, so a rule that reads it
// instead finds nothing, and must stay empty byte for byte, so a rule that writes it is caught.
class CampaignTest : public WorldTest {
 protected:
  enum class Start { BuiltWorld, Empty };
  static_assert(std::is_trivially_copyable_v<Campaign>, "the program's campaign is compared byte for byte");
  Campaign camp;

  explicit CampaignTest(Start start = Start::BuiltWorld) : start_(start) {}

  void SetUp() override {
    if (start_ == Start::BuiltWorld) {
      WorldTest::SetUp();
      camp = Live;
    } else {
      SetClock(&clock);
      ZeroAllTables();
    }
    EmptyCampaign(Live);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&Live);
    emptied_.assign(bytes, bytes + sizeof(Campaign));
  }
  // The world built afresh into the test's campaign, as at program start.
  void RebuildWorld() {
    BuildWorldFromDataFolder();
    camp = Live;
    EmptyCampaign(Live);
  }
  void TearDown() override {
    EXPECT_EQ(std::memcmp(emptied_.data(), &Live, sizeof(Campaign)), 0)
        << "a rule changed the program's campaign instead of the one it was given";
    WorldTest::TearDown();
  }

 private:
  Start start_;
  std::vector<unsigned char> emptied_;
};

#include <optional>

#include "ModalWatchdog.h"
#include "platform/Form.h"
#include "app/Application.h"
#include "screens/DisplayModeScreen.h"

// A test of screens: the world as above and the program's set of screens, set up once per test
// process (each screen is made when a test first asks for it); every screen but the main one is
// hidden again after each test.
class ScreenTest : public WorldTest {
 protected:
  std::optional<ModalWatchdog> watchdog;

  void SetUp() override {
    WorldTest::SetUp();
    CreateAllScreens();
    watchdog.emplace();
  }
  void TearDown() override {
    watchdog.reset();
    for (TForm* f : Application().Forms())
      if (f != Application().MainForm() && f->Visible()) f->Hide();
    Application().ProcessMessages();
    WorldTest::TearDown();
  }
};

// Screens that write files or end the program: the game runs in a data folder of the test's own,
// which is also the current directory, and ending the program is only counted.
class PrivateFolderScreenTest : public ScreenTest {
 protected:
  std::filesystem::path oldCwd, data;
  void (*oldEnd)() = EndProgram;
  static inline int EndCalls = 0;

  explicit PrivateFolderScreenTest(std::string tag) : tag_(std::move(tag)) {}

  void SetUp() override {
    ScreenTest::SetUp();
    data = MakePrivateDataFolder(tag_);
    oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(data);
    DataFolder = std::filesystem::current_path().string();
    EndCalls = 0;
    EndProgram = [] { ++EndCalls; };
  }
  void TearDown() override {
    if (TForm* m = Application().MainForm(); m && m->Visible()) m->Hide();
    ScreenTest::TearDown();
    EndProgram = oldEnd;
    std::filesystem::current_path(oldCwd);
    std::filesystem::remove_all(data);
  }

 private:
  std::string tag_;
};
