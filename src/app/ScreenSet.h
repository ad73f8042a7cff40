// The program's set of screens: each made when first asked for; it carries out the navigator's calls.
#pragma once

#include <array>
#include <vector>

#include "screens/Screens.h"

class TForm;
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

  // The screens themselves, for the program's frame and the screen tests: each is made when it is first
  // asked for, here or by a navigator call that shows it.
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

  // The main menu, made first as it is the main window; the other screens wait until they are asked
  // for. Once per run.
  void Start();
  bool Started() const { return mainMenu.Made() != nullptr; }
  // The screens made so far, in their fixed order.
  std::vector<TForm*> Made() const;
  // The map if it was made: what is drawn on a map not yet made would be painted over at its showing.
  MapScreen* MadeMap() const { return mapScreen.Made(); }

  ScreenSet() = default;
  // Frees the screens it made (the program's own set lives to the end of the process).
  ~ScreenSet() override;
  ScreenSet(const ScreenSet&) = delete;
  ScreenSet& operator=(const ScreenSet&) = delete;

 private:
  // A screen of the set at its place in the fixed order, made on its first use through "->". Tested
  // as a truth value it says whether it was made, and makes nothing: the navigator's calls that only
  // act on a screen on show (hide, repaint, draw hints) leave a screen not yet made alone.
  template <class T>
  class Lazy {
   public:
    Lazy(ScreenSet& set, int rank) : set_(set), rank_(rank) {}
    T* operator->() { return Get(); }
    T* Get();
    T* Made() const { return made_; }
    explicit operator bool() const { return made_ != nullptr; }

   private:
    ScreenSet& set_;
    int rank_;
    T* made_ = nullptr;
  };
  static constexpr int ScreenCount = 31;
  // Places a screen just made among the others in the application's list, and gives it what was
  // asked of it before it existed.
  void Placed(TForm* screen, int rank);
  template <class T>
  void Primed(T*) {}
  void Primed(MapScreen* map);
  void Primed(StationScreen* station);
  void Primed(MarketScreen* market);
  void Primed(BriefingScreen* briefing);

  std::array<TForm*, ScreenCount> made_{};
  // Tutorial timers asked on for screens not yet made (the timers start on, but a screen made later
  // must not depend on that).
  bool mapTimerAsked_ = false, stationTimerAsked_ = false, marketTimerAsked_ = false, briefingTimerAsked_ = false;

  // In their fixed order, the main menu first.
  mutable Lazy<MainMenuScreen> mainMenu{*this, 0};
  mutable Lazy<MissionChoiceScreen> missionChoice{*this, 1};
  mutable Lazy<CharacterScreen> characterScreen{*this, 2};
  mutable Lazy<MapScreen> mapScreen{*this, 3};
  mutable Lazy<MarketScreen> marketScreen{*this, 4};
  mutable Lazy<IntroSlidesScreen> introSlides{*this, 5};
  mutable Lazy<DeveloperServiceScreen> developerService{*this, 6};
  mutable Lazy<EscortScreen> escortScreen{*this, 7};
  mutable Lazy<BattleScreen> battleScreen{*this, 8};
  mutable Lazy<StationScreen> stationScreen{*this, 9};
  mutable Lazy<BuyUnitDialog> buyUnitDialog{*this, 10};
  mutable Lazy<NewsScreen> newsWindow{*this, 11};
  mutable Lazy<TravelDialog> travelDialog{*this, 12};
  mutable Lazy<ProfitAnimationScreen> profitAnimation{*this, 13};
  mutable Lazy<StationPurchaseScreen> stationPurchaseScreen{*this, 14};
  mutable Lazy<FlightScreen> flightScreen{*this, 15};
  mutable Lazy<PriceReportScreen> priceReport{*this, 16};
  mutable Lazy<EncounterDialog> encounterDialog{*this, 17};
  mutable Lazy<DisplayModeScreen> displayModeScreen{*this, 18};
  mutable Lazy<NoticeDialog> noticeDialog{*this, 19};
  mutable Lazy<MessageDialog> messageDialog{*this, 20};
  mutable Lazy<DeveloperHeadquartersScreen> developerHeadquarters{*this, 21};
  mutable Lazy<StationsOverviewScreen> stationsOverview{*this, 22};
  mutable Lazy<DeveloperUnitListScreen> developerUnitList{*this, 23};
  mutable Lazy<DayReportScreen> dayReport{*this, 24};
  mutable Lazy<MissionEndScreen> missionEndScreen{*this, 25};
  mutable Lazy<ScoreTableScreen> scoreTableScreen{*this, 26};
  mutable Lazy<QuickHelpScreen> quickHelp{*this, 27};
  mutable Lazy<ScoreMailScreen> scoreMailScreen{*this, 28};
  mutable Lazy<BriefingScreen> briefingScreen{*this, 29};
  mutable Lazy<TutorialDialog> tutorialPopup{*this, 30};
};

// The one set of the program (and of the screen tests).
ScreenSet& TheScreens();
