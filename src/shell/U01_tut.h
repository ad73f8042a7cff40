// The tutorial screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_tut : public TForm {
 public:
  TF_tut();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_tut* F_tut;
