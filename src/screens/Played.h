// The campaign the screens show and play: the program's one campaign, installed before the first screen.
#pragma once

#include "state/Campaign.h"

Campaign& Played();
void SetPlayed(Campaign* campaign);
