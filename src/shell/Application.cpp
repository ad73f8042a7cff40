// The program's main module: start-up, the screens in their order of creation, the message loop.
#include "shell/Application.h"

#include <QApplication>

#include "combat/BattleScreen.h"
#include "combat/Chance.h"
#include "game/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Files.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "shell/Tutorial.h"
#include "shell/IntroSlides.h"
#include "shell/MissionChoice.h"
#include "shell/NewsWindow.h"
#include "shell/MainMenu.h"
#include "shell/ProfitAnimation.h"
#include "shell/QuickHelp.h"
#include "shell/ScoreMail.h"
#include "shell/DisplayMode.h"
#include "shell/MissionEndScreen.h"
#include "shell/ScoreTables.h"
#include "shell/CharacterScreen.h"
#include "shell/BriefingScreen.h"
#include "shell/DeveloperUnitList.h"
#include "world/DeveloperService.h"
#include "world/MapScreen.h"
#include "world/TravelDialog.h"
#include "world/FlightScreen.h"
#include "world/MarketScreen.h"
#include "world/EscortScreen.h"
#include "world/PriceReport.h"
#include "world/MessageDialog.h"
#include "world/EncounterDialog.h"
#include "world/NoticeDialog.h"
#include "world/StationScreen.h"
#include "world/StationPurchase.h"
#include "world/StationsOverview.h"
#include "world/DeveloperHeadquarters.h"
#include "world/DayReport.h"
#include "world/BuyUnitDialog.h"
#include "shell/ScreenView.h"
#include "shell/StartupChain.h"

void InstallScreenView() {
  // The screens play through one view of their own.
  static ScreenView screens;
  SetScreensView(&screens);
}

void CreateAllScreens() {
  if (mainMenu) return;  // created once per run
  mainMenu = new MainMenu;
  missionChoice = new MissionChoice;
  characterScreen = new CharacterScreen;
  mapScreen = new MapScreen;
  marketScreen = new MarketScreen;
  introSlides = new IntroSlides;
  developerService = new DeveloperService;
  escortScreen = new EscortScreen;
  battleScreen = new BattleScreen;
  stationScreen = new StationScreen;
  buyUnitDialog = new BuyUnitDialog;
  newsWindow = new NewsWindow;
  travelDialog = new TravelDialog;
  profitAnimation = new ProfitAnimation;
  stationPurchaseScreen = new StationPurchaseScreen;
  flightScreen = new FlightScreen;
  priceReport = new PriceReport;
  encounterDialog = new EncounterDialog;
  displayModeScreen = new DisplayModeScreen;
  noticeDialog = new NoticeDialog;
  messageDialog = new MessageDialog;
  developerHeadquarters = new DeveloperHeadquarters;
  stationsOverview = new StationsOverview;
  developerUnitList = new DeveloperUnitList;
  dayReport = new DayReport;
  missionEndScreen = new MissionEndScreen;
  scoreTableScreen = new ScoreTableScreen;
  quickHelp = new QuickHelp;
  scoreMailScreen = new ScoreMailScreen;
  briefingScreen = new BriefingScreen;
  tutorialPopup = new TutorialPopup;
  InstallScreenView();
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
