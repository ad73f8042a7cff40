// The battle screen.
#include "combat/U80_combat.h"

TF_COMBAT* F_COMBAT = nullptr;

TF_COMBAT::TF_COMBAT() { SetClientSize(800, 600); }
