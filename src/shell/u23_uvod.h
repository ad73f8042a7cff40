// The briefing screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_misija : public TForm {
 public:
  TF_misija();
};

extern TF_misija* F_misija;
