// The program's set of screens: each made when first asked for; it carries out the navigator's calls.
#include "app/ScreenSet.h"

#include "screens/BattleScreen.h"
#include "screens/BriefingScreen.h"
#include "screens/BuyUnitDialog.h"
#include "screens/CharacterScreen.h"
#include "screens/DayReportScreen.h"
#include "screens/DeveloperHeadquartersScreen.h"
#include "screens/DeveloperServiceScreen.h"
#include "screens/DeveloperUnitListScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/EncounterDialog.h"
#include "screens/EscortScreen.h"
#include "screens/FlightScreen.h"
#include "screens/IntroSlidesScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/MessageDialog.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/NewsScreen.h"
#include "screens/NoticeDialog.h"
#include "screens/PriceReportScreen.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/ScoreMailScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/TravelDialog.h"
#include "screens/TutorialDialog.h"
#include "platform/Form.h"

// Makes, finds and drives the program's screens. Each screen sits in a Lazy member: "->" or Get()
// makes it on first use, while testing the member as a truth value makes nothing. Get() hands a
// new screen to Placed(), which records it in made_ by rank and sets its place in the
// application's list, then to Primed(), which switches on a tutorial timer asked for earlier.
// Start() makes the main menu; should another screen be asked for sooner, Get() makes the menu
// first.
ScreenSet& TheScreens() {
  // Never freed: freeing the screens at exit would run after the class library has stopped.
  static ScreenSet* set = new ScreenSet;
  return *set;
}

template <class T>
T* ScreenSet::Lazy<T>::Get() {
  // Later calls return the same pointer, so the placing and priming below happen once for each
  // screen.
  if (made_) return made_;
  // The first screen made is the main window: the menu comes before any other.
  if (rank_ != 0) set_.mainMenu.Get();
  // The pointer is stored only when the constructor has returned. A constructor of T must
  // therefore not ask the set for T itself: the test above would still find null and start a
  // second one.
  made_ = new T;
  set_.Placed(made_, rank_);
  // The static type of made_ picks the overload: the map, station, market and briefing screens
  // have their own, and the other types fall to the empty template in the class.
  set_.Primed(made_);
  return made_;
}

// In the application's list (which orders the repaints of the screens beneath a closing one) and
// in the window's tab order, a screen made late takes the place it had when all were made at start.
void ScreenSet::Placed(TForm* screen, int rank) {
  made_[static_cast<std::size_t>(rank)] = screen;
  // Walks down to the nearest lower rank already made. With the menu (0) and the battle screen (8)
  // made, a new map (3) finds the menu and goes right after it, so before the battle screen. For
  // rank 0 the loop does not run, and for a higher rank the menu is there to be found.
  for (int r = rank - 1; r >= 0; --r)
    if (TForm* before = made_[static_cast<std::size_t>(r)]) {
      Application().PlaceFormAfter(screen, before);
      return;
    }
}

void ScreenSet::Primed(MapScreen* map) {
  // Without an earlier request the timer is left as the constructor set it; this never switches
  // one off.
  if (mapTimerAsked_) map->TutorialTimer.SetEnabled(true);
}
void ScreenSet::Primed(StationScreen* station) {
  if (stationTimerAsked_) station->TutorialTimer.SetEnabled(true);
}
void ScreenSet::Primed(MarketScreen* market) {
  if (marketTimerAsked_) market->TutorialTimer.SetEnabled(true);
}
void ScreenSet::Primed(BriefingScreen* briefing) {
  if (briefingTimerAsked_) briefing->TutorialTimer.SetEnabled(true);
}

ScreenSet::~ScreenSet() {
  // Goes from the highest rank down, so the main menu is freed last. Places never filled hold
  // null, which delete accepts.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) delete *it;
}

// Started() tests this same member, so it turns true here and CreateAllScreens() does its work
// only once.
void ScreenSet::Start() { mainMenu.Get(); }

// Gives a fresh list without the empty places, so an index in it is not a rank. The set still owns
// the screens.
std::vector<TForm*> ScreenSet::Made() const {
  std::vector<TForm*> made;
  for (TForm* f : made_)
    if (f) made.push_back(f);
  return made;
}

void ScreenSet::ShowMainMenu() {
  // The test comes first because "->" would make the menu; before Start() this call does nothing.
  if (mainMenu) mainMenu->Show();
}
void ScreenSet::HideMainMenu() {
  if (mainMenu) mainMenu->Hide();
}
// Used without a test, "->" makes the screen if need be, so the calls that open a screen work at
// any time.
void ScreenSet::ShowMissionChoice() { missionChoice->Show(); }
void ScreenSet::ShowCharacterScreen() { characterScreen->Show(); }
void ScreenSet::ShowBriefing() { briefingScreen->ShowModal(); }
void ScreenSet::ShowDisplayMode() { displayModeScreen->ShowModal(); }
void ScreenSet::ShowScoreTable(ScoreTableFrom from) { scoreTableScreen->Open(from); }
void ScreenSet::ShowScoreTableModeless(ScoreTableFrom from) { scoreTableScreen->OpenModeless(from); }
void ScreenSet::ShowScoreMail() { scoreMailScreen->ShowModal(); }
void ScreenSet::ShowMissionEnd(MissionEndPage page) { missionEndScreen->Open(page); }
void ScreenSet::ShowMissionEndModeless(MissionEndPage page) { missionEndScreen->OpenModeless(page); }
bool ScreenSet::ChangeScreenMode(int32_t width, int32_t height, int32_t colours, int32_t bitsPerPixel) {
  // The leading "::" reaches the free function of the same name; without it the method would call
  // itself without end.
  return ::ChangeScreenMode(width, height, colours, bitsPerPixel);
}
void ScreenSet::EndProgram() { ::EndProgram(); }

void ScreenSet::ShowMap() { mapScreen->Show(); }
void ScreenSet::ShowMapModal() { mapScreen->ShowModal(); }
void ScreenSet::HideMap() {
  // A map not yet made has nothing to hide, and making it here would only add a screen nobody
  // asked for.
  if (mapScreen) mapScreen->Hide();
}
void ScreenSet::CloseMap() {
  if (mapScreen) mapScreen->Close();
}
// The order of the two tests matters: "->" on the right is reached only for a map that exists, so
// asking never makes one.
bool ScreenSet::MapShowing() { return mapScreen && mapScreen->Visible(); }
void ScreenSet::RepaintMap() {
  if (mapScreen) mapScreen->RepaintWhole();
}
void ScreenSet::MapStationButtonOn() {
  if (mapScreen) mapScreen->StationButton.SetEnabled(true);
}
void ScreenSet::UpdateLeaveState() {
  if (mapScreen) mapScreen->UpdateLeaveState();
}
void ScreenSet::ShowDayReport(int days) { dayReport->ShowReport(days); }
// A news window not yet made takes the lines kept for it when it is made.
bool ScreenSet::AddNewsLine(const std::string& line) {
  // False means the line was not added to any list here, so the caller can tell that it still has
  // to be kept.
  if (!newsWindow) return false;
  newsWindow->MovesList.Add(line);
  return true;
}

void ScreenSet::ShowMarket() { marketScreen->ShowModal(); }
void ScreenSet::ShowEscort() { escortScreen->ShowModal(); }
void ScreenSet::ShowStation() { stationScreen->ShowModal(); }
bool ScreenSet::BuyStationOnScreen() { return stationPurchaseScreen->Ask(); }
void ScreenSet::ShowStationsOverview() { stationsOverview->ShowModal(); }
void ScreenSet::ShowNews() { newsWindow->ShowModal(); }
void ScreenSet::ShowBattle() { battleScreen->ShowModal(); }
bool ScreenSet::AskTravel(byte country) {
  return travelDialog->Ask(country);
}
bool ScreenSet::FlightShowing() { return flightScreen && flightScreen->Visible(); }
// Acts on an existing battle screen only; a request made before that is not remembered, unlike the
// tutorial timers.
void ScreenSet::ShowDeployControls(bool visible) {
  if (battleScreen) battleScreen->ShowDeployControls(visible);
}
// The Prepare calls carry no test, so they make their screen when it is missing, even though they
// do not show it.
void ScreenSet::PrepareMarket() { marketScreen->Prepare(); }
void ScreenSet::PrepareEscort() { escortScreen->PlaceScrollButtons(); }
void ScreenSet::PrepareStation() { stationScreen->Prepare(); }

bool ScreenSet::AskUnitPurchase(const TItem& offer) {
  return buyUnitDialog->Ask(offer);
}
void ScreenSet::ShowPriceReport() { priceReport->ShowModal(); }
void ScreenSet::ShowProfit(int gain) { profitAnimation->ShowGain(gain); }
void ScreenSet::CloseProfit() {
  // Closes only a window on show, so a call with no animation made or visible has no effect.
  if (profitAnimation && profitAnimation->Visible()) profitAnimation->Close();
}

DialogAnswer ScreenSet::ShowCodedMessage() { return messageDialog->Ask(); }
EncounterAnswer ScreenSet::ShowEncounter() { return encounterDialog->AskEncounter(); }
void ScreenSet::ShowQuickHelp(HelpPage page) { quickHelp->Open(page); }
void ScreenSet::ShowTutorial(int page) { tutorialPopup->Open(page); }
void ScreenSet::ShowTutorialAgain() { tutorialPopup->ShowModal(); }
// Page 0 stands for a popup not yet made; once made, it reports its own Page whether or not it is
// visible.
int ScreenSet::TutorialPage() { return tutorialPopup ? tutorialPopup->Page : 0; }
bool ScreenSet::TutorialShowing() { return tutorialPopup && tutorialPopup->Visible(); }
// A screen not yet made gets its timer on when it is made.
void ScreenSet::StartTutorialTimers() {
  // The flags are set for all four screens, made or not, and are never cleared. With the map made
  // and the station not, the map's timer goes on below, while the station's waits for Primed()
  // when Get() makes that screen.
  mapTimerAsked_ = stationTimerAsked_ = marketTimerAsked_ = briefingTimerAsked_ = true;
  if (mapScreen) mapScreen->TutorialTimer.SetEnabled(true);
  if (stationScreen) stationScreen->TutorialTimer.SetEnabled(true);
  if (marketScreen) marketScreen->TutorialTimer.SetEnabled(true);
  if (briefingScreen) briefingScreen->TutorialTimer.SetEnabled(true);
}
void ScreenSet::StartMapTutorialTimer() {
  // Touches the map's flag alone, so the station, market and briefing screens made later get no
  // timer request from this call.
  mapTimerAsked_ = true;
  if (mapScreen) mapScreen->TutorialTimer.SetEnabled(true);
}
// Each screen draws only the pages that point at it.
void ScreenSet::DrawTutorialHints(int page) {
  // The page goes to whichever of the four exist; a screen made afterwards is not sent it.
  if (briefingScreen) briefingScreen->DrawTutorialHints(page);
  if (mapScreen) mapScreen->DrawTutorialHints(page);
  if (marketScreen) marketScreen->DrawTutorialHints(page);
  if (stationScreen) stationScreen->DrawTutorialHints(page);
}
void ScreenSet::ClearEncounterPayment() {
  // PaymentDone lives in the dialog itself, so there is no flag to clear until the dialog is made.
  if (encounterDialog) encounterDialog->PaymentDone = false;
}
void ScreenSet::ShowHelpPage() { OpenHelpPage(); }

void ScreenSet::ShowHeadquarters(HeadquartersPage page) { developerHeadquarters->Open(page); }
void ScreenSet::ShowDeveloperService() { developerService->ShowModal(); }
void ScreenSet::ShowDeveloperUnitList() { developerUnitList->ShowModal(); }

// These getters are const yet may make the screen, which works because the Lazy members are
// mutable. The pointer stays owned by the set, so callers must not delete it. To look without
// making anything, use MadeMap() or Made().
BattleScreen* ScreenSet::Battle() const { return battleScreen.Get(); }
BriefingScreen* ScreenSet::Briefing() const { return briefingScreen.Get(); }
BuyUnitDialog* ScreenSet::BuyUnit() const { return buyUnitDialog.Get(); }
CharacterScreen* ScreenSet::Character() const { return characterScreen.Get(); }
DayReportScreen* ScreenSet::DayReport() const { return dayReport.Get(); }
DeveloperHeadquartersScreen* ScreenSet::Headquarters() const { return developerHeadquarters.Get(); }
DeveloperServiceScreen* ScreenSet::DeveloperService() const { return developerService.Get(); }
DeveloperUnitListScreen* ScreenSet::DeveloperUnitList() const { return developerUnitList.Get(); }
DisplayModeScreen* ScreenSet::DisplayMode() const { return displayModeScreen.Get(); }
EncounterDialog* ScreenSet::Encounter() const { return encounterDialog.Get(); }
EscortScreen* ScreenSet::Escort() const { return escortScreen.Get(); }
FlightScreen* ScreenSet::Flight() const { return flightScreen.Get(); }
IntroSlidesScreen* ScreenSet::IntroSlides() const { return introSlides.Get(); }
MainMenuScreen* ScreenSet::MainMenu() const { return mainMenu.Get(); }
// Unlike MadeMap(), this makes the map when it is missing, so code that only draws on an existing
// map should not call it.
MapScreen* ScreenSet::Map() const { return mapScreen.Get(); }
MarketScreen* ScreenSet::Market() const { return marketScreen.Get(); }
MessageDialog* ScreenSet::Message() const { return messageDialog.Get(); }
MissionChoiceScreen* ScreenSet::MissionChoice() const { return missionChoice.Get(); }
MissionEndScreen* ScreenSet::MissionEnd() const { return missionEndScreen.Get(); }
NewsScreen* ScreenSet::News() const { return newsWindow.Get(); }
NoticeDialog* ScreenSet::Notice() const { return noticeDialog.Get(); }
PriceReportScreen* ScreenSet::PriceReport() const { return priceReport.Get(); }
ProfitAnimationScreen* ScreenSet::Profit() const { return profitAnimation.Get(); }
QuickHelpScreen* ScreenSet::QuickHelp() const { return quickHelp.Get(); }
ScoreMailScreen* ScreenSet::ScoreMail() const { return scoreMailScreen.Get(); }
ScoreTableScreen* ScreenSet::ScoreTable() const { return scoreTableScreen.Get(); }
StationPurchaseScreen* ScreenSet::StationPurchase() const { return stationPurchaseScreen.Get(); }
StationScreen* ScreenSet::Station() const { return stationScreen.Get(); }
StationsOverviewScreen* ScreenSet::StationsOverview() const { return stationsOverview.Get(); }
TravelDialog* ScreenSet::Travel() const { return travelDialog.Get(); }
TutorialDialog* ScreenSet::Tutorial() const { return tutorialPopup.Get(); }
