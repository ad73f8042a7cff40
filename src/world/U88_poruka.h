// The encounter dialog screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_poruka : public TForm {
 public:
  TF_poruka();
};

extern TF_poruka* F_poruka;
