// The second coded notice (the character's death, a station destroyed); created at start, never shown in play.
#pragma once

#include "platform/Components.h"
#include "platform/Form.h"
#include "state/Codes.h"

// The notice of the character's death (DialogCode::Defeat) or of a destroyed station
// (DialogCode::StationLost, Game.DialogArg1 its country, DialogArg2 its type). "OK" closes it.
class NoticeDialog : public TForm {
 public:
  NoticeDialog();

  // Shows the notice modally.
  void Open(DialogCode notice);
  // The notice the next showing writes; none until one is given, and any other code writes nothing.
  DialogCode Notice{};

  TLabel FirstLineLabel, SecondLineLabel;
  TButton OkButton;

  void FormActivate() override;
  void FormPaint() override;
};
