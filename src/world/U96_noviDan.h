// The end-of-day report screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_noviDan : public TForm {
 public:
  TF_noviDan();
};

extern TF_noviDan* F_noviDan;
