// The station screen: the agency's station in the current country and moving units to and from it.
#pragma once

#include <string>

#include "game/U60_DATA.h"
#include "platform/Components.h"
#include "platform/Form.h"

struct TTransferSlot {
  word X = 0, Y = 0;
  word Unit = 0;  // MOPR slot, 0 empty
};
constexpr int EscortPanelSlots = 50;
constexpr int StationPanelSlots = 12;

extern byte ScreenStationIndex;
extern byte ScreenStationType;
extern byte ScreenStationCapacity;
// The 50 escort slots, then the 12 station slots.
extern Arr<TTransferSlot, 1, EscortPanelSlots + StationPanelSlots> StationScreenSlots;
extern byte SelectedEscortSlot;
extern byte SelectedStationSlot;
extern byte StationEscortRow;
extern bool TransferMode;

inline TTransferSlot& EscortSlot(int k) { return StationScreenSlots[k]; }
inline TTransferSlot& StationSlot(int k) { return StationScreenSlots[EscortPanelSlots + k]; }

// Finds the current country's station and rebuilds the slot table from MOPR.
void PrepareStationScreen();
// The refusal for moving unit u (MOPR slot) into a station of type t, "" when it is admitted.
std::string StationRefusal(word unit, byte type);

class TF_BAZA : public TForm {
 public:
  TF_BAZA();

  TSpeedButton sbtTransferUnits, sbtImproveBase, sbtClose, sbtQhelp;
  TButton btMINIMIZE;
  TPanel Pn2, pn0, Pn1, pnTRANS;
  TImage Im2, im0, IM1, imTRANSram, IMtrans;
  TButton BTgore, BTdole, btMOVE;
  TTimer Timer1;

  void FormActivate() override;
  void FormPaint() override;

  void LayoutStationScreen();
  void DrawStationInfo();
  void DrawTransferSlots();
  void DrawEmptySlot(int x, int y, TImage& panel, bool locked);
  void DrawSelectionFrame(TImage& panel, const TTransferSlot& s, TColor colour);
  void ShowTransferCard(word unit, bool toStation);
  void ClearTransferCard();
  void IM1MouseDown(int x, int y);
  void Im2MouseDown(int x, int y);
  void MoveUnitToStation();
  void MoveUnitToEscort();

  void btMOVEClick();
  void BTgoreClick();
  void BTdoleClick();
  void sbtTransferUnitsClick();
  void sbtImproveBaseClick();
  void Timer1Timer();
};

extern TF_BAZA* F_BAZA;
