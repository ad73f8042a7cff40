// The program's main module: start-up, the screens in their order of creation, the message loop.
#include "shell/Pellor.h"

#include <QApplication>
#include <QWidget>

#include "game/U60_DATA.h"
#include "world/U50_MAP.h"

int RunGame(int argc, char** argv) {
  InitSettingsColours();
  RunStartupChain();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kormak");
  QWidget w;
  w.setWindowTitle("Kormak");
  w.resize(800, 600);
  w.show();
  return app.exec();
}
