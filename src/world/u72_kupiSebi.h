// The confirmation of buying or hiring a unit for the agency's own forces.
#pragma once

#include "game/U60_DATA.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Tag in: the catalogue id; Tag out: the MOPR slot of the new unit, or 0 when nothing was bought.
class TF_kupisebi : public TForm {
 public:
  TF_kupisebi();

  TLabel lb01, LB02, LB03, Label1;
  TButton btKUPI, btCancel;
  word Item = 0;  // what this showing offers

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void btKUPIClick();
  void btCancelClick();
};

extern TF_kupisebi* F_kupisebi;
