// The score tables screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_SKOR : public TForm {
 public:
  TF_SKOR();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_SKOR* F_SKOR;
