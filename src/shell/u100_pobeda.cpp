// The end of mission and statistics screen.
#include "shell/u100_pobeda.h"

#include "shell/U5_meni.h"

TF_pobeda* F_pobeda = nullptr;

TF_pobeda::TF_pobeda() { SetClientSize(800, 600); }

void TF_pobeda::FormKeyDown(int&, TShiftState) { FormClick(); }

void TF_pobeda::FormClick() {
  Close();
  // An ended game still returns to the menu.
  if (!Modal()) {
    ResetWorldForMenu();
    F_MENI->Show();
  }
}
