// The developer screen screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_HQ : public TForm {
 public:
  TF_HQ();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_HQ* F_HQ;
