// The mission choice screen's single instance.
#include "shell/U20_scen_form.h"

TF_SCEN* F_SCEN = nullptr;
