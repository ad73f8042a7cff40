// The system's font configuration, read once at start-up before the first text is measured.
#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

FcConfig* ReadSystemFontConfiguration() {
  FcConfig* config = FcConfigCreate();
  if (!config) return nullptr;
  // No file name: the library's own choice, FONTCONFIG_FILE included.
  bool sound = FcConfigParseAndLoad(config, nullptr, FcTrue);
  if (sound) {
    // A configuration without a cache folder is one the library would mend with its defaults.
    FcStrList* caches = FcConfigGetCacheDirs(config);
    sound = caches && FcStrListNext(caches) != nullptr;
    if (caches) FcStrListDone(caches);
  }
  if (!sound || !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

void LoadFontConfiguration() {
  static bool done = false;
  if (done) return;
  done = true;
  FcConfig* config = ReadSystemFontConfiguration();
  if (!config) return;
  // In use from now to the end of the program; the reference is kept, whether or not the library
  // takes one of its own (older versions do not).
  if (!FcConfigSetCurrent(config)) FcConfigDestroy(config);
}
