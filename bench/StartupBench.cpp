// Start-up costs: the world build, the creation of the 31 screens and the menu's first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/BattleScreen.h"
#include "game/GameState.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "shell/Application.h"
#include "shell/Tutorial.h"
#include "shell/IntroSlides.h"
#include "shell/MissionChoice.h"
#include "shell/NewsWindow.h"
#include "shell/MainMenu.h"
#include "shell/ProfitAnimation.h"
#include "shell/QuickHelp.h"
#include "shell/ScoreMail.h"
#include "shell/DisplayMode.h"
#include "shell/MissionEndScreen.h"
#include "shell/ScoreTables.h"
#include "shell/CharacterScreen.h"
#include "shell/BriefingScreen.h"
#include "shell/DeveloperUnitList.h"
#include "world/DeveloperService.h"
#include "world/MapScreen.h"
#include "world/TravelDialog.h"
#include "world/FlightScreen.h"
#include "world/MarketScreen.h"
#include "world/EscortScreen.h"
#include "world/PriceReport.h"
#include "world/MessageDialog.h"
#include "world/EncounterDialog.h"
#include "world/NoticeDialog.h"
#include "world/StationScreen.h"
#include "world/StationPurchase.h"
#include "world/StationsOverview.h"
#include "world/DeveloperHeadquarters.h"
#include "world/DayReport.h"
#include "world/BuyUnitDialog.h"
#include "BenchData.h"
#include "shell/StartupChain.h"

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
  RunStartupChain();
  std::filesystem::current_path(cwd);
}

// From nothing to the first painted menu, as the program starts: world, screens, first paint.
void BM_StartToFirstMenuPaint(benchmark::State& state) {
  App();
  for (auto _ : state) {
    BuildWorld();
    CreateAllScreens();
    Settings.DisplayChecked = 1;
    mainMenu->Show();
    mainMenu->Repaint();
    state.PauseTiming();
    mainMenu->Hide();
    Application().ProcessMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstMenuPaint)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartupChain(benchmark::State& state) {
  App();
  for (auto _ : state) BuildWorld();
}
BENCHMARK(BM_StartupChain)->Unit(benchmark::kMillisecond);

// The 31 screens in their order of creation, made and freed again (the globals stay as they are).
void BM_CreateAllScreens(benchmark::State& state) {
  App();
  BuildWorld();
  for (auto _ : state) {
    std::vector<std::unique_ptr<TForm>> forms;
    forms.reserve(31);
    forms.emplace_back(new MainMenu);
    forms.emplace_back(new MissionChoice);
    forms.emplace_back(new CharacterScreen);
    forms.emplace_back(new MapScreen);
    forms.emplace_back(new MarketScreen);
    forms.emplace_back(new IntroSlides);
    forms.emplace_back(new DeveloperService);
    forms.emplace_back(new EscortScreen);
    forms.emplace_back(new BattleScreen);
    forms.emplace_back(new StationScreen);
    forms.emplace_back(new BuyUnitDialog);
    forms.emplace_back(new NewsWindow);
    forms.emplace_back(new TravelDialog);
    forms.emplace_back(new ProfitAnimation);
    forms.emplace_back(new StationPurchaseScreen);
    forms.emplace_back(new FlightScreen);
    forms.emplace_back(new PriceReport);
    forms.emplace_back(new EncounterDialog);
    forms.emplace_back(new DisplayModeScreen);
    forms.emplace_back(new NoticeDialog);
    forms.emplace_back(new MessageDialog);
    forms.emplace_back(new DeveloperHeadquarters);
    forms.emplace_back(new StationsOverview);
    forms.emplace_back(new DeveloperUnitList);
    forms.emplace_back(new DayReport);
    forms.emplace_back(new MissionEndScreen);
    forms.emplace_back(new ScoreTableScreen);
    forms.emplace_back(new QuickHelp);
    forms.emplace_back(new ScoreMailScreen);
    forms.emplace_back(new BriefingScreen);
    forms.emplace_back(new TutorialPopup);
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
  mainMenu->Show();
  Application().ProcessMessages();
  for (auto _ : state) mainMenu->Repaint();
}
BENCHMARK(BM_MenuPaint)->Unit(benchmark::kMillisecond);

}  // namespace
