// The mission choice screen's class (its rules live in the module's main files).
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_SCEN : public TForm {
 public:
  TF_SCEN() { SetClientSize(800, 600); }
};

extern TF_SCEN* F_SCEN;
