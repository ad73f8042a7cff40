// The program's main module: start-up, the screens in their order of creation, the message loop.
#include "app/Application.h"

#include <QApplication>

#include "screens/BattleScreen.h"
#include "combat/Chance.h"
#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Files.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "screens/TutorialDialog.h"
#include "screens/IntroSlidesScreen.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/NewsScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ProfitAnimationScreen.h"
#include "screens/QuickHelpScreen.h"
#include "screens/ScoreMailScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/MissionEndScreen.h"
#include "screens/ScoreTableScreen.h"
#include "screens/CharacterScreen.h"
#include "screens/BriefingScreen.h"
#include "screens/DeveloperUnitListScreen.h"
#include "screens/DeveloperServiceScreen.h"
#include "screens/MapScreen.h"
#include "screens/TravelDialog.h"
#include "screens/FlightScreen.h"
#include "screens/MarketScreen.h"
#include "screens/EscortScreen.h"
#include "screens/PriceReportScreen.h"
#include "screens/MessageDialog.h"
#include "screens/EncounterDialog.h"
#include "screens/NoticeDialog.h"
#include "screens/StationScreen.h"
#include "screens/StationPurchaseScreen.h"
#include "screens/StationsOverviewScreen.h"
#include "screens/DeveloperHeadquartersScreen.h"
#include "screens/DayReportScreen.h"
#include "screens/BuyUnitDialog.h"
#include "app/ScreenSet.h"
#include "app/ScreenView.h"
#include "app/StartupChain.h"

void InstallScreenView() {
  // The screens play through one view of their own.
  static ScreenView screens;
  SetScreensView(&screens);
}

void CreateAllScreens() {
  if (mainMenu) return;  // created once per run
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
  InstallScreenView();
  SetNavigator(&TheScreens());
  // Closing the window during a game asks first, as the map's "Exit" does.
  Application().CloseQuery = MayCloseWindow;
}

int RunGame() {
  IgnoreFileSizeSignal();
  // The class library starts before the game's own modules; it is given no command line.
  static int argc = 1;
  static char name[] = "kormak";
  static char* argv[] = {name, nullptr};
  QApplication qapp(argc, argv);
  InstallQtAdapters();
  InitSettingsColours();
  RunStartupChain();
  Application().SetTitle("Kormak");
  // Without its pictures the game cannot show a screen: say which file is missing where, and stop.
  if (!MissingSharedPicture().empty()) {
    MessageDlg(MissingSharedPicture(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return 1;
  }
  CreateAllScreens();
  return Application().Run();
}
