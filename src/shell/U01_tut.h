// The tutorial screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_tut : public TForm {
 public:
  TF_tut();
};

extern TF_tut* F_tut;
