// The news window screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_NEWS : public TForm {
 public:
  TF_NEWS();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_NEWS* F_NEWS;
