// The encounter dialog screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TF_poruka : public TForm {
 public:
  TF_poruka();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TF_poruka* F_poruka;
