// The unit overview screen.
#include "shell/u99_svi.h"

TF_ALL* F_ALL = nullptr;

TF_ALL::TF_ALL() { SetClientSize(800, 600); }

void TF_ALL::FormClick() { Close(); }
void TF_ALL::FormKeyDown(int&, TShiftState) { Close(); }
