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
  FcConfigSetCurrent(config);  // takes a reference of its own
  FcConfigDestroy(config);
}
