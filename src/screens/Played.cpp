// The campaign the screens show and play: the program's one campaign, installed before the first screen.
#include "screens/Played.h"

namespace {
Campaign* played = nullptr;
}

Campaign& Played() { return *played; }

void SetPlayed(Campaign* campaign) { played = campaign; }
