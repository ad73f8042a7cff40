// The intro slides screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_UVOD : public TForm {
 public:
  TF_UVOD();
};

extern TF_UVOD* F_UVOD;
