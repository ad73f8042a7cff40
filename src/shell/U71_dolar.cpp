// The profit animation screen.
#include "shell/U71_dolar.h"

// An 800 by 600 form whose handlers close it on click or key.
TF_DOLAR* F_DOLAR = nullptr;

TF_DOLAR::TF_DOLAR() { SetClientSize(800, 600); }

void TF_DOLAR::FormClick() { Close(); }
void TF_DOLAR::FormKeyDown(int&, TShiftState) { Close(); }
