// The price report beside a market offer: what the agency's stations say the item sells for.
#pragma once

#include "game/GameState.h"
#include "platform/Graphics.h"

// The report as a picture; false when there is no row to show.
bool ComposeSpyPriceReport(word item, byte category, byte kind, TBitmap& out);
