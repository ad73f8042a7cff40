// The program's main module: start-up, the set of screens, the message loop.
#pragma once

// Sets up the program's screens once: the main menu, the main window, now; every other screen when it
// is first asked for, taking its place in the fixed order of the 31.
void CreateAllScreens();

// Makes the screens the view the game plays through.
void InstallScreenView();

int RunGame();
