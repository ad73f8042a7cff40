// The program's set of screens: it creates them and carries out the navigator's calls on them.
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

ScreenSet& TheScreens() {
  static ScreenSet set;
  return set;
}

void ScreenSet::ShowMainMenu() {
  if (mainMenu) mainMenu->Show();
}
void ScreenSet::HideMainMenu() {
  if (mainMenu) mainMenu->Hide();
}
void ScreenSet::ShowMissionChoice() { missionChoice->Show(); }
void ScreenSet::ShowCharacterScreen() { characterScreen->Show(); }
void ScreenSet::ShowBriefing() { briefingScreen->ShowModal(); }
void ScreenSet::ShowDisplayMode() {
  if (displayModeScreen) displayModeScreen->ShowModal();
}
void ScreenSet::ShowScoreTable(ScoreTableFrom from) { scoreTableScreen->Open(from); }
void ScreenSet::ShowScoreTableModeless(ScoreTableFrom from) { scoreTableScreen->OpenModeless(from); }
void ScreenSet::ShowScoreMail() { scoreMailScreen->ShowModal(); }
void ScreenSet::ShowMissionEnd(MissionEndPage page) { missionEndScreen->Open(page); }
void ScreenSet::ShowMissionEndModeless(MissionEndPage page) { missionEndScreen->OpenModeless(page); }
bool ScreenSet::ChangeScreenMode(int32_t width, int32_t height, int32_t colours, int32_t bitsPerPixel) {
  return ::ChangeScreenMode(width, height, colours, bitsPerPixel);
}
void ScreenSet::EndProgram() { ::EndProgram(); }

void ScreenSet::ShowMap() {
  if (mapScreen) mapScreen->Show();
}
void ScreenSet::ShowMapModal() { mapScreen->ShowModal(); }
void ScreenSet::HideMap() {
  if (mapScreen) mapScreen->Hide();
}
void ScreenSet::CloseMap() {
  if (mapScreen) mapScreen->Close();
}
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
void ScreenSet::ShowDayReport(int days) {
  if (dayReport) dayReport->ShowReport(days);
}
bool ScreenSet::AddNewsLine(const std::string& line) {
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
void ScreenSet::ShowDeployControls(bool visible) {
  if (battleScreen) battleScreen->ShowDeployControls(visible);
}
void ScreenSet::PrepareMarket() {
  if (marketScreen) marketScreen->Prepare();
}
void ScreenSet::PrepareEscort() {
  if (escortScreen) escortScreen->PlaceScrollButtons();
}
void ScreenSet::PrepareStation() {
  if (stationScreen) stationScreen->Prepare();
}

bool ScreenSet::AskUnitPurchase(const TItem& offer) {
  return buyUnitDialog->Ask(offer);
}
void ScreenSet::ShowPriceReport() { priceReport->ShowModal(); }
void ScreenSet::ShowProfit(int gain) { profitAnimation->ShowGain(gain); }
void ScreenSet::CloseProfit() {
  if (profitAnimation && profitAnimation->Visible()) profitAnimation->Close();
}

DialogAnswer ScreenSet::ShowCodedMessage() {
  if (!messageDialog) return DialogAnswer::Ok;
  return messageDialog->Ask();
}
EncounterAnswer ScreenSet::ShowEncounter() { return encounterDialog->AskEncounter(); }
void ScreenSet::ShowQuickHelp(HelpPage page) { quickHelp->Open(page); }
void ScreenSet::ShowTutorial(int page) { tutorialPopup->Open(page); }
void ScreenSet::ShowTutorialAgain() { tutorialPopup->ShowModal(); }
int ScreenSet::TutorialPage() { return tutorialPopup ? tutorialPopup->Page : 0; }
bool ScreenSet::TutorialShowing() { return tutorialPopup && tutorialPopup->Visible(); }
void ScreenSet::StartTutorialTimers() {
  if (mapScreen) mapScreen->TutorialTimer.SetEnabled(true);
  if (stationScreen) stationScreen->TutorialTimer.SetEnabled(true);
  if (marketScreen) marketScreen->TutorialTimer.SetEnabled(true);
  if (briefingScreen) briefingScreen->TutorialTimer.SetEnabled(true);
}
void ScreenSet::StartMapTutorialTimer() {
  if (mapScreen) mapScreen->TutorialTimer.SetEnabled(true);
}
// Each screen draws only the pages that point at it.
void ScreenSet::DrawTutorialHints(int page) {
  if (briefingScreen) briefingScreen->DrawTutorialHints(page);
  if (mapScreen) mapScreen->DrawTutorialHints(page);
  if (marketScreen) marketScreen->DrawTutorialHints(page);
  if (stationScreen) stationScreen->DrawTutorialHints(page);
}
void ScreenSet::ClearEncounterPayment() {
  if (encounterDialog) encounterDialog->PaymentDone = false;
}
void ScreenSet::ShowHelpPage() { OpenHelpPage(); }

void ScreenSet::ShowHeadquarters(HeadquartersPage page) { developerHeadquarters->Open(page); }
void ScreenSet::ShowDeveloperService() { developerService->ShowModal(); }
void ScreenSet::ShowDeveloperUnitList() { developerUnitList->ShowModal(); }

BattleScreen* ScreenSet::Battle() const { return battleScreen; }
BriefingScreen* ScreenSet::Briefing() const { return briefingScreen; }
BuyUnitDialog* ScreenSet::BuyUnit() const { return buyUnitDialog; }
CharacterScreen* ScreenSet::Character() const { return characterScreen; }
DayReportScreen* ScreenSet::DayReport() const { return dayReport; }
DeveloperHeadquartersScreen* ScreenSet::Headquarters() const { return developerHeadquarters; }
DeveloperServiceScreen* ScreenSet::DeveloperService() const { return developerService; }
DeveloperUnitListScreen* ScreenSet::DeveloperUnitList() const { return developerUnitList; }
DisplayModeScreen* ScreenSet::DisplayMode() const { return displayModeScreen; }
EncounterDialog* ScreenSet::Encounter() const { return encounterDialog; }
EscortScreen* ScreenSet::Escort() const { return escortScreen; }
FlightScreen* ScreenSet::Flight() const { return flightScreen; }
IntroSlidesScreen* ScreenSet::IntroSlides() const { return introSlides; }
MainMenuScreen* ScreenSet::MainMenu() const { return mainMenu; }
MapScreen* ScreenSet::Map() const { return mapScreen; }
MarketScreen* ScreenSet::Market() const { return marketScreen; }
MessageDialog* ScreenSet::Message() const { return messageDialog; }
MissionChoiceScreen* ScreenSet::MissionChoice() const { return missionChoice; }
MissionEndScreen* ScreenSet::MissionEnd() const { return missionEndScreen; }
NewsScreen* ScreenSet::News() const { return newsWindow; }
NoticeDialog* ScreenSet::Notice() const { return noticeDialog; }
PriceReportScreen* ScreenSet::PriceReport() const { return priceReport; }
ProfitAnimationScreen* ScreenSet::Profit() const { return profitAnimation; }
QuickHelpScreen* ScreenSet::QuickHelp() const { return quickHelp; }
ScoreMailScreen* ScreenSet::ScoreMail() const { return scoreMailScreen; }
ScoreTableScreen* ScreenSet::ScoreTable() const { return scoreTableScreen; }
StationPurchaseScreen* ScreenSet::StationPurchase() const { return stationPurchaseScreen; }
StationScreen* ScreenSet::Station() const { return stationScreen; }
StationsOverviewScreen* ScreenSet::StationsOverview() const { return stationsOverview; }
TravelDialog* ScreenSet::Travel() const { return travelDialog; }
TutorialDialog* ScreenSet::Tutorial() const { return tutorialPopup; }

void ScreenSet::CreateAll() {
  if (mainMenu) return;
  mainMenu = new MainMenuScreen;
  missionChoice = new MissionChoiceScreen;
  characterScreen = new CharacterScreen;
  mapScreen = new MapScreen;
  marketScreen = new MarketScreen;
  introSlides = new IntroSlidesScreen;
  developerService = new DeveloperServiceScreen;
  escortScreen = new EscortScreen;
  battleScreen = new BattleScreen;
  stationScreen = new StationScreen;
  buyUnitDialog = new BuyUnitDialog;
  newsWindow = new NewsScreen;
  travelDialog = new TravelDialog;
  profitAnimation = new ProfitAnimationScreen;
  stationPurchaseScreen = new StationPurchaseScreen;
  flightScreen = new FlightScreen;
  priceReport = new PriceReportScreen;
  encounterDialog = new EncounterDialog;
  displayModeScreen = new DisplayModeScreen;
  noticeDialog = new NoticeDialog;
  messageDialog = new MessageDialog;
  developerHeadquarters = new DeveloperHeadquartersScreen;
  stationsOverview = new StationsOverviewScreen;
  developerUnitList = new DeveloperUnitListScreen;
  dayReport = new DayReportScreen;
  missionEndScreen = new MissionEndScreen;
  scoreTableScreen = new ScoreTableScreen;
  quickHelp = new QuickHelpScreen;
  scoreMailScreen = new ScoreMailScreen;
  briefingScreen = new BriefingScreen;
  tutorialPopup = new TutorialDialog;
}
