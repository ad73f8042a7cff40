// The encounter dialog: what an encounter asks before a battle, and the briefing of a country action.
#include "screens/EncounterDialog.h"

#include "combat/Battle.h"
#include "combat/Encounters.h"
#include "screens/SharedPictures.h"
#include "game/Countries.h"

#include "game/Rounding.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "screens/Panels.h"
#include "screens/Screens.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "platform/Paths.h"
#include "screens/Played.h"

namespace {

// Shows one modal dialog in two roles: the question before a battle and the briefing of a country
// action. AskEncounter and AskBriefing set ActionCode and a default result, then wait in
// ShowModal; FormActivate treats codes from 37 up as a briefing and lower ones as an encounter. An
// encounter goes from Page 1, the question, to Page 2 for fighting or Page 3 for yielding, with
// its text held in lines_ and copied to five labels. A briefing is painted straight onto the
// canvas and uses no pages. A click on the form closes it once Yes and No are hidden.
std::string CountryName(int c) { return c >= 1 && c <= MaxCountries ? Played().countries[c].Name.Str() : std::string(); }

// An invalid station gives country 0, which CountryName turns into an empty name.
int StationCountry(int s) { return s >= 1 && s <= MaxStations ? Played().stations[s].Country : 0; }

std::string StationTypeOf(int s) {
  // Two lookups need two guards: the station number here, then its type, which must be 1..5.
  if (s < 1 || s > MaxStations) return {};
  const int t = Played().stations[s].Type;
  return t >= 1 && t <= 5 ? Played().stationTypes[t].Name.Str() : std::string();
}

// A group number out of range counts as not aggressive. The question, the fight page and the yield
// page all ask here, so their wording agrees for the same group.
bool GroupAggressive() {
  const int g = Played().encounter.EnemyGroup;
  return g >= 1 && g <= MaxEnemyGroups && Played().enemyGroups[g].Aggressive != 0;
}

// These two ranges repeat the case labels of the group encounters further down; a new group code
// has to be added in both places.
bool StationGroupCode(int code) { return code >= 101 && code <= 104; }
bool CountryGroupCode(int code) { return code >= 301 && code <= 304; }

}  // namespace

// ---------------------------------------------------------------- the dialog

EncounterDialog::EncounterDialog() {
  SetBorderStyle(bsNone);
  SetClientSize(356, 240);
  SetPosition(poScreenCenter);
  Font = TFont{};
  Font.Name = "MS Sans Serif";
  const int tops[5] = {28, 55, 82, 109, 136};
  for (int i = 1; i <= 5; ++i) {
    TLabel* l = Label(i);
    l->SetAutoSize(false);  // before placing, or the empty caption shrinks the box to nothing
    l->Setup(this, 5, tops[i - 1], 345, 18);
    l->SetTransparent(true);
    l->SetAlignment(taCenter);
  }
  FirstLineLabel.OnClick = [this] { FirstLineLabelClick(); };
  SecondLineLabel.OnClick = [this] { SecondLineLabelClick(); };
  ThirdLineLabel.OnClick = [this] { ThirdLineLabelClick(); };
  FourthLineLabel.OnClick = [this] { FourthLineLabelClick(); };
  FifthLineLabel.OnClick = [this] { FifthLineLabelClick(); };
  for (int i = 1; i <= 5; ++i) SetLineFont(i, 10);

  YesButton.Setup(this, 36, 187, 73, 33, "YES");
  YesButton.OnClick = [this] { YesButtonClick(); };
  NoButton.Setup(this, 252, 186, 73, 33, "NO");
  NoButton.OnClick = [this] { NoButtonClick(); };
  OkButton.Setup(this, 148, 186, 65, 33, "OK");
  OkButton.OnClick = [this] { OkButtonClick(); };

  const TFont extra = FontPx("Arial", 16, clYellow, fsBold);
  BriefingYesButton.Setup(this, 8, 201, 121, 25, "Yes");
  BriefingYesButton.SetFlat(true);
  BriefingYesButton.SetFont(extra);
  BriefingYesButton.OnClick = [this] { BriefingYesButtonClick(); };
  BriefingNoButton.Setup(this, 224, 201, 121, 25, "No");
  BriefingNoButton.SetFlat(true);
  BriefingNoButton.SetFont(extra);
  BriefingNoButton.OnClick = [this] { BriefingNoButtonClick(); };
  // All four start hidden, because the role is known only when FormActivate runs and shows the
  // pair it needs.
  for (TControl* c : {static_cast<TControl*>(&YesButton), static_cast<TControl*>(&NoButton), static_cast<TControl*>(&BriefingYesButton),
                      static_cast<TControl*>(&BriefingNoButton)})
    c->Hide();
  // The pages that a click closes close on either key too.
  SetDialogKeys({&YesButton, &OkButton, &BriefingYesButton}, {&NoButton, &OkButton, &BriefingNoButton}, true);
}

// Lines count from 1 like lines_. Any number other than 1..4 gives the fifth label, so the result
// is never null.
TLabel* EncounterDialog::Label(int line) {
  switch (line) {
    case 1: return &FirstLineLabel;
    case 2: return &SecondLineLabel;
    case 3: return &ThirdLineLabel;
    case 4: return &FourthLineLabel;
    default: return &FifthLineLabel;
  }
}

void EncounterDialog::SetLineFont(int line, int nominalSize) {
  TFont f;
  f.Name = "Arial";
  // The nominal size follows the display's font scale: 10 at a scale of 1.25 is 12.5, which rounds
  // half to even and becomes 12.
  f.Size = RoundHalfEven(Settings.FontScale * nominalSize);
  f.Style = fsBold;
  // The colour comes from the current encounter, so a line resized later keeps matching the
  // others.
  f.Color = textColour_;
  Label(line)->SetFont(f);
}

// Changes to lines_ stay invisible until this copies them to the labels.
void EncounterDialog::ShowLines() {
  for (int i = 1; i <= 5; ++i) Label(i)->SetCaption(lines_[i]);
}

// Other combat types give an empty name, and DrawEncounterPicture then draws only the frame.
std::string EncounterDialog::EncounterPictureName(int combatType) {
  switch (combatType) {
    case 1: case 2: return "porCITY";
    case 3: return "porLAND";
    case 4: return "porCITY2";
    case 5: return "porSKY";
    default: return {};
  }
}

std::string EncounterDialog::ActionPictureName(int code) {
  switch (code) {
    case 37: return "coup";
    case 47: return "steal";
    case 48: return "murder";
    default: return {};
  }
}

EncounterAnswer EncounterDialog::AskEncounter() {
  // Code 0 is below 37 and so selects the encounter role, clearing whatever an earlier briefing
  // left here.
  ActionCode = 0;
  ActionCountry = 0;
  // Fight is the answer unless CloseEncounterIfDone finds that the player yielded.
  Answer = EncounterAnswer::Fight;
  ShowModal();
  return Answer;
}

bool EncounterDialog::AskBriefing(word code, byte country) {
  ActionCode = code;
  ActionCountry = country;
  // Refusal is the starting value, so only the briefing's Yes button can make the result true.
  BriefingAccepted = false;
  ShowModal();
  return BriefingAccepted;
}

void EncounterDialog::FormActivate() {
  for (int i = 1; i <= 5; ++i) {
    // The same dialog object is shown again and again, so text of the previous showing has to go
    // first.
    lines_[i].clear();
    Label(i)->SetCaption("");
  }
  YesButton.Hide();
  NoButton.Hide();
  BriefingYesButton.Hide();
  BriefingNoButton.Hide();
  // This tests ActionCode, not the encounter's own code. An encounter may itself have code 37, 47
  // or 48 and is still asked as a question, because AskEncounter sets ActionCode to 0.
  briefing_ = ActionCode >= 37;
  if (!briefing_) {
    Avoided = false;
    Page = 1;
    ComposeEncounterQuestion();
    // Lets the warning about missing units appear once for this encounter.
    UnitCheckAsked = false;
    // ComposeEncounterQuestion has just built the fonts in the colour of the previous encounter;
    // this picks the new colour and applies it to all five lines.
    SetEncounterTextColours();
  } else {
    // A flag left from an earlier encounter must not turn a dismissed briefing into an answer.
    Avoided = false;
    OkButton.Hide();
    BriefingYesButton.Show();
    BriefingYesButton.SetEnabled(true);
    BriefingNoButton.Show();
    BriefingNoButton.SetEnabled(true);
  }
}

void EncounterDialog::FormPaint() {
  if (!briefing_) {
    DrawEncounterPicture(EncounterPictureName(Played().encounter.CombatType));
    // The page functions run again on every repaint, so they must bear repeating. That is why the
    // unit warning is guarded by a flag and the payment sits in NoButtonClick instead of
    // ShowYieldPage.
    if (Page == 2) ShowFightPage();
    else if (Page == 3) ShowYieldPage();
  } else {
    DrawEncounterPicture(ActionPictureName(ActionCode));
    DrawActionBriefing(ActionCode);
  }
}

void EncounterDialog::FormClick() { CloseEncounterIfDone(); }

void EncounterDialog::DrawEncounterPicture(const std::string& name) {
  TCanvas& c = Canvas();
  // The picture goes first so that the frame lines below stay on top of it.
  if (!name.empty()) DrawDataPicture(c, 0, 0, "\\SLI\\SCR\\POR\\" + name + ".JPG");
  const int w = ClientWidth(), h = ClientHeight();
  c.Pen.Color = clBlack;
  c.Pen.Mode = pmCopy;
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  c.MoveTo(0, h);
  c.LineTo(0, 0);
  c.LineTo(w, 0);
  // The left and top edges are one pixel wide; the bottom and right edges get three.
  c.Pen.Width = 3;
  c.MoveTo(0, h - 2);
  c.LineTo(w - 1, h - 2);
  c.LineTo(w - 1, 0);
  c.Pen.Width = 1;
}

void EncounterDialog::ComposeEncounterQuestion() {
  for (int i = 1; i <= 5; ++i) SetLineFont(i, 10);
  YesButton.SetCaption("YES");
  YesButton.Show();
  NoButton.SetCaption("NO");
  NoButton.Show();
  // In tutorial mode the No button is visible but disabled, so the player cannot yield here.
  NoButton.SetEnabled(Played().game.TutorialMode == 0);
  OkButton.Hide();
  OkButton.SetCaption("OK");

  std::string title, subtitle;
  GetCombatTitles(Played(), title, subtitle);
  // A short name for the dialog's own array: writing to it changes lines_ directly, and index 0 is
  // not used.
  std::string* L = lines_;
  L[1] = title;
  L[2] = subtitle;
  L[3] = L[4] = L[5] = "";

  const int code = Played().encounter.Code;
  const std::string agency = AgencyWord;
  const std::string country = CountryName(Played().encounter.Country);
  const std::string second = CountryName(Played().encounter.SecondCountry);
  const std::string money = FormatMoney(Played().encounter.ContractMoney);
  const std::string type = StationTypeOf(Played().encounter.Station);
  const std::string stationCountry = CountryName(StationCountry(Played().encounter.Station));
  const std::string unforgiving = "(Government of " + country + " won`t forget this action!)";
  auto buttons = [this](const char* first, const char* other) {
    YesButton.SetCaption(first);
    NoButton.SetCaption(other);
  };
  // For encounters that leave no choice. OK closes the dialog without marking it avoided, so the
  // answer stays Fight.
  auto onlyOk = [this] {
    YesButton.Hide();
    NoButton.Hide();
    OkButton.Show();
  };

  switch (code) {
    case 21:
      L[3] = "You must pay customs tax: " + money + " in cash.";
      L[4] = "Will you fight or pay?";
      buttons("Fight", "Pay Tax");
      break;
    case 31: case 46: case 54: {
      // A country number above the array counts as relation 0 instead of being looked up.
      const int relation = Played().encounter.Country <= MaxCountries ? Played().countries[Played().encounter.Country].Relation : 0;
      L[2] = IsEnemyRelation(relation) ? country + " wants to arrest you."
                                       : "At this moment, you are not welcome in " + country;
      L[3] = "(" + agency + " status in " + country + " : " + CountryStatusText(relation, 1) + ")";
      L[4] = "Do you insist to enter this country?";
      buttons("YES", "Runaway");
      break;
    }
    case 37:
      L[2] = "Are you ready to overthrow";
      L[3] = "Government of " + country + "?";
      L[4] = "Reward (1): Free Agency " + Played().stationTypes[5].Name.Str() + " in country.";
      L[5] = "Reward (2),(3): 3 Heavy Units, `Ally` Agency status.";
      buttons("YES", "NO");
      break;
    case 42:
      L[2] = "Are you ready to rob";
      L[3] = "the " + CentralBankName(Played(), Played().encounter.Country) + "?";
      L[4] = unforgiving;
      buttons("YES", "NO");
      break;
    case 43:
      L[3] = "Criminals want " + money + " in cash.";
      L[4] = "Will you fight or pay?";
      buttons("Fight", "Pay");
      break;
    case 45:
      L[1] = "Authorities of " + country;
      L[2] = "found WMD in your cargo.";
      L[3] = "Trade of WMD is strictly forbidden.";
      L[4] = "Will you fight?";
      buttons("Fight", "Runaway");
      break;
    case 47:
      L[2] = "Are you ready to steal documents";
      L[3] = "from " + country + " ministry?";
      L[4] = unforgiving;
      buttons("YES", "NO");
      break;
    case 48:
      L[2] = "Are you ready to eliminate";
      L[3] = country + " Politician?";
      L[4] = unforgiving;
      buttons("YES", "NO");
      break;
    case 52:
      L[1] = second + " is under sanctions";
      L[2] = "performed by " + country;
      L[3] = "You are entering forbidden flight zone.";
      L[4] = "Do you want to continue?";
      buttons("YES", "Runaway");
      break;
    case 53:
      L[1] = country + " is in war with " + second;
      L[2] = "Air Force of " + country + " has blocked this airspace";
      L[3] = "You are entering forbidden war zone";
      L[4] = "Do you want to continue?";
      buttons("YES", "Runaway");
      break;
    case 101: case 102: case 103: case 104:
      L[1] = "Agency " + type + " " + stationCountry + " informs:";
      L[2] = "Enemy group has arrived in " + stationCountry;
      // An aggressive group at a station forces the defence, while a defensive one may be let go.
      // For codes 301..304 the player can decline in both cases.
      if (GroupAggressive()) {
        L[3] = "(Enemy is aggressive)";
        L[4] = "You must defend your " + type;
        onlyOk();
      } else {
        L[3] = "(Enemy is defensive)";
        L[4] = "Do you want your " + agency + " " + type + " to attack group?";
        buttons("Attack", "Let them go");
      }
      break;
    case 202:
      L[3] = "Your " + agency + " " + type + " " + " in " + country;
      L[4] = "must pay tax ammount: " + money + ".";
      L[5] = "Will you fight or pay?";
      buttons("Fight", "Pay");
      break;
    case 203: case 204: case 205: {
      // Codes 203, 204 and 205 share one text and differ only in who attacks: army, police or air
      // force.
      const char* who = code == 203 ? "Army of " : code == 204 ? "Police of " : "Air Force of ";
      L[3] = who + country + " want to ";
      L[4] = "destroy your " + agency + " " + type + " in " + country + ".";
      onlyOk();
      break;
    }
    case 206:
      L[3] = "Criminals want " + money + " in cash";
      L[4] = "from your " + agency + " " + type + " in " + country + ".";
      L[5] = "Will you fight or pay?";
      buttons("Fight", "Pay");
      break;
    case 301: case 302: case 303: case 304:
      L[1] = "Enemy group is in " + country;
      if (GroupAggressive()) {
        L[3] = "(Enemy is aggressive)";
        L[4] = "Will you fight?";
        buttons("Fight", "Runaway");
      } else {
        L[3] = "(Enemy is defensive)";
        L[4] = "Do you want to attack?";
        buttons("Fight", "Let them go");
      }
      break;
    // An unlisted code keeps the combat titles and the plain YES and NO.
    default: break;
  }
  ShowLines();
}

void EncounterDialog::SetEncounterTextColours() {
  const int code = Played().encounter.Code;
  const bool group = StationGroupCode(code) || CountryGroupCode(code);
  // Yellow text goes with codes 31 and 203 whatever the combat type, and with group encounters
  // only for combat type 3. Code 102 is yellow with type 3 and black with type 1.
  textColour_ = (code == 31 || code == 203 || (group && Played().encounter.CombatType == 3)) ? clYellow : clBlack;
  for (int i = 1; i <= 5; ++i) {
    TFont f = Label(i)->Font();
    f.Color = textColour_;
    Label(i)->SetFont(f);
  }
}

void EncounterDialog::YesButtonClick() {
  PlayClickSound();
  // If the player backs out of the unit warning, Page is still 1 and the question stays up with
  // its buttons.
  ShowFightPage();
  Repaint();
}

void EncounterDialog::ShowFightPage() {
  if (!UnitCheckAsked && Played().encounter.UsableUnitCount == 0) {
    // Set before the answer is known, so a player who declines and presses Yes again goes on
    // without a second warning.
    UnitCheckAsked = true;
    std::string text;
    // The station wording names the place, since units elsewhere do not help there; otherwise a
    // general sentence is used.
    if (Played().encounter.AtStation != 0) {
      text = std::string("You don`t have any units in") + LineBreak + AgencyWord + " " + StationTypeOf(Played().encounter.Station) +
             " in " + CountryName(Played().encounter.Country) + LineBreak + "to deploy for this type of combat." + LineBreak +
             "Are you sure you want to fight?";
    } else {
      text = std::string("You don`t have any units to deploy for this type of combat.") + LineBreak +
             "Are you sure you want to fight?";
    }
    if (MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgButtons::mbYesNo) != mrYes) return;
    // Reached only when the player insists on fighting without usable units.
    Navigator().ShowDeployControls(false);
  }
  Page = 2;
  for (int i = 1; i <= 5; ++i) lines_[i].clear();
  const int code = Played().encounter.Code;
  switch (code) {
    case 21: case 31: case 46: lines_[2] = "You must defend  for 10 turns"; break;
    case 43: case 45: lines_[2] = "You must defend for 10 turns"; break;
    case 52: case 53: case 54: lines_[2] = "You must defend for 10 tyrns"; break;
    case 37: case 42: case 47: lines_[2] = "You have 10 turns for attack"; break;
    case 101: case 102: case 103: case 104:
      // An aggressive group makes the player the defender; against a defensive one the player
      // attacks.
      lines_[2] = GroupAggressive() ? "You must defend for 10 tyrns" : "You have 10 turns for attack";
      break;
    case 202: case 203: case 204: case 205: case 206: lines_[2] = "You must defend station for 10 tyrns"; break;
    default: break;
  }
  lines_[4] = "(Click to continue)";
  // Hiding both buttons is what makes the page closable, as CloseEncounterIfDone returns early
  // while either is visible.
  YesButton.Hide();
  NoButton.Hide();
  ShowLines();
}

void EncounterDialog::NoButtonClick() {
  PlayClickSound();
  // Repaints show the yield page again: the encounter is settled only once per battle.
  if (!PaymentDone) {
    // The flag is set before the call, and FormActivate does not clear it, so showing the dialog
    // again does not by itself cause a second settlement.
    PaymentDone = true;
    YieldEncounter(Played(), PlayView());
  }
  ShowYieldPage();
  Repaint();
}

void EncounterDialog::ShowYieldPage() {
  Page = 3;
  YesButton.Hide();
  NoButton.Hide();
  // CloseEncounterIfDone reads this mark and turns the closing click into the answer Avoided.
  Avoided = true;
  for (int i = 1; i <= 5; ++i) lines_[i].clear();

  const int code = Played().encounter.Code;
  const bool aggressive = GroupAggressive();
  switch (code) {
    case 21: case 202: lines_[1] = "Tax is paid"; lines_[2] = "Enemy retreated"; break;
    case 43: case 206: lines_[1] = "Money is paid"; lines_[2] = "Enemy retreated"; break;
    case 31: case 45: case 46: lines_[1] = "You must immediately leave the country"; break;
    case 52: case 53: case 54: lines_[1] = "You must now return to the origin"; break;
    case 37: lines_[1] = "Military Coup canceled"; break;
    case 42: lines_[1] = "BANK ATTACK CANCELED"; break;
    case 47: lines_[1] = "Espionage canceled"; break;
    case 48: lines_[1] = "Politician elimination canceled"; break;
    case 301: case 302: case 303: case 304:
      // The result depends on the group: an aggressive one drives the player out, a defensive one
      // leaves the country itself.
      lines_[1] = aggressive ? "You must immediately leave the country." : "Group has left the country.";
      break;
    default: break;
  }

  // Only the hint line shrinks to nominal size 7; it gets size 10 back when the next question is
  // composed.
  SetLineFont(4, 7);
  lines_[4] = "Click to continue";
  ShowLines();
}

void EncounterDialog::OkButtonClick() {
  // This only informs. The dialog closes either way, and the answer remains Fight even without
  // units.
  if (Played().encounter.UsableUnitCount == 0) {
    ShowMessage("You don`t have any units for this type of combat.");
    Navigator().ShowDeployControls(false);
  }
  Close();
}

void EncounterDialog::CloseEncounterIfDone() {
  // While a choice is open, a click beside the buttons must not close the dialog. The briefing's
  // own buttons are not tested, so a click on its background does close it.
  if (YesButton.Visible() || NoButton.Visible()) return;
  // A briefing dismissed without "Yes" or "No" counts as "No".
  if (briefing_) BriefingAccepted = false;
  else if (Avoided) Answer = EncounterAnswer::Avoided;
  Close();
}

void EncounterDialog::BriefingYesButtonClick() {
  BriefingAccepted = true;
  Close();
}

void EncounterDialog::BriefingNoButtonClick() {
  BriefingAccepted = false;
  Close();
}

void EncounterDialog::DrawActionBriefing(int code) {
  const std::string country = CountryName(ActionCountry);
  // Entries count from 1, and a case fills only the ones it needs; write skips those left empty.
  std::string T[8];
  int gap = 100;
  switch (code) {
    case 47:
      T[1] = "Urban Attack";
      T[2] = "Stealing Technology / Secret Documents";
      T[3] = "Are you ready to steal documents";
      T[4] = "from " + country + " ministry?";
      T[5] = "(" + country + " Government won`t forget this action!)";
      break;
    case 48:
      T[1] = "Urban Attack - Political Elimination";
      T[3] = "Are you ready to eliminate";
      T[4] = country + " Politician?";
      T[5] = "(" + country + " Government won`t forget this action)";
      T[6] = "Reward: Money for job done";
      break;
    case 37:
      gap = 90;
      T[1] = "Army Attack - Government Overthrow";
      T[2] = "Ready to overthrow Government of " + country + "?";
      T[4] = "Reward 1: Free Agency " + Played().stationTypes[5].Name.Str() + " in country.";
      T[5] = "Reward 2: 3 Heavy Units; ";
      T[6] = "Reward 3: `Ally` Agency status in " + country;
      break;
    default: break;
  }
  TCanvas& c = Canvas();
  c.Brush.Style = bsClear;
  // Draws the text twice, first in black one pixel right and down, then in yellow on top. In the
  // reverse order the shadow would cover the letters.
  auto write = [&c](int x, int y, const std::string& text) {
    if (text.empty()) return;
    c.Font.Color = clBlack;
    c.TextOut(x + 1, y + 1, text);
    c.Font.Color = clYellow;
    c.TextOut(x, y, text);
  };
  SetPainterFont(c, "ARIAL", 11, clYellow, fsBold);
  write(7, 12, T[1]);
  write(7, 27, T[2]);
  SetPainterFont(c, "ARIAL", 10, clYellow, fsBold);
  for (int i = 3; i <= 7; ++i) write(7, 7 + gap + 10 + 15 * (i - 2), T[i]);
  c.Brush.Style = bsSolid;
}
