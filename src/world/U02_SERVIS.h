// The developer screen screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF2_SERVIS : public TForm {
 public:
  TF2_SERVIS();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF2_SERVIS* F2_SERVIS;
