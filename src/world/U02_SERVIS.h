// The developer screen screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF2_SERVIS : public TForm {
 public:
  TF2_SERVIS();
};

extern TF2_SERVIS* F2_SERVIS;
