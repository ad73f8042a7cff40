// The price report screen.
#include "world/U73_spy.h"

TF_SPY* F_SPY = nullptr;

TF_SPY::TF_SPY() { SetClientSize(800, 600); }
