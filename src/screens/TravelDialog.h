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

class TravelDialog : public TForm {
 public:
  TravelDialog();

  TSpeedButton TravelButton;
  TImage PlaneImage;
  // The country asked about, and whether "TRAVEL" was pressed (a click anywhere else only closes).
  byte Destination = 0;
  bool TravelChosen = false;

  // Shows the trip to the country modally: true when the player chose to fly there.
  bool Ask(byte country);

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;
  void TravelButtonClick();

  // Game.FlightDays, FlightHours, FlightMinutes for the destination at the current speed.
  void ComputeFlightTime();
};
