// The coded message dialog: notices and yes/no questions chosen by Game.DialogCode and its two arguments.
#include "world/U82_porRaz.h"

#include <string>

#include "game/U00_FUNC.h"
#include "platform/Paths.h"

// Shows a centred 364 by 253 box whose text and buttons follow from Game.DialogCode, with
// DialogArg1 and DialogArg2 filling in names and amounts. Everything is rebuilt in FormActivate,
// so the three Game fields must be set before the dialog is shown. It blanks the labels, lets
// ComposeDialogText write the lines for the code, then uses OkOnly to swap YES and NO for a lone
// OK. The answer goes back to the caller through Tag.
TF_PORraz* F_PORraz = nullptr;

namespace {

// ComposeDialogText calls this for every code, even 202, where DialogArg1 is a country, so an id
// outside the catalogue must give an empty string rather than index MRO.
std::string ItemName(int32_t id) { return id >= 1 && id <= MaxCatalogue ? MRO[id].Name.Str() : std::string(); }

// Checks the item's own category and kind as well as the id, because both are used as 1-based
// indexes into ItemCategories.
std::string KindName(int32_t id) {
  if (id < 1 || id > MaxCatalogue) return {};
  const TItem& it = MRO[id];
  if (it.Category < 1 || it.Category > 10 || it.Kind < 1 || it.Kind > 10) return {};
  return ItemCategories[it.Category].Kinds[it.Kind].Name.Str();
}

std::string CountryName(int32_t c) { return c >= 1 && c <= MaxCountries ? Countries[c].Name.Str() : std::string(); }

std::string StationTypeName(int32_t t) { return t >= 1 && t <= 5 ? StationTypes[t].Name.Str() : std::string(); }

// Codes listed here are plain notices; the rest, such as 10 and 20, keep YES and NO. A new notice
// needs an entry here as well as its text in ComposeDialogText.
bool OkOnly(int32_t code) {
  switch (code) {
    case 15: case 16: case 100: case 105: case 110: case 115: case 201: case 202: return true;
    default: return false;
  }
}

}  // namespace

TF_PORraz::TF_PORraz() {
  SetBorderStyle(bsNone);
  SetClientSize(364, 253);
  SetPosition(poScreenCenter);
  Font = TFont{};
  Font.Name = "MS Sans Serif";
  const TFont bold = FontPx("Arial", 12, clBlack, fsBold);
  LB1.Setup(this, 56, 35, 241, 15);
  TLabel* lines[4] = {&LB2, &LB3, &LB4, &LB5};
  const int tops[4] = {60, 87, 114, 139};
  for (int k = 0; k < 4; ++k) lines[k]->Setup(this, 52, tops[k], 249, 15);
  for (TLabel* l : {&LB1, &LB2, &LB3, &LB4, &LB5}) {
    // With automatic sizing off, the labels keep their fixed width, which is what the centring
    // works against.
    l->SetAutoSize(false);
    l->SetTransparent(true);
    l->SetAlignment(taCenter);
    l->SetFont(bold);
  }
  LB6.Setup(this, 52, 235, 249, 13);
  LB6.SetAutoSize(false);
  LB6.SetTransparent(true);
  LB6.SetAlignment(taCenter);
  BT1.Setup(this, 48, 194, 57, 33, "YES");
  BT1.OnClick = [this] { BT1Click(); };
  BT2.Setup(this, 247, 194, 57, 33, "NO");
  BT2.OnClick = [this] { BT2Click(); };
  bt3.Setup(this, 149, 194, 57, 33, "OK");
  bt3.OnClick = [this] { bt3Click(); };
  Memo1.Setup(this, 88, 134, 179, 52);
  Memo1.SetReadOnly(true);
  Memo1.SetColor(clSilver);
  Memo1.SetScrollBars(true);
  Memo1.SetFont(FontPx("Arial", 12));
  // The memo covers the place of LB5, which code 100 leaves blank, so the two do not collide.
  Memo1.SetText(
      "A trading and strategy game of private agencies.\r\nFly your cargo planes between 117 countries, "
      "trade on their markets, build stations and fight for your missions.");
  Memo1.Hide();
}

void TF_PORraz::FormActivate() {
  const int32_t code = Game.DialogCode;
  Memo1.SetVisible(code == 100);
  // Clears the answer of the previous showing; bt3Click sets no Tag, so OK reports this 0.
  Tag = 0;
  // ComposeDialogText writes just the lines a code needs, so text left from the last message would
  // otherwise remain.
  for (TLabel* l : {&LB1, &LB2, &LB3, &LB4, &LB5, &LB6}) l->SetCaption("");
  BT1.SetCaption("YES");
  BT1.Show();
  BT2.SetCaption("NO");
  BT2.Show();
  bt3.SetCaption("OK");
  bt3.Hide();
  // A code that does not fit a byte becomes 0, which has no text, instead of wrapping round to
  // another message: 266 would turn into 10.
  ComposeDialogText(code >= 0 && code <= 255 ? static_cast<byte>(code) : 0);
  if (OkOnly(code)) {
    BT1.Hide();
    BT2.Hide();
    bt3.Show();
  }
}

void TF_PORraz::ComposeDialogText(byte code) {
  const std::string name = ItemName(Game.DialogArg1);
  // Formatted for every code but used by 10 and 20 alone; for 202 the same argument is a station
  // type.
  const std::string money = FormatMoney(Game.DialogArg2);
  switch (code) {
    case 10:
      LB2.SetCaption("Do you want to sell");
      LB3.SetCaption(name);
      LB4.SetCaption("for  " + money);
      break;
    case 15:
      LB1.SetCaption("At this moment you can not sell");
      LB2.SetCaption(name + " because");
      LB3.SetCaption("there isn`t enough free cargo space");
      LB4.SetCaption("in other planes.");
      LB5.SetCaption("Try to increase free cargo space.");
      break;
    case 16:
      LB1.SetCaption("At this moment you CAN`T sell");
      LB2.SetCaption(name + " because");
      LB3.SetCaption("this is your ONLY cargo aircraft.");
      LB4.SetCaption("Try to buy additional plane");
      LB5.SetCaption("and then sell this one.");
      break;
    case 20:
      LB1.SetCaption("Do you want to repair");
      LB2.SetCaption(KindName(Game.DialogArg1) + " " + name);
      LB4.SetCaption("for " + money);
      break;
    case 100:
      LB1.SetCaption("Varrenhold");
      LB2.SetCaption("Duskmere Edition");
      LB3.SetCaption("Version: " + Settings.VersionText.Str() + Settings.VersionSeparator.Str() +
                     std::to_string(Settings.Build));
      break;
    case 105: LB3.SetCaption("Enemy retreated."); break;
    case 110: LB3.SetCaption("Enemy has left the country."); break;
    case 115:
      LB2.SetCaption("End of last turn.");
      LB3.SetCaption("Fight has finished.");
      break;
    case 201:
      LB1.SetCaption("You are dead.");
      LB2.SetCaption("End of Mission.");
      break;
    case 202:
      LB1.SetCaption("Your " + CountryName(Game.DialogArg1) + " " + StationTypeName(Game.DialogArg2) + " is destroyed");
      break;
    default: break;
  }
}

void TF_PORraz::FormPaint() {
  TCanvas& c = Canvas();
  TJPEGImage sky;
  sky.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\NEBO1.JPG"));
  c.Draw(0, 0, sky);
  // Drawn after the sky picture, which would otherwise cover the edge.
  DrawShadowEdge(c, static_cast<word>(ClientWidth()), static_cast<word>(ClientHeight()));
}

void TF_PORraz::BT1Click() {
  PlaySoundEffect(ClickSound);
  // Tag is set before closing so that the caller finds the answer once the modal call returns.
  Tag = 1;
  Close();
}

void TF_PORraz::BT2Click() {
  PlaySoundEffect(ClickSound);
  Tag = 2;
  Close();
}

void TF_PORraz::bt3Click() {
  PlaySoundEffect(ClickSound);
  Close();
}
