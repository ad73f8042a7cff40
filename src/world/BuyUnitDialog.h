// The confirmation of buying or hiring a unit for the agency's own forces.
#pragma once

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Tag in: the catalogue id; Tag out: the OwnedUnits slot of the new unit, or 0 when nothing was bought.
class BuyUnitDialog : public TForm {
 public:
  BuyUnitDialog();

  TLabel QuestionLabel, ForcesLabel, PriceLabel, CancelHintLabel;
  TButton BuyButton, CancelButton;
  word Item = 0;  // what this showing offers
  TItem Offer;    // the market's offer of it, at the price paid

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void BuyButtonClick();
  void CancelButtonClick();
};

extern BuyUnitDialog* buyUnitDialog;
