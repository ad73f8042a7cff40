// The unit overview screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_ALL : public TForm {
 public:
  TF_ALL();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_ALL* F_ALL;
