// The display mode screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF0_KARA : public TForm {
 public:
  TF0_KARA();
};

extern TF0_KARA* F0_KARA;
