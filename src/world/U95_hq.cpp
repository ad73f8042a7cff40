// The developer screen screen.
#include "world/U95_hq.h"

TF_HQ* F_HQ = nullptr;

TF_HQ::TF_HQ() { SetClientSize(800, 600); }
