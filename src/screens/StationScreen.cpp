// The station screen: the agency's station in the current country and moving units to and from it.
#include "screens/StationScreen.h"

#include <algorithm>

#include "screens/UnitTile.h"
#include "game/Catalogue.h"
#include "game/GameClock.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "game/OwnedUnits.h"
#include "game/StationRecords.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Screens.h"
#include "world/Stations.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {

// Shows the station of the current country and moves units between it and the escort. Prepare
// finds the station record and fills one slot table from the owned units; FormPaint draws from
// that table, the mouse handlers turn a click into a selected slot, and the move button carries
// the selected unit across. The slot table and the game records must change together, because
// painting reads the table while the handlers also test the records. At most one of the two
// selections is nonzero, and it decides the direction of a move. Prepare has to run before
// painting, since it gives the slots their positions.
constexpr int SlotSize = 74, SlotPitch = 84;

// Type 0 (no station) or a number above 5 gives an empty name rather than a lookup.
std::string TypeName(byte t) { return t >= 1 && t <= 5 ? Played().stationTypes[t].Name.Str() : std::string(); }

void DrawBmp(TCanvas& c, int x, int y, const std::string& rel) { DrawDataPicture(c, x, y, rel, true, clWhite); }

}  // namespace

// TransferMode is left alone here, and FormPaint shows both panels again while it is true, so
// Prepare clears it straight after this call.
void StationScreen::ResetPanels() {
  EscortPanel.Hide();
  TransferPanel.Hide();
  TransferUnitsButton.SetCaption("Transfer Units");
}

void StationScreen::Prepare() {
  ResetPanels();
  TransferMode = false;
  // The table is rebuilt in OwnedUnits order, so an old selection would name another unit.
  SelectedEscortSlot = 1;
  SelectedStationSlot = 0;
  // The loop runs only while the index is 0, so it must be cleared first. The lowest matching
  // record wins; if the country has none, index, type and capacity end as 0 and the loops over the
  // station's capacity do nothing.
  ScreenStationIndex = 0;
  for (int r = 1; r <= MaxStations && ScreenStationIndex == 0; ++r)
    if (Played().stations[r].Type != 0 && Played().stations[r].Country == Played().game.CurrentCountry) ScreenStationIndex = static_cast<byte>(r);
  ScreenStationType = ScreenStationIndex ? Played().stations[ScreenStationIndex].Type : 0;
  ScreenStationCapacity = ScreenStationType ? Played().stationTypes[ScreenStationType].Capacity : 0;
  // Cut to the 12 station slots of the table: StationSlot(13) would be entry 63 of 62.
  ScreenStationCapacity = std::min<byte>(ScreenStationCapacity, StationPanelSlots);
  for (int k = 1; k <= EscortPanelSlots + StationPanelSlots; ++k) {
    // i counts from 0 within each group, so both start at the top left of their own picture, two
    // slots to a row. Escort slot 4 has i = 3 and lands at 89, 89; k = 51 is station slot 1, with
    // i = 0 at 5, 5.
    const int i = k <= EscortPanelSlots ? k - 1 : k - EscortPanelSlots - 1;
    StationScreenSlots[k] = TTransferSlot{static_cast<word>(5 + SlotPitch * (i % 2)),
                                          static_cast<word>(5 + SlotPitch * (i / 2)), 0};
  }
  StationEscortRow = 0;
  int e = 0, s = 0;
  for (int u = 1; u <= MaxOwnedUnits; ++u) {
    const TAgencyUnit& m = Played().ownedUnits[u];
    if (m.Item == 0) continue;
    // Location 0 is the escort. A cargo plane there also fails the second test, which wants a
    // nonzero Location, so it gets no slot at all. Units beyond the 50 or 12 places are left out
    // of the table while their records stay as they are.
    if (m.Location == 0 && !IsCargoPlane(m.Category, m.Kind)) {
      if (e < EscortPanelSlots) EscortSlot(++e).Unit = static_cast<word>(u);
    } else if (m.Location != 0 && m.Location == Played().game.CurrentCountry) {
      if (s < StationPanelSlots) StationSlot(++s).Unit = static_cast<word>(u);
    }
  }
}

StationScreen::StationScreen() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  TransferUnitsButton.Setup(this, 0, 402, 95, 33, "Transfer Units");
  TransferUnitsButton.SetHint("Move units from escort to station");
  ImproveStationButton.Setup(this, 95, 402, 95, 33, "Improve Station");
  ImproveStationButton.SetHint("Buy bigger station");
  CloseButton.Setup(this, 190, 402, 95, 33, "Close");
  for (TSpeedButton* b : {&TransferUnitsButton, &ImproveStationButton, &CloseButton}) b->SetFont(FontPx("Arial", 12, clBlack, fsBold));
  QuickHelpButton.Setup(this, 190, 384, 95, 17, "Quick Help");
  QuickHelpButton.SetFont(FontPx("Arial", 11));
  TransferUnitsButton.OnClick = [this] { TransferUnitsButtonClick(); };
  ImproveStationButton.OnClick = [this] { ImproveStationButtonClick(); };
  CloseButton.OnClick = [this] { Close(); };
  QuickHelpButton.OnClick = [] { Navigator().ShowQuickHelp(HelpPage::Station); };
  MinimizeButton.Setup(this, 773, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };

  StationPanel.Setup(this, 300, 15, 2 * SlotSize + 2 * 10, 5 * SlotPitch);
  StationImage.Setup(&StationPanel, 0, 0, 2 * SlotSize + 2 * 10, 5 * SlotPitch);
  StationImage.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { StationImageMouseDown(x, y); };
  EscortPanel.Setup(this, 602, 0, 199, 415);
  EscortFrameImage.Setup(&EscortPanel, 0, 0, 199, 415);
  // A window on a taller picture: 4 * 74 + 50 - 5 = 341 pixels show four rows of two slots, while
  // the picture has 25 rows of 84, enough for 50 slots. Scrolling moves the picture, not this
  // panel.
  EscortListPanel.Setup(&EscortPanel, 14, 15, 2 * SlotSize + 2 * 10 + 1, 4 * SlotSize + 5 * 10 - 5);
  EscortListImage.Setup(&EscortListPanel, 0, 0, 169, 25 * SlotPitch);
  EscortListImage.OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { EscortListImageMouseDown(x, y); };
  UpButton.Setup(&EscortPanel, 15, 356, 168, 22, "Up");
  UpButton.OnClick = [this] { UpButtonClick(); };
  DownButton.Setup(&EscortPanel, 15, 379, 168, 22, "Down");
  DownButton.OnClick = [this] { DownButtonClick(); };
  TransferPanel.Setup(this, 482, 0, 120, 265);
  TransferFrameImage.Setup(&TransferPanel, 0, 0, 120, 265);
  TransferCardImage.Setup(&TransferPanel, 15, 15, 105, 235);
  MoveButton.Setup(&TransferPanel, 22, 186, 89, 25, "");
  MoveButton.SetHint("Move unit to/from Station");
  MoveButton.OnClick = [this] { MoveButtonClick(); };
  EscortPanel.Hide();
  TransferPanel.Hide();
  TutorialTimer.SetInterval(2000);
  TutorialTimer.OnTimer = [this] { TutorialTimerTimer(); };
}

void StationScreen::LayoutStationScreen() {
  StationPanel.SetBounds(300, 15, 2 * SlotSize + 2 * 10, 5 * SlotPitch);
  EscortPanel.SetBounds(602, 0, 199, 415);
  EscortListPanel.SetBounds(14, 15, 2 * SlotSize + 2 * 10 + 1, 4 * SlotSize + 5 * 10 - 5);
  // StationEscortRow has to be 0 whenever the picture goes back to the top, or Up and Down would
  // count from a row that is not the one shown. Prepare sets it.
  EscortListImage.SetTop(0);
  TransferPanel.SetBounds(482, 0, 120, 265);
}

void StationScreen::FormActivate() {
  SelectedEscortSlot = 1;
  SelectedStationSlot = 0;
  cardUnit_ = 0;
  LayoutStationScreen();
}

void StationScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\BAZA1.JPG");
  DrawStationInfo();
  DrawBmp(c, 0, 435, "\\SLI\\SCR\\baz\\BZlabH.BMP");
  // The grey fill removes old tiles and old selection frames before the slots are drawn again. It
  // is the same grey that DrawSelectionFrame is given to rub out a frame.
  for (TImage* im : {&EscortListImage, &StationImage, &TransferCardImage}) {
    im->Canvas().Brush.Style = bsSolid;
    im->Canvas().Brush.Color = clGray;
    im->Canvas().FillRect(Rect(0, 0, im->Width(), im->Height()));
  }
  DrawBmp(c, 284, 0, "\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP");
  DrawBmp(EscortFrameImage.Canvas(), 0, 0, "\\SLI\\SCR\\BAZ\\BZrmRGT.BMP");
  DrawBmp(TransferFrameImage.Canvas(), 0, 0, "\\SLI\\SCR\\BAZ\\bzTRAN.BMP");
  DrawTransferSlots();
  // A repaint (a dialog above closing, for one) keeps the card that goes with the selection frame.
  if (cardUnit_ != 0 && Played().ownedUnits[cardUnit_].Item != 0) ShowTransferCard(cardUnit_, cardToStation_);
  // The frames come after the fill, which would erase them.
  if (SelectedEscortSlot) DrawSelectionFrame(EscortListImage, EscortSlot(SelectedEscortSlot), clRed);
  if (SelectedStationSlot) DrawSelectionFrame(StationImage, StationSlot(SelectedStationSlot), clRed);
  DrawAgencyPanel(c, 600, 415);
  // Visibility follows TransferMode at each paint, so code that shows or hides these panels for
  // longer must set the mode too.
  EscortPanel.SetVisible(TransferMode);
  TransferPanel.SetVisible(TransferMode);
}

void StationScreen::DrawStationInfo() {
  // Type 0 means there is no station, and the index is 0 with it, so the lookups below are
  // skipped.
  if (ScreenStationType < 1 || ScreenStationType > 5) return;
  TCanvas& c = Canvas();
  const TStationType& st = Played().stationTypes[ScreenStationType];
  const TStation& s = Played().stations[ScreenStationIndex];
  DrawOrReportPicture([&] {
    TJPEGImage pic;
    pic.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(ScreenStationType) + ".JPG"));
    pic.SetScale(jsHalf);
    c.Draw(10, 5, pic);
  });
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  c.TextOut(70, 5, Played().countries[Played().game.CurrentCountry].Name.Str());
  c.TextOut(70, 23, std::string(AgencyWord) + " " + st.Name.Str());
  SetPainterFont(c, "ARIAL", 9, clYellow, fsBold);
  c.TextOut(70, 41, "Station No " + std::to_string(ScreenStationIndex));
  DrawDataPicture(c, 114, 107, "\\SLI\\SCR\\lov\\GREENdolarM.BMP");
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  c.TextOut(10, 105, "Profit per day:");
  // With 1 as its last argument StationPrice gives the daily profit; the stations overview fills
  // its profit column the same way.
  const std::string profit = FormatMoney(StationPrice(Played(), Played().game.CurrentCountry, ScreenStationType, 1));
  // Black goes down first and lime one pixel up and left of it, which leaves the black as a
  // shadow.
  c.Font.Color = clBlack;
  c.TextOut(151, 106, profit);
  c.Font.Color = clLime;
  c.TextOut(150, 105, profit);
  c.Font.Color = clYellow;
  c.TextOut(10, 145, st.Name.Str() + " Capacity:");
  c.TextOut(150, 145, std::to_string(st.Capacity) + " Units");
  c.TextOut(10, 200, "Station Strength:");
  // The second column is an index into the Defence arrays and does not follow the order on screen:
  // Legal stands last but is index 2. Texts and bars share this table, so a label stays with its
  // bar.
  const struct {
    const char* label;
    int defence, y;
    TColor colour;
  } rows[4] = {{"Army:", 3, 220, clGreen}, {"Urban:", 4, 240, clGray}, {"Air:", 5, 260, clBlue}, {"Legal:", 2, 280, clWhite}};
  for (const auto& r : rows) {
    c.TextOut(10, r.y, r.label);
    c.TextOut(90, r.y, std::to_string(s.Defence[r.defence]) + "/" + std::to_string(st.Defence[r.defence]));
  }
  // The type's figures are drawn first and the station's own figures five pixels higher, so where
  // the bars overlap the station's own one is on top.
  for (const auto& r : rows) DrawSegmentBar(150, r.y + 10, 15, 3, 2, st.Defence[r.defence], r.colour, c);
  for (const auto& r : rows) DrawSegmentBar(150, r.y + 5, 15, 8, 2, s.Defence[r.defence], r.colour, c);
}

// Blue marks a free place, grey one beyond the station's capacity. The move methods also use it to
// wipe the tile of a unit that has left.
void StationScreen::DrawEmptySlot(int x, int y, TImage& panel, bool locked) {
  TCanvas& c = panel.Canvas();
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

void StationScreen::DrawTransferSlots() {
  auto tile = [](TImage& im, const TTransferSlot& s) {
    const TAgencyUnit& u = Played().ownedUnits[s.Unit];
    // The tile is painted into the shared UnitPictureBuffer, so it must be copied out before the
    // next tile is drawn. The skill is raised to at least 0 before the cast, because -1 as a byte
    // would become 255.
    DrawUnitTile(u.Item, static_cast<byte>(std::max<int>(0, u.Skills[1])), static_cast<byte>(s.Unit), 0, true);
    im.Canvas().Draw(s.X, s.Y, Pictures().UnitPictureBuffer);
  };
  for (int k = 1; k <= EscortPanelSlots; ++k) {
    const TTransferSlot& s = EscortSlot(k);
    if (s.Unit)
      tile(EscortListImage, s);
    else
      DrawEmptySlot(s.X, s.Y, EscortListImage, false);
  }
  // The picture's five rows hold ten slots. They are drawn as locked first, then those within the
  // capacity are drawn over: with capacity 4, slots 5 to 10 stay grey.
  for (int k = 1; k <= 10; ++k) DrawEmptySlot(StationSlot(k).X, StationSlot(k).Y, StationImage, true);
  for (int k = 1; k <= ScreenStationCapacity && k <= 10; ++k) {
    const TTransferSlot& s = StationSlot(k);
    if (s.Unit)
      tile(StationImage, s);
    else
      DrawEmptySlot(s.X, s.Y, StationImage, false);
  }
}

// The frame lies outside the 74-pixel tile, so drawing it again in the panel's grey removes it and
// leaves the tile intact.
void StationScreen::DrawSelectionFrame(TImage& panel, const TTransferSlot& s, TColor colour) {
  TCanvas& c = panel.Canvas();
  c.Pen.Color = colour;
  c.Pen.Width = 2;
  c.Brush.Style = bsClear;
  c.Rectangle(s.X - 2, s.Y - 2, s.X + 76, s.Y + 78);
  c.Pen.Width = 1;
}

void StationScreen::ClearTransferCard() {
  TCanvas& c = TransferCardImage.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clGray;
  c.FillRect(Rect(0, 0, TransferCardImage.Width(), TransferCardImage.Height()));
  cardUnit_ = 0;
}

void StationScreen::ShowTransferCard(word unit, bool toStation) {
  // This call zeroes cardUnit_, so the member is set after it; set earlier, the card would be lost
  // at the next repaint.
  ClearTransferCard();
  TCanvas& c = TransferCardImage.Canvas();
  DrawUnitTile(Played().ownedUnits[unit].Item, static_cast<byte>(std::max<int>(0, Played().ownedUnits[unit].Skills[1])), static_cast<byte>(unit), 0, true);
  c.Draw(15, 4, Pictures().UnitPictureBuffer);
  DrawUnitCard(2, 88, 0, unit, c);
  MoveButton.SetCaption(toStation ? "Move to station" : "Move to escort");
  for (int i = 0; i < 5; ++i) {
    if (toStation)
      DrawArrowTriangle(25 + 15 * i, 200, 10, 1, c, clRed);
    else
      DrawArrowTriangle(18 + 15 * i, 200, 10, 2, c, clRed);
  }
  cardUnit_ = unit;
  cardToStation_ = toStation;
}

// Slot positions are measured inside the picture, as x and y are, so the scroll row plays no part.
// A click in the gap between slots matches none and changes nothing.
void StationScreen::EscortListImageMouseDown(int x, int y) {
  for (int k = 1; k <= EscortPanelSlots; ++k) {
    const TTransferSlot& s = EscortSlot(k);
    if (x < s.X || x > s.X + SlotSize || y < s.Y || y > s.Y + SlotSize) continue;
    // An empty slot, or a unit whose record no longer places it in the escort, leaves the old
    // selection and card standing.
    if (s.Unit == 0 || Played().ownedUnits[s.Unit].Location != 0) return;
    // The old frame goes before the new one is drawn; the other way round, a second click on the
    // selected slot would wipe its own frame.
    if (SelectedEscortSlot) DrawSelectionFrame(EscortListImage, EscortSlot(SelectedEscortSlot), clGray);
    MoveButton.SetCaption("");
    SelectedEscortSlot = static_cast<byte>(k);
    DrawSelectionFrame(EscortListImage, s, clRed);
    if (SelectedStationSlot) DrawSelectionFrame(StationImage, StationSlot(SelectedStationSlot), clGray);
    // The other side must be cleared, as MoveButtonClick takes its direction from whichever
    // selection is nonzero.
    SelectedStationSlot = 0;
    ShowTransferCard(s.Unit, true);
    return;
  }
}

void StationScreen::StationImageMouseDown(int x, int y) {
  // Ending at the capacity keeps locked slots from reacting.
  for (int k = 1; k <= ScreenStationCapacity; ++k) {
    const TTransferSlot& s = StationSlot(k);
    if (x < s.X || x > s.X + SlotSize || y < s.Y || y > s.Y + SlotSize) continue;
    if (s.Unit == 0 || Played().ownedUnits[s.Unit].Location != Played().game.CurrentCountry) return;
    if (SelectedStationSlot) DrawSelectionFrame(StationImage, StationSlot(SelectedStationSlot), clGray);
    SelectedStationSlot = static_cast<byte>(k);
    DrawSelectionFrame(StationImage, s, clRed);
    if (SelectedEscortSlot) DrawSelectionFrame(EscortListImage, EscortSlot(SelectedEscortSlot), clGray);
    SelectedEscortSlot = 0;
    ShowTransferCard(s.Unit, false);
    return;
  }
}

void StationScreen::MoveButtonClick() {
  if (SelectedEscortSlot)
    MoveUnitToStation();
  else if (SelectedStationSlot)
    MoveUnitToEscort();
  // The card goes whether or not the unit moved. After a refusal the slot stays selected, so
  // another press tries the same unit again.
  ClearTransferCard();
}

void StationScreen::MoveUnitToStation() {
  TTransferSlot& from = EscortSlot(SelectedEscortSlot);
  const word u = from.Unit;
  if (u == 0) return;
  const ActionAnswer accepted = StationAccepts(Played(), u, ScreenStationType);
  if (!accepted.Done()) {
    ShowMessage(accepted.message);
    return;
  }
  // Slots count from 1, so 0 can stand for "none free". The lowest free slot within the capacity
  // is taken.
  int free = 0;
  for (int k = 1; k <= ScreenStationCapacity && free == 0; ++k)
    if (StationSlot(k).Unit == 0) free = k;
  if (free == 0) {
    ShowMessage("Maximum capacity for " + TypeName(ScreenStationType) + "is " + std::to_string(ScreenStationCapacity));
    return;
  }
  DrawEmptySlot(from.X, from.Y, EscortListImage, false);
  StationUnit(Played(), u);
  DrawAgencyPanel(Canvas(), 600, 415);
  TTransferSlot& to = StationSlot(free);
  to.Unit = u;
  DrawUnitTile(Played().ownedUnits[u].Item, static_cast<byte>(std::max<int>(0, Played().ownedUnits[u].Skills[1])), static_cast<byte>(u), 0, true);
  StationImage.Canvas().Draw(to.X, to.Y, Pictures().UnitPictureBuffer);
  DrawSelectionFrame(EscortListImage, from, clGray);
  SelectedEscortSlot = 0;
  // Without this the unit would stand in both lists until the next Prepare.
  from.Unit = 0;
}

void StationScreen::MoveUnitToEscort() {
  TTransferSlot& from = StationSlot(SelectedStationSlot);
  const word u = from.Unit;
  if (u == 0) return;
  // Room is checked before UnitJoinsEscort, because a successful answer from that call means the
  // unit has joined. There is no separate test and move as with StationAccepts and StationUnit.
  int free = 0;
  for (int k = 1; k <= EscortPanelSlots && free == 0; ++k)
    if (EscortSlot(k).Unit == 0) free = k;
  if (free == 0) {
    ShowMessage("THERE IS NO ROOM FOR UNIT IN ESCORT");
    return;
  }
  // Read before the join, so the tile is drawn from the item the unit had while in the station.
  const word item = Played().ownedUnits[u].Item;
  const ActionAnswer joined = UnitJoinsEscort(Played(), u);
  if (!joined.Done()) {
    ShowMessage(joined.message);
    return;
  }
  TTransferSlot& to = EscortSlot(free);
  to.Unit = u;
  DrawEmptySlot(from.X, from.Y, StationImage, false);
  DrawAgencyPanel(Canvas(), 600, 415);
  DrawUnitTile(item, static_cast<byte>(std::max<int>(0, Played().ownedUnits[u].Skills[1])), static_cast<byte>(u), 0, true);
  EscortListImage.Canvas().Draw(to.X, to.Y, Pictures().UnitPictureBuffer);
  DrawSelectionFrame(StationImage, from, clGray);
  SelectedStationSlot = 0;
  from.Unit = 0;
}

void StationScreen::DownButtonClick() {
  PlayClickSound();
  int n = 1;
  for (int k = 1; k <= EscortPanelSlots; ++k)
    if (EscortSlot(k).Unit) n = k;
  // n is the last occupied slot, gaps before it included, and eight slots are in view. With n = 9,
  // 0 < 1 allows the step to row 1 and then 2 < 1 stops it; with no units n stays 1 and the list
  // does not move.
  if (!(2 * StationEscortRow < n - 8)) return;
  ++StationEscortRow;
  const int top = EscortListImage.Top();
  // Three steps measured from the same starting top: 84 / 3 = 28, 84 / 2 = 42, then 84. The last
  // one is exactly one row, so the divisions leave no drift.
  for (int d = 3; d >= 1; --d) {
    EscortListImage.SetTop(top - SlotPitch / d);
    Repaint();
    Delay(100);
  }
}

void StationScreen::UpButtonClick() {
  PlayClickSound();
  if (StationEscortRow == 0) return;
  --StationEscortRow;
  const int top = EscortListImage.Top();
  for (int d = 3; d >= 1; --d) {
    EscortListImage.SetTop(top + SlotPitch / d);
    Repaint();
    Delay(100);
  }
}

void StationScreen::TransferUnitsButtonClick() {
  if (!TransferMode) {
    MoveButton.SetCaption("");
    TransferMode = true;
    TransferPanel.Show();
    EscortPanel.Show();
    TransferUnitsButton.SetCaption("Done Transfer");
  } else {
    // Moves were written to the game records one by one, so leaving the mode has nothing to save.
    TransferMode = false;
    TransferUnitsButton.SetCaption("Transfer Units");
    TransferPanel.Hide();
    EscortPanel.Hide();
  }
}

void StationScreen::ImproveStationButtonClick() {
  if (!Navigator().BuyStationOnScreen()) return;
  DrawAgencyPanel(Canvas(), 600, 415);
  // A purchase can change the type and capacity, so the table is rebuilt, which also ends transfer
  // mode. The layout follows to bring the list picture back to row 0, and the repaint comes last
  // to show both.
  Prepare();
  LayoutStationScreen();
  Repaint();
}

// A hidden screen or a popup already showing leaves the timer running for another try two seconds
// later. The timer stops when the tutorial is off or once step 40 has been shown, so later ticks
// do not open that step again.
void StationScreen::TutorialTimerTimer() {
  if (!Visible()) return;
  if (Played().game.TutorialMode == 0) {
    TutorialTimer.SetEnabled(false);
    return;
  }
  if (Navigator().TutorialShowing()) return;
  Navigator().ShowTutorial(40);
  TutorialTimer.SetEnabled(false);
}

void StationScreen::DrawTutorialHints(int page) {
  if (page == 42) {
    TransferUnitsButton.SetCaption("Transfer Units");
    EscortPanel.Hide();
    TransferPanel.Hide();
  } else if (page == 43) {
    // The arrow stands above the Close button, whose corner is at 190, 402; the two have to be
    // moved together.
    DrawPointerArrow(220, 370, 4, 1, Canvas());
    WriteTutorialHint(Canvas(), 61, 301, 60, 300, "click `Close` to return to map");
  }
}
