// The quick help screen.
#include "shell/U97_Qhelp.h"

TF_QHELP* F_QHELP = nullptr;

TF_QHELP::TF_QHELP() { SetClientSize(800, 600); }

void TF_QHELP::FormClick() { Close(); }
void TF_QHELP::FormKeyDown(int&, TShiftState) { Close(); }
