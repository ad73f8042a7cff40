// The score mail screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TFSUBMIT : public TForm {
 public:
  TFSUBMIT();
};

extern TFSUBMIT* FSUBMIT;
