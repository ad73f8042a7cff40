// The stations overview screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class.
class TF_Baza3 : public TForm {
 public:
  TF_Baza3();
};

extern TF_Baza3* F_Baza3;
