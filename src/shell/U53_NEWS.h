// The news window screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_NEWS : public TForm {
 public:
  TF_NEWS();
};

extern TF_NEWS* F_NEWS;
