// The price report beside a market offer, and the developer table of standard prices.
#pragma once

#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

struct TSpyReportRow {
  byte Country = 0;
  int32_t Price = 0;
  int32_t Profit = 0;
};
constexpr int MaxSpyReportRows = 40;

// One row per station, in descending order of the local price there.
std::vector<TSpyReportRow> CollectSpyReportRows(word item, byte category, byte kind);
// Composes the 195 x 230 report and draws it on the market screen at (604, 180); nothing without stations.
void DrawSpyPriceReport(word item, byte category, byte kind, byte rank);
void ShowSpyPriceReport(word item, byte category, byte kind, byte rank);
// The report as a picture; false when there is no row to show.
bool ComposeSpyPriceReport(word item, byte category, byte kind, TBitmap& out);

// The developer table of the kinds' standard prices.
class PriceReport : public TForm {
 public:
  PriceReport();
  TListBox PriceTableList;
  void FormActivate() override;
};

extern PriceReport* priceReport;
