// The end of mission and statistics screen.
#include "shell/u100_pobeda.h"

TF_pobeda* F_pobeda = nullptr;

TF_pobeda::TF_pobeda() { SetClientSize(800, 600); }
