// The sound effect of each unit kind, and the click.
#pragma once

#include <cstdint>

#include "game/GameState.h"

constexpr word ClickSound = 60000;
// The sound file under "\EFF\" for a key of category x 10 + kind, or nullptr when it has none.
const char* SoundFileForKey(int key);
// Starts the sound of a catalogue item's unit kind, or the click for ClickSound; returns at once.
void PlaySoundEffect(const Campaign& c, word item);
// Starts the click of a button; returns at once.
void PlayClickSound();
