// The battle screen.
#include "combat/U80_combat.h"

// Sizes the form to 800 by 600; a click or key closes it.
TF_COMBAT* F_COMBAT = nullptr;

TF_COMBAT::TF_COMBAT() { SetClientSize(800, 600); }

void TF_COMBAT::FormClick() { Close(); }
void TF_COMBAT::FormKeyDown(int&, TShiftState) { Close(); }
