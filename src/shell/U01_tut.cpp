// The tutorial screen.
#include "shell/U01_tut.h"

// An 800 by 600 form that closes on a click or key.
TF_tut* F_tut = nullptr;

TF_tut::TF_tut() { SetClientSize(800, 600); }

void TF_tut::FormClick() { Close(); }
void TF_tut::FormKeyDown(int&, TShiftState) { Close(); }
