// The developer table of the kinds' standard prices.
#pragma once

#include "game/GameState.h"
#include "platform/Graphics.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The developer table of the kinds' standard prices.
class PriceReportScreen : public TForm {
 public:
  PriceReportScreen();
  TListBox PriceTableList;
  void FormActivate() override;
};
