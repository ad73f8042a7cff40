// The coded message dialog: notices and yes/no questions chosen by Game.DialogCode and its two arguments.
#include "screens/MessageDialog.h"

#include <string>

#include "screens/SharedPictures.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "screens/Panels.h"
#include "platform/Paths.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {

// An id outside 1..MaxCatalogue gives an empty name, so the catalogue is not indexed out of range.
// ComposeDialogText calls this for every code, even when DialogArg1 holds a country number; the
// result then goes unused.
std::string ItemName(int32_t id) { return id >= 1 && id <= MaxCatalogue ? Played().catalogue[id].Name.Str() : std::string(); }

// Goes in two steps, from the item to its Category and Kind, then to the name of that kind. Both
// numbers index tables, so each must lie in 1..10, otherwise the name is empty.
std::string KindName(int32_t id) {
  if (id < 1 || id > MaxCatalogue) return {};
  const TItem& it = Played().catalogue[id];
  if (it.Category < 1 || it.Category > 10 || it.Kind < 1 || it.Kind > 10) return {};
  return Played().itemCategories[it.Category].Kinds[it.Kind].Name.Str();
}

std::string CountryName(int32_t c) { return c >= 1 && c <= MaxCountries ? Played().countries[c].Name.Str() : std::string(); }

std::string StationTypeName(int32_t t) { return t >= 1 && t <= 5 ? Played().stationTypes[t].Name.Str() : std::string(); }

// Lists the codes that only tell the player something. UnitSale, Repair and unknown codes return
// false and keep YES and NO. A new notice needs an entry here as well as its text in
// ComposeDialogText, or it appears with the two question buttons.
bool OkOnly(int32_t code) {
  switch (code) {
    case Stored(DialogCode::PlaneCargoInUse): case Stored(DialogCode::LastCargoPlane): case Stored(DialogCode::About):
    case Stored(DialogCode::EnemyRetreated): case Stored(DialogCode::GroupMovesOn): case Stored(DialogCode::TurnLimit):
    case Stored(DialogCode::Defeat): case Stored(DialogCode::StationLost):
      return true;
    default: return false;
  }
}

}  // namespace

MessageDialog::MessageDialog() {
  SetBorderStyle(bsNone);
  SetClientSize(364, 253);
  SetPosition(poScreenCenter);
  Font = TFont{};
  Font.Name = "MS Sans Serif";
  const TFont bold = FontPx("Arial", 12, clBlack, fsBold);
  FirstLineLabel.Setup(this, 56, 35, 241, 15);
  // These four lines start 4 pixels further left than the first and are 8 wider, so all five share
  // one centre: 56 + 241 / 2 and 52 + 249 / 2 both give 176.5.
  TLabel* lines[4] = {&SecondLineLabel, &ThirdLineLabel, &FourthLineLabel, &FifthLineLabel};
  const int tops[4] = {60, 87, 114, 139};
  for (int k = 0; k < 4; ++k) lines[k]->Setup(this, 52, tops[k], 249, 15);
  for (TLabel* l : {&FirstLineLabel, &SecondLineLabel, &ThirdLineLabel, &FourthLineLabel, &FifthLineLabel}) {
    // The width must stay fixed, because centring works within the label's box; a box shrunk to
    // its caption would sit at the left edge.
    l->SetAutoSize(false);
    l->SetTransparent(true);
    l->SetAlignment(taCenter);
    l->SetFont(bold);
  }
  FooterLabel.Setup(this, 52, 235, 249, 13);
  FooterLabel.SetAutoSize(false);
  FooterLabel.SetTransparent(true);
  FooterLabel.SetAlignment(taCenter);
  YesButton.Setup(this, 48, 194, 57, 33, "YES");
  YesButton.OnClick = [this] { YesButtonClick(); };
  NoButton.Setup(this, 247, 194, 57, 33, "NO");
  NoButton.OnClick = [this] { NoButtonClick(); };
  OkButton.Setup(this, 149, 194, 57, 33, "OK");
  OkButton.OnClick = [this] { OkButtonClick(); };
  // OkButton stands in both lists because in a notice it takes the place of YES and NO together.
  SetDialogKeys({&YesButton, &OkButton}, {&NoButton, &OkButton});
  AboutMemo.Setup(this, 88, 134, 179, 52);
  AboutMemo.SetReadOnly(true);
  AboutMemo.SetColor(clSilver);
  AboutMemo.SetScrollBars(true);
  AboutMemo.SetFont(FontPx("Arial", 12));
  AboutMemo.SetText(
      "A trading and strategy game of private agencies.\r\nFly your cargo planes between 117 countries, "
      "trade on their markets, build stations and fight for your missions.");
  AboutMemo.Hide();
}

// ShowModal returns only once the dialog is closed, so Answer is final when it is read here.
DialogAnswer MessageDialog::Ask() {
  ShowModal();
  return Answer;
}

// Rebuilds the whole dialog from the game state at each showing, so nothing of an earlier code
// remains. The code and its arguments must therefore be set before the dialog opens.
void MessageDialog::FormActivate() {
  const int32_t code = Played().game.DialogCode;
  AboutMemo.SetVisible(code == DialogCode::About);
  // Without this reset, a dialog closed by other means would return the YES or NO of the showing
  // before.
  Answer = DialogAnswer::Ok;
  // ComposeDialogText fills only the lines its code uses, so the others must be blanked first;
  // EnemyRetreated, for one, sets just the third.
  for (TLabel* l : {&FirstLineLabel, &SecondLineLabel, &ThirdLineLabel, &FourthLineLabel, &FifthLineLabel, &FooterLabel}) l->SetCaption("");
  YesButton.SetCaption("YES");
  YesButton.Show();
  NoButton.SetCaption("NO");
  NoButton.Show();
  OkButton.SetCaption("OK");
  OkButton.Hide();
  // The code is stored as int32_t but passed as a byte. Anything outside 0..255 becomes 0 instead
  // of wrapping; 257 would otherwise arrive as 1.
  ComposeDialogText(code >= 0 && code <= 255 ? static_cast<byte>(code) : 0);
  // Runs after YES and NO were shown above, so a notice swaps them for OK while a question needs
  // no further step.
  if (OkOnly(code)) {
    YesButton.Hide();
    NoButton.Hide();
    OkButton.Show();
  }
}

void MessageDialog::ComposeDialogText(byte code) {
  // The arguments are read here as an item id and a sum of money, the commonest meaning.
  // StationLost reads the same two fields again as a country and a station type.
  const std::string name = ItemName(Played().game.DialogArg1);
  const std::string money = FormatMoney(Played().game.DialogArg2);
  switch (code) {
    case Stored(DialogCode::UnitSale):
      SecondLineLabel.SetCaption("Do you want to sell");
      ThirdLineLabel.SetCaption(name);
      FourthLineLabel.SetCaption("for  " + money);
      break;
    case Stored(DialogCode::PlaneCargoInUse):
      FirstLineLabel.SetCaption("At this moment you can not sell");
      SecondLineLabel.SetCaption(name + " because");
      ThirdLineLabel.SetCaption("there isn`t enough free cargo space");
      FourthLineLabel.SetCaption("in other planes.");
      FifthLineLabel.SetCaption("Try to increase free cargo space.");
      break;
    case Stored(DialogCode::LastCargoPlane):
      FirstLineLabel.SetCaption("At this moment you CAN`T sell");
      SecondLineLabel.SetCaption(name + " because");
      ThirdLineLabel.SetCaption("this is your ONLY cargo aircraft.");
      FourthLineLabel.SetCaption("Try to buy additional plane");
      FifthLineLabel.SetCaption("and then sell this one.");
      break;
    case Stored(DialogCode::Repair):
      FirstLineLabel.SetCaption("Do you want to repair");
      SecondLineLabel.SetCaption(KindName(Played().game.DialogArg1) + " " + name);
      FourthLineLabel.SetCaption("for " + money);
      break;
    case Stored(DialogCode::About):
      FirstLineLabel.SetCaption("Varrenhold");
      SecondLineLabel.SetCaption("Duskmere Edition");
      ThirdLineLabel.SetCaption("Version: " + Settings.VersionText.Str() + Settings.VersionSeparator.Str() +
                     std::to_string(Settings.Build));
      break;
    case Stored(DialogCode::EnemyRetreated): ThirdLineLabel.SetCaption("Enemy retreated."); break;
    case Stored(DialogCode::GroupMovesOn): ThirdLineLabel.SetCaption("Enemy has left the country."); break;
    case Stored(DialogCode::TurnLimit):
      SecondLineLabel.SetCaption("End of last turn.");
      ThirdLineLabel.SetCaption("Fight has finished.");
      break;
    case Stored(DialogCode::Defeat):
      FirstLineLabel.SetCaption("You are dead.");
      SecondLineLabel.SetCaption("End of Mission.");
      break;
    case Stored(DialogCode::StationLost):
      FirstLineLabel.SetCaption("Your " + CountryName(Played().game.DialogArg1) + " " + StationTypeName(Played().game.DialogArg2) + " is destroyed");
      break;
    // An unknown code leaves all lines blank, and since OkOnly is false for it, YES and NO stay
    // visible.
    default: break;
  }
}

void MessageDialog::FormPaint() {
  TCanvas& c = Canvas();
  // The background goes first, because it would cover the edge drawn after it.
  DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\FULL\\NEBO1.JPG");
  DrawShadowEdge(c, static_cast<word>(ClientWidth()), static_cast<word>(ClientHeight()));
}

void MessageDialog::YesButtonClick() {
  PlayClickSound();
  // Set before Close, since closing ends the modal showing and Ask then returns this value.
  Answer = DialogAnswer::Yes;
  Close();
}

void MessageDialog::NoButtonClick() {
  PlayClickSound();
  Answer = DialogAnswer::No;
  Close();
}

// Leaves Answer alone: FormActivate has already set it to Ok.
void MessageDialog::OkButtonClick() {
  PlayClickSound();
  Close();
}
