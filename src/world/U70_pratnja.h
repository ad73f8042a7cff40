// The escort screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_pratnja : public TForm {
 public:
  TF_pratnja();
};

extern TF_pratnja* F_pratnja;
