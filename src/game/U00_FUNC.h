// Shared rules, texts, sounds, random numbers and panel painters.
#pragma once

#include <cstdint>
#include <string>

#include "game/U60_DATA.h"

// Shared bitmaps and image lists, loaded once at start-up; they need DataFolder.
void LoadSharedPictures();
