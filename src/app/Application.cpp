// The program's main module: start-up, the set of screens, the message loop.
#include "app/Application.h"

#include <QApplication>

#include "combat/Chance.h"
#include "screens/SharedPictures.h"
#include "game/GameState.h"
#include "platform/Files.h"
#include "platform/FontConfiguration.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "screens/MapScreen.h"
#include "app/ScreenSet.h"
#include "screens/Played.h"
#include "app/ScreenView.h"
#include "app/StartupChain.h"

void InstallScreenView() {
  // The screens play through one view of their own.
  static ScreenView screens;
  SetScreensView(&screens);
}

void CreateAllScreens() {
  if (TheScreens().Started()) return;  // once per run
  TheScreens().Start();
  InstallScreenView();
  SetNavigator(&TheScreens());
  // Closing the window during a game asks first, as the map's "Exit" does.
  Application().CloseQuery = MayCloseWindow;
}

int RunGame() {
  IgnoreFileSizeSignal();
  // The fonts are known before the menu measures its first caption.
  LoadFontConfiguration();
  // The class library starts before the game's own modules; it is given no command line.
  static int argc = 1;
  static char name[] = "kormak";
  static char* argv[] = {name, nullptr};
  QApplication qapp(argc, argv);
  InstallQtAdapters();
  InitSettingsColours();
  // The one campaign of the program, shown and played by every screen.
  static Campaign campaign;
  SetPlayed(&campaign);
  RunStartupChain(campaign);
  Application().SetTitle("Kormak");
  // Without its pictures the game cannot show a screen: say which file is missing where, and stop.
  if (!MissingSharedPicture().empty()) {
    MessageDlg(MissingSharedPicture(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return 1;
  }
  CreateAllScreens();
  return Application().Run();
}
