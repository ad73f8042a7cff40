// The score tables screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_SKOR : public TForm {
 public:
  TF_SKOR();
};

extern TF_SKOR* F_SKOR;
