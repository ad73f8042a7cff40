// The display mode screen.
#include "shell/U_rezol.h"

TF0_KARA* F0_KARA = nullptr;

TF0_KARA::TF0_KARA() { SetClientSize(800, 600); }
