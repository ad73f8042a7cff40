// Test entry: a headless Qt application around the GoogleTest run.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "TestCampaign.h"
#include "platform/QtDialogs.h"

// The sanitizers read their options before main. The test list hands ctest its environment as a flat
// list, so only its first variable reaches each test: these defaults hold however the tests are started.
// The leak check stays off because the sound library, loaded on first use, keeps its own threads and
// buffers until the process ends (an environment variable still overrides both).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  InstallQtAdapters();
  SetPlayed(&Live);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
