// The escort screen.
#include "world/U70_pratnja.h"

TF_pratnja* F_pratnja = nullptr;

TF_pratnja::TF_pratnja() { SetClientSize(800, 600); }
