// Test entry: a headless Qt application around the GoogleTest run.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/QtDialogs.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  InstallQtAdapters();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
