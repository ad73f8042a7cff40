// The escort screen: the units travelling with the agency, their repair and their sale.
#pragma once

#include <memory>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "world/Escort.h"

struct TEscortEntry {
  word Item = 0;  // in entry 0: the number of entries filled
  byte Slot = 0;  // the unit's OwnedUnits slot
};
constexpr int EscortListSlots = 239;
constexpr int EscortPanelLeft = 17, EscortPanelTop = 17, EscortPanelRight = 209, EscortPanelBottom = 547;
// "UP" and "Down" under the list, 26 pixels high each so that "Down" ends inside the 600-pixel window.
constexpr TRect UpButtonBounds{17, 547, 209, 573};
constexpr TRect DownButtonBounds{17, 573, 209, 599};

class EscortScreen : public TForm {
 public:
  EscortScreen();

  TLabel TitleShadowLabel, TitleLabel;
  TSpeedButton RepairButton, SellButton;
  TButton UpButton, DownButton, CloseButton, MinimizeButton;
  std::unique_ptr<TBitmap> EscortScrollBitmap;

  Arr<TEscortEntry, 0, EscortListSlots> EscortSlots;
  byte EscortScrollRow = 0;     // first list row shown, 0-based; a row is two entries
  byte EscortSelected = 0;      // the entry picked, 0 none
  byte EscortSelectedSlot = 0;  // its OwnedUnits slot, 0 none

  // Places the scroll buttons under the list panel before the map shows the screen.
  void PlaceScrollButtons();
  // Fills EscortSlots with every unit whose Location is 0, in slot order.
  void CollectEscortUnits();
  // The entry under a press at (x, y) with the list scrolled by scrollRow, or 0.
  int EscortEntryAt(int x, int y, int scrollRow) const;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void FormMouseDown(TMouseButton b, TShiftState s, int x, int y) override;

  void DrawEscortUnits();
  void ScrollEscortRow(sbyte direction);
  void ClearEscortSlot(byte entry);
  void ShowEscortUnitCard(byte slot);

  void RepairButtonClick();
  void SellButtonClick();
  void UpButtonClick();
  void DownButtonClick();
  void CloseButtonClick();

 private:
  // Entries past the end of the list are empty.
  const TEscortEntry* Entry(int e) const;
};
