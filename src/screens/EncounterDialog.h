// The encounter dialog: what an encounter asks before a battle, and the briefing of a country action.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/Screens.h"

// The encounter (shown by the battle screen): it ends avoided, without a battle, or the battle goes on.
// The briefing of a country action (code 37, 47 or 48 in a country): only "Yes" starts it.
class EncounterDialog : public TForm {
 public:
  EncounterDialog();

  // Shows the encounter of Played().encounter modally: Avoided when it ended without a battle,
  // Fight otherwise, whichever way the dialog was closed.
  EncounterAnswer AskEncounter();
  // Shows the briefing of action code in country modally: true only for "Yes".
  bool AskBriefing(word code, byte country);

  // What the next showing is: an encounter while ActionCode is below 37, else the briefing of that
  // action in ActionCountry.
  word ActionCode = 0;
  byte ActionCountry = 0;
  // The answers of the last showing.
  EncounterAnswer Answer = EncounterAnswer::Fight;
  bool BriefingAccepted = false;

  TLabel FirstLineLabel, SecondLineLabel, ThirdLineLabel, FourthLineLabel, FifthLineLabel;
  TButton YesButton, NoButton, OkButton;
  TSpeedButton BriefingYesButton, BriefingNoButton;

  void FormActivate() override;
  void FormPaint() override;
  void FormClick() override;

  void FirstLineLabelClick() { CloseEncounterIfDone(); }
  void SecondLineLabelClick() { CloseEncounterIfDone(); }
  void ThirdLineLabelClick() { CloseEncounterIfDone(); }
  void FourthLineLabelClick() { CloseEncounterIfDone(); }
  void FifthLineLabelClick() { CloseEncounterIfDone(); }
  void YesButtonClick();
  void NoButtonClick();
  void OkButtonClick();
  void BriefingYesButtonClick();
  void BriefingNoButtonClick();

  void ComposeEncounterQuestion();
  void ShowFightPage();
  void ShowYieldPage();
  void SetEncounterTextColours();
  void DrawEncounterPicture(const std::string& name);
  void DrawActionBriefing(int code);
  void CloseEncounterIfDone();

  // The picture of an encounter's combat type (empty for none) and of an action.
  static std::string EncounterPictureName(int combatType);
  static std::string ActionPictureName(int code);
  // True while the dialog serves as an action briefing.
  bool Briefing() const { return briefing_; }

  // State between its showings.
  byte Page = 1;                // 1 the question, 2 the fight, 3 the encounter avoided
  bool Avoided = false;         // the avoided page is up: closing it answers Avoided
  bool UnitCheckAsked = false;  // the "no units to deploy" question was asked
  bool PaymentDone = false;     // the encounter was yielded (paid, finished); the battle screen clears it

 private:
  TLabel* Label(int line);
  void ShowLines();
  void SetLineFont(int line, int nominalSize);

  std::string lines_[6];  // 1..5
  TColor textColour_ = clBlack;
  bool briefing_ = false;
};
