// The travel dialog: distance and flight time to a destination, and "TRAVEL".
#include "screens/TravelDialog.h"

#include <cmath>

#include "game/Rounding.h"
#include "game/GameClock.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/Played.h"

// Asks whether to fly to a country, showing its details, the distance and the flight time. Ask
// stores the destination and runs the dialog modally; the button sets the answer and closes, while
// a click elsewhere closes with the answer still false. ComputeFlightTime writes the flight time
// into the game state, on activation and again at each paint, so the time on screen is the one
// stored there. The destination must be set before the dialog is shown, because activation already
// reads it.
std::string FlightTimeText(byte days, byte hours, byte minutes) {
  std::string s;
  if (days == 1) s += "1 Day ";
  else if (days >= 2 && days <= 99) s += std::to_string(days) + " Days ";
  if (hours == 1) s += "1 Hour ";
  else if (hours >= 2 && hours <= 99) s += std::to_string(hours) + " Hours ";
  if (minutes >= 1 && minutes <= 99) s += std::to_string(minutes) + " Min.";
  return s;
}

TravelDialog::TravelDialog() {
  SetBorderStyle(bsNone);
  SetClientSize(269, 250);
  SetPosition(poScreenCenter);
  TravelButton.Setup(this, 40, 203, 185, 25, "TRAVEL");
  TravelButton.SetFont(FontPx("Arial", 12, clBlack, fsBold));
  TravelButton.OnClick = [this] { TravelButtonClick(); };
  PlaneImage.Setup(this, 32, 56, 81, 73);
  PlaneImage.SetTransparent(true);
  // The picture covers part of the form, so its clicks are passed on to close the dialog as well.
  PlaneImage.OnClick = [this] { FormClick(); };
  // Escape, or Enter with nowhere to go, closes as a click beside the button does.
  SetDialogKeys({&TravelButton}, {}, true);
}

void TravelDialog::ComputeFlightTime() {
  // An invalid destination leaves the flight time of the previous call in the game state.
  if (Destination < 1 || Destination > MaxCountries) return;
  // Cut to 16 bits just as in the distance text, so the time is worked out from the same number of
  // miles that is shown.
  const word miles = static_cast<word>(CountryDistance(Played(), Played().game.CurrentCountry, Destination));
  TravelTime(miles, Played().game.Speed, Played().game.FlightDays, Played().game.FlightHours, Played().game.FlightMinutes);
}

void TravelDialog::FormActivate() {
  TravelButton.SetEnabled(Destination != Played().game.CurrentCountry);
  // The trip flies the time the dialog shows; it is known before the first paint too.
  ComputeFlightTime();
}

void TravelDialog::FormClick() { Close(); }

bool TravelDialog::Ask(byte country) {
  Destination = country;
  // Cleared before showing, or a "yes" from an earlier trip would be returned when the player now
  // cancels.
  TravelChosen = false;
  ShowModal();
  return TravelChosen;
}

void TravelDialog::TravelButtonClick() {
  TravelChosen = true;
  Close();
}

void TravelDialog::FormPaint() {
  TCanvas& c = Canvas();
  const int W = ClientWidth(), H = ClientHeight();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\NEBO1.JPG");
  c.Pen.Color = clBlack;
  c.Pen.Style = psSolid;
  c.Pen.Width = 3;
  c.MoveTo(0, H - 2);
  c.LineTo(W - 1, H - 2);
  c.LineTo(W - 1, 0);
  c.Pen.Width = 1;
  c.MoveTo(10, 35);
  c.LineTo(W - 10, 35);

  // CountryCount is the limit of the current game and MaxCountries that of the tables; a
  // destination has to pass both.
  if (Destination < 1 || Destination > Played().game.CountryCount || Destination > MaxCountries) {
    if (Settings.ReleaseMode == 0) ShowMessage("Trip: no destination country");
    return;
  }
  const byte dest = Destination;
  DrawCountryPanel(dest, 50, 30, c, 0, 1);

  c.Font.Name = "ARIAL";
  c.Font.Height = 0;
  c.Font.Size = RoundHalfEven(Settings.FontScale * 8);
  c.Font.Style = 0;
  c.Font.Color = clBlack;
  c.Brush.Style = bsClear;
  c.TextOut(W / 2 - 30, H - 15, "Click to cancel");

  const byte type = Played().countries[dest].StationType;
  const bool station = type >= 1 && type <= 5;
  std::string line = std::string(AgencyWord) + " station in country: " + (station ? Played().stationTypes[type].Name.Str() : "None");
  // Cut before it is measured, so the centring and the icon's place match the text that is drawn.
  if (line.size() > 40) line.resize(40);
  const int lw = c.TextWidth(line);
  const int lx = (W - lw) / 2;
  c.TextOut(lx, 150, line);
  // Centring counts the text alone and the icon follows two pixels after it. Types start at 1, the
  // images at 0.
  if (station) Pictures().SmallStationImages.Draw(c, lx + lw + 2, 151, type - 1);

  const int32_t miles = CountryDistance(Played(), Played().game.CurrentCountry, dest);
  const std::string here = Played().game.CurrentCountry >= 1 && Played().game.CurrentCountry <= MaxCountries
                               ? Played().countries[Played().game.CurrentCountry].Name.Str()
                               : std::string();
  const std::string dist = "Distance from " + here + ": " + std::to_string(static_cast<word>(miles)) + " Miles";
  c.TextOut((W - c.TextWidth(dist)) / 2, 165, dist);

  ComputeFlightTime();
  const std::string time = "FLIGHT TIME:  " + FlightTimeText(Played().game.FlightDays, Played().game.FlightHours, Played().game.FlightMinutes);
  c.Font.Size = RoundHalfEven(Settings.FontScale * 9);
  c.Font.Style = fsBold;
  const int tx = (W - c.TextWidth(time)) / 2;
  // Yellow goes first, one pixel down and right, so the black text on top gets a light edge.
  c.Font.Color = clYellow;
  c.TextOut(tx + 1, 181, time);
  c.Font.Color = clBlack;
  c.TextOut(tx, 180, time);
}
