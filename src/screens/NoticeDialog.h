// The second coded notice (the character's death, a station destroyed); created at start, never shown in play.
#pragma once

#include "platform/Components.h"
#include "platform/Form.h"

// Tag chooses the notice: 201 the character died, 202 a station was destroyed (Game.DialogArg1
// its country, DialogArg2 its type). "OK" closes it.
class NoticeDialog : public TForm {
 public:
  NoticeDialog();

  TLabel FirstLineLabel, SecondLineLabel;
  TButton OkButton;

  void FormActivate() override;
  void FormPaint() override;
};
