// The confirmation of buying or hiring a unit for the agency's own forces.
#include "screens/BuyUnitDialog.h"

#include "screens/UnitTile.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/Played.h"

// Asks whether to buy one unit and turns the answer into a trade. The caller stores the offer
// through Offering or Ask before the form shows; activation then clears the previous result and
// writes the captions, and painting draws the unit's tile and card. Buy runs the trade against the
// running game and keeps its outcome in Purchase, while every cancelling click leaves Purchase
// empty.
BuyUnitDialog::BuyUnitDialog() {
  SetBorderStyle(bsNone);
  SetClientSize(292, 237);
  SetPosition(poScreenCenter);
  for (TLabel* l : {&QuestionLabel, &ForcesLabel, &PriceLabel}) {
    const int top = l == &QuestionLabel ? 113 : l == &ForcesLabel ? 136 : 158;
    l->Setup(this, 8, top, 273, 21);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetTransparent(true);
    l->SetFont(FontPx("Arial", 15, clYellow, fsBold));
    // The labels cover part of the form, so they pass a click on to the same cancel path as the
    // form's own click.
    l->OnClick = [this] { CancelButtonClick(); };
  }
  BuyButton.Setup(this, 5, 200, 81, 31, "Buy");
  BuyButton.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  BuyButton.OnClick = [this] { BuyButtonClick(); };
  CancelButton.Setup(this, 206, 200, 81, 31, "Cancel");
  CancelButton.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  CancelButton.OnClick = [this] { CancelButtonClick(); };
  SetDialogKeys({&BuyButton}, {&CancelButton});
  CancelHintLabel.Setup(this, 114, 221, 70, 13, "Click to cancel");
  CancelHintLabel.SetTransparent(true);
  CancelHintLabel.OnClick = [this] { CancelButtonClick(); };
}

void BuyUnitDialog::Offering(const TItem& offer) { Offer = offer; }

bool BuyUnitDialog::Ask(const TItem& offer) {
  Offering(offer);
  ShowModal();
  // The modal call returns after closing, so the outcome is final here. Purchase is tested first
  // because a cancelled dialog leaves it empty.
  return Purchase && Purchase->Done();
}

void BuyUnitDialog::FormActivate() {
  // Only "Buy" buys: whatever else closes the dialog leaves nothing bought.
  Purchase.reset();
  // The prefix takes 16 of the 41 characters, which leaves 25 for the name.
  QuestionLabel.SetCaption(("You want to buy " + Offer.Name.Str()).substr(0, 41));
  ForcesLabel.SetCaption(std::string("for ") + AgencyWord + " forces?");
  PriceLabel.SetCaption(("Unit price: " + FormatMoney(Offer.Price)).substr(0, 26));
}

void BuyUnitDialog::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\NEBO1.JPG");
  const word item = Offer.Id;
  // An id outside the catalogue gets just the background and the border.
  if (item >= 1 && item <= MaxCatalogue) {
    DrawUnitTile(item, 0, 0, 0, true);
    c.Draw(50, 25, Pictures().UnitPictureBuffer);
    DrawUnitCard(126, 25, item, 0, c);
  }
  c.Pen.Color = clBlack;
  c.Pen.Width = 3;
  c.MoveTo(0, Height() - 2);
  c.LineTo(Width() - 2, Height() - 2);
  c.LineTo(Width() - 2, 0);
  c.Pen.Width = 1;
}

void BuyUnitDialog::FormClick() { CancelButtonClick(); }

void BuyUnitDialog::BuyButtonClick() {
  PlayClickSound();
  // The refusal shows over this dialog, before it closes.
  Purchase = BuyUnit(Played(), Offer);
  // A refused purchase stays stored; Ask tells it from a completed one through Done.
  if (!Purchase->message.empty()) ShowMessage(Purchase->message);
  Close();
}

void BuyUnitDialog::CancelButtonClick() {
  Purchase.reset();
  Close();
}
