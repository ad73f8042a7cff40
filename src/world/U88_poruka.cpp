// The encounter dialog screen.
#include "world/U88_poruka.h"

// Sizes an 800 by 600 form that closes on a click or whatever key is pressed.
TF_poruka* F_poruka = nullptr;

TF_poruka::TF_poruka() { SetClientSize(800, 600); }

void TF_poruka::FormClick() { Close(); }
void TF_poruka::FormKeyDown(int&, TShiftState) { Close(); }
