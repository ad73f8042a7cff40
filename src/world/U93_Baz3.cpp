// The stations overview screen.
#include "world/U93_Baz3.h"

TF_Baza3* F_Baza3 = nullptr;

TF_Baza3::TF_Baza3() { SetClientSize(800, 600); }
