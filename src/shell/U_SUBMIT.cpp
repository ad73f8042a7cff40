// The score mail screen.
#include "shell/U_SUBMIT.h"

TFSUBMIT* FSUBMIT = nullptr;

TFSUBMIT::TFSUBMIT() { SetClientSize(800, 600); }

void TFSUBMIT::FormClick() { Close(); }
void TFSUBMIT::FormKeyDown(int&, TShiftState) { Close(); }
