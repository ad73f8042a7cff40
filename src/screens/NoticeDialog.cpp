// The second coded notice (the character's death, a station destroyed); created at start, never shown in play.
#include "screens/NoticeDialog.h"

#include <string>

#include "screens/SharedPictures.h"
#include "game/Sounds.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "screens/Played.h"

// Shows one of two short notices, chosen by a code, in a small centred window. Open stores the
// code and shows the dialog modally; FormActivate then turns the code into captions. For a lost
// station it takes country and type from the game's dialog arguments, so these must be set before
// Open.
NoticeDialog::NoticeDialog() {
  SetBorderStyle(bsNone);
  SetClientSize(364, 253);
  SetPosition(poScreenCenter);
  const TFont bold = FontPx("Arial", 12, clBlack, fsBold);
  FirstLineLabel.Setup(this, 56, 35, 241, 15);
  SecondLineLabel.Setup(this, 52, 60, 249, 15);
  for (TLabel* l : {&FirstLineLabel, &SecondLineLabel}) {
    l->SetAutoSize(false);
    l->SetTransparent(true);
    l->SetAlignment(taCenter);
    l->SetFont(bold);
  }
  OkButton.Setup(this, 149, 194, 57, 33, "OK");
  OkButton.OnClick = [this] {
    PlayClickSound();
    Close();
  };
  SetDialogKeys({&OkButton}, {&OkButton});
}

void NoticeDialog::Open(DialogCode notice) {
  Notice = notice;
  ShowModal();
}

void NoticeDialog::FormActivate() {
  // Both lines are cleared first because a lost station writes only the first one; after a defeat,
  // "End of Mission." would otherwise remain below it.
  FirstLineLabel.SetCaption("");
  SecondLineLabel.SetCaption("");
  if (Notice == DialogCode::Defeat) {
    FirstLineLabel.SetCaption("You are dead.");
    SecondLineLabel.SetCaption("End of Mission.");
  } else if (Notice == DialogCode::StationLost) {
    // An argument out of range leaves its name empty instead of reading past the array.
    const int32_t c = Played().game.DialogArg1, t = Played().game.DialogArg2;
    FirstLineLabel.SetCaption("Your " + (c >= 1 && c <= MaxCountries ? Played().countries[c].Name.Str() : std::string()) + " " +
                   (t >= 1 && t <= 5 ? Played().stationTypes[t].Name.Str() : std::string()) + " is destroyed");
  }
}

void NoticeDialog::FormPaint() {
  TCanvas& c = Canvas();
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\NEBO1.JPG");
  DrawShadowEdge(c, static_cast<word>(ClientWidth()), static_cast<word>(ClientHeight()));
}
