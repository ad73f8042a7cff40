// The flight animation: the agency's planes cross the sky, meet an interceptor or fly back.
#include "screens/FlightScreen.h"

#include <algorithm>

#include "screens/SharedPictures.h"
#include "game/Rounding.h"
#include "game/Random.h"
#include "game/GameClock.h"
#include "game/GameState.h"
#include "platform/Paths.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {
// Plays one short flight in a modal window that closes itself. Fly stores the phase and leg and
// shows the window, activation starts a timer, and its first tick with the window visible runs
// PlayFlight to the end. Phases 1 to 3 move the plane right and phase 4 moves it left, while an
// interceptor appears at the end of phase 2 or the start of phase 4.
constexpr int PlaneW = 110, PlaneH = 140, PlaneY = 20;
}

std::string FlightPictureName(int phase) {
  int cargo = 0, other = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = Played().ownedUnits[s];
    // The Item bound must be tested before the catalogue is indexed.
    if (u.Item == 0 || u.Location != 0 || u.Item > MaxCatalogue) continue;
    const TItem& it = Played().catalogue[u.Item];
    if (it.Category != ItemCategory::AirForce) continue;
    if (it.Kind == AirKind::CargoPlane)
      ++cargo;
    else if (it.Kind != AirKind::AttackHelicopter)
      ++other;
  }
  // Each count must stay one digit in the name: two cargo planes and seven others in phase 1 give
  // "AV25.BMP".
  cargo = std::min(cargo, 5);
  other = std::min(other, 5);
  return std::string(phase == 4 ? "RAV" : "AV") + std::to_string(cargo) + std::to_string(other) + ".BMP";
}

int FlightSteps(int leg) {
  switch (leg) {
    case 1: return 8;
    case 2: return 15;
    case 3: return 24;
    case 4: return 30;
    default: return 0;
  }
}

FlightScreen::FlightScreen() {
  SetBorderStyle(bsNone);
  SetClientSize(451, 285);
  SetPosition(poScreenCenter);
  FlightStartTimer.SetInterval(50);
  FlightStartTimer.SetEnabled(false);
  FlightStartTimer.OnTimer = [this] { FlightStartTimerTimer(); };
}

void FlightScreen::FormActivate() { FlightStartTimer.SetEnabled(true); }

void FlightScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\NEBO.jpg");
  const int W = ClientWidth(), H = ClientHeight();
  c.Pen.Color = clBlack;
  c.Pen.Style = psSolid;
  c.Pen.Width = 3;
  c.MoveTo(0, H - 2);
  c.LineTo(W - 2, H - 2);
  c.LineTo(W - 2, 0);
  c.Pen.Width = 1;
}

void FlightScreen::Fly(int phaseAndLeg) {
  PhaseAndLeg = phaseAndLeg;
  ShowModal();
}

void FlightScreen::FlightStartTimerTimer() {
  // While the window is not visible the timer keeps running, so a later tick tries again.
  if (!Visible()) return;
  // Stopped before the animation, so that no further tick starts a second flight.
  FlightStartTimer.SetEnabled(false);
  PlayFlight(PhaseAndLeg / 10, PhaseAndLeg % 10);
}

void FlightScreen::PlayFlight(int phase, int leg) {
  // The sky must be on the window before the boxes under the plane are saved from it.
  Update();
  TCanvas& c = Canvas();
  PlanePicture = FlightPictureName(phase);
  // A plane that cannot be read is reported once; the flight still runs its course without it.
  TBitmap plane;
  DrawOrReportPicture([&] { plane.LoadFromFile(DataPath("\\SLI\\SCR\\LET\\" + PlanePicture)); });
  plane.Transparent = true;
  TBitmap sky(PlaneW, PlaneH);
  Randomize();
  TBitmap enemy;
  DrawOrReportPicture([&] { enemy.LoadFromFile(DataPath("\\SLI\\SCR\\LET\\EN" + std::to_string(Random(3) + 1) + ".BMP")); });
  enemy.Transparent = true;

  const int steps = FlightSteps(leg);
  // Phase 3 starts where phase 2 of the same leg stops: leg 1 has 8 steps, so phase 2 goes from 20
  // to 100 and phase 3 from 100 to 180. Phase 4 starts at that same point and returns to 20.
  const int x0 = (phase == 3 || phase == 4) ? 20 + 10 * steps : 20;
  InterceptorX = -1;
  PlaneStartX = x0;

  // Only the box under the plane is saved and put back at each step; the window is never repainted.
  auto place = [&](int x) {
    // The sky must be saved before the plane is drawn over it. Neighbouring boxes overlap by 100
    // of their 110 pixels, so the old box must also be restored before the next save, or the saved
    // sky would contain the plane.
    sky.Canvas().CopyRect(Rect(0, 0, PlaneW, PlaneH), c, Rect(x, PlaneY, x + PlaneW, PlaneY + PlaneH));
    c.Draw(x, PlaneY, plane);
  };
  auto restore = [&](int x) { c.Draw(x, PlaneY, sky); };

  place(x0);
  int x = x0;
  if (phase == 4) {
    InterceptorX = x0 + 90;
    c.Draw(InterceptorX, PlaneY, enemy);
    Delay(75);
  }
  if (phase >= 1 && phase <= 3) {
    for (int k = 0; k < steps; ++k) {
      restore(x0 + 10 * k);
      x = x0 + 10 * (k + 1);
      place(x);
      Delay(40);
    }
  } else if (phase == 4) {
    for (int k = 0; k < steps; ++k) {
      restore(x0 - 10 * k);
      x = x0 - 10 * (k + 1);
      place(x);
      Delay(40);
    }
  }
  // With an unknown leg there are no steps, and x is still x0.
  PlaneEndX = x;
  if (phase == 2) {
    InterceptorX = x0 + 10 * steps + 90;
    c.Draw(InterceptorX, PlaneY, enemy);
    Delay(75);
    c.Font.Name = "ARIAL";
    c.Font.Height = 0;
    c.Font.Size = RoundHalfEven(Settings.FontScale * 12);
    c.Font.Style = fsBold;
    c.Font.Color = clRed;
    c.Brush.Style = bsClear;
    c.TextOut(160, 10, "INTERCEPT!");
    Delay(5);
    Delay(1100);
  }
  Close();
}
