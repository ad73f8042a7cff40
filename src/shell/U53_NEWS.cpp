// The news window screen.
#include "shell/U53_NEWS.h"

TF_NEWS* F_NEWS = nullptr;

TF_NEWS::TF_NEWS() { SetClientSize(800, 600); }

void TF_NEWS::FormClick() { Close(); }
void TF_NEWS::FormKeyDown(int&, TShiftState) { Close(); }
