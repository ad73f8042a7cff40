// Station purchase: the price and daily profit of a station type in a country.
#pragma once

#include <cstdint>

#include "game/GameState.h"
#include "game/StationRecords.h"

// ---------------------------------------------------------------- station purchase

#include "platform/Components.h"
#include "platform/Form.h"

// The type 1..5 whose picture square holds (x, y), edges included; 0 for none.
byte StationTypeAt(int x, int y);

class StationPurchaseScreen : public TForm {
 public:
  StationPurchaseScreen();

  // Shows the purchase modally: true when a station was established or improved.
  bool Ask();
  // Whether "BUY" established or improved a station since the showing began.
  bool Bought = false;

  TLabel TitleLabel;
  TButton BuyButton, CancelButton;
  // The station type chosen, 1..5.
  byte SelectedStationLevel = 1;

  void FormActivate() override;
  void FormPaint() override;
  void FormMouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void BuyButtonClick();
  void CancelButtonClick();
  void DrawTypeFrame(byte type, TColor colour);
  void DrawInfoBlock(byte type);
};
