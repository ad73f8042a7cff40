// The developer screen screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_HQ : public TForm {
 public:
  TF_HQ();
};

extern TF_HQ* F_HQ;
