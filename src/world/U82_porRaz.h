// The coded message dialog: notices and yes/no questions chosen by Game.DialogCode and its two arguments.
#pragma once

#include "game/U60_DATA.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Set Game.DialogCode, DialogArg1, DialogArg2, show modally, read Tag: 1 "YES", 2 "NO", 0 "OK".
class TF_PORraz : public TForm {
 public:
  TF_PORraz();

  TLabel LB1, LB2, LB3, LB4, LB5, LB6;
  TButton BT1, BT2, bt3;
  TMemo Memo1;

  void FormActivate() override;
  void FormPaint() override;
  void ComposeDialogText(byte code);
  void BT1Click();
  void BT2Click();
  void bt3Click();
};

extern TF_PORraz* F_PORraz;
