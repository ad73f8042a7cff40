// The game's entry: builds the world, creates the screens and runs the message loop.
#include "shell/Pellor.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
