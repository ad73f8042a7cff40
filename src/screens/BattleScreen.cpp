// The battle screen: the board, the roster strip, the side panels and the mouse that deploys and moves units.
#include "screens/BattleScreen.h"

#include <algorithm>
#include <map>
#include <string>

#include "combat/Battle.h"
#include "combat/BattleBoard.h"
#include "combat/BattleEnd.h"
#include "combat/ComputerSide.h"
#include "combat/DeploymentRoster.h"
#include "combat/Encounters.h"
#include "combat/Turns.h"
#include "screens/UnitTile.h"
#include "game/Catalogue.h"
#include "game/GameClock.h"
#include "game/LinePath.h"
#include "screens/Panels.h"
#include "screens/SharedPictures.h"
#include "game/Sounds.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "screens/Screens.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {

// These places are absolute screen pixels, and the drawing code and the scroll arithmetic both
// rely on them. The strip's width of 416 is four roster places of 104 pixels each.
constexpr int PanelX = 599, PanelY = 492;  // the hover panel
constexpr int StripLeft = 17, StripTop = 474, StripWidth = 416, StripHeight = 100;
constexpr int RosterPlaceY = 478;
constexpr int FieldSize = 74;

// Fill is the box behind a value, Text its digits and Shadow the copy drawn one pixel off beneath
// them.
struct TStrengthColours {
  TColor Fill, Text, Shadow;
};
// By strength (also the combat type) 1..5: Convert, Legal, Army, Urban, Air.
const TStrengthColours StrengthColours[6] = {
    {clBlack, clBlack, clBlack},    {clFuchsia, clYellow, clBlack}, {clWhite, clBlack, clSilver},
    {clGreen, clYellow, clBlack},   {clSilver, clBlack, clYellow},  {clAqua, clNavy, clYellow},
};
// The tile's boxes use black digits on fuchsia for Convert; the HQ box uses yellow on fuchsia.
const TStrengthColours ConvertBox = {clFuchsia, clBlack, clYellow};

TColor SideColour(byte side) { return side == SidePlayer ? clBlue : clRed; }
int SidePanelX(byte side) { return side == SidePlayer ? 5 : 743; }
// Packs a position into one number for HoverField: side 1, column 2, row 3 gives 123. The smallest
// code is 101, so 0 is free to mean that no field is hovered.
int FieldCode(TFieldPos f) { return f.Side * 100 + f.Column * 10 + f.Row; }

// Visits the 18 fields by side, then column, then row. CaptureFieldBackgrounds numbers the fields
// in this order and Backdrop builds its colour key in it, so both depend on the order staying the
// same.
template <class F>
void ForEachField(F f) {
  for (byte s = 1; s <= 2; ++s)
    for (byte c = 0; c <= 2; ++c)
      for (byte r = 1; r <= 3; ++r) f(TFieldPos{s, c, r});
}

// A number beyond the catalogue falls back to entry 0, so callers can always take the reference.
const TItem& CatalogueItem(word item) { return Played().catalogue[item <= MaxCatalogue ? item : 0]; }

// The field's own strength type in the hover panel.
int HomeStrength(const TItem& it) {
  switch (it.Category) {
    case Stored(ItemCategory::AirForce): return 5;
    case Stored(ItemCategory::Mercenary):
      return (it.Kind == MercenaryKind::Secretary || it.Kind == MercenaryKind::Escort) ? 1 : 2;
    case Stored(ItemCategory::HardMercenary):
      return (it.Kind >= HardMercenaryKind::SpecialPolice && it.Kind <= HardMercenaryKind::SpecialSoldier) ? 3 : 4;
    default: return 3;
  }
}

void FillBox(TCanvas& c, const TRect& r, TColor colour) {
  c.Brush.Style = bsSolid;
  c.Brush.Color = colour;
  c.FillRect(r);
}

}  // namespace

// The deployment controls and the FIGHT button exclude each other: showing one set hides the
// other.
void BattleScreen::ShowDeployControls(bool visible) {
  for (TControl* c : std::initializer_list<TControl*>{&ScrollLeftButton, &ScrollRightButton, &FinishDeployButton,
                                                      &DeployHintLabel, &RosterLabel, &FinishHintLabel})
    c->SetVisible(visible);
  AttackButton.SetVisible(!visible);
}

BattleScreen::BattleScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 532);
  SetWindowState(wsMaximized);
  SetCaption("F_COMBAT");
  Font = TFont{};
  Font.Name = "MS Sans Serif";
  Font.Size = 8;

  TurnLabel.Setup(this, 493, 485, 60, 19, "Turn 1");
  TurnLabel.SetFont(FontPx("Arial", 16, clYellow, fsBold));
  TurnLabel.SetTransparent(true);
  DeployHintLabel.Setup(this, 17, 432, 275, 14, " (1) Drag units to the blue fields on the battle-field ");
  DeployHintLabel.SetFont(FontPx("Arial", 11, clYellow, fsBold));
  DeployHintLabel.SetColor(clNavy);
  RosterLabel.Setup(this, 20, 584, 200, 14, "Your Escort Units");
  RosterLabel.SetFont(FontPx("Arial", 12, clNavy, fsBold));
  RosterLabel.SetTransparent(true);
  FinishHintLabel.Setup(this, 320, 432, 126, 14, " (2) Click to begin fight ");
  FinishHintLabel.SetFont(FontPx("Arial", 11, clYellow, fsBold));
  FinishHintLabel.SetColor(clNavy);

  AttackButton.Setup(this, 358, 388, 89, 49, "FIGHT");
  AttackButton.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  AttackButton.OnClick = [this] { AttackButtonClick(); };
  ScrollLeftButton.Setup(this, 16, 448, 65, 17, "<<");
  ScrollLeftButton.OnClick = [this] { ScrollLeftButtonClick(); };
  ScrollRightButton.Setup(this, 81, 448, 65, 17, ">>");
  ScrollRightButton.OnClick = [this] { ScrollRightButtonClick(); };
  FinishDeployButton.Setup(this, 320, 448, 120, 17, "Finish Deploy");
  FinishDeployButton.OnClick = [this] { FinishDeployButtonClick(); };
  HelpButton.Setup(this, 494, 506, 25, 27, "?");
  HelpButton.OnClick = [this] { HelpButtonClick(); };
  EndBattleButton.Setup(this, 756, 1, 41, 25, "End");
  EndBattleButton.OnClick = [this] { EndBattleButtonClick(); };

  StartTimer.SetEnabled(false);
  StartTimer.SetInterval(1000);
  StartTimer.OnTimer = [this] { StartTimerTimer(); };
  RepositioningLog.Setup(this, 600, 30, 190, 100);
  RepositioningLog.Hide();

  // The view only exists from here on; the battle code reaches it once FormActivate installs it.
  view_ = std::make_unique<BattleScreenView>(*this);
}

BattleScreen::~BattleScreen() {
  // Takes the view out before it is destroyed, or the battle code would keep a dangling pointer.
  // The comparison leaves another view alone if one has been installed since.
  if (&CurrentBattleView() == view_.get()) SetBattleView(nullptr);
}

// Returns null until the capture has been made. FormActivate creates the bitmaps blank, so their
// mere existence doesn't show that they hold a picture.
const TBitmap* BattleScreen::FieldBackground(int number) const {
  if (!BackgroundsCaptured || number < 1 || number > 18) return nullptr;
  return fieldBackgrounds_[number].get();
}

// ---------------------------------------------------------------- activation, timer, close

void BattleScreen::FormActivate() {
  EndBattleButton.SetVisible(!Settings.ReleaseMode);
  RosterLabel.SetBounds(20, 584, RosterLabel.Width(), RosterLabel.Height());
  if (Played().encounter.AtStation) {
    const int s = Played().encounter.Station;
    std::string type, country;
    // A station, type or country number out of range leaves its part of the caption empty instead
    // of reading past the arrays.
    if (s >= 1 && s <= MaxStations) {
      const int t = Played().stations[s].Type, c = Played().stations[s].Country;
      if (t >= 1 && t <= 5) type = Played().stationTypes[t].Name.Str();
      if (c >= 1 && c <= MaxCountries) country = Played().countries[c].Name.Str();
    }
    RosterLabel.SetCaption((std::string("Units from your ") + AgencyWord + " " + type + " in " + country).substr(0, 50));
  } else {
    RosterLabel.SetCaption("Your Escort Units");
  }
  TurnLabel.SetCaption("Turn 1");
  HoverField = 0;
  Dragging = false;
  DraggedSlot = 0;
  ShowDeployControls(false);
  EncounterDialogShown = false;
  // The encounter dialog is not opened here but by the first timer tick that finds the screen
  // ready, so the board can appear before it.
  StartTimer.SetEnabled(true);
  BackgroundsCaptured = false;
  closeRequested_ = false;
  background_.reset();
  backdrop_.reset();
  bandPictures_.clear();
  KeepUnitPortraits(true);

  rosterScrollBuffer_ = std::make_unique<TBitmap>(520, 100);
  // Indexes 1..18 match BackgroundNo; entry 0 stays empty.
  for (int i = 1; i <= 18; ++i) fieldBackgrounds_[i] = std::make_unique<TBitmap>(FieldSize, TileHeight);
  RepositioningLog.Clear();

  // Must come before StartBattle, so that whatever the battle code draws through the current view
  // lands on this screen.
  SetBattleView(view_.get());
  StartBattle(Played());
  DrawRosterStrip();
  ShowDeployControls(true);
  // Remembered so that FormClose brings the map back only if it was showing before the battle.
  mapWasShown_ = Navigator().MapShowing();
  if (mapWasShown_) Navigator().HideMap();
}

bool BattleScreen::ReadyForDialog() const { return Visible() && Enabled(); }

// While the screen is hidden or disabled the timer keeps running and tries again a second later.
// Once the dialog has been shown, the flag stays set until the next FormActivate.
void BattleScreen::StartTimerTimer() {
  if (!ReadyForDialog() || EncounterDialogShown) return;
  StartTimer.SetEnabled(false);
  // Set before ShowEncounter, so a tick that arrives while the dialog is open returns at the first
  // test.
  EncounterDialogShown = true;
  Navigator().ClearEncounterPayment();
  const EncounterAnswer answer = Navigator().ShowEncounter();
  if (Played().game.TutorialMode) Navigator().ShowTutorial(50);
  if (answer == EncounterAnswer::Avoided) RequestClose();
}

// Closes at most once per activation, however many paths ask for it. The flag also makes the mouse
// handlers and the FIGHT button ignore input between the request and the actual close.
void BattleScreen::RequestClose() {
  if (closeRequested_) return;
  closeRequested_ = true;
  Close();
}

// Undoes FormActivate: the timer stops, the pictures are freed and the view is withdrawn before
// the encounter is cleared.
void BattleScreen::FormClose() {
  StartTimer.SetEnabled(false);
  Dragging = false;
  rosterScrollBuffer_.reset();
  for (auto& b : fieldBackgrounds_) b.reset();
  background_.reset();
  backdrop_.reset();
  bandPictures_.clear();
  KeepUnitPortraits(false);
  BackgroundsCaptured = false;
  if (&CurrentBattleView() == view_.get()) SetBattleView(nullptr);
  ClearEncounter(Played());
  if (mapWasShown_) Navigator().ShowMap();
  mapWasShown_ = false;
}

void BattleScreen::EndBattleButtonClick() {
  // The battle is given up before the close is requested, while the encounter's data is still in
  // place; FormClose clears it.
  AbandonBattle(Played());
  RequestClose();
}

void BattleScreen::HelpButtonClick() { Navigator().ShowQuickHelp(HelpPage::Battle); }

void BattleScreen::AttackButtonClick() {
  if (closeRequested_) return;
  PlayTurn(Played());
}

// ---------------------------------------------------------------- painting

void BattleScreen::DecodeBackground() {
  if (background_) return;
  const char* name = "skyPellor";
  switch (Played().encounter.CombatType) {
    case 2: name = "city4pellor"; break;
    case 3: name = "ZEMazi"; break;
    case 4: name = "grad3"; break;
    default: break;
  }
  TJPEGImage back;
  back.LoadFromFile(DataPath(std::string("\\SLI\\SCR\\full\\") + name + ".JPG"));
  auto picture = std::make_unique<TBitmap>();
  picture->Assign(back);
  // Stored only once it is complete: if loading throws, background_ stays empty and the next paint
  // tries again.
  background_ = std::move(picture);
}

// Decoded once per battle: every repaint and every moving tile's background start from it.
void BattleScreen::DrawBackgroundPicture(TCanvas& c) {
  DecodeBackground();
  c.Draw(0, 0, *background_);
}

namespace {

// Draws the field frames and the column outlines on a given canvas, so the same code serves the
// screen, the backdrop and the clean picture. The field coordinates must have been set by
// SetBoardGeometry.
void DrawGridOn(TCanvas& c) {
  c.Brush.Style = bsClear;
  c.Pen.Mode = pmCopy;
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  ForEachField([&](TFieldPos p) {
    const TBattleField& f = Field(Played(), p);
    c.Pen.Color = f.Colour == ColourBlue ? clBlue : clRed;
    c.Rectangle(f.X - 1, f.Y - 1, f.X + 75, f.Y + 75);
  });
  for (byte side = 1; side <= 2; ++side) {
    // d mirrors the shapes: the player's outlines point right and the computer's left, so the two
    // sides face each other.
    const int d = side == SidePlayer ? 1 : -1;
    c.Pen.Color = SideColour(side);
    const int y = FieldScreenY(side, 1);
    int xs[4];
    for (byte col = 0; col <= 2; ++col) xs[col] = FieldScreenX(side, col);
    // A fourth outline stands 105 pixels beyond column 2 on the outer side: to the left for the
    // player, to the right for the computer.
    xs[3] = FieldScreenX(side, 2) - 105 * d;
    for (int x : xs) {
      const int l = x - 27 * d;
      // A chevron 352 pixels high, from y - 14 to y + 338, with its tip and its notch at y + 162.
      // For the player the tip is at l + 137 and the notch at l + 66.
      c.Polygon({Point(l, y - 14), Point(l + 71, y - 14), Point(l + 71 + 66 * d, y + 162), Point(l + 71, y + 338),
                 Point(l, y + 338), Point(l + 66 * d, y + 162)});
    }
  }
  // The brush is shared by all drawing on the canvas; left clear, later filled boxes would come
  // out hollow.
  c.Brush.Style = bsSolid;
}

}  // namespace

void BattleScreen::DrawBattleGrid() {
  SetBoardGeometry(Played());
  DrawGridOn(Canvas());
}

// The empty fields' pictures are taken from the background and grid alone, whatever part of the
// screen this paint covers.
void BattleScreen::CaptureFieldBackgrounds() {
  TBitmap clean(800, 600);
  DrawBackgroundPicture(clean.Canvas());
  DrawGridOn(clean.Canvas());
  int number = 0;
  ForEachField([&](TFieldPos p) {
    TBattleField& f = Field(Played(), p);
    // The number is stored in the field itself, which is how DrawEmptyField and LoadEmptyPicture
    // find the picture again.
    f.BackgroundNo = static_cast<byte>(++number);
    if (!fieldBackgrounds_[number]) fieldBackgrounds_[number] = std::make_unique<TBitmap>(FieldSize, TileHeight);
    fieldBackgrounds_[number]->Canvas().CopyRect(Rect(0, 0, FieldSize, TileHeight), clean.Canvas(),
                                                 Rect(f.X, f.Y, f.X + FieldSize, f.Y + TileHeight));
  });
  BackgroundsCaptured = true;
}

// The background, grid and band ground drawn once for as long as no field changes its colour.
// Only where they cover the whole screen: elsewhere a paint leaves what was there before.
const TBitmap* BattleScreen::Backdrop() {
  TCanvas& c = Canvas();
  // Needed before the size test, which reads the decoded picture.
  DecodeBackground();
  if (background_->Width() < c.Width() || background_->Height() < c.Height()) return nullptr;
  std::string colours;
  // The key is one character per field, 18 in all. When a single field changes from red to blue
  // the strings differ and the backdrop is built anew.
  ForEachField([&](TFieldPos p) { colours.push_back(static_cast<char>(Field(Played(), p).Colour)); });
  if (backdrop_ && backdrop_->Width() == c.Width() && backdrop_->Height() == c.Height() && colours == backdropColours_)
    return backdrop_.get();
  auto b = std::make_unique<TBitmap>(c.Width(), c.Height());
  DrawBackgroundPicture(b->Canvas());
  DrawGridOn(b->Canvas());
  DrawLowerBandGround(b->Canvas());
  backdrop_ = std::move(b);
  backdropColours_ = colours;
  return backdrop_.get();
}

// Paints from back to front: ground and grid, units, side panels, lower band, titles. The geometry
// comes first because the grid, the captured pictures and the units all use the field coordinates.
void BattleScreen::FormPaint() {
  TCanvas& c = Canvas();
  // Nothing of the fields or side panels reaches the lower band: its ground may go first.
  SetBoardGeometry(Played());
  const TBitmap* backdrop = Backdrop();
  if (backdrop) {
    c.Draw(0, 0, *backdrop);
  } else {
    DrawBackgroundPicture(c);
    DrawBattleGrid();
  }
  // Runs at the first paint after activation. Until then empty fields cannot be redrawn singly.
  if (!BackgroundsCaptured) CaptureFieldBackgrounds();
  DrawFieldUnits();
  DrawSidePanel(SidePlayer);
  DrawSidePanel(SideComputer);
  if (backdrop)
    DrawLowerBandOver();
  else
    DrawLowerBand();
  DrawTitles();
}

// Loads each picture once and keeps it under its relative path. The reference holds until
// FormActivate or FormClose clears the map, so callers should not store it.
const TBitmap& BattleScreen::BandPicture(const std::string& rel) {
  auto it = bandPictures_.find(rel);
  if (it != bandPictures_.end()) return it->second;
  TBitmap b;
  // Only an ending wholly in capitals or wholly in small letters selects the JPEG reader; any
  // other name is read as a bitmap.
  if (rel.size() > 4 && (rel.ends_with(".JPG") || rel.ends_with(".jpg"))) {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(DataPath(rel));
    b.Assign(jpeg);
  } else {
    b.LoadFromFile(DataPath(rel));
  }
  return bandPictures_.emplace(rel, b).first->second;
}

// With whiteKey, the white pixels are left out and what is already on the canvas shows through, so
// the order of drawing matters.
void BattleScreen::DrawBandPicture(TCanvas& c, int x, int y, const std::string& rel, bool whiteKey) {
  const TBitmap& picture = BandPicture(rel);
  if (!whiteKey) {
    c.Draw(x, y, picture);
    return;
  }
  // Drawn through a keyed view of the kept picture: the picture itself is not copied.
  struct TKeyed : TGraphic {
    const TBitmap& b;
    explicit TKeyed(const TBitmap& p) : b(p) {}
    int Width() const override { return b.Width(); }
    int Height() const override { return b.Height(); }
    const QImage& Picture() const override { return b.Picture(); }
  } keyed(picture);
  keyed.Transparent = true;
  keyed.TransparentColor = clWhite;
  c.Draw(x, y, keyed);
}

// The part of the band that never changes during a battle, which is why Backdrop can include it.
// The gray goes down first, as the white areas of the picture let it through.
void BattleScreen::DrawLowerBandGround(TCanvas& c) {
  FillBox(c, Rect(1, 465, TApplication::ScreenWidth, TApplication::ScreenHeight), clGray);
  DrawBandPicture(c, 0, 448, "\\SLI\\SCR\\ramComDep.BMP", true);
}

void BattleScreen::DrawLowerBand() {
  DrawLowerBandGround(Canvas());
  DrawLowerBandOver();
}

void BattleScreen::DrawLowerBandOver() {
  TCanvas& c = Canvas();
  // Outside the deployment phase the strip is not drawn, and the ground of the band stays visible
  // there.
  if (Played().game.CombatPhase == CombatPhase::Deploy) DrawRosterStrip();
  ::DrawClockBox(483, 535, 0, c);
  DrawBandPicture(c, 483, 464, "\\SLI\\SCR\\baz\\BZlabH.BMP", true);
  c.Draw(566, 477, BandPicture("\\SLI\\SCR\\COMram.JPG"));
}

// Each title is drawn twice: black at (8, 2), then yellow one pixel up and left at (7, 1), which
// leaves a shadow. Reversing the order would put the shadow over the text.
void BattleScreen::DrawTitles() {
  TCanvas& c = Canvas();
  std::string title, subtitle;
  GetCombatTitles(Played(), title, subtitle);
  SetPainterFont(c, "ARIAL", 8, clBlack, fsBold);
  PaintText(c, 8, 2, title);
  PaintText(c, 474, 2, subtitle);
  c.Font.Color = clYellow;
  PaintText(c, 7, 1, title);
  PaintText(c, 473, 1, subtitle);
}

// DrawUnitTile composes into the shared UnitPictureBuffer, which is then copied to the field. The
// next tile overwrites that buffer, so the two calls belong together.
void BattleScreen::DrawFieldUnit(TFieldPos p) {
  const TBattleField& f = Field(Played(), p);
  if (f.Item == 0) return;
  DrawUnitTile(f.Item, f.Strength, static_cast<byte>(f.Slot), f.Owner == OwnerComputer ? 1 : 0, false);
  Canvas().Draw(f.X, f.Y, Pictures().UnitPictureBuffer);
}

void BattleScreen::DrawFieldUnits() {
  ForEachField([&](TFieldPos p) { DrawFieldUnit(p); });
}

// Puts back the captured ground to a height of TileHeight, more than the framed square alone. Does
// nothing while the pictures have not been captured.
void BattleScreen::DrawEmptyField(TFieldPos p) {
  const TBattleField& f = Field(Played(), p);
  if (const TBitmap* b = FieldBackground(f.BackgroundNo)) Canvas().Draw(f.X, f.Y, *b);
}

// Uses the same offsets and colours as the grid, so a field that changed its colour is reframed
// exactly over its old frame.
void BattleScreen::DrawFieldFrame(TFieldPos p) {
  const TBattleField& f = Field(Played(), p);
  TCanvas& c = Canvas();
  c.Brush.Style = bsClear;
  c.Pen.Mode = pmCopy;
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = f.Colour == ColourBlue ? clBlue : clRed;
  c.Rectangle(f.X - 1, f.Y - 1, f.X + 75, f.Y + 75);
  c.Brush.Style = bsSolid;
}

// Here the yellow copy lies one pixel right and down and the black one on top, the reverse of the
// titles' colours.
void BattleScreen::DrawFieldNameLines(int x, int y, const std::string& name, const std::string& kindName) {
  TCanvas& c = Canvas();
  c.Font = Font;
  c.Font.Color = clYellow;
  PaintText(c, x + 1, y + 77, name);
  PaintText(c, x + 1, y + 85, kindName);
  c.Font.Color = clBlack;
  PaintText(c, x, y + 76, name);
  PaintText(c, x, y + 84, kindName);
}

void BattleScreen::DrawSidePanel(byte side) {
  TCanvas& c = Canvas();
  const int x = SidePanelX(side);
  const TColor colour = SideColour(side);
  const TCombatSide& s = Played().encounter.Sides[side];
  PaintBox(c, x, 160, x + 52, 212, colour);
  PaintBox(c, x, 214, x + 52, 224, colour);
  std::string name = s.Name.Str(), title = s.Title.Str();
  // The two lines keep to their boxes: short ones in bold 8, longer ones in 7, and what still does
  // not fit a size smaller, cut with an ellipsis as a last resort.
  constexpr int room = 50;
  // Both lines share one font, so they must fit together; the widths are measured in whatever font
  // is set at that moment.
  const auto fits = [&] { return c.TextWidth(name) <= room && c.TextWidth(title) <= room; };
  // Length only picks the starting font. Eight characters start in bold 8 and still drop to 7 and
  // then 6 if they are wider than 50 pixels; nine start at 7.
  if (name.size() >= 9 || title.size() >= 9) SetPainterFont(c, "ARIAL", 7, clYellow);
  else SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
  if (!fits()) SetPainterFont(c, "ARIAL", 7, clYellow);
  if (!fits()) SetPainterFont(c, "ARIAL", 6, clYellow);
  // Cut only after the font is settled, because FitText measures with it.
  name = c.FitText(name, room);
  title = c.FitText(title, room);
  PaintText(c, x + 2, 212, name);
  if (!title.empty()) {
    PaintBox(c, x, 226, x + 52, 236, colour);
    PaintText(c, x + 2, 224, title);
  }
  DrawHQValue(side);

  std::string file;
  // Kind 1 takes the portrait of a catalogue entry and kind 2 a numbered picture. Any other kind
  // leaves file empty, and the panel keeps its plain square.
  if (s.PictureKind == 1 && s.PictureId >= 1 && s.PictureId <= MaxCatalogue) file = PortraitFile(s.PictureId);
  else if (s.PictureKind == 2) file = DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(s.PictureId) + ".JPG");
  if (file.empty()) return;
  // Declared out here and not in the lambda, because picture may point to it until the draw below.
  TBitmap loaded;
  const TBitmap* picture = nullptr;
  // Said once, not at every paint; the panel keeps its plain square and the screen is drawn on.
  if (!DrawOrReportPicture([&] { picture = &PortraitPicture(file, side == SideComputer, loaded); })) return;
  // Centres the picture in the 50 pixel square inside the frame: one 40 pixels wide starts 5
  // pixels further in.
  c.Draw(x + 1 + (50 - picture->Width()) / 2, 161 + (50 - picture->Height()) / 2, *picture);
}

void BattleScreen::DrawHQValue(byte side) {
  TCanvas& c = Canvas();
  const int x = SidePanelX(side);
  const int type = Played().encounter.CombatType;
  // A combat type outside 1..5 gets the colours of type 5.
  const TStrengthColours& k = StrengthColours[type >= 1 && type <= 5 ? type : 5];
  PaintBox(c, x, 240, x + 22, 256, k.Fill);
  const int hq = Played().encounter.Sides[side].HQ;
  // Moves a single digit 5 pixels right to centre it, so 7 starts at x + 5 and 12 at x.
  const int pad = hq < 10 ? 5 : 0;
  SetPainterFont(c, "ARIAL", 13, k.Shadow, fsBold);
  PaintText(c, x + 1 + pad, 240, std::to_string(hq));
  c.Font.Color = k.Text;
  PaintText(c, x + pad, 239, std::to_string(hq));
}

// ---------------------------------------------------------------- roster strip

namespace {

// A roster entry's picture at (x, y) of a canvas: its tile, or an empty place.
void DrawRosterEntry(TCanvas& c, int entry, int x, int y) {
  const TRosterSlot* e = entry >= 1 && entry <= MaxRosterEntries ? &Played().rosterStrip[entry] : nullptr;
  if (e && e->Item != 0) {
    DrawUnitTile(e->Item, FieldStrengthOf(Played(), e->Slot), static_cast<byte>(e->Slot), 0, false);
    c.Draw(x, y, Pictures().UnitPictureBuffer);
  } else {
    c.Brush.Style = bsSolid;
    c.Brush.Color = clGray;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Pen.Color = clBlue;
    c.Rectangle(x, y, x + FieldSize, y + FieldSize);
  }
}

}  // namespace

void BattleScreen::DrawRosterStrip() {
  TCanvas& c = Canvas();
  FillBox(c, Rect(StripLeft, StripTop, StripLeft + StripWidth, StripTop + StripHeight), clGray);
  // Place n shows entry n + rosterScroll: with a scroll of 3, the first place holds entry 4.
  for (int n = 1; n <= VisibleRosterPlaces; ++n) DrawRosterEntry(c, n + Played().rosterScroll, StripLeft + RosterSlotX(n), RosterPlaceY);
}

// Slides the strip by one place in two steps. The buffer is 520 wide, the 416 of the strip plus
// one place of 104, so the old strip and the incoming entry fit side by side.
void BattleScreen::ScrollRosterStrip(int d) {
  if (!rosterScrollBuffer_) rosterScrollBuffer_ = std::make_unique<TBitmap>(520, 100);
  TCanvas& b = rosterScrollBuffer_->Canvas();
  TCanvas& c = Canvas();
  FillBox(b, Rect(0, 0, 520, 100), clGray);
  const TRect strip = Rect(StripLeft, StripTop, StripLeft + StripWidth, StripTop + StripHeight);
  // Moving on, the old strip sits at the left and the new entry follows it; moving back, the strip
  // starts at 104 and the new entry comes before it.
  const int at = d > 0 ? 0 : 104;
  b.CopyRect(Rect(at, 0, at + StripWidth, StripHeight), c, strip);
  // Relies on rosterScroll still having its old value. With a scroll of 0, places 1 to 4 are
  // visible and entry 5 comes in; x is 431, the strip's 416 plus the 15 pixel margin.
  if (d > 0) DrawRosterEntry(b, Played().rosterScroll + 5, 431, 4);
  else DrawRosterEntry(b, Played().rosterScroll, 15, 4);
  // The halfway picture: 52 is half of a place. After the delay the window moves on to 104, or
  // back to 0.
  c.CopyRect(strip, b, Rect(52, 0, 52 + StripWidth, StripHeight));
  Delay(200);
  const int end = d > 0 ? 104 : 0;
  c.CopyRect(strip, b, Rect(end, 0, end + StripWidth, StripHeight));
}

void BattleScreen::ScrollLeftButtonClick() {
  if (!CanScrollRosterBack(Played())) return;
  PlayClickSound();
  ScrollRosterStrip(-1);
  // Changed only after the animation, which works out the incoming entry from the old value.
  --Played().rosterScroll;
}

void BattleScreen::ScrollRightButtonClick() {
  if (!CanScrollRosterOn(Played())) return;
  PlayClickSound();
  ScrollRosterStrip(+1);
  ++Played().rosterScroll;
}

// An entry scrolled out of sight has nothing to erase. With a scroll of 3, entry 6 is place 3 and
// entry 2 is skipped.
void BattleScreen::ClearRosterPlace(int entry) {
  const int n = entry - Played().rosterScroll;
  if (n < 1 || n > VisibleRosterPlaces) return;
  const int x = StripLeft + RosterSlotX(n);
  FillBox(Canvas(), Rect(x, RosterPlaceY, x + 94, RosterPlaceY + 95), clGray);
}

void BattleScreen::FinishDeployButtonClick() {
  PlayClickSound();
  ShowDeployControls(false);
  FillBox(Canvas(), Rect(18, 473, 437, 574), clBlack);
  FinishDeployment(Played());
  if (Played().game.TutorialMode) Navigator().ShowTutorial(55);
}

// ---------------------------------------------------------------- hover panel

void BattleScreen::ShowFieldUnitInfo(TFieldPos p, int x, int y) {
  const TBattleField& f = Field(Played(), p);
  if (f.Item == 0) return;
  const bool player = f.Owner == OwnerPlayer;
  // For a computer unit the rank is passed in place of the slot, moved up by 240: rank 3 becomes
  // 243. The sum has to fit a byte, which holds for ranks up to 15.
  const byte slot = static_cast<byte>(player ? f.Slot : f.Rank + 240);
  DrawUnitTile(f.Item, f.Strength, slot, player ? 0 : 1, true);
  Canvas().Draw(x, y, Pictures().UnitPictureBuffer);
  DrawCombatUnitPanel(p, x + 78, y);
}

// Describes the unit on the field: its name, its strengths as bars and numbers, and its experience
// or cargo. The field must hold a unit, which ShowFieldUnitInfo checks.
void BattleScreen::DrawCombatUnitPanel(TFieldPos p, int x, int y) {
  const TBattleField& f = Field(Played(), p);
  TCanvas& c = Canvas();
  const bool player = f.Owner == OwnerPlayer;
  const TItem& it = CatalogueItem(f.Item);
  PaintBox(c, x, y, x + 100, y + 75, player ? clBlue : clRed);
  PaintBox(c, x + 0, y + 27, x + 99, y + 73, player ? clNavy : clMaroon);

  const int home = HomeStrength(it);
  const TStrengthColours& hk = home == 1 ? ConvertBox : StrengthColours[home];
  PaintBox(c, x + 1, y + 1, x + 84, y + 12, hk.Fill);
  std::string name, kindName;
  UnitNameLines(Played(), f.Item, name, kindName);
  SetPainterFont(c, "ARIAL", 8, hk.Text);
  PaintText(c, x + 2, y - 1, kindName);
  SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
  PaintText(c, x + 2, y + 11, name);

  // Current strengths and experience: the owned unit's for the player, else the catalogue's with the
  // battle's strength from the field.
  int current[6] = {}, catalogue[6] = {};
  int experience = f.Experience;
  // Negative skill values are shown as 0, here and for the owned unit below.
  for (int k = 1; k <= 5; ++k) catalogue[k] = std::max<int>(0, it.Skills[k]);
  if (player && f.Slot >= 1 && f.Slot <= MaxOwnedUnits) {
    for (int k = 1; k <= 5; ++k) current[k] = std::max<int>(0, Played().ownedUnits[f.Slot].Skills[k]);
    experience = Played().ownedUnits[f.Slot].Experience;
  } else {
    for (int k = 1; k <= 5; ++k) current[k] = catalogue[k];
    // Only the strength this battle is fought with is known from the field; the other four remain
    // the catalogue's.
    if (Played().encounter.CombatType >= 1 && Played().encounter.CombatType <= 5) current[Played().encounter.CombatType] = f.Strength;
  }

  static const char* labels[6] = {"", "Convert", "Legal", "Army", "Urban", "A i r"};
  // Draws one strength row: label, bars and current number. Short marks show the catalogue value
  // and tall bars the current one over them, so 8 in the catalogue and 5 now gives five tall bars
  // followed by three short marks.
  auto row = [&](int k, int ry) {
    const TStrengthColours& rk = k == 1 ? ConvertBox : StrengthColours[k];
    PaintBox(c, x + 1, ry, x + 33, ry + 11, rk.Fill);
    SetPainterFont(c, "ARIAL", 7, rk.Text);
    PaintText(c, x + 2, ry - 1, labels[k]);
    PaintBox(c, x + 33, ry, x + 34, ry + 11, clBlack);
    PaintBox(c, x + 84, ry, x + 97, ry + 11, rk.Fill);
    SetPainterFont(c, "ARIAL", 8, rk.Text, fsBold);
    PaintText(c, x + 84 + (current[k] < 10 ? 4 : 0), ry - 1, std::to_string(current[k]));
    // The number box starts at x + 84. Twelve bars at a pitch of 4 end at x + 82, but a thirteenth
    // would end at x + 86, so from 13 on the pitch is 3.
    const bool narrow = catalogue[k] >= 13;
    const int pitch = narrow ? 3 : 4, w = narrow ? 2 : 3;
    for (int i = 0; i < catalogue[k]; ++i) {
      const int tx = x + 35 + i * pitch;
      PaintBox(c, tx, ry + 7, tx + w, ry + 10, clYellow);
      PaintBox(c, tx + 1, ry + 6, tx + w, ry + 9, rk.Fill);
    }
    for (int i = 0; i < current[k]; ++i) {
      const int tx = x + 35 + i * pitch;
      PaintBox(c, tx, ry + 2, tx + w, ry + 10, clYellow);
      PaintBox(c, tx + 1, ry + 1, tx + w, ry + 9, rk.Fill);
    }
  };
  // Units of home strength 1 or 2 show that single row at the middle height; the others show Army,
  // Urban and Air.
  if (home == 1 || home == 2) {
    row(home, y + 39);
  } else {
    row(3, y + 27);
    row(4, y + 39);
    row(5, y + 51);
  }

  if (IsCargoPlane(it)) {
    SetPainterFont(c, "ARIAL", 7, clYellow);
    PaintText(c, x + 34, y + 62, "Cargo:");
    SetPainterFont(c, "ARIAL", 8, clYellow);
    PaintText(c, x + 64, y + 62, std::to_string(it.CargoCapacity) + " T");
  } else {
    SetPainterFont(c, "ARIAL", 7, clYellow);
    PaintText(c, x + 34, y + 62, "Experience:");
    SetPainterFont(c, "ARIAL", 8, clYellow);
    PaintText(c, x + 83, y + 61, std::to_string(experience));
  }
  if (!Settings.ReleaseMode) {
    SetPainterFont(c, "ARIAL", 7, clYellow);
    PaintText(c, x + 2, y + 62, "Cin: " + std::to_string(f.Rank));
  }
}

void BattleScreen::ClearUnitPanel() { FillBox(Canvas(), Rect(PanelX, PanelY, 779, 570), clSilver); }

// ---------------------------------------------------------------- mouse

void BattleScreen::ToggleDragSquare(int x, int y) {
  TCanvas& c = Canvas();
  c.Brush.Style = bsClear;
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  c.Pen.Mode = pmNot;
  c.Rectangle(x - 25, y - 25, x + 25, y + 25);
  c.Pen.Mode = pmCopy;
  // Without resetting the mode and the brush, later drawing would invert pixels or leave its
  // shapes unfilled.
  c.Brush.Style = bsSolid;
}

// Starts a drag: from the roster strip while deploying, from a blue field holding a unit while
// fighting.
void BattleScreen::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
  if (closeRequested_) return;
  if (Played().game.CombatPhase == CombatPhase::Deploy) {
    DraggedSlot = RosterUnitAt(Played(), x, y);
    if (DraggedSlot != 0) {
      Dragging = true;
      // A starting place beyond the 800 pixel wide board: the first move toggles a square here
      // that is not seen on the board, and so does a release without any move.
      DragX = 850;
      DragY = 100;
    }
  } else if (Played().game.CombatPhase == CombatPhase::Fight) {
    const TFieldPos p = FieldAt(Played(), x, y);
    if (!IsBoardField(p)) return;
    const TBattleField& f = Field(Played(), p);
    // An empty field has nothing to move.
    if (f.Item == 0) return;
    if (f.Colour != ColourBlue) {
      ::ShowMessage("YOU CANT MOVE ENEMY UNITS");
      return;
    }
    ShowFieldUnitInfo(p, PanelX, PanelY);
    Dragging = true;
    DragX = 850;
    DragY = 100;
    DragFrom = p;
  }
}

void BattleScreen::FormMouseMove(TShiftState, int x, int y) {
  if (Dragging) {
    // Erases the square at its last place before the new one is drawn; DragX and DragY must always
    // name the square now on the screen.
    ToggleDragSquare(DragX, DragY);
    ToggleDragSquare(x, y);
    DragX = x;
    DragY = y;
    return;
  }
  bool shown = false;
  ForEachField([&](TFieldPos p) {
    if (shown) return;
    const TBattleField& f = Field(Played(), p);
    const int code = FieldCode(p);
    // The test covers 70 by 70 pixels from the field's corner, a little less than the drawn 74,
    // and empty fields never count.
    const bool over = f.Item != 0 && f.X <= x && x < f.X + 70 && f.Y <= y && y < f.Y + 70;
    // Acts only on a change of field, so moving within one field doesn't redraw the panel.
    if (over && code != HoverField) {
      HoverField = code;
      ShowFieldUnitInfo(p, PanelX, PanelY);
      shown = true;
    } else if (code == HoverField && !over) {
      ClearUnitPanel();
      HoverField = 0;
    }
  });
}

void BattleScreen::FormMouseUp(TMouseButton, TShiftState, int x, int y) {
  if (!Dragging) return;
  // Cleared before the drop is handled, so mouse moves arriving during a message or an animation
  // draw no more squares.
  Dragging = false;
  ToggleDragSquare(DragX, DragY);
  // Tested only after the square has been erased, so that none is left behind on a closing screen.
  if (closeRequested_) return;
  if (Played().game.CombatPhase == CombatPhase::Deploy) DeploymentDrop(x, y);
  else if (Played().game.CombatPhase == CombatPhase::Fight) FightingDrop(x, y);
}

// A drop off the board is ignored silently. A drop on the computer's side or on an occupied field
// is refused with a message, and the unit stays undeployed.
void BattleScreen::DeploymentDrop(int x, int y) {
  const TFieldPos p = FieldAt(Played(), x, y);
  if (!IsBoardField(p)) return;
  if (p.Side != SidePlayer) {
    ::ShowMessage("YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE");
    return;
  }
  if (Field(Played(), p).Item != 0) {
    ::ShowMessage("YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD");
    return;
  }
  DeployRosterUnit(Played(), DraggedSlot, p.Column, p.Row);
  DraggedSlot = 0;
}

void BattleScreen::FightingDrop(int x, int y) {
  DraggedSlot = 0;
  const TFieldPos p = FieldAt(Played(), x, y);
  // Letting go over the field where the drag began is a plain click and moves nothing.
  if (!IsBoardField(p) || p == DragFrom) return;
  const TBattleField& to = Field(Played(), p);
  if (to.Colour != ColourBlue) {
    ::ShowMessage("YOU CAN ONLY MOVE UNITS ON BLUE FIELDS");
    return;
  }
  // Any blue field may be a target, on either side of the board. One owned by the player leads to
  // a swap, any other to a simple move.
  if (to.Owner == OwnerPlayer) SwapFieldUnits(Played(), DragFrom, p);
  else AnimateFieldMove(Played(), DragFrom, p);
}

// ---------------------------------------------------------------- the battle's view

namespace {

// Frame i (1..6) of an explosion set.
int Frame(int set, int i) { return set * 6 + i - 1; }

}  // namespace

// Only fills UnitPictureBuffer and draws nothing on the screen. Callers must use the tile before
// another one is composed.
void BattleScreenView::ComposeFieldTile(TFieldPos p) {
  const TBattleField& f = Field(Played(), p);
  DrawUnitTile(f.Item, f.Strength, static_cast<byte>(f.Slot), f.Owner == OwnerComputer ? 1 : 0, false);
}

// Makes TileBackgroundBuffer hold the bare field, not the screen, where the unit itself still
// stands. The first animation step restores this buffer, and with the unit in it a copy would stay
// behind.
void BattleScreenView::LoadEmptyPicture(TFieldPos p) {
  if (const TBitmap* b = screen_.FieldBackground(Field(Played(), p).BackgroundNo)) {
    Pictures().TileBackgroundBuffer.SetSize(TileWidth, TileHeight);
    Pictures().TileBackgroundBuffer.Canvas().CopyRect(Rect(0, 0, TileWidth, TileHeight), b->Canvas(), Rect(0, 0, TileWidth, TileHeight));
  } else {
    screen_.SaveTileBackground(Field(Played(), p).X, Field(Played(), p).Y);
  }
}

void BattleScreenView::MoveFieldTile(TFieldPos from, int x, int y, int step) {
  const TBattleField& f = Field(Played(), from);
  if (f.Item == 0) return;
  // Both shared buffers must be ready before the animation: the ground in one, the moving tile in
  // the other.
  LoadEmptyPicture(from);
  ComposeFieldTile(from);
  screen_.AnimateUnitMove(f.X, f.Y, x, y, step);
}

void BattleScreenView::MoveToApproach(TFieldPos from, int x, int y) {
  MoveFieldTile(from, x, y, MoveStep);
  // After the move the buffer holds what lies beneath the tile at its stopping place. It is
  // copied, as any other tile moved in the meantime would overwrite the shared buffer.
  approachBackground_ = Pictures().TileBackgroundBuffer;
}

void BattleScreenView::ReturnFromApproach(TFieldPos from, int x, int y) {
  Pictures().TileBackgroundBuffer = approachBackground_;
  screen_.RestoreTileBackground(x, y);
  DrawFieldUnit(from);
}

// Continues the move that MoveToApproach began. The tile is still composed from the field it left,
// so this must run before the unit's data is moved to the target field.
void BattleScreenView::MoveFromApproach(TFieldPos from, int x, int y, TFieldPos to) {
  Pictures().TileBackgroundBuffer = approachBackground_;
  ComposeFieldTile(from);
  screen_.AnimateUnitMove(x, y, Field(Played(), to).X, Field(Played(), to).Y, MoveStep);
}

// Exchanges two tiles on the screen in stages. The field data must still be unswapped throughout,
// since both tiles are composed from their old fields.
void BattleScreenView::AnimateSwap(TFieldPos a, TFieldPos b) {
  const TBattleField& fa = Field(Played(), a);
  const TBattleField& fb = Field(Played(), b);
  if (fa.Item == 0) return;
  const int waitX = SwapWaitX(Played(), a, b);
  // A steps aside next to B.
  LoadEmptyPicture(a);
  ComposeFieldTile(a);
  screen_.AnimateUnitMove(fa.X, fa.Y, waitX, fb.Y, MoveStep);
  // Each waiting tile needs the ground beneath it kept separately, as the next animation reuses
  // the one shared buffer.
  const TBitmap underA = Pictures().TileBackgroundBuffer;
  // B steps down out of its place.
  TBitmap underB;
  if (fb.Item != 0) {
    LoadEmptyPicture(b);
    ComposeFieldTile(b);
    screen_.AnimateUnitMove(fb.X, fb.Y, fb.X, fb.Y + TileWidth, MoveStep);
    underB = Pictures().TileBackgroundBuffer;
  }
  // A takes B's place.
  Pictures().TileBackgroundBuffer = underA;
  ComposeFieldTile(a);
  screen_.AnimateUnitMove(waitX, fb.Y, fb.X, fb.Y, MoveStep);
  // B takes A's place.
  if (fb.Item != 0) {
    Pictures().TileBackgroundBuffer = underB;
    ComposeFieldTile(b);
    screen_.AnimateUnitMove(fb.X, fb.Y + TileWidth, fa.X, fa.Y, MoveStep);
  } else {
    DrawEmptyField(a);
  }
  // B's last stage started over A's name lines: draw A on B's place once more.
  ComposeFieldTile(a);
  screen_.Canvas().Draw(fb.X, fb.Y, Pictures().UnitPictureBuffer);
}

void BattleScreenView::DrawFieldUnit(TFieldPos f) { screen_.DrawFieldUnit(f); }
void BattleScreenView::DrawEmptyField(TFieldPos f) { screen_.DrawEmptyField(f); }
void BattleScreenView::DrawFieldFrame(TFieldPos f) { screen_.DrawFieldFrame(f); }
void BattleScreenView::DrawFieldNameLines(word, int x, int y, const std::string& name, const std::string& kindName) {
  screen_.DrawFieldNameLines(x, y, name, kindName);
}
void BattleScreenView::DrawSidePanel(byte side) { screen_.DrawSidePanel(side); }
void BattleScreenView::DrawHQValue(byte side) { screen_.DrawHQValue(side); }
void BattleScreenView::DrawClockBox(int x, int y) { ::DrawClockBox(x, y, 0, screen_.Canvas()); }
void BattleScreenView::SetTurnCaption(const std::string& caption) { screen_.TurnLabel.SetCaption(caption); }
void BattleScreenView::ClearRosterPlace(int entry) { screen_.ClearRosterPlace(entry); }

void BattleScreenView::PlayUnitSound(word item) { PlaySoundEffect(Played(), item); }

// The tile is composed afresh for each frame, so the frames do not pile up on it. At 50 ms a frame
// the effect takes 300 ms, and its last frame is left on the screen.
void BattleScreenView::ExplodeOverField(TFieldPos p, int set, int frameMs) {
  const TBattleField& f = Field(Played(), p);
  for (int i = 1; i <= 6; ++i) {
    ComposeFieldTile(p);
    Pictures().ExplosionImages.Draw(Pictures().UnitPictureBuffer.Canvas(), 15, 20, Frame(set, i));
    screen_.Canvas().Draw(f.X, f.Y, Pictures().UnitPictureBuffer);
    Delay(frameMs);
  }
}

void BattleScreenView::HitEffect(TFieldPos defender, int set, int frameMs) {
  if (Field(Played(), defender).Item == 0) return;
  ExplodeOverField(defender, set, frameMs);
}

void BattleScreenView::ConversionEffect(TFieldPos target, int frameMs) {
  if (Field(Played(), target).Item == 0) return;
  ExplodeOverField(target, 2, frameMs);
  // Replaces the last explosion frame with the unit as it now stands in the field's data.
  DrawFieldUnit(target);
}

void BattleScreenView::HQHitEffect(byte hitSide, int set, int frameMs, int endMs) {
  const int x = hitSide == 2 ? 743 : 5;
  TCanvas& c = screen_.Canvas();
  TBitmap area(50, 50);
  // Takes the 50 by 50 portrait area inside the frame, one pixel in from the panel's edge, so the
  // explosion appears over the picture.
  area.Canvas().CopyRect(Rect(0, 0, 50, 50), c, Rect(x + 1, 161, x + 51, 211));
  for (int i = 1; i <= 6; ++i) {
    Pictures().ExplosionImages.Draw(area.Canvas(), 10, 10, Frame(set, i));
    c.Draw(x + 1, 161, area);
    Delay(frameMs);
  }
  // Repaints the whole panel, which removes the explosion and shows the current HQ value as well.
  screen_.DrawSidePanel(hitSide);
  Delay(endMs);
}

void BattleScreenView::Tell(const std::string& text) { ::ShowMessage(text); }

void BattleScreenView::ShowCodedDialog(int) { Navigator().ShowCodedMessage(); }

void BattleScreenView::ClearRepositioningLog() { screen_.RepositioningLog.Clear(); }
void BattleScreenView::LogRepositioning(const std::string& line) { screen_.RepositioningLog.Add(line); }
// Goes through RequestClose, so a close already requested by a button is not repeated.
void BattleScreenView::CloseBattle() { screen_.RequestClose(); }

// ---------------------------------------------------------------- a tile moving over the screen

void BattleScreen::SaveTileBackground(int x, int y) {
  Pictures().TileBackgroundBuffer.SetSize(TileWidth, TileHeight);
  Pictures().TileBackgroundBuffer.Canvas().CopyRect(Rect(0, 0, TileWidth, TileHeight), Canvas(),
                                         Rect(x, y, x + TileWidth, y + TileHeight));
}

void BattleScreen::RestoreTileBackground(int x, int y) {
  Canvas().CopyRect(Rect(x, y, x + TileWidth, y + TileHeight), Pictures().TileBackgroundBuffer.Canvas(),
                    Rect(0, 0, TileWidth, TileHeight));
}

// The order matters when the old and new places overlap: the old ground is restored first, so the
// copy taken at the new place holds no part of the tile.
void BattleScreen::MoveTileStep(int oldX, int oldY, int newX, int newY) {
  RestoreTileBackground(oldX, oldY);
  SaveTileBackground(newX, newY);
  Canvas().Draw(newX, newY, Pictures().UnitPictureBuffer);
  Delay(40);
}

// Expects the tile in UnitPictureBuffer and the ground under the starting place in
// TileBackgroundBuffer. At the end that buffer holds the ground under the tile's last place, which
// the callers build on.
void BattleScreen::AnimateUnitMove(int x0, int y0, int x1, int y1, int step) {
  TLinePath path;
  ComputeLinePath(static_cast<word>(std::max(0, x0)), static_cast<word>(std::max(0, y0)),
                  static_cast<word>(std::max(0, x1)), static_cast<word>(std::max(0, y1)),
                  static_cast<byte>(std::clamp(step, 0, 255)), path);
  // The first element holds the number of points, not a point; the path itself starts at index 1.
  const int n = std::clamp<int>(path[0].X, 0, MaxPathPoints);
  // Without points between, the tile goes to its target in a single step.
  if (n == 0) {
    MoveTileStep(x0, y0, x1, y1);
    return;
  }
  MoveTileStep(x0, y0, path[1].X, path[1].Y);
  for (int i = 1; i < n; ++i) MoveTileStep(path[i].X, path[i].Y, path[i + 1].X, path[i + 1].Y);
  // The last step uses the exact target rather than a path point. Ten points thus make eleven
  // steps of 40 ms, about 440 ms in all.
  MoveTileStep(path[n].X, path[n].Y, x1, y1);
}
