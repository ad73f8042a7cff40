// The second coded notice (the character's death, a station destroyed); created at start, never shown in play.
#include "world/U89_por_ost.h"

#include <string>

#include "game/U00_FUNC.h"
#include "platform/Paths.h"

// Shows a notice of up to two lines with a single OK button. Here Tag is an input that selects the
// text, so it has to be set before the form is activated, and closing leaves it unchanged.
// FormActivate rewrites both lines on each activation.
TF_POR_ost* F_POR_ost = nullptr;

TF_POR_ost::TF_POR_ost() {
  SetBorderStyle(bsNone);
  SetClientSize(364, 253);
  SetPosition(poScreenCenter);
  const TFont bold = FontPx("Arial", 12, clBlack, fsBold);
  LB1.Setup(this, 56, 35, 241, 15);
  LB2.Setup(this, 52, 60, 249, 15);
  for (TLabel* l : {&LB1, &LB2}) {
    l->SetAutoSize(false);
    l->SetTransparent(true);
    l->SetAlignment(taCenter);
    l->SetFont(bold);
  }
  bt3.Setup(this, 149, 194, 57, 33, "OK");
  bt3.OnClick = [this] {
    PlaySoundEffect(ClickSound);
    Close();
  };
}

void TF_POR_ost::FormActivate() {
  LB1.SetCaption("");
  LB2.SetCaption("");
  // Another Tag value leaves both lines blank, since they were cleared just above.
  if (Tag == 201) {
    LB1.SetCaption("You are dead.");
    LB2.SetCaption("End of Mission.");
  } else if (Tag == 202) {
    // Both arguments are range-checked before indexing; a country of 0, for example, simply leaves
    // its name out of the sentence.
    const int32_t c = Game.DialogArg1, t = Game.DialogArg2;
    LB1.SetCaption("Your " + (c >= 1 && c <= MaxCountries ? Countries[c].Name.Str() : std::string()) + " " +
                   (t >= 1 && t <= 5 ? StationTypes[t].Name.Str() : std::string()) + " is destroyed");
  }
}

void TF_POR_ost::FormPaint() {
  TCanvas& c = Canvas();
  TJPEGImage sky;
  sky.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\NEBO1.JPG"));
  c.Draw(0, 0, sky);
  DrawShadowEdge(c, static_cast<word>(ClientWidth()), static_cast<word>(ClientHeight()));
}
