// The campaign the screens show and play: the program's one campaign, installed before the first screen.
#pragma once

#include "state/Campaign.h"
#include "screens/Played.h"

Campaign& Played();
void SetPlayed(Campaign* campaign);
