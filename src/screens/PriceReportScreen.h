// The price report beside a market offer, and the developer table of standard prices.
#pragma once

#include "game/GameState.h"
#include "platform/Graphics.h"
#include "platform/Components.h"
#include "platform/Form.h"

// The report as a picture; false when there is no row to show.
bool ComposeSpyPriceReport(word item, byte category, byte kind, TBitmap& out);

// The developer table of the kinds' standard prices.
class PriceReportScreen : public TForm {
 public:
  PriceReportScreen();
  TListBox PriceTableList;
  void FormActivate() override;
};

extern PriceReportScreen* priceReport;
