// The intro slides screen.
#include "shell/U10_UVOD.h"

// A blank 800 by 600 form, closed by a click or key.
TF_UVOD* F_UVOD = nullptr;

TF_UVOD::TF_UVOD() { SetClientSize(800, 600); }

void TF_UVOD::FormClick() { Close(); }
void TF_UVOD::FormKeyDown(int&, TShiftState) { Close(); }
