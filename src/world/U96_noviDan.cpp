// The end-of-day report screen.
#include "world/U96_noviDan.h"

TF_noviDan* F_noviDan = nullptr;

TF_noviDan::TF_noviDan() { SetClientSize(800, 600); }
