// Start-up costs: the world build, the creation of the 31 screens and the menu's first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/U80_combat.h"
#include "game/U60_DATA.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "shell/Pellor.h"
#include "shell/U01_tut.h"
#include "shell/U10_UVOD.h"
#include "shell/U20_scen.h"
#include "shell/U53_NEWS.h"
#include "shell/U5_meni.h"
#include "shell/U71_dolar.h"
#include "shell/U97_Qhelp.h"
#include "shell/U_SUBMIT.h"
#include "shell/U_rezol.h"
#include "shell/u100_pobeda.h"
#include "shell/u102_skor.h"
#include "shell/u22_igrac.h"
#include "shell/u23_uvod.h"
#include "shell/u99_svi.h"
#include "world/U02_SERVIS.h"
#include "world/U50_MAP.h"
#include "world/U52_PUT.h"
#include "world/U54_LET.h"
#include "world/U70_BUY.h"
#include "world/U70_pratnja.h"
#include "world/U73_spy.h"
#include "world/U82_porRaz.h"
#include "world/U88_poruka.h"
#include "world/U89_por_ost.h"
#include "world/U90_BAZA.h"
#include "world/U92_BaKu.h"
#include "world/U93_Baz3.h"
#include "world/U95_hq.h"
#include "world/U96_noviDan.h"
#include "world/u72_kupiSebi.h"
#include "BenchData.h"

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
    F_MENI->Show();
    F_MENI->Repaint();
    state.PauseTiming();
    F_MENI->Hide();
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
    forms.emplace_back(new TF_MENI);
    forms.emplace_back(new TF_SCEN);
    forms.emplace_back(new TF_igrac);
    forms.emplace_back(new Tf_mapa);
    forms.emplace_back(new TF_BUY);
    forms.emplace_back(new TF_UVOD);
    forms.emplace_back(new TF2_SERVIS);
    forms.emplace_back(new TF_pratnja);
    forms.emplace_back(new TF_COMBAT);
    forms.emplace_back(new TF_BAZA);
    forms.emplace_back(new TF_kupisebi);
    forms.emplace_back(new TF_NEWS);
    forms.emplace_back(new TF_PUT);
    forms.emplace_back(new TF_DOLAR);
    forms.emplace_back(new TF_BaKu);
    forms.emplace_back(new TF_LET);
    forms.emplace_back(new TF_SPY);
    forms.emplace_back(new TF_poruka);
    forms.emplace_back(new TF0_KARA);
    forms.emplace_back(new TF_POR_ost);
    forms.emplace_back(new TF_PORraz);
    forms.emplace_back(new TF_HQ);
    forms.emplace_back(new TF_Baza3);
    forms.emplace_back(new TF_ALL);
    forms.emplace_back(new TF_noviDan);
    forms.emplace_back(new TF_pobeda);
    forms.emplace_back(new TF_SKOR);
    forms.emplace_back(new TF_QHELP);
    forms.emplace_back(new TFSUBMIT);
    forms.emplace_back(new TF_misija);
    forms.emplace_back(new TF_tut);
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
  F_MENI->Show();
  Application().ProcessMessages();
  for (auto _ : state) F_MENI->Repaint();
}
BENCHMARK(BM_MenuPaint)->Unit(benchmark::kMillisecond);

}  // namespace
