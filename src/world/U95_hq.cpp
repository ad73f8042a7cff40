// The developer screen screen.
#include "world/U95_hq.h"

TF_HQ* F_HQ = nullptr;

TF_HQ::TF_HQ() { SetClientSize(800, 600); }

void TF_HQ::FormClick() { Close(); }
void TF_HQ::FormKeyDown(int&, TShiftState) { Close(); }
