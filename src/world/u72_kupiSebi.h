// The buying a unit for the agency's forces screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_kupisebi : public TForm {
 public:
  TF_kupisebi();
};

extern TF_kupisebi* F_kupisebi;
