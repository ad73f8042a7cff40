// The coded message dialog: notices and yes/no questions chosen by Game.DialogCode and its two arguments.
#pragma once

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Set Game.DialogCode, DialogArg1, DialogArg2, show modally, read Tag: 1 "YES", 2 "NO", 0 "OK".
class MessageDialog : public TForm {
 public:
  MessageDialog();

  TLabel FirstLineLabel, SecondLineLabel, ThirdLineLabel, FourthLineLabel, FifthLineLabel, FooterLabel;
  TButton YesButton, NoButton, OkButton;
  TMemo AboutMemo;

  void FormActivate() override;
  void FormPaint() override;
  void ComposeDialogText(byte code);
  void YesButtonClick();
  void NoButtonClick();
  void OkButtonClick();
};
