// The yardstick of the start-up benchmark: a bare Qt Widgets program that opens an 800 x 600 window,
// paints the menu's background picture into it, and at that first paint prints its resident memory
// in kB and ends. It takes its working folder as the data folder, as the game does.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../ResidentMemory.h"

namespace {

class Window : public QWidget {
 public:
  Window() {
    setFixedSize(800, 600);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, QImage(QStringLiteral("SLI/SCR/FULL/paris.bmp")));
    p.end();
    std::printf("%ld\n", ResidentKb());
    std::fflush(stdout);
    std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window w;
  w.show();
  return app.exec();
}
