// The navigator: how one screen opens, asks or repaints another without knowing its class.
#pragma once

#include <string>

#include "platform/Types.h"
#include "state/Records.h"

class TCanvas;

// The quick help's pages, one per screen that has a help button.
enum class HelpPage : int { Map = 1, Battle = 2, Market = 3, MissionEnd = 4, Station = 5 };

// Where the developers' headquarters was opened from: its statistics or its trade tenders.
enum class HeadquartersPage : int { Statistics = 1, TradeTenders = 2 };

// How the end-of-mission screen shows: the decided mission's end, or the statistics over the open map.
enum class MissionEndPage : int { MissionOver = 0, Statistics = 1 };

// Where the score table was opened from: after a mission (it may take the new score) or from the menu.
enum class ScoreTableFrom : int { MissionEnd = 1, Menu = 101 };

// How the encounter dialog was left.
enum class EncounterAnswer : int { Closed = 0, Fight = 1, Refused = 2, Avoided = 100 };

// The coded message dialog's answer: "OK" on a notice (and whatever closed it otherwise), "YES" or "NO".
enum class DialogAnswer : int { Ok = 0, Yes = 1, No = 2 };

// Every call has a default that shows nothing and answers the first choice, as the play view's do.
class Screens {
 public:
  virtual ~Screens() = default;

  // The main menu and the way into a mission.
  virtual void ShowMainMenu() {}
  virtual void HideMainMenu() {}
  virtual void ShowMissionChoice() {}
  virtual void ShowCharacterScreen() {}
  virtual void ShowBriefing() {}
  virtual void ShowDisplayMode() {}
  virtual void ShowScoreTable(ScoreTableFrom /*from*/) {}
  virtual void ShowScoreTableModeless(ScoreTableFrom /*from*/) {}
  virtual void ShowScoreMail() {}
  virtual void ShowMissionEnd(MissionEndPage /*page*/) {}
  virtual void ShowMissionEndModeless(MissionEndPage /*page*/) {}
  // The display mode of the given size and depth (the menu puts back the one found at start), and the
  // program's end.
  virtual bool ChangeScreenMode(int32_t /*width*/, int32_t /*height*/, int32_t /*colours*/, int32_t /*bitsPerPixel*/) {
    return false;
  }
  virtual void EndProgram() {}

  // The map.
  virtual void ShowMap() {}
  virtual void ShowMapModal() {}
  virtual void HideMap() {}
  virtual void CloseMap() {}
  virtual bool MapShowing() { return false; }
  virtual void RepaintMap() {}
  virtual void MapStationButtonOn() {}
  virtual void UpdateLeaveState() {}
  virtual void ShowDayReport(int /*days*/) {}
  virtual bool AddNewsLine(const std::string& /*line*/) { return false; }  // true when a news window took it

  // The screens the map opens.
  virtual void ShowMarket() {}
  virtual void ShowEscort() {}
  virtual void ShowStation() {}
  virtual bool BuyStationOnScreen() { return false; }  // true when a station was bought
  virtual void ShowStationsOverview() {}
  virtual void ShowNews() {}
  virtual void ShowBattle() {}
  virtual bool AskTravel(byte /*country*/) { return false; }  // true when the player chose to fly there
  virtual bool FlightShowing() { return false; }
  // The battle's deployment controls shown or hidden together ("FIGHT" takes the other state).
  virtual void ShowDeployControls(bool /*visible*/) {}
  // Each sets its screen up for the current country before it shows.
  virtual void PrepareMarket() {}
  virtual void PrepareEscort() {}
  virtual void PrepareStation() {}

  // The market's own dialogs.
  virtual bool AskUnitPurchase(const TItem& /*offer*/) { return false; }  // true when the unit was bought
  virtual void ShowPriceReport() {}
  virtual void ShowProfit(int /*gain*/) {}
  virtual void CloseProfit() {}

  // Dialogs shared by every screen.
  virtual DialogAnswer ShowCodedMessage() { return DialogAnswer::Ok; }
  virtual EncounterAnswer ShowEncounter() { return EncounterAnswer::Closed; }
  virtual void ShowQuickHelp(HelpPage /*page*/) {}
  virtual void ShowTutorial(int /*page*/) {}
  virtual void ShowTutorialAgain() {}  // the page the tutorial stands at
  virtual int TutorialPage() { return 0; }
  virtual bool TutorialShowing() { return false; }
  virtual void StartTutorialTimers() {}  // every screen's tutorial timer: a tutorial mission begins
  virtual void StartMapTutorialTimer() {}
  // The tutorial asks the screen its page points at to draw that page's hints.
  virtual void DrawTutorialHints(int /*page*/) {}
  // A new battle's encounter: its yield is still to be paid.
  virtual void ClearEncounterPayment() {}
  // The full help page in the desktop's browser.
  virtual void ShowHelpPage() {}

  // The developers' screens.
  virtual void ShowHeadquarters(HeadquartersPage /*page*/) {}
  virtual void ShowDeveloperService() {}
  virtual void ShowDeveloperUnitList() {}
};

// The navigator the screens use: the program's set of screens once it is installed, before that one that
// shows nothing.
Screens& Navigator();
void SetNavigator(Screens* screens);
