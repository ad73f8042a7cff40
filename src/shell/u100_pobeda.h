// The end of mission and statistics screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_pobeda : public TForm {
 public:
  TF_pobeda();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_pobeda* F_pobeda;
