// The main menu screen.
#include "shell/U5_meni.h"

TF_MENI* F_MENI = nullptr;

TF_MENI::TF_MENI() { SetClientSize(800, 600); }
