// The confirmation of buying or hiring a unit for the agency's own forces.
#include "world/u72_kupiSebi.h"

#include "combat/U80_combat.h"
#include "game/U00_FUNC.h"
#include "platform/Paths.h"
#include "world/U70_BUY.h"

// Asks whether to buy one unit and passes the request and the answer through the form's Tag.
// Activation moves the catalogue id from Tag to Item, and painting and buying then work from Item.
// A purchase writes the new unit's slot back to Tag, while a click on Cancel, on a label or on the
// form itself writes 0.
TF_kupisebi* F_kupisebi = nullptr;

TF_kupisebi::TF_kupisebi() {
  SetBorderStyle(bsNone);
  SetClientSize(292, 237);
  SetPosition(poScreenCenter);
  for (TLabel* l : {&lb01, &LB02, &LB03}) {
    const int top = l == &lb01 ? 113 : l == &LB02 ? 136 : 158;
    l->Setup(this, 8, top, 273, 21);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetTransparent(true);
    l->SetFont(FontPx("Arial", 15, clYellow, fsBold));
    l->OnClick = [this] { btCancelClick(); };
  }
  btKUPI.Setup(this, 5, 200, 81, 31, "Buy");
  btKUPI.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  btKUPI.OnClick = [this] { btKUPIClick(); };
  btCancel.Setup(this, 206, 200, 81, 31, "Cancel");
  btCancel.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  btCancel.OnClick = [this] { btCancelClick(); };
  Label1.Setup(this, 114, 221, 70, 13, "Click to cancel");
  Label1.SetTransparent(true);
  Label1.OnClick = [this] { btCancelClick(); };
}

void TF_kupisebi::FormActivate() {
  Item = static_cast<word>(Tag);
  // Only "Buy" buys: whatever else closes the dialog leaves nothing bought.
  Tag = 0;
  const int row = MarketSelectedRow;
  // A selected row from 1 to RZT[0].Id is priced from RZT. Otherwise MRO is read at the catalogue
  // id, and an id above MaxCatalogue falls back to entry 0.
  const TItem& offer = row >= 1 && row <= RZT[0].Id ? RZT[row] : MRO[Item <= MaxCatalogue ? Item : 0];
  // The prefix takes 16 of the 41 characters, which leaves 25 for the name.
  lb01.SetCaption(("You want to buy " + offer.Name.Str()).substr(0, 41));
  LB02.SetCaption(std::string("for ") + AgencyWord + " forces?");
  LB03.SetCaption(("Unit price: " + FormatMoney(offer.CENA)).substr(0, 26));
}

void TF_kupisebi::FormPaint() {
  TCanvas& c = Canvas();
  TJPEGImage sky;
  sky.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\NEBO1.JPG"));
  c.Draw(0, 0, sky);
  if (Item >= 1 && Item <= MaxCatalogue) {
    DrawUnitTile(Item, 0, 0, 0, true);
    // DrawUnitTile leaves its picture in UnitPictureBuffer, so it is copied before anything else
    // draws a tile.
    c.Draw(50, 25, UnitPictureBuffer);
    DrawUnitCard(126, 25, Item, 0, c);
  }
  c.Pen.Color = clBlack;
  c.Pen.Width = 3;
  c.MoveTo(0, Height() - 2);
  c.LineTo(Width() - 2, Height() - 2);
  c.LineTo(Width() - 2, 0);
  c.Pen.Width = 1;
}

void TF_kupisebi::FormClick() { btCancelClick(); }

void TF_kupisebi::btKUPIClick() {
  PlaySoundEffect(ClickSound);
  const byte slot = AddOwnedUnit(Item, 0, 0);
  // All unit slots in use: nothing joins and nothing is charged.
  if (slot == 0) ShowMessage(std::string("No room for more units in your ") + AgencyWord);
  // With no free slot this writes 0, the same answer as a cancel.
  Tag = slot;
  Close();
}

void TF_kupisebi::btCancelClick() {
  Tag = 0;
  Close();
}
