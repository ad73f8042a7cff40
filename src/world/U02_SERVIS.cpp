// The developer screen screen.
#include "world/U02_SERVIS.h"

TF2_SERVIS* F2_SERVIS = nullptr;

TF2_SERVIS::TF2_SERVIS() { SetClientSize(800, 600); }

void TF2_SERVIS::FormClick() { Close(); }
void TF2_SERVIS::FormKeyDown(int&, TShiftState) { Close(); }
