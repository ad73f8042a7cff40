// The program's main module: start-up, the screens in their order of creation, the message loop.
#pragma once

int RunGame(int argc, char** argv);
