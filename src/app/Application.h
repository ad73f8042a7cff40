// The program's main module: start-up, the screens in their order of creation, the message loop.
#pragma once

// Creates the 31 screens once, in their fixed order (the main menu first: it is the main window).
void CreateAllScreens();

// Makes the screens the view the game plays through.
void InstallScreenView();

int RunGame();
