// The character screen: the character who leads the agency, the player's and the agency's names.
#include "screens/CharacterScreen.h"

#include "screens/Lettering.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "screens/UnitTile.h"
#include "game/GameClock.h"
#include "game/Sounds.h"
#include "game/OwnedUnits.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "shell/MissionStart.h"
#include "screens/Screens.h"
#include "screens/Played.h"

// Lets the player pick a character from a sliding strip, enter two names and confirm, then leads
// on to the briefing and the map. Activation rebuilds the list and resets the strip.
// CharacterStripOffset counts the characters hidden to the left, and SelectedCharacterIndex is a
// position in the list, not a cell, with 0 for no selection; painting, clicks and sliding work out
// cells from these two. Sliding drops the selection first, so a selected character stays within
// the visible cells.
const char* const AgencyNameList[16] = {
    "Black Intelligence", "SpyCom",   "Agency, Inc.", "MI-7 Inc.",       "Spy Solutions", "Guardan Co.",
    "Secret Service",     "Black Hawk Inc.", "BND",   "Red Intelligence", "Spy Tech",      "KGB Co.",
    "ArmCom",             "NSA Corporation", "MOSSAD Co.", ""};

namespace {

// Shortens a path for the missing-portrait message. The length is tested first because the
// subtraction would wrap around for a path under four characters.
std::string WithoutBin(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".bin") == 0 ? path.substr(0, path.size() - 4) : path;
}

// The black copy goes down first, one pixel right and below, so the coloured text lies over it.
// The font keeps the given colour afterwards.
void Shadowed(TCanvas& c, int x, int y, const std::string& text, TColor colour) {
  c.Font.Color = clBlack;
  c.TextOut(x + 1, y + 1, text);
  c.Font.Color = colour;
  c.TextOut(x, y, text);
}

}  // namespace

int CharacterCellAt(int x) {
  // 120 is a cell plus its gap, and 57 lies 20 pixels left of the first cell, so the gap before a
  // cell counts as part of it: x 176 gives cell 1 and x 177 gives cell 2, whose picture starts at
  // 197. Division truncates towards zero, so x 0 would also give cell 1; that is why the caller
  // must check the strip's box first.
  const int c = (x - 57) / 120 + 1;
  return c >= 1 && c <= VisibleCells ? c : 0;
}

CharacterScreen::CharacterScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 532);
  SetWindowState(wsMaximized);
  Color = clBlack;
  Font.Name = "MS Sans Serif";

  PlayerNameLabel.SetFont(FontPx("Arial", 11, clYellow, fsBold));
  PlayerNameLabel.Setup(this, 48, 270, 0, 0, "Enter your name");
  PlayerNameLabel.SetTransparent(true);
  AgencyNameLabel.SetFont(FontPx("Arial", 11, clYellow, fsBold));
  AgencyNameLabel.Setup(this, 47, 342, 0, 0, "Enter agency name");
  AgencyNameLabel.SetTransparent(true);

  for (TEdit* e : {&PlayerNameEdit, &AgencyNameEdit}) {
    e->SetColor(clBlack);
    e->SetFont(FontPx("Arial", 13, clYellow, fsBold));
  }
  PlayerNameEdit.Setup(this, 45, 284, 169, 24);
  AgencyNameEdit.Setup(this, 45, 356, 169, 24);
  PlayerNameEdit.SetMaxLength(18);
  AgencyNameEdit.SetMaxLength(18);
  // A pasted newline never reaches the game's names; a letter the names file cannot hold is
  // refused where it is typed, with a word to the player, so no name is changed unseen.
  const std::pair<TEdit*, TLabel*> boxes[] = {{&PlayerNameEdit, &PlayerNameRefusedLabel},
                                              {&AgencyNameEdit, &AgencyNameRefusedLabel}};
  for (const auto& [edit, refused] : boxes) {
    edit->SetPrintableOnly();
    refused->SetFont(FontPx("Arial", 11, clRed, fsBold));
    // The notice is placed from its box's own position, so the boxes must be set up before this
    // loop: 284 + 24 + 1 puts the first at y 309.
    refused->Setup(this, 45, edit->Top() + edit->Height() + 1, 0, 0, "That letter cannot be used in a name.");
    refused->SetTransparent(true);
    refused->Hide();
    // The handlers copy the label pointer because they run long after the loop has ended; it stays
    // valid as the label is a member of this form.
    edit->OnRefused = [refused] { refused->Show(); };
    edit->OnChange = [refused] { refused->Hide(); };
  }

  AgencyNameComboBox.SetColor(clBlack);
  AgencyNameComboBox.SetFont(FontPx("Arial", 13, clYellow, fsBold));
  AgencyNameComboBox.Setup(this, 241, 356, 165, 24);
  AgencyNameComboBox.SetStyle(csDropDown);
  for (const char* name : AgencyNameList) AgencyNameComboBox.Add(name);
  AgencyNameComboBox.SetText("Select from list");
  AgencyNameComboBox.OnChange = [this] { AgencyNameComboBoxChange(); };

  PreviousCharacterButton.SetFont(FontPx("Arial", 16, clBlack, fsBold));
  PreviousCharacterButton.Setup(this, 286, 196, 81, 19, "<<");
  PreviousCharacterButton.OnClick = [this] { PreviousCharacterButtonClick(); };
  NextCharacterButton.SetFont(FontPx("Arial", 16, clBlack, fsBold));
  NextCharacterButton.Setup(this, 369, 196, 81, 19, ">>");
  NextCharacterButton.OnClick = [this] { NextCharacterButtonClick(); };
  ConfirmButton.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  ConfirmButton.Setup(this, 552, 540, 137, 20, "Confirm");
  ConfirmButton.OnClick = [this] { ConfirmButtonClick(); };

  MinimizeButton.Setup(this, 774, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };
}

void CharacterScreen::BuildCharacterList() {
  for (word& w : CharacterList) w = 0;
  // The count is held to the list's 20 places, so 25 heroes would give ids 1 to 20. Entries past
  // the count keep the 0 set above, which draws as an empty cell.
  const int n = std::clamp(Played().heroCount, 0, CharacterList.High);
  CharacterList[0] = static_cast<word>(n);
  for (int i = 1; i <= n; ++i) CharacterList[i] = static_cast<word>(i);
}

// Each showing starts afresh: first character in the first cell, nothing selected, and the names
// from the file replacing whatever the boxes still held.
void CharacterScreen::FormActivate() {
  CharacterStripOffset = 0;
  SelectedCharacterIndex = 0;
  characterAdded_ = false;
  BuildCharacterList();
  CharacterStripBuffer = std::make_unique<TBitmap>(720, 230);
  PlayerNameEdit.SetMaxLength(18);
  AgencyNameEdit.SetMaxLength(18);
  ReadNameFile();
  PlayerNameRefusedLabel.Hide();
  AgencyNameRefusedLabel.Hide();
}

// The strip bitmap is held just while the screen is open; SlideCharacterStrip makes a new one if
// it finds none.
void CharacterScreen::FormClose() { CharacterStripBuffer.reset(); }

void CharacterScreen::ReadNameFile() {
  std::string player, agency;
  // A fresh installation has no names file yet: the names start empty, without a complaint.
  if (!LoadNameFile(player, agency)) player.clear(), agency.clear();
  PlayerNameEdit.SetText(player);
  AgencyNameEdit.SetText(agency);
}

// A write error is not handled here; ConfirmButtonClick catches it so that the game can go on.
void CharacterScreen::WriteNameFile() { SaveNameFile(PlayerNameEdit.Text(), AgencyNameEdit.Text()); }

bool CharacterScreen::DrawCharacterCell(TCanvas& c, int x, int y, word id, const std::string& missingText) {
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Pen.Style = psSolid;
  c.Brush.Color = clBlack;
  c.Brush.Style = bsSolid;
  c.FillRect(Bounds(x, y, CellSize, CellSize));
  // Id 0 stands for an unused place in the list, so the black square is already the finished cell
  // and counts as success.
  if (id == 0) return true;
  const std::string path = PortraitFile(id);
  if (!FileExists(path)) {
    ShowMessage(missingText + WithoutBin(path));
    return false;
  }
  DrawOrReportPicture([&] {
    TJPEGImage portrait;
    portrait.LoadFromFile(path);
    // A portrait 80 pixels wide moves in by 10; one 120 wide gets an offset of -10 and overhangs
    // the cell equally on both sides.
    c.Draw(x + (CellSize - portrait.Width()) / 2, y + (CellSize - portrait.Height()) / 2, portrait);
  });
  return true;
}

void CharacterScreen::DrawCharacterStrip() {
  TCanvas& c = Canvas();
  c.Brush.Color = clGray;
  c.Brush.Style = bsSolid;
  c.FillRect(Rect(StripLeft, StripTop, StripLeft + StripWidth, StripTop + StripHeight));
  for (int k = 1; k <= VisibleCells; ++k) {
    // With an offset of 3 the five cells show entries 4 to 8. An entry past the end of the list is
    // drawn as id 0.
    const int e = CharacterStripOffset + k;
    DrawCharacterCell(c, CellX(k), CellY(), e <= CharacterList.High ? CharacterList[e] : 0, "No pic for ");
  }
}

// Draws or removes the frame around the selected cell. Removing means painting it over in the
// strip's own grey, so both colours must stay in step with DrawCharacterStrip. The tile and card
// are drawn in either case, which is why the slide buttons clear the Confirm box after unmarking.
void CharacterScreen::MarkSelectedCharacter(bool mark) {
  if (SelectedCharacterIndex == 0 || SelectedCharacterIndex > CharacterList.High) return;
  TCanvas& c = Canvas();
  const int k = SelectedCharacterIndex - CharacterStripOffset;
  if (k >= 1 && k <= VisibleCells) {
    const int x = CellX(k), y = CellY();
    c.Pen.Width = 3;
    c.Pen.Style = psSolid;
    c.Pen.Color = mark ? clRed : clGray;
    // A clear brush leaves the portrait inside the frame untouched.
    c.Brush.Style = bsClear;
    c.Rectangle(x - 3, y - 3, x + 103, y + 103);
    c.Pen.Width = 1;
  }
  const word id = CharacterList[SelectedCharacterIndex];
  DrawUnitTile(id, 0, 0, 0, true);
  c.Draw(521, 445, Pictures().UnitPictureBuffer);
  DrawCharacterCard(606, 445, id, c);
}

void CharacterScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\cupa.JPG");
  DrawImageCredit(5, 587, c, clNavy, clBlack, 4);
  struct Picture {
    const char* file;
    int x, y;
    bool transparent;
    TColor key;
  };
  const Picture pictures[] = {
      {"\\SLI\\SCR\\LABEL\\igrLAM1.BMP", 665, 198, true, clNone},
      {"\\SLI\\SCR\\ramIGR2.bmp", 0, 55, true, clWhite},
      {"\\SLI\\SCR\\LABEL\\igrLAM2.BMP", 0, 397, false, clNone},
      {"\\SLI\\SCR\\LABEL\\RAMigr.BMP", 441, 397, true, clNone},
  };
  for (const Picture& p : pictures) DrawDataPicture(c, p.x, p.y, p.file, p.transparent, p.key);

  // The strip fills its whole area with grey and would wipe out the frame, so the selection is
  // marked after it.
  DrawCharacterStrip();
  MarkSelectedCharacter(true);

  const int steps[3] = {15, 235, 440};
  // The middle title stays null because it contains AgencyWord and is put together in the loop.
  const char* const titles[3] = {" Select Character", nullptr, " Confirm Selection"};
  for (int i = 0; i < 3; ++i) {
    const int y = steps[i];
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clBlack;
    // The black square sits two pixels right of and below the silver one drawn next, and so shows
    // as its shadow.
    c.Rectangle(12, y + 2, 32, y + 22);
    c.Pen.Color = clSilver;
    c.Brush.Color = clSilver;
    c.Rectangle(10, y, 30, y + 20);
    SetPainterFont(c, "ARIAL", 14, clYellow, fsBold);
    c.Brush.Style = bsClear;
    const std::string number = std::to_string(i + 1);
    c.TextOut(15, y - 1, number);
    c.Font.Color = clBlack;
    c.TextOut(14, y - 2, number);
    SetPainterFont(c, "ARIAL", 12, clYellow, fsBold);
    Shadowed(c, 35, y, titles[i] ? titles[i] : std::string(" Choose Name and ") + AgencyWord, clYellow);
  }

  if (Played().game.TutorialMode) {
    DrawTutorialLabel(220, 2, c);
    DrawTutorialLabel(300, 557, c);
    SetPainterFont(c, "ARIAL", 12, clYellow);
    c.Brush.Style = bsClear;
    c.TextOut(220, 15, "First choose character you wish to play with.");
    c.TextOut(220, 35, "Each character has unique combat strength points (important in combat");
    c.TextOut(300, 570, "After character, name and company name, press CONFIRM");
  }
}

void CharacterScreen::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
  if (x < StripLeft || x > StripLeft + StripWidth || y < StripTop || y > StripTop + StripHeight) return;
  const int cell = CharacterCellAt(x);
  if (cell == 0) return;
  const int index = cell + CharacterStripOffset;
  // Cells without a character ignore the click: with three characters, cell 4 gives index 4, which
  // is above the count in element 0.
  if (index > CharacterList[0] || index > CharacterList.High) return;
  PlayClickSound();
  // The old frame must go before the index changes, because MarkSelectedCharacter finds the cell
  // through it.
  if (SelectedCharacterIndex != 0) MarkSelectedCharacter(false);
  SelectedCharacterIndex = static_cast<byte>(index);
  MarkSelectedCharacter(true);
}

// The tile and card of a character no longer selected leave the Confirm box with the selection.
void CharacterScreen::ClearConfirmBox() {
  // The selection must already be 0, or the repaint would draw the tile and card again. Update
  // forces that repaint now, ahead of the slide and its delays.
  InvalidateRect(ConfirmBox);
  Update();
}

void CharacterScreen::PreviousCharacterButtonClick() {
  if (CharacterStripOffset == 0) return;
  PlayClickSound();
  MarkSelectedCharacter(false);
  SelectedCharacterIndex = 0;
  ClearConfirmBox();
  // The slide works out the incoming character from the old offset, so the offset changes
  // afterwards. From offset 3, entry 3 slides in, and offset 2 then shows entries 3 to 7.
  SlideCharacterStrip(1);
  --CharacterStripOffset;
}

void CharacterScreen::NextCharacterButtonClick() {
  // Stops once the last character is in the last cell, for example at offset 2 with seven
  // characters. Five or fewer never slide.
  if (CharacterStripOffset + VisibleCells >= CharacterList[0]) return;
  PlayClickSound();
  MarkSelectedCharacter(false);
  SelectedCharacterIndex = 0;
  ClearConfirmBox();
  SlideCharacterStrip(2);
  ++CharacterStripOffset;
}

// Builds a picture one cell wider than the strip, 600 + 120 = 720 pixels, from what is on the
// screen plus the incoming cell, then copies a moving window of it back.
void CharacterScreen::SlideCharacterStrip(byte direction) {
  if (!CharacterStripBuffer) CharacterStripBuffer = std::make_unique<TBitmap>(720, 230);
  TCanvas& buffer = CharacterStripBuffer->Canvas();
  TCanvas& screen = Canvas();
  const int step = CellSize + CellGap;
  buffer.Brush.Color = clGray;
  buffer.Brush.Style = bsSolid;
  buffer.FillRect(Rect(0, 0, CharacterStripBuffer->Width(), CharacterStripBuffer->Height()));
  // For the previous character the current view moves 120 pixels right, leaving room for the new
  // cell on its left; for the next one it stays at 0 and the new cell follows at its right end.
  const int into = direction == 1 ? step : 0;
  // The pixels come from the screen itself, so the callers remove the red frame first; otherwise
  // it would travel with the strip.
  buffer.CopyRect(Bounds(into, 0, StripWidth, StripHeight), screen, Bounds(StripLeft, StripTop, StripWidth, StripHeight));

  const int incoming = direction == 1 ? CharacterStripOffset : CharacterStripOffset + VisibleCells + 1;
  const word id = incoming >= 1 && incoming <= CharacterList.High ? CharacterList[incoming] : 0;
  DrawCharacterCell(buffer, direction == 1 ? CellMarginX : StripWidth + CellMarginX, CellMarginY, id,
                    "NEMAM SLIKU ZA OVOG");

  for (int s = 3; s >= 1; --s) {
    // The window starts at 40, 60 and 120 for the next character and at 80, 60 and 0 for the
    // previous one. The last step is a full cell, so the picture matches the offset the caller
    // sets afterwards.
    const int from = direction == 1 ? step - step / s : step / s;
    screen.CopyRect(Bounds(StripLeft, StripTop, StripWidth, StripHeight), buffer,
                    Bounds(from, 0, StripWidth, StripHeight));
    Delay(50);
  }
}

void CharacterScreen::ConfirmButtonClick() {
  if (SelectedCharacterIndex == 0) return;
  PlayClickSound();
  // The character joins slot 0 once per showing, whatever happens to the names file.
  if (!characterAdded_) {
    JoinCharacter(Played(), CharacterList[SelectedCharacterIndex]);
    characterAdded_ = true;
  }
  try {
    WriteNameFile();
  } catch (const EInOutError& e) {
    // The file only proposes the names next time: the game goes on without it.
    Application().HandleException(e);
  }
  // The names come from the boxes, not from the file, so a failed save does not affect them. They
  // are handed over before the briefing opens.
  NameAgency(Played(), PlayerNameEdit.Text(), AgencyNameEdit.Text());
  // The briefing is modal, so this screen closes and the map appears after the player has
  // dismissed it.
  Navigator().ShowBriefing();
  Hide();
  Close();
  Navigator().ShowMap();
}

void CharacterScreen::AgencyNameComboBoxChange() {
  // Only a choice from the list counts; text typed into the box leaves the agency name alone.
  const int i = AgencyNameComboBox.ItemIndex();
  if (i < 0 || i >= AgencyNameComboBox.Count() || AgencyNameComboBox.Text() != AgencyNameComboBox.Item(i)) return;
  // The last entry of the list is empty, so choosing it clears the agency name.
  AgencyNameEdit.SetText(AgencyNameComboBox.Item(i));
}
