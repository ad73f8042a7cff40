// The escort screen: the units travelling with the agency, their repair and their sale.
#include "screens/EscortScreen.h"

#include <algorithm>
#include <string>

#include "screens/UnitTile.h"
#include "game/Catalogue.h"
#include "game/Rounding.h"
#include "game/GameClock.h"
#include "game/Sounds.h"
#include "game/OwnedUnits.h"
#include "game/MissionEnd.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "state/Codes.h"
#include "state/Money.h"
#include "screens/Screens.h"
#include "screens/Played.h"

namespace {

// Lists the owned units whose Location is 0, two per row with five full rows in view, and lets the
// player repair or sell the picked one. Activation copies them into EscortSlots; painting,
// pressing and scrolling then read that copy instead of searching the owned units again. A press
// sets EscortSelected and EscortSelectedSlot together, and the repair and sale buttons act on that
// pair. Tiles pass through one shared picture buffer, so each must be copied to its canvas before
// the next DrawUnitTile call.
constexpr int Pitch = 104;

// Cells count from 1, left to right and then down: k = 4 is the right cell of the second row, at x
// = 27 + 104 = 131 and y = 27 + 104 * (5 / 2 - 1) = 131.
int CellX(int k) { return 27 + Pitch * ((k - 1) % 2); }
int CellY(int k) { return 27 + Pitch * ((k + 1) / 2 - 1); }

}  // namespace

// Index 0 is refused because its Item holds the count, not a unit. An Item of 0 also marks the
// hole a sale leaves inside the list, so callers must expect null before the last entry too.
const TEscortEntry* EscortScreen::Entry(int e) const {
  if (e < 1 || e > EscortListSlots || EscortSlots[e].Item == 0) return nullptr;
  return &EscortSlots[e];
}

void EscortScreen::PlaceScrollButtons() {
  UpButton.SetBounds(UpButtonBounds.Left, UpButtonBounds.Top, UpButtonBounds.Width(), UpButtonBounds.Height());
  DownButton.SetBounds(DownButtonBounds.Left, DownButtonBounds.Top, DownButtonBounds.Width(),
                       DownButtonBounds.Height());
}

// Clearing every entry first keeps units of an earlier, longer list from showing past the new end.
// The count goes both to entry 0, which limits scrolling, and to the encounter's UsableUnitCount.
void EscortScreen::CollectEscortUnits() {
  for (int e = 1; e <= EscortListSlots; ++e) EscortSlots[e] = TEscortEntry{};
  int n = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    if (Played().ownedUnits[s].Item == 0 || Played().ownedUnits[s].Location != 0) continue;
    ++n;
    EscortSlots[n].Item = Played().ownedUnits[s].Item;
    EscortSlots[n].Slot = static_cast<byte>(s);
  }
  EscortSlots[0].Item = static_cast<word>(n);
  Played().encounter.UsableUnitCount = static_cast<word>(n);
}

// Turns a press into a list index. With scrollRow 2, a press at (120, 130) gives row 113 / 104 + 1
// = 2 and column 2, since 113 is the middle of the panel, so e = 4 + 2 + 2 = 8. Empty cells answer
// 0.
int EscortScreen::EscortEntryAt(int x, int y, int scrollRow) const {
  const int row = (y - EscortPanelTop) / Pitch + 1;
  if (row < 1 || row > 6 || x < EscortPanelLeft || x > EscortPanelRight) return 0;
  const int column = x < 113 ? 1 : 2;
  const int e = 2 * scrollRow + 2 * (row - 1) + column;
  return Entry(e) ? e : 0;
}

EscortScreen::EscortScreen() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  Font = FontPx("MS Sans Serif", 11);
  TitleShadowLabel.Setup(this, 238, 4, 172, 19, "Company Escort Units");
  TitleShadowLabel.SetFont(FontPx("Arial", 16, clNavy, fsBold));
  TitleLabel.Setup(this, 237, 2, 172, 19, "Company Escort Units");
  TitleLabel.SetFont(FontPx("Arial", 16, clYellow, fsBold));
  for (TLabel* l : {&TitleShadowLabel, &TitleLabel}) l->SetTransparent(true);
  RepairButton.Setup(this, 367, 296, 97, 25, "Repair Unit");
  RepairButton.OnClick = [this] { RepairButtonClick(); };
  SellButton.Setup(this, 367, 332, 97, 25, "Sell Unit");
  SellButton.OnClick = [this] { SellButtonClick(); };
  for (TSpeedButton* b : {&RepairButton, &SellButton}) b->SetFont(FontPx("Arial", 13, clBlack, fsBold));
  UpButton.Setup(this, UpButtonBounds.Left, UpButtonBounds.Top, UpButtonBounds.Width(), UpButtonBounds.Height(), "UP");
  UpButton.OnClick = [this] { UpButtonClick(); };
  DownButton.Setup(this, DownButtonBounds.Left, DownButtonBounds.Top, DownButtonBounds.Width(), DownButtonBounds.Height(),
                   "Down");
  DownButton.OnClick = [this] { DownButtonClick(); };
  for (TButton* b : {&UpButton, &DownButton}) b->SetFont(FontPx("Arial", 11, clBlack, fsBold));
  CloseButton.Setup(this, 683, 2, 81, 18, "Close");
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  MinimizeButton.Setup(this, 765, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };
}

void EscortScreen::FormActivate() {
  // The strip is as wide as the panel and one row taller: 530 + 104 = 634. It holds the old view
  // and the entering row during a scroll.
  EscortScrollBitmap = std::make_unique<TBitmap>(192, 634);
  EscortScrollRow = 0;
  CollectEscortUnits();
  EscortSelected = 0;
  EscortSelectedSlot = 0;
}

void EscortScreen::FormClose() { EscortScrollBitmap.reset(); }

void EscortScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\GRAD2.JPG");
  DrawImageCredit(235, 587, c, clNavy, clSilver, 3);
  DrawEscortUnits();
  DrawAgencyPanel(c, 600, 415);
  auto draw = [&](int x, int y, const char* name, bool whiteKey) {
    DrawDataPicture(c, x, y, std::string("\\SLI\\SCR\\LABEL\\") + name, whiteKey, whiteKey ? clWhite : clNone);
  };
  draw(224, 98, "LUK.BMP", false);
  draw(224, 110, "PRbox.BMP", false);
  draw(209, 2, "PRlamD.BMP", true);
  draw(2, 2, "PRlamL.BMP", true);
  draw(17, 2, "lamH1.BMP", true);
  // The background has just covered the card, so a picked unit needs it drawn again.
  if (EscortSelected) ShowEscortUnitCard(EscortSelectedSlot);
}

void EscortScreen::DrawEscortUnits() {
  TCanvas& c = Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clGray;
  c.FillRect(Rect(EscortPanelLeft, EscortPanelTop, EscortPanelRight, EscortPanelBottom));
  for (int k = 1; k <= 10; ++k) {
    // With EscortScrollRow 3 the ten cells show entries 7 to 16; a missing entry leaves its cell
    // grey.
    const TEscortEntry* e = Entry(2 * EscortScrollRow + k);
    if (!e) continue;
    DrawUnitTile(e->Item, 0, e->Slot, 0, false);
    c.Draw(CellX(k), CellY(k), Pictures().UnitPictureBuffer);
  }
}

void EscortScreen::ShowEscortUnitCard(byte slot) {
  if (slot < 1 || slot > MaxOwnedUnits || Played().ownedUnits[slot].Item == 0) return;
  TCanvas& c = Canvas();
  DrawUnitTile(Played().ownedUnits[slot].Item, 0, 0, 0, true);
  c.Draw(244, 130, Pictures().UnitPictureBuffer);
  DrawUnitCard(320, 130, 0, slot, c);
}

void EscortScreen::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
  const int e = EscortEntryAt(x, y, EscortScrollRow);
  // A press that hits no entry keeps the earlier selection.
  if (e == 0) return;
  EscortSelected = static_cast<byte>(e);
  EscortSelectedSlot = EscortSlots[e].Slot;
  ShowEscortUnitCard(EscortSelectedSlot);
  const TAgencyUnit& u = Played().ownedUnits[EscortSelectedSlot];
  // Repair is offered only while the unit's skill sum is below that of its catalogue item. The
  // Item test must come first, as it guards the catalogue index.
  RepairButton.SetEnabled(u.Item <= MaxCatalogue && SkillSum(u.Skills) < SkillSum(Played().catalogue[u.Item].Skills));
}

void EscortScreen::UpButtonClick() {
  if (EscortScrollRow == 0) return;
  PlayClickSound();
  // The scroll must run before the row changes, because it works out the entering entries from the
  // old EscortScrollRow.
  ScrollEscortRow(-1);
  --EscortScrollRow;
}

void EscortScreen::DownButtonClick() {
  // A sale does not lower this count, since the remaining entries keep their places. With 11
  // entries the limit is 11 / 2 + 1 = 6, so one step down is allowed, showing entries 3 to 12;
  // with 9 it is 5 and the list stays put.
  const int count = EscortSlots[0].Item;
  if (!(EscortScrollRow + 5 < count / 2 + 1)) return;
  PlayClickSound();
  ScrollEscortRow(1);
  ++EscortScrollRow;
}

void EscortScreen::ScrollEscortRow(sbyte d) {
  if (!EscortScrollBitmap) EscortScrollBitmap = std::make_unique<TBitmap>(192, 634);
  TBitmap& b = *EscortScrollBitmap;
  TCanvas& bc = b.Canvas();
  bc.Brush.Style = bsSolid;
  bc.Brush.Color = clGray;
  bc.FillRect(Rect(0, 0, 192, 634));
  const TRect panel = Rect(EscortPanelLeft, EscortPanelTop, EscortPanelRight, EscortPanelBottom);
  const TBitmap shown = GrabScreen(panel);
  // Scrolling down keeps the old view at the top and adds the new row below it; scrolling up
  // leaves the first 104 pixels free for the new row.
  bc.Draw(0, d == 1 ? 0 : Pitch, shown);
  // From row 0, down brings in entries 11 and 12; from row 1, up brings in 1 and 2.
  const int first = d == 1 ? 2 * EscortScrollRow + 11 : 2 * EscortScrollRow - 1;
  const int y = d == 1 ? 530 : 10;
  for (int i = 0; i < 2; ++i) {
    const TEscortEntry* e = Entry(first + i);
    if (!e) continue;
    DrawUnitTile(e->Item, 0, e->Slot, 0, false);
    bc.Draw(i == 0 ? 10 : 114, y, Pictures().UnitPictureBuffer);
  }
  for (int i = 3; i >= 1; --i) {
    // The window onto the strip slides in three steps: tops of 34, 52 and 104 going down, or 70,
    // 52 and 0 going up. The last step shows exactly the new position.
    const int top = d == 1 ? Pitch / i : Pitch - Pitch / i;
    Canvas().CopyRect(panel, bc, Rect(0, top, 192, top + 530));
    Delay(50);
  }
}

void EscortScreen::ClearEscortSlot(byte e) {
  if (e < 1 || e > EscortListSlots) return;
  const int row = (e + 1) / 2 - EscortScrollRow;
  // A cell scrolled out of view has nothing on the screen to blank.
  if (row >= 1 && row <= 5) {
    // Reverses EscortEntryAt: entry 8 with scroll row 2 lies in row 9 / 2 - 2 = 2, which gives k =
    // 4.
    const int k = 2 * (row - 1) + (e % 2 == 1 ? 1 : 2);
    TCanvas& c = Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clGray;
    c.FillRect(Bounds(CellX(k), CellY(k), 74, 99));
  }
  // The entry is emptied in place; closing the gap would make the list disagree with the tiles
  // still on the screen.
  EscortSlots[e] = TEscortEntry{};
}

void EscortScreen::RepairButtonClick() {
  if (EscortSelectedSlot == 0) return;
  PlayClickSound();
  const byte slot = EscortSelectedSlot;
  RepairQuestion(Played(), slot);
  if (Navigator().ShowCodedMessage() != DialogAnswer::Yes) return;
  const ActionAnswer done = RepairUnit(Played(), slot);
  if (!done.Done()) {
    ShowMessage(done.message);
    return;
  }
  // The button stays off until a later press on a unit compares its skills again.
  RepairButton.SetEnabled(false);
  DrawEscortUnits();
  DrawAgencyPanel(Canvas(), 600, 415);
  ShowEscortUnitCard(slot);
}

void EscortScreen::SellButtonClick() {
  if (EscortSelected == 0) return;
  PlayClickSound();
  const byte slot = EscortSelectedSlot;
  const SaleAsk ask = UnitSaleQuestion(Played(), slot);
  // Code 0 means there is no dialog to show, so the sale ends here.
  if (ask.dialog.code == 0) return;
  const DialogAnswer answer = Navigator().ShowCodedMessage();
  // Only "YES" sells: a question closed any other way sells nothing.
  if (!ask.question || answer != DialogAnswer::Yes) return;
  // Clearing the selection before the sale keeps a repaint from asking for the card of a unit
  // being sold. The copies are still needed: slot for SellUnit, and the entry number to blank the
  // cell.
  const byte sold = EscortSelected;
  EscortSelected = 0;
  EscortSelectedSlot = 0;
  const bool won = SellUnit(Played(), slot);
  DrawAgencyPanel(Canvas(), 600, 415);
  ClearEscortSlot(sold);
  TCanvas& c = Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlack;
  // Nothing is selected any more, so the sold unit's card area is blacked out.
  c.FillRect(Rect(244, 130, 434, 207));
  if (won) Close();
}

void EscortScreen::CloseButtonClick() {
  PlayClickSound();
  Close();
}
