// The travel dialog: distance and flight time to a destination, and "TRAVEL".
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "world/Travel.h"

// "1 Day 5 Min." and the like: each part left out when zero.
std::string FlightTimeText(byte days, byte hours, byte minutes);

// Tag in: the destination country; out: 0 when "TRAVEL" was pressed, unchanged when the player
// clicked anywhere else on the dialog.
class TravelDialog : public TForm {
 public:
  TravelDialog();

  TSpeedButton TravelButton;
  TImage PlaneImage;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void TravelButtonClick();

  // Game.FlightDays, FlightHours, FlightMinutes for the destination at the current speed.
  void ComputeFlightTime();
};

extern TravelDialog* travelDialog;
