// The developer's unit list: every catalogue item of a category with its portrait, price and countries.
#pragma once

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"

// Only the developer buttons of the map open it; release builds never show it.
class DeveloperUnitListScreen : public TForm {
 public:
  DeveloperUnitListScreen();

  TButton ArmyButton, AirForceButton, SecretaryButton, LawyerButton, HardMercenaryButton, MassDestructionButton, SpyGoodsButton;
  TButton UnusedButton1, UnusedButton2, UnusedButton3;  // placed, never wired
  // What the list shows: a category, and a kind of it (0 = every kind).
  byte Category = 5;
  byte Kind = 2;

  void FormActivate() override;
  void FormPaint() override;

  // Lists the items in id order, 24 to a column, in five columns.
  void DrawUnitOverview(byte category, byte kind);

 private:
  void Select(byte category, byte kind);
};
