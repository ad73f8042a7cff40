// The station screen: the agency's station in the current country and moving units to and from it.
#include "world/U90_BAZA.h"

#include <algorithm>

#include "combat/U80_combat.h"
#include "game/U00_FUNC.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/U01_tut.h"
#include "shell/U97_Qhelp.h"
#include "world/U92_BaKu.h"

// Shows the station in the current country and moves units between it and the escort.
// PrepareStationScreen must run before the form is shown: it finds the station and fills the slot
// table from MOPR, while FormActivate resets just the selection and layout. Mouse clicks choose a
// slot in one of the two panels, and btMOVEClick then moves its unit in the direction that
// selection implies. A move changes the unit's Location, the cargo figures and both slots
// together, because painting and hit tests read the table and not MOPR's order.
TF_BAZA* F_BAZA = nullptr;
// Index into Stations; 0 means the current country has no station, and type and capacity are then
// 0 too.
byte ScreenStationIndex = 0;
byte ScreenStationType = 0;
// Capped at StationPanelSlots, so it can be smaller than the capacity of the station type.
byte ScreenStationCapacity = 0;
Arr<TTransferSlot, 1, EscortPanelSlots + StationPanelSlots> StationScreenSlots;
// Slots count from 1 and 0 means no selection. A click in one panel sets the other panel's
// selection to 0, which is how btMOVEClick knows the direction.
byte SelectedEscortSlot = 0;
byte SelectedStationSlot = 0;
// Number of rows the escort list is scrolled down; each step moves IM1 by one SlotPitch.
byte StationEscortRow = 0;
bool TransferMode = false;

namespace {

// The pitch is the 74-pixel tile plus a gap of 10.
constexpr int SlotSize = 74, SlotPitch = 84;

std::string TypeName(byte t) { return t >= 1 && t <= 5 ? StationTypes[t].Name.Str() : std::string(); }

void DrawBmp(TCanvas& c, int x, int y, const std::string& rel) {
  TBitmap b;
  b.LoadFromFile(DataPath(rel));
  // White pixels are left out, so the frame pictures show what lies beneath them.
  b.Transparent = true;
  b.TransparentColor = clWhite;
  c.Draw(x, y, b);
}

}  // namespace

// Types 1 to 3 refuse category 3, and type 1 also refuses category 2. Type 2 therefore takes a
// category 2 unit but not a category 3 one, while types 4 and 5 take both.
std::string StationRefusal(word unit, byte t) {
  const byte c = MOPR[unit].Category;
  if (t <= 3 && c == 3) return "You can`t have Air unit in " + TypeName(t);
  if (t == 1 && c == 2) return "You can`t have Army unit in " + TypeName(t);
  return std::string();
}

void PrepareStationScreen() {
  // The form may not exist yet; the tables below are prepared either way.
  if (F_BAZA) {
    F_BAZA->pn0.Hide();
    F_BAZA->pnTRANS.Hide();
    F_BAZA->sbtTransferUnits.SetCaption("Transfer Units");
  }
  TransferMode = false;
  // The table is rebuilt in MOPR order, so an old selection would name another unit.
  SelectedEscortSlot = 1;
  SelectedStationSlot = 0;
  ScreenStationIndex = 0;
  // Stops at the first match, so the station with the lowest index is the one shown.
  for (int r = 1; r <= MaxStations && ScreenStationIndex == 0; ++r)
    if (Stations[r].Type != 0 && Stations[r].Country == Game.CurrentCountry) ScreenStationIndex = static_cast<byte>(r);
  ScreenStationType = ScreenStationIndex ? Stations[ScreenStationIndex].Type : 0;
  ScreenStationCapacity = ScreenStationType ? StationTypes[ScreenStationType].Capacity : 0;
  // Keeps loops over the capacity inside the station part of the slot table.
  ScreenStationCapacity = std::min<byte>(ScreenStationCapacity, StationPanelSlots);
  for (int k = 1; k <= EscortPanelSlots + StationPanelSlots; ++k) {
    // Turns k into a zero-based position within its own panel, two slots to a row. For k = 53, i
    // is 53 - 50 - 1 = 2, giving X = 5 and Y = 5 + 84 = 89.
    const int i = k <= EscortPanelSlots ? k - 1 : k - EscortPanelSlots - 1;
    StationScreenSlots[k] = TTransferSlot{static_cast<word>(5 + SlotPitch * (i % 2)),
                                          static_cast<word>(5 + SlotPitch * (i / 2)), 0};
  }
  StationEscortRow = 0;
  int e = 0, s = 0;
  for (int u = 1; u <= MaxOwnedUnits; ++u) {
    const TAgencyUnit& m = MOPR[u];
    if (m.Item == 0) continue;
    // Location 0 means the unit travels with the escort. A unit of category 3, kind 2 at location
    // 0 gets no slot in either panel.
    if (m.Location == 0 && !(m.Category == 3 && m.Kind == 2)) {
      // Units beyond the last panel slot are left out of the table, but their MOPR entries are
      // untouched.
      if (e < EscortPanelSlots) EscortSlot(++e).Unit = static_cast<word>(u);
    } else if (m.Location != 0 && m.Location == Game.CurrentCountry) {
      if (s < StationPanelSlots) StationSlot(++s).Unit = static_cast<word>(u);
    }
  }
}

TF_BAZA::TF_BAZA() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  sbtTransferUnits.Setup(this, 0, 402, 95, 33, "Transfer Units");
  sbtTransferUnits.SetHint("Move units from escort to station");
  sbtImproveBase.Setup(this, 95, 402, 95, 33, "Improve Station");
  sbtImproveBase.SetHint("Buy bigger station");
  sbtClose.Setup(this, 190, 402, 95, 33, "Close");
  for (TSpeedButton* b : {&sbtTransferUnits, &sbtImproveBase, &sbtClose}) b->SetFont(FontPx("Arial", 12, clBlack, fsBold));
  sbtQhelp.Setup(this, 190, 384, 95, 17, "Quick Help");
  sbtQhelp.SetFont(FontPx("Arial", 11));
  sbtTransferUnits.OnClick = [this] { sbtTransferUnitsClick(); };
  sbtImproveBase.OnClick = [this] { sbtImproveBaseClick(); };
  sbtClose.OnClick = [this] { Close(); };
  sbtQhelp.OnClick = [] {
    // The help form reads its Tag when shown, so it is set first.
    F_QHELP->Tag = 5;
    F_QHELP->ShowModal();
  };
  btMINIMIZE.Setup(this, 773, 2, 25, 18, "_");
  btMINIMIZE.OnClick = [] { Application().Minimize(); };

  Pn2.Setup(this, 300, 15, 2 * SlotSize + 2 * 10, 5 * SlotPitch);
  Im2.Setup(&Pn2, 0, 0, 2 * SlotSize + 2 * 10, 5 * SlotPitch);
  Im2.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { Im2MouseDown(x, y); };
  pn0.Setup(this, 602, 0, 199, 415);
  im0.Setup(&pn0, 0, 0, 199, 415);
  Pn1.Setup(&pn0, 14, 15, 2 * SlotSize + 2 * 10 + 1, 4 * SlotSize + 5 * 10 - 5);
  // The image is 25 rows high, enough for all 50 escort slots, while Pn1 shows about four rows of
  // it. Scrolling moves the image inside the panel.
  IM1.Setup(&Pn1, 0, 0, 169, 25 * SlotPitch);
  IM1.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { IM1MouseDown(x, y); };
  BTgore.Setup(&pn0, 15, 356, 168, 22, "Up");
  BTgore.OnClick = [this] { BTgoreClick(); };
  BTdole.Setup(&pn0, 15, 379, 168, 22, "Down");
  BTdole.OnClick = [this] { BTdoleClick(); };
  pnTRANS.Setup(this, 482, 0, 120, 265);
  imTRANSram.Setup(&pnTRANS, 0, 0, 120, 265);
  IMtrans.Setup(&pnTRANS, 15, 15, 105, 235);
  btMOVE.Setup(&pnTRANS, 22, 186, 89, 25, "");
  btMOVE.SetHint("Move unit to/from Station");
  btMOVE.OnClick = [this] { btMOVEClick(); };
  pn0.Hide();
  pnTRANS.Hide();
  Timer1.SetInterval(2000);
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_BAZA::LayoutStationScreen() {
  Pn2.SetBounds(300, 15, 2 * SlotSize + 2 * 10, 5 * SlotPitch);
  pn0.SetBounds(602, 0, 199, 415);
  Pn1.SetBounds(14, 15, 2 * SlotSize + 2 * 10 + 1, 4 * SlotSize + 5 * 10 - 5);
  // Puts the escort list back at its top, which matches the StationEscortRow of 0 left by
  // PrepareStationScreen.
  IM1.SetTop(0);
  pnTRANS.SetBounds(482, 0, 120, 265);
}

void TF_BAZA::FormActivate() {
  SelectedEscortSlot = 1;
  SelectedStationSlot = 0;
  LayoutStationScreen();
}

// Redraws the whole screen from the current state, back to front: background, grey panels, frames,
// tiles, selection, agency panel. This lets other methods change the state and call Repaint.
void TF_BAZA::FormPaint() {
  TCanvas& c = Canvas();
  TJPEGImage back;
  back.LoadFromFile(DataPath("\\SLI\\SCR\\BAZA1.JPG"));
  c.Draw(0, 0, back);
  DrawStationInfo();
  DrawBmp(c, 0, 435, "\\SLI\\SCR\\baz\\BZlabH.BMP");
  for (TImage* im : {&IM1, &Im2, &IMtrans}) {
    im->Canvas().Brush.Style = bsSolid;
    im->Canvas().Brush.Color = clGray;
    im->Canvas().FillRect(Rect(0, 0, im->Width(), im->Height()));
  }
  DrawBmp(c, 284, 0, "\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP");
  DrawBmp(im0.Canvas(), 0, 0, "\\SLI\\SCR\\BAZ\\BZrmRGT.BMP");
  DrawBmp(imTRANSram.Canvas(), 0, 0, "\\SLI\\SCR\\BAZ\\bzTRAN.BMP");
  DrawTransferSlots();
  if (SelectedEscortSlot) DrawSelectionFrame(IM1, EscortSlot(SelectedEscortSlot), clRed);
  if (SelectedStationSlot) DrawSelectionFrame(Im2, StationSlot(SelectedStationSlot), clRed);
  DrawAgencyPanel(c, 600, 415);
  pn0.SetVisible(TransferMode);
  pnTRANS.SetVisible(TransferMode);
}

void TF_BAZA::DrawStationInfo() {
  // Without a station there is no valid index for StationTypes, so the information area stays
  // empty.
  if (ScreenStationType < 1 || ScreenStationType > 5) return;
  TCanvas& c = Canvas();
  const TStationType& st = StationTypes[ScreenStationType];
  const TStation& s = Stations[ScreenStationIndex];
  TJPEGImage pic;
  pic.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(ScreenStationType) + ".JPG"));
  pic.SetScale(jsHalf);
  c.Draw(10, 5, pic);
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  c.TextOut(70, 5, Countries[Game.CurrentCountry].Name.Str());
  c.TextOut(70, 23, std::string(AgencyWord) + " " + st.Name.Str());
  SetPainterFont(c, "ARIAL", 9, clYellow, fsBold);
  c.TextOut(70, 41, "Station No " + std::to_string(ScreenStationIndex));
  TBitmap dollar;
  dollar.LoadFromFile(DataPath("\\SLI\\SCR\\lov\\GREENdolarM.BMP"));
  c.Draw(114, 107, dollar);
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  c.TextOut(10, 105, "Profit per day:");
  const std::string profit = FormatMoney(StationPrice(Game.CurrentCountry, ScreenStationType, 1));
  // The black copy, one pixel to the right and down, forms a shadow and must be drawn before the
  // lime text.
  c.Font.Color = clBlack;
  c.TextOut(151, 106, profit);
  c.Font.Color = clLime;
  c.TextOut(150, 105, profit);
  c.Font.Color = clYellow;
  c.TextOut(10, 145, st.Name.Str() + " Capacity:");
  c.TextOut(150, 145, std::to_string(st.Capacity) + " Units");
  c.TextOut(10, 200, "Station Strength:");
  const struct {
    const char* label;
    int defence, y;
    TColor colour;
  } rows[4] = {{"Army:", 3, 220, clGreen}, {"Urban:", 4, 240, clGray}, {"Air:", 5, 260, clBlue}, {"Legal:", 2, 280, clWhite}};
  for (const auto& r : rows) {
    c.TextOut(10, r.y, r.label);
    c.TextOut(90, r.y, std::to_string(s.Defence[r.defence]) + "/" + std::to_string(st.Defence[r.defence]));
  }
  // The full values of the station type are drawn first, so the station's current values end up on
  // top where the bars overlap.
  for (const auto& r : rows) DrawSegmentBar(150, r.y + 10, 15, 3, 2, st.Defence[r.defence], r.colour, c);
  for (const auto& r : rows) DrawSegmentBar(150, r.y + 5, 15, 8, 2, s.Defence[r.defence], r.colour, c);
}

void TF_BAZA::DrawEmptySlot(int x, int y, TImage& panel, bool locked) {
  TCanvas& c = panel.Canvas();
  // Grey marks a slot beyond the station's capacity, blue one that can take a unit.
  c.Pen.Color = locked ? clGray : clBlue;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
  c.Brush.Color = locked ? clGray : clBlue;
  c.FillRect(Bounds(x, y, SlotSize, SlotSize));
  c.Pen.Color = clYellow;
  c.Brush.Style = bsClear;
  c.Rectangle(x + 5, y + 5, x + 69, y + 69);
  c.MoveTo(x + 5, y + 5);
  c.LineTo(x + 69, y + 69);
  c.MoveTo(x + 5, y + 69);
  c.LineTo(x + 69, y + 5);
}

void TF_BAZA::DrawTransferSlots() {
  auto tile = [](TImage& im, const TTransferSlot& s) {
    const TAgencyUnit& u = MOPR[s.Unit];
    // A negative skill is raised to 0 before the cast, as -1 would become 255 in a byte. The
    // picture lands in the shared UnitPictureBuffer, so it must be copied out before the next tile
    // is drawn.
    DrawUnitTile(u.Item, static_cast<byte>(std::max<int>(0, u.Skills[1])), static_cast<byte>(s.Unit), 0, true);
    im.Canvas().Draw(s.X, s.Y, UnitPictureBuffer);
  };
  for (int k = 1; k <= EscortPanelSlots; ++k) {
    const TTransferSlot& s = EscortSlot(k);
    if (s.Unit)
      tile(IM1, s);
    else
      DrawEmptySlot(s.X, s.Y, IM1, false);
  }
  // Draws the slots as locked first, then the loop below paints over those within capacity. With a
  // capacity of 4, slots 5 to 10 stay grey.
  for (int k = 1; k <= 10; ++k) DrawEmptySlot(StationSlot(k).X, StationSlot(k).Y, Im2, true);
  for (int k = 1; k <= ScreenStationCapacity && k <= 10; ++k) {
    const TTransferSlot& s = StationSlot(k);
    if (s.Unit)
      tile(Im2, s);
    else
      DrawEmptySlot(s.X, s.Y, Im2, false);
  }
}

// The frame lies just outside the 74-pixel tile, in the gap between slots. Callers erase it by
// drawing it again in clGray, the panels' background colour.
void TF_BAZA::DrawSelectionFrame(TImage& panel, const TTransferSlot& s, TColor colour) {
  TCanvas& c = panel.Canvas();
  c.Pen.Color = colour;
  c.Pen.Width = 2;
  c.Brush.Style = bsClear;
  c.Rectangle(s.X - 2, s.Y - 2, s.X + 76, s.Y + 78);
  c.Pen.Width = 1;
}

void TF_BAZA::ClearTransferCard() {
  TCanvas& c = IMtrans.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clGray;
  c.FillRect(Rect(0, 0, IMtrans.Width(), IMtrans.Height()));
}

void TF_BAZA::ShowTransferCard(word unit, bool toStation) {
  ClearTransferCard();
  TCanvas& c = IMtrans.Canvas();
  DrawUnitTile(MOPR[unit].Item, static_cast<byte>(std::max<int>(0, MOPR[unit].Skills[1])), static_cast<byte>(unit), 0, true);
  c.Draw(15, 4, UnitPictureBuffer);
  DrawUnitCard(2, 88, 0, unit, c);
  btMOVE.SetCaption(toStation ? "Move to station" : "Move to escort");
  for (int i = 0; i < 5; ++i) {
    if (toStation)
      DrawArrowTriangle(25 + 15 * i, 200, 10, 1, c, clRed);
    else
      DrawArrowTriangle(18 + 15 * i, 200, 10, 2, c, clRed);
  }
}

void TF_BAZA::IM1MouseDown(int x, int y) {
  for (int k = 1; k <= EscortPanelSlots; ++k) {
    const TTransferSlot& s = EscortSlot(k);
    // Coordinates are relative to the image, which itself moves when scrolled, so no scroll offset
    // is added. A click in a gap matches no slot and changes nothing.
    if (x < s.X || x > s.X + SlotSize || y < s.Y || y > s.Y + SlotSize) continue;
    // Clicking an empty slot keeps the present selection.
    if (s.Unit == 0 || MOPR[s.Unit].Location != 0) return;
    // The old frame is erased before the new one is drawn; in the reverse order, clicking the
    // selected slot again would leave it grey.
    if (SelectedEscortSlot) DrawSelectionFrame(IM1, EscortSlot(SelectedEscortSlot), clGray);
    btMOVE.SetCaption("");
    SelectedEscortSlot = static_cast<byte>(k);
    DrawSelectionFrame(IM1, s, clRed);
    if (SelectedStationSlot) DrawSelectionFrame(Im2, StationSlot(SelectedStationSlot), clGray);
    SelectedStationSlot = 0;
    ShowTransferCard(s.Unit, true);
    return;
  }
}

void TF_BAZA::Im2MouseDown(int x, int y) {
  // Slots beyond the capacity do not react to clicks.
  for (int k = 1; k <= ScreenStationCapacity; ++k) {
    const TTransferSlot& s = StationSlot(k);
    if (x < s.X || x > s.X + SlotSize || y < s.Y || y > s.Y + SlotSize) continue;
    if (s.Unit == 0 || MOPR[s.Unit].Location != Game.CurrentCountry) return;
    if (SelectedStationSlot) DrawSelectionFrame(Im2, StationSlot(SelectedStationSlot), clGray);
    SelectedStationSlot = static_cast<byte>(k);
    DrawSelectionFrame(Im2, s, clRed);
    if (SelectedEscortSlot) DrawSelectionFrame(IM1, EscortSlot(SelectedEscortSlot), clGray);
    SelectedEscortSlot = 0;
    ShowTransferCard(s.Unit, false);
    return;
  }
}

void TF_BAZA::btMOVEClick() {
  if (SelectedEscortSlot)
    MoveUnitToStation();
  else if (SelectedStationSlot)
    MoveUnitToEscort();
  ClearTransferCard();
}

// Makes all its checks before changing anything, so a refused unit stays in its slot and remains
// selected.
void TF_BAZA::MoveUnitToStation() {
  TTransferSlot& from = EscortSlot(SelectedEscortSlot);
  const word u = from.Unit;
  if (u == 0) return;
  const std::string refusal = StationRefusal(u, ScreenStationType);
  if (!refusal.empty()) {
    ShowMessage(refusal);
    return;
  }
  int free = 0;
  // Takes the lowest empty slot; 0 can stand for none found because slots start at 1. A capacity
  // of 0 skips the loop and ends in the message below.
  for (int k = 1; k <= ScreenStationCapacity && free == 0; ++k)
    if (StationSlot(k).Unit == 0) free = k;
  if (free == 0) {
    ShowMessage("Maximum capacity for " + TypeName(ScreenStationType) + "is " + std::to_string(ScreenStationCapacity));
    return;
  }
  DrawEmptySlot(from.X, from.Y, IM1, false);
  MOPR[u].Location = Game.CurrentCountry;
  // The sign is opposite to the one in MoveUnitToEscort. The agency panel is redrawn afterwards so
  // that it shows the changed state.
  ApplyCargoChange(+1, MOPR[u].Item, 1, 1, 1);
  DrawAgencyPanel(Canvas(), 600, 415);
  TTransferSlot& to = StationSlot(free);
  to.Unit = u;
  DrawUnitTile(MOPR[u].Item, static_cast<byte>(std::max<int>(0, MOPR[u].Skills[1])), static_cast<byte>(u), 0, true);
  Im2.Canvas().Draw(to.X, to.Y, UnitPictureBuffer);
  DrawSelectionFrame(IM1, from, clGray);
  SelectedEscortSlot = 0;
  // The slot is emptied but later units do not close up, so gaps can appear in the list until the
  // table is next rebuilt.
  from.Unit = 0;
}

void TF_BAZA::MoveUnitToEscort() {
  TTransferSlot& from = StationSlot(SelectedStationSlot);
  const word u = from.Unit;
  if (u == 0) return;
  int free = 0;
  for (int k = 1; k <= EscortPanelSlots && free == 0; ++k)
    if (EscortSlot(k).Unit == 0) free = k;
  if (free == 0) {
    ShowMessage("THERE IS NO ROOM FOR UNIT IN ESCORT");
    return;
  }
  const word item = MOPR[u].Item;
  // Joining the escort needs cargo room for the unit's weight, a check the move to the station
  // does not have. An item number above the catalogue counts as weight 0.
  if (!CargoFits(item, item <= MaxCatalogue ? MRO[item].Weight : 0)) {
    ShowMessage("No free cargo space");
    return;
  }
  TTransferSlot& to = EscortSlot(free);
  to.Unit = u;
  DrawEmptySlot(from.X, from.Y, Im2, false);
  MOPR[u].Location = 0;
  ApplyCargoChange(-1, item, 1, 1, 0);
  DrawAgencyPanel(Canvas(), 600, 415);
  DrawUnitTile(item, static_cast<byte>(std::max<int>(0, MOPR[u].Skills[1])), static_cast<byte>(u), 0, true);
  IM1.Canvas().Draw(to.X, to.Y, UnitPictureBuffer);
  DrawSelectionFrame(Im2, from, clGray);
  SelectedStationSlot = 0;
  from.Unit = 0;
}

void TF_BAZA::BTdoleClick() {
  PlaySoundEffect(ClickSound);
  int n = 1;
  for (int k = 1; k <= EscortPanelSlots; ++k)
    if (EscortSlot(k).Unit) n = k;
  // n is the last occupied slot and eight slots are visible at once. With n = 11, scrolling is
  // allowed at rows 0 and 1 (0 < 3, 2 < 3) and stops at row 2 (4 < 3 fails), where slots 5 to 12
  // show.
  if (!(2 * StationEscortRow < n - 8)) return;
  ++StationEscortRow;
  const int top = IM1.Top();
  // Each step is measured from the starting top, not the previous step: 28, 42, then 84 pixels, so
  // the list ends exactly one row further on.
  for (int d = 3; d >= 1; --d) {
    IM1.SetTop(top - SlotPitch / d);
    Repaint();
    Delay(100);
  }
}

void TF_BAZA::BTgoreClick() {
  PlaySoundEffect(ClickSound);
  // Row 0 is the top of the list; this also keeps the byte counter from wrapping below zero.
  if (StationEscortRow == 0) return;
  --StationEscortRow;
  const int top = IM1.Top();
  for (int d = 3; d >= 1; --d) {
    IM1.SetTop(top + SlotPitch / d);
    Repaint();
    Delay(100);
  }
}

void TF_BAZA::sbtTransferUnitsClick() {
  if (!TransferMode) {
    btMOVE.SetCaption("");
    TransferMode = true;
    pnTRANS.Show();
    pn0.Show();
    sbtTransferUnits.SetCaption("Done Transfer");
  } else {
    TransferMode = false;
    sbtTransferUnits.SetCaption("Transfer Units");
    pnTRANS.Hide();
    pn0.Hide();
  }
}

void TF_BAZA::sbtImproveBaseClick() {
  // Tag is cleared first so that an old 1 is not taken for a completed improvement.
  F_BaKu->Tag = 0;
  F_BaKu->ShowModal();
  if (F_BaKu->Tag != 1) return;
  DrawAgencyPanel(Canvas(), 600, 415);
  // The station's type and capacity may have changed, so the tables are rebuilt before the layout
  // and repaint that use them. This also leaves transfer mode.
  PrepareStationScreen();
  LayoutStationScreen();
  Repaint();
  CheckMissionEnd(0, 0);
}

void TF_BAZA::Timer1Timer() {
  // The timer keeps running while the screen is hidden, so the tutorial can still appear once it
  // is opened.
  if (!Visible()) return;
  if (Game.TutorialMode == 0) {
    Timer1.SetEnabled(false);
    return;
  }
  // Waits for a later tick if the tutorial form is already open. This also stops ticks that arrive
  // during the modal call below from opening it twice.
  if (F_tut->Visible()) return;
  F_tut->Tag = 40;
  F_tut->ShowModal();
  // The tutorial has been shown, so the timer is no longer needed.
  Timer1.SetEnabled(false);
}
