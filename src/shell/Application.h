// The program's main module: start-up, the screens in their order of creation, the message loop.
#pragma once

// Creates the 31 screens once, in their fixed order (the main menu first: it is the main window).
void CreateAllScreens();

// What the rules show through the screens: the day report, battles, the end of a game.
void InstallScreenHooks();

int RunGame();
