// Start-up costs: from the process's start to the first painted menu, and its parts (the world
// build, the creation of the 31 screens, the menu's paint).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "screens/BattleScreen.h"
#include "game/GameState.h"
#include "platform/Form.h"
#include "app/Application.h"
#include "screens/TutorialDialog.h"
#include "screens/IntroSlidesScreen.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/NewsScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/ScoreMailScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/CharacterScreen.h"
#include "screens/BriefingScreen.h"
#include "screens/DeveloperUnitListScreen.h"
#include "screens/DeveloperServiceScreen.h"
#include "screens/MapScreen.h"
#include "screens/TravelDialog.h"
#include "screens/FlightScreen.h"
#include "screens/MarketScreen.h"
#include "screens/EscortScreen.h"
#include "screens/PriceReportScreen.h"
#include "screens/MessageDialog.h"
#include "screens/EncounterDialog.h"
#include "screens/NoticeDialog.h"
#include "screens/StationScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/DeveloperHeadquartersScreen.h"
#include "screens/DayReportScreen.h"
#include "screens/BuyUnitDialog.h"
#include "BenchData.h"
#include "screens/Played.h"
#include "Ratios.h"
#include "app/StartupChain.h"
#include "app/ScreenSet.h"

namespace {


// One application object for the whole program, whichever benchmark comes first.
void App() {
  static std::unique_ptr<QApplication> app;
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "kormak_bench";
  static char* argv[] = {name, nullptr};
  app = std::make_unique<QApplication>(argc, argv);
}

// The world build takes the working folder as its data folder; the folder is given back after.
void BuildWorld() {
  static const std::filesystem::path data = BenchDataDir();
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(data);
  InitSettingsColours();
  RunStartupChain(Played());
  std::filesystem::current_path(cwd);
}

// A desktop of the given size for the offscreen platform, in a configuration file of its own.
std::filesystem::path DesktopConfig(int width, int height) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kormak_bench_desktop_" + std::to_string(::getpid()) + "_" +
                                      std::to_string(width) + "x" + std::to_string(height) + ".json");
  std::ofstream out(path, std::ios::trunc);
  out << "{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, \"width\": " << width
      << ", \"height\": " << height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
  return path;
}

// Reads what the child prints until it closes its output, for at most the given time; `firstLine` is when
// its first whole line arrived (both programs print theirs at their first paint).
bool ReadAll(int fd, std::string& text, std::chrono::milliseconds limit,
             std::chrono::steady_clock::time_point& firstLine) {
  const auto end = std::chrono::steady_clock::now() + limit;
  char buf[256];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return n == 0;
    const bool before = text.find('\n') == std::string::npos;
    text.append(buf, static_cast<std::size_t>(n));
    if (before && text.find('\n') != std::string::npos) firstLine = std::chrono::steady_clock::now();
  }
}

// One program started with the given arguments, environment and working folder, timed from its
// start until it says it has painted (its first line; how long it then takes to end is not the
// start-up's); what it printed on its standard output is kept.
struct TRun {
  bool Ok = false;
  double Seconds = 0;
  std::string Said;
};
TRun Run(const std::string& program, std::vector<std::string> args, std::vector<std::string>& env,
         const std::string& folder) {
  TRun run;
  std::vector<char*> argv, envp;
  args.insert(args.begin(), program);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  ::close(out[1]);
  auto painted = start;
  const bool finished = spawned == 0 && ReadAll(out[0], run.Said, std::chrono::seconds(20), painted);
  if (spawned == 0 && !finished) ::kill(pid, SIGKILL);
  int status = 0;
  if (spawned == 0) ::waitpid(pid, &status, 0);
  run.Seconds = std::chrono::duration<double>(painted - start).count();
  ::close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  run.Ok = finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// This environment with the offscreen platform on a desktop of the given configuration file.
std::vector<std::string> OffscreenEnvironment(const std::filesystem::path& config) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env.emplace_back(*e);
  env.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + config.string());
  return env;
}

std::string Self() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// A program built beside this one: the game to its first paint, or the bare window.
std::string Beside(const char* name) { return (std::filesystem::path(Self()).parent_path() / name).string(); }

// From the process's start to the first painted menu, as a player starts the game on a desktop of
// the given size: the program is started anew each time (loading, the world, the screens, the
// display check, the menu's paint) and timed until it ends at that paint.
void BM_ProcessStartToFirstMenuPaint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const std::filesystem::path config = DesktopConfig(width, height);
  const std::string expected = std::to_string(width) + "x" + std::to_string(height) + " ";
  std::vector<std::string> env = OffscreenEnvironment(config);
  for (auto _ : state) {
    const TRun run = Run(Beside("kormak_first_paint"), {}, env, BenchDataDir().string());
    if (!run.Ok || run.Said.rfind(expected, 0) != 0) {
      state.SkipWithError(("the game did not reach its menu on the " + expected.substr(0, expected.size() - 1) +
                           " desktop: " + run.Said).c_str());
      break;
    }
    state.SetIterationTime(run.Seconds);
  }
  std::filesystem::remove(config);
}
BENCHMARK(BM_ProcessStartToFirstMenuPaint)
    ->Args({800, 600})
    ->Args({1024, 768})
    ->ArgNames({"w", "h"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The game to its first painted menu and the bare window program (beside this program) to its first
// paint, started in turns on an 800 x 600 desktop 31 times each (a busy machine scatters single
// starts by several milliseconds): the medians of their times and of the resident
// memory each has at that paint.
void BM_StartupAndMemoryBesideABareWindow(benchmark::State& state) {
  const std::filesystem::path config = DesktopConfig(800, 600);
  const std::string bare = Beside("kormak_bare_window");
  std::vector<std::string> env = OffscreenEnvironment(config);
  const std::string data = BenchDataDir().string();
  std::vector<double> gameTime, bareTime, gameKb, bareKb;
  for (auto _ : state) {
    for (int round = 0; round < 31; ++round) {
      const TRun game = Run(Beside("kormak_first_paint"), {}, env, data);
      const TRun yardstick = Run(bare, {}, env, data);
      long kb = 0, bareRss = 0;
      int w = 0, h = 0;
      if (!game.Ok || std::sscanf(game.Said.c_str(), "%dx%d %ld", &w, &h, &kb) != 3 || !yardstick.Ok ||
          std::sscanf(yardstick.Said.c_str(), "%ld", &bareRss) != 1) {
        state.SkipWithError(("a program did not reach its first paint: \"" + game.Said + "\", \"" +
                             yardstick.Said + "\"").c_str());
        break;
      }
      gameTime.push_back(game.Seconds);
      bareTime.push_back(yardstick.Seconds);
      gameKb.push_back(static_cast<double>(kb));
      bareKb.push_back(static_cast<double>(bareRss));
    }
    state.SetIterationTime(Median(gameTime));
  }
  std::filesystem::remove(config);
  if (gameTime.empty()) return;
  const double time = Median(gameTime) / Median(bareTime), memory = Median(gameKb) / Median(bareKb);
  state.counters["bare_ms"] = Median(bareTime) * 1e3;
  state.counters["x_bare"] = time;
  state.counters["game_MB"] = Median(gameKb) / 1024;
  state.counters["bare_MB"] = Median(bareKb) / 1024;
  state.counters["rss_x_bare"] = memory;
  ReportRatio("start-up, exec to painted menu / bare window", time, 1.2);
  ReportRatio("resident memory at the menu / bare window", memory, 1.3);
}
BENCHMARK(BM_StartupAndMemoryBesideABareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartupChain(benchmark::State& state) {
  App();
  for (auto _ : state) BuildWorld();
}
BENCHMARK(BM_StartupChain)->Unit(benchmark::kMillisecond);

// The 31 screens in their order of creation, made and freed again (the set of screens keeps its own).
void BM_CreateAllScreens(benchmark::State& state) {
  App();
  BuildWorld();
  for (auto _ : state) {
    std::vector<std::unique_ptr<TForm>> forms;
    forms.reserve(31);
    forms.emplace_back(new MainMenuScreen);
    forms.emplace_back(new MissionChoiceScreen);
    forms.emplace_back(new CharacterScreen);
    forms.emplace_back(new MapScreen);
    forms.emplace_back(new MarketScreen);
    forms.emplace_back(new IntroSlidesScreen);
    forms.emplace_back(new DeveloperServiceScreen);
    forms.emplace_back(new EscortScreen);
    forms.emplace_back(new BattleScreen);
    forms.emplace_back(new StationScreen);
    forms.emplace_back(new BuyUnitDialog);
    forms.emplace_back(new NewsScreen);
    forms.emplace_back(new TravelDialog);
    forms.emplace_back(new ProfitAnimationScreen);
    forms.emplace_back(new StationPurchaseScreen);
    forms.emplace_back(new FlightScreen);
    forms.emplace_back(new PriceReportScreen);
    forms.emplace_back(new EncounterDialog);
    forms.emplace_back(new DisplayModeScreen);
    forms.emplace_back(new NoticeDialog);
    forms.emplace_back(new MessageDialog);
    forms.emplace_back(new DeveloperHeadquartersScreen);
    forms.emplace_back(new StationsOverviewScreen);
    forms.emplace_back(new DeveloperUnitListScreen);
    forms.emplace_back(new DayReportScreen);
    forms.emplace_back(new MissionEndScreen);
    forms.emplace_back(new ScoreTableScreen);
    forms.emplace_back(new QuickHelpScreen);
    forms.emplace_back(new ScoreMailScreen);
    forms.emplace_back(new BriefingScreen);
    forms.emplace_back(new TutorialDialog);
    benchmark::DoNotOptimize(forms.data());
    state.PauseTiming();
    forms.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateAllScreens)->Unit(benchmark::kMillisecond);

// One paint of the menu: its background, logo and 50 portraits read and decoded from disk.
void BM_MenuPaint(benchmark::State& state) {
  App();
  BuildWorld();
  CreateAllScreens();
  Settings.DisplayChecked = 1;  // the display check is a screen of its own, not the menu's paint
  TheScreens().MainMenu()->Show();
  Application().ProcessMessages();
  for (auto _ : state) TheScreens().MainMenu()->Repaint();
}
BENCHMARK(BM_MenuPaint)->Unit(benchmark::kMillisecond);

}  // namespace
