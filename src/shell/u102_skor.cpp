// The score tables screen.
#include "shell/u102_skor.h"

// A plain 800 by 600 form that a click or key closes.
TF_SKOR* F_SKOR = nullptr;

TF_SKOR::TF_SKOR() { SetClientSize(800, 600); }

void TF_SKOR::FormClick() { Close(); }
void TF_SKOR::FormKeyDown(int&, TShiftState) { Close(); }
