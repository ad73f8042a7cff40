// The briefing screen.
#include "shell/u23_uvod.h"

TF_misija* F_misija = nullptr;

TF_misija::TF_misija() { SetClientSize(800, 600); }
