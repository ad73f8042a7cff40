// The buying a unit for the agency's forces screen.
#include "world/u72_kupiSebi.h"

TF_kupisebi* F_kupisebi = nullptr;

TF_kupisebi::TF_kupisebi() { SetClientSize(800, 600); }
