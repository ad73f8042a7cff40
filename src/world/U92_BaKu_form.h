// The station purchase screen's class (its rules live in the module's main files).
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_BaKu : public TForm {
 public:
  TF_BaKu() { SetClientSize(800, 600); }
};

extern TF_BaKu* F_BaKu;
