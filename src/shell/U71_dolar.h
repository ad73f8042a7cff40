// The profit animation screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_DOLAR : public TForm {
 public:
  TF_DOLAR();
};

extern TF_DOLAR* F_DOLAR;
