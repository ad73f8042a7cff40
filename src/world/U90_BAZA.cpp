// The station and unit transfer screen.
#include "world/U90_BAZA.h"

TF_BAZA* F_BAZA = nullptr;

TF_BAZA::TF_BAZA() { SetClientSize(800, 600); }
