// The character, player and agency names screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_igrac : public TForm {
 public:
  TF_igrac();
};

extern TF_igrac* F_igrac;
