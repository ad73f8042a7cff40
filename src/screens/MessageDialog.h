// The coded message dialog: notices and yes/no questions chosen by Game.DialogCode and its two arguments.
#pragma once

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/Screens.h"

// Set Game.DialogCode, DialogArg1, DialogArg2, then Ask.
class MessageDialog : public TForm {
 public:
  MessageDialog();

  // Shows the dialog modally and gives its answer; a dialog closed without "YES" or "NO" answers "OK".
  DialogAnswer Ask();
  // The answer of the last showing, "OK" from its start until a button is pressed.
  DialogAnswer Answer = DialogAnswer::Ok;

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
