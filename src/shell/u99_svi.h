// The unit overview screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_ALL : public TForm {
 public:
  TF_ALL();
};

extern TF_ALL* F_ALL;
