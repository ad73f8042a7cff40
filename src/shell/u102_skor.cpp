// The score tables screen.
#include "shell/u102_skor.h"

TF_SKOR* F_SKOR = nullptr;

TF_SKOR::TF_SKOR() { SetClientSize(800, 600); }
