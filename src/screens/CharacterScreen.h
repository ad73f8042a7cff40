// The character screen: the character who leads the agency, the player's and the agency's names.
#pragma once

#include <memory>
#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "shell/NameFile.h"

// Layout of the character strip.
constexpr int StripLeft = 67, StripTop = 80, StripWidth = 600, StripHeight = 110;
constexpr int CellSize = 100, CellGap = 20, CellMarginX = 10, CellMarginY = 5, VisibleCells = 5;
// Where the selected character's tile (521, 445) and card (606, 445) are shown.
constexpr TRect ConfirmBox{521, 445, 706, 549};

// The names the agency list offers, in list order; the last one is empty.
extern const char* const AgencyNameList[16];

// The strip cell 1..5 a press at x names, 0 for none (the caller has checked the strip's box).
int CharacterCellAt(int x);

// Shown without waiting by the mission choice; "Confirm" is the only way on.
class CharacterScreen : public TForm {
 public:
  CharacterScreen();

  TLabel PlayerNameLabel, AgencyNameLabel;
  // Shown under a name box that refused a letter the names file cannot hold; gone at its next change.
  TLabel PlayerNameRefusedLabel, AgencyNameRefusedLabel;
  TEdit PlayerNameEdit, AgencyNameEdit;
  TComboBox AgencyNameComboBox;
  TSpeedButton PreviousCharacterButton, NextCharacterButton, ConfirmButton;
  TButton MinimizeButton;

  // Element 0: the number of characters; 1..n their catalogue ids.
  Arr<word, 0, 20> CharacterList;
  byte CharacterStripOffset = 0;
  byte SelectedCharacterIndex = 0;
  std::unique_ptr<TBitmap> CharacterStripBuffer;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void FormMouseDown(TMouseButton b, TShiftState s, int x, int y) override;

  void BuildCharacterList();
  void ReadNameFile();
  void WriteNameFile();
  void DrawCharacterStrip();
  // direction 1 shows the previous character, 2 the next.
  void SlideCharacterStrip(byte direction);
  void MarkSelectedCharacter(bool mark);
  void ClearConfirmBox();

  void PreviousCharacterButtonClick();
  void NextCharacterButtonClick();
  void ConfirmButtonClick();
  void AgencyNameComboBoxChange();

 private:
  // Cell k's top-left corner on the screen.
  static int CellX(int k) { return StripLeft + CellMarginX + (CellSize + CellGap) * (k - 1); }
  static int CellY() { return StripTop + CellMarginY; }
  // Draws a black cell and the character's portrait centred in it; false when the portrait is missing.
  bool DrawCharacterCell(TCanvas& c, int x, int y, word id, const std::string& missingText);
  // Set once "Confirm" has put the character into slot 0 in this showing.
  bool characterAdded_ = false;
};
