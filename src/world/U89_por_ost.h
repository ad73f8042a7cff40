// The second coded notice (the character's death, a station destroyed); created at start, never shown in play.
#pragma once

#include "platform/Components.h"
#include "platform/Form.h"

// Tag chooses the notice: 201 the character died, 202 a station was destroyed (Game.DialogArg1
// its country, DialogArg2 its type). "OK" closes it.
class TF_POR_ost : public TForm {
 public:
  TF_POR_ost();

  TLabel LB1, LB2;
  TButton bt3;

  void FormActivate() override;
  void FormPaint() override;
};

extern TF_POR_ost* F_POR_ost;
