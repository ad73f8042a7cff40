// The market screen's class (its rules live in the module's main files).
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_BUY : public TForm {
 public:
  TF_BUY() { SetClientSize(800, 600); }
};

extern TF_BUY* F_BUY;
