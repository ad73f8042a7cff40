// The main menu screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_MENI : public TForm {
 public:
  TF_MENI();
};

extern TF_MENI* F_MENI;
