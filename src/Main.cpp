// The game's entry: builds the world, creates the screens and runs the message loop.
#include "app/Application.h"

int main() { return RunGame(); }
