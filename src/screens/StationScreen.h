// The station screen: the agency's station in the current country and moving units to and from it.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

struct TTransferSlot {
  word X = 0, Y = 0;
  word Unit = 0;  // OwnedUnits slot, 0 empty
};
constexpr int EscortPanelSlots = 50;
constexpr int StationPanelSlots = 12;

class StationScreen : public TForm {
 public:
  StationScreen();

  TSpeedButton TransferUnitsButton, ImproveStationButton, CloseButton, QuickHelpButton;
  TButton MinimizeButton;
  TPanel StationPanel, EscortPanel, EscortListPanel, TransferPanel;
  TImage StationImage, EscortFrameImage, EscortListImage, TransferFrameImage, TransferCardImage;
  TButton UpButton, DownButton, MoveButton;
  TTimer TutorialTimer;

  byte ScreenStationIndex = 0;
  byte ScreenStationType = 0;
  byte ScreenStationCapacity = 0;
  // The 50 escort slots, then the 12 station slots.
  Arr<TTransferSlot, 1, EscortPanelSlots + StationPanelSlots> StationScreenSlots;
  byte SelectedEscortSlot = 0;
  byte SelectedStationSlot = 0;
  byte StationEscortRow = 0;
  bool TransferMode = false;

  TTransferSlot& EscortSlot(int k) { return StationScreenSlots[k]; }
  TTransferSlot& StationSlot(int k) { return StationScreenSlots[EscortPanelSlots + k]; }

  // Finds the current country's station and rebuilds the slot table from OwnedUnits.
  void Prepare();
  // Back to the station alone: the escort and transfer panels hidden.
  void ResetPanels();

  void FormActivate() override;
  void FormPaint() override;

  void LayoutStationScreen();
  void DrawStationInfo();
  void DrawTransferSlots();
  void DrawEmptySlot(int x, int y, TImage& panel, bool locked);
  void DrawSelectionFrame(TImage& panel, const TTransferSlot& s, TColor colour);
  void ShowTransferCard(word unit, bool toStation);
  void ClearTransferCard();
  void EscortListImageMouseDown(int x, int y);
  void StationImageMouseDown(int x, int y);
  void MoveUnitToStation();
  void MoveUnitToEscort();

  void MoveButtonClick();
  void UpButtonClick();
  void DownButtonClick();
  void TransferUnitsButtonClick();
  void ImproveStationButtonClick();
  void TutorialTimerTimer();

 private:
  // The unit on the transfer card (0 none) and its direction: a repaint shows the card again.
  word cardUnit_ = 0;
  bool cardToStation_ = false;

 public:
  // The tutorial's page 42 puts the panels back to their first state; page 43 leaves its hint.
  void DrawTutorialHints(int page);
};
