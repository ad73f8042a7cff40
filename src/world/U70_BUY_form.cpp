// The market screen's single instance.
#include "world/U70_BUY_form.h"

TF_BUY* F_BUY = nullptr;
