// The station purchase screen's single instance.
#include "world/U92_BaKu_form.h"

TF_BaKu* F_BaKu = nullptr;
