// The station and unit transfer screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_BAZA : public TForm {
 public:
  TF_BAZA();
};

extern TF_BAZA* F_BAZA;
