// The sound effects of the unit kinds.
#include "game/Sounds.h"

#include <string>

#include "game/GameClock.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

// ---- sounds ----

const char* SoundFileForKey(int key) {
  // Category 2 with kind 3 gives key 23, which shares its file with 24. A key without a case gives
  // nullptr, which PlaySoundEffect treats as silence.
  switch (key) {
    case 21: return "1_rafal.WAV";
    case 22: return "1_art20.WAV";
    case 23:
    case 24: return "1_art26.WAV";
    case 25: return "1_art25.WAV";
    case 26: return "1_art30.WAV";
    case 31:
    case 32:
    case 33: return "1_jet.WAV";
    case 34: return "1_MGun4.WAV";
    case 35:
    case 36: return "1_jetF.WAV";
    case 37: return "1_jetB.WAV";
    case 41:
    case 42: return "1_kiss.WAV";
    case 43: return "1_LAW.WAV";
    case 51:
    case 52: return "1_crimi.WAV";
    case 53: return "1_Mgun3.WAV";
    case 54:
    case 55: return "1_Mgun1.WAV";
    case 56: return "1_Mgun2.WAV";
    case 57: return "1_agent.WAV";
    case 58:
    case 59: return "1_art05.WAV";
    default: return nullptr;
  }
}

void PlaySoundEffect(const Campaign& c, word item) {
  // Tested before the catalogue lookup, so this number means the click whatever the catalogue
  // holds.
  if (item == ClickSound) {
    PlayClickSound();
    return;
  }
  // Items outside the catalogue and kinds without a sound play nothing (no folder is handed over).
  if (const TItem* it = FindCatalogueItem(c, item)) {
    // Category 3 with kind 4 gives key 34 and plays 1_MGun4.WAV. The null test has to come first,
    // because appending a null pointer to a std::string is undefined.
    if (const char* file = SoundFileForKey(it->Category * 10 + it->Kind))
      SoundPlayer().PlayAsync(DataPath(std::string("\\EFF\\") + file));
  }
  // Reached with or without a sound; only the click returns earlier.
  Delay(0);
}

void PlayClickSound() { SoundPlayer().PlayAsync(DataPath("\\EFF\\1CLICK.wav")); }
