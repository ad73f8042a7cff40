// The character, player and agency names screen.
#include "shell/u22_igrac.h"

TF_igrac* F_igrac = nullptr;

TF_igrac::TF_igrac() { SetClientSize(800, 600); }
