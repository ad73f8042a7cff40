// The developer screen screen.
#include "world/U02_SERVIS.h"

TF2_SERVIS* F2_SERVIS = nullptr;

TF2_SERVIS::TF2_SERVIS() { SetClientSize(800, 600); }
