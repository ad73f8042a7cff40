// The confirmation of buying or hiring a unit for the agency's own forces.
#pragma once

#include <optional>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "world/Trade.h"

// Tag in: the catalogue id. Purchase out: what "Buy" did; empty when the dialog closed any other way.
class BuyUnitDialog : public TForm {
 public:
  BuyUnitDialog();

  TLabel QuestionLabel, ForcesLabel, PriceLabel, CancelHintLabel;
  TButton BuyButton, CancelButton;
  word Item = 0;  // what this showing offers
  TItem Offer;    // the market's offer of it, at the price paid
  std::optional<UnitPurchase> Purchase;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void BuyButtonClick();
  void CancelButtonClick();
};

extern BuyUnitDialog* buyUnitDialog;
