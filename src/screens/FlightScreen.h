// The flight animation: the agency's planes cross the sky, meet an interceptor or fly back.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"

// The plane picture of a phase (1..4) for the aircraft travelling with the agency: "AV" or, flying
// back, "RAV", then the cargo planes and the other aircraft but helicopters, each up to 5.
std::string FlightPictureName(int phase);
// Steps of 10 pixels of a leg 1..4 (0 for any other leg).
int FlightSteps(int leg);

// Closes itself when the animation ends; changes no game state.
class FlightScreen : public TForm {
 public:
  FlightScreen();

  // The flight shown: phase x 10 + leg.
  int PhaseAndLeg = 0;
  // Shows the flight of the phase (x 10) and leg, modally.
  void Fly(int phaseAndLeg);

  TTimer FlightStartTimer;

  void FormActivate() override;
  void FormPaint() override;
  void FlightStartTimerTimer();
  void PlayFlight(int phase, int leg);

  // Where the last animation put the plane's left edge first and last, and the interceptor (-1 none).
  int PlaneStartX = 0, PlaneEndX = 0, InterceptorX = -1;
  std::string PlanePicture;
};
