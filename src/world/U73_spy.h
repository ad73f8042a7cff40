// The price report screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_SPY : public TForm {
 public:
  TF_SPY();
};

extern TF_SPY* F_SPY;
