// The confirmation of buying or hiring a unit for the agency's own forces.
#pragma once

#include <optional>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "world/Trade.h"

// In: the offer (Offering, or Ask which also shows the dialog). Out: Purchase, what "Buy" did; empty when
// the dialog closed any other way.
class BuyUnitDialog : public TForm {
 public:
  BuyUnitDialog();

  // The offer the next showing asks about.
  void Offering(const TItem& offer);
  // Asks about the offer; true when the unit was bought.
  bool Ask(const TItem& offer);

  TLabel QuestionLabel, ForcesLabel, PriceLabel, CancelHintLabel;
  TButton BuyButton, CancelButton;
  TItem Offer;  // the market's offer, at the price it asks
  std::optional<UnitPurchase> Purchase;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void BuyButtonClick();
  void CancelButtonClick();
};
