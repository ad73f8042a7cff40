// The navigator: how one screen opens, asks or repaints another without knowing its class.
#include "screens/Screens.h"

namespace {
Screens* installed = nullptr;
}

Screens& Navigator() {
  static Screens none;
  return installed ? *installed : none;
}

void SetNavigator(Screens* screens) { installed = screens; }
