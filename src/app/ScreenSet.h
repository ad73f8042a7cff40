// The program's set of screens: it creates them and carries out the navigator's calls on them.
#pragma once

#include "screens/Screens.h"

class BattleScreen;
class BriefingScreen;
class BuyUnitDialog;
class CharacterScreen;
class DayReportScreen;
class DeveloperHeadquartersScreen;
class DeveloperServiceScreen;
class DeveloperUnitListScreen;
class DisplayModeScreen;
class EncounterDialog;
class EscortScreen;
class FlightScreen;
class IntroSlidesScreen;
class MainMenuScreen;
class MapScreen;
class MarketScreen;
class MessageDialog;
class MissionChoiceScreen;
class MissionEndScreen;
class NewsScreen;
class NoticeDialog;
class PriceReportScreen;
class ProfitAnimationScreen;
class QuickHelpScreen;
class ScoreMailScreen;
class ScoreTableScreen;
class StationPurchaseScreen;
class StationScreen;
class StationsOverviewScreen;
class TravelDialog;
class TutorialDialog;

class ScreenSet : public Screens {
 public:
  void ShowMainMenu() override;
  void HideMainMenu() override;
  void ShowMissionChoice() override;
  void ShowCharacterScreen() override;
  void ShowBriefing() override;
  void ShowDisplayMode() override;
  void ShowScoreTable(ScoreTableFrom from) override;
  void ShowScoreTableModeless(ScoreTableFrom from) override;
  void ShowScoreMail() override;
  void ShowMissionEnd(MissionEndPage page) override;
  void ShowMissionEndModeless(MissionEndPage page) override;
  bool ChangeScreenMode(int32_t width, int32_t height, int32_t colours, int32_t bitsPerPixel) override;
  void EndProgram() override;

  void ShowMap() override;
  void ShowMapModal() override;
  void HideMap() override;
  void CloseMap() override;
  bool MapShowing() override;
  void RepaintMap() override;
  void MapStationButtonOn() override;
  void UpdateLeaveState() override;
  void ShowDayReport(int days) override;
  bool AddNewsLine(const std::string& line) override;

  void ShowMarket() override;
  void ShowEscort() override;
  void ShowStation() override;
  bool BuyStationOnScreen() override;
  void ShowStationsOverview() override;
  void ShowNews() override;
  void ShowBattle() override;
  bool AskTravel(byte country) override;
  bool FlightShowing() override;
  void ShowDeployControls(bool visible) override;
  void PrepareMarket() override;
  void PrepareEscort() override;
  void PrepareStation() override;

  bool AskUnitPurchase(const TItem& offer) override;
  void ShowPriceReport() override;
  void ShowProfit(int gain) override;
  void CloseProfit() override;

  DialogAnswer ShowCodedMessage() override;
  EncounterAnswer ShowEncounter() override;
  void ShowQuickHelp(HelpPage page) override;
  void ShowTutorial(int page) override;
  void ShowTutorialAgain() override;
  int TutorialPage() override;
  bool TutorialShowing() override;
  void StartTutorialTimers() override;
  void StartMapTutorialTimer() override;
  void DrawTutorialHints(int page) override;
  void ClearEncounterPayment() override;
  void ShowHelpPage() override;

  void ShowHeadquarters(HeadquartersPage page) override;
  void ShowDeveloperService() override;
  void ShowDeveloperUnitList() override;

  // The screens themselves, for the program's frame and the screen tests.
  BattleScreen* Battle() const;
  BriefingScreen* Briefing() const;
  BuyUnitDialog* BuyUnit() const;
  CharacterScreen* Character() const;
  DayReportScreen* DayReport() const;
  DeveloperHeadquartersScreen* Headquarters() const;
  DeveloperServiceScreen* DeveloperService() const;
  DeveloperUnitListScreen* DeveloperUnitList() const;
  DisplayModeScreen* DisplayMode() const;
  EncounterDialog* Encounter() const;
  EscortScreen* Escort() const;
  FlightScreen* Flight() const;
  IntroSlidesScreen* IntroSlides() const;
  MainMenuScreen* MainMenu() const;
  MapScreen* Map() const;
  MarketScreen* Market() const;
  MessageDialog* Message() const;
  MissionChoiceScreen* MissionChoice() const;
  MissionEndScreen* MissionEnd() const;
  NewsScreen* News() const;
  NoticeDialog* Notice() const;
  PriceReportScreen* PriceReport() const;
  ProfitAnimationScreen* Profit() const;
  QuickHelpScreen* QuickHelp() const;
  ScoreMailScreen* ScoreMail() const;
  ScoreTableScreen* ScoreTable() const;
  StationPurchaseScreen* StationPurchase() const;
  StationScreen* Station() const;
  StationsOverviewScreen* StationsOverview() const;
  TravelDialog* Travel() const;
  TutorialDialog* Tutorial() const;

  // Creates the 31 screens, once per run, in their fixed order: the main menu first, as it is the main
  // window. They live until the program ends; freeing them at exit would run after the class library
  // has stopped.
  void CreateAll();

 private:
  BattleScreen* battleScreen = nullptr;
  BriefingScreen* briefingScreen = nullptr;
  BuyUnitDialog* buyUnitDialog = nullptr;
  CharacterScreen* characterScreen = nullptr;
  DayReportScreen* dayReport = nullptr;
  DeveloperHeadquartersScreen* developerHeadquarters = nullptr;
  DeveloperServiceScreen* developerService = nullptr;
  DeveloperUnitListScreen* developerUnitList = nullptr;
  DisplayModeScreen* displayModeScreen = nullptr;
  EncounterDialog* encounterDialog = nullptr;
  EscortScreen* escortScreen = nullptr;
  FlightScreen* flightScreen = nullptr;
  IntroSlidesScreen* introSlides = nullptr;
  MainMenuScreen* mainMenu = nullptr;
  MapScreen* mapScreen = nullptr;
  MarketScreen* marketScreen = nullptr;
  MessageDialog* messageDialog = nullptr;
  MissionChoiceScreen* missionChoice = nullptr;
  MissionEndScreen* missionEndScreen = nullptr;
  NewsScreen* newsWindow = nullptr;
  NoticeDialog* noticeDialog = nullptr;
  PriceReportScreen* priceReport = nullptr;
  ProfitAnimationScreen* profitAnimation = nullptr;
  QuickHelpScreen* quickHelp = nullptr;
  ScoreMailScreen* scoreMailScreen = nullptr;
  ScoreTableScreen* scoreTableScreen = nullptr;
  StationPurchaseScreen* stationPurchaseScreen = nullptr;
  StationScreen* stationScreen = nullptr;
  StationsOverviewScreen* stationsOverview = nullptr;
  TravelDialog* travelDialog = nullptr;
  TutorialDialog* tutorialPopup = nullptr;
};

// The one set of the program (and of the screen tests).
ScreenSet& TheScreens();
