// The end of mission and statistics screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_pobeda : public TForm {
 public:
  TF_pobeda();
};

extern TF_pobeda* F_pobeda;
