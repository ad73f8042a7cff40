// The score mail screen.
#pragma once

#include "platform/Form.h"

// Stands in until the screen is built: an empty form of its class that a click or a key closes.
class TFSUBMIT : public TForm {
 public:
  TFSUBMIT();
  void FormClick() override;
  void FormKeyDown(int& key, TShiftState shift) override;
};

extern TFSUBMIT* FSUBMIT;
