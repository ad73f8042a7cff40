// The unit overview screen.
#include "shell/u99_svi.h"

TF_ALL* F_ALL = nullptr;

TF_ALL::TF_ALL() { SetClientSize(800, 600); }
