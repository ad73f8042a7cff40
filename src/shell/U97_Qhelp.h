// The quick help screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_QHELP : public TForm {
 public:
  TF_QHELP();
};

extern TF_QHELP* F_QHELP;
