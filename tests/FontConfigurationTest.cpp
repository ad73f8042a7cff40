// The font configuration the program reads at start-up: the library's own, fonts and rules alike.
#include <gtest/gtest.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "TestWorld.h"
#include "platform/FontConfiguration.h"

namespace {

// What a configuration answers for a font asked by name: the file, and how it is drawn.
struct TMatch {
  // An empty File means that no font was matched or that the match carried no file. The numbers
  // start at -1 so that a property missing from the found pattern stays apart from a real value of
  // 0.
  std::string File, Family;
  int HintStyle = -1, Rgba = -1, LcdFilter = -1;
  FcBool Antialias = FcFalse, Hinting = FcFalse, Autohint = FcFalse, Embolden = FcFalse;
};

// Takes the steps fontconfig expects before a match: the configuration's own rules are applied to
// the request, then the defaults fill what is still open, and then the best font is sought.
// Without the two substitutions the rules for aliases and rendering would not shape the request.
TMatch Match(FcConfig* config, const char* name) {
  TMatch m;
  FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(config, asked, FcMatchPattern);
  FcDefaultSubstitute(asked);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, asked, &result);
  FcPatternDestroy(asked);
  if (!found) return m;
  FcChar8* s = nullptr;
  // The string belongs to the pattern, so it is copied into the result before the pattern is
  // destroyed below.
  if (FcPatternGetString(found, FC_FILE, 0, &s) == FcResultMatch) m.File = reinterpret_cast<char*>(s);
  if (FcPatternGetString(found, FC_FAMILY, 0, &s) == FcResultMatch) m.Family = reinterpret_cast<char*>(s);
  // A get that finds nothing leaves its target untouched, so the defaults of TMatch stand and the
  // return values can be ignored.
  FcPatternGetInteger(found, FC_HINT_STYLE, 0, &m.HintStyle);
  FcPatternGetInteger(found, FC_RGBA, 0, &m.Rgba);
  FcPatternGetInteger(found, FC_LCD_FILTER, 0, &m.LcdFilter);
  FcPatternGetBool(found, FC_ANTIALIAS, 0, &m.Antialias);
  FcPatternGetBool(found, FC_HINTING, 0, &m.Hinting);
  FcPatternGetBool(found, FC_AUTOHINT, 0, &m.Autohint);
  FcPatternGetBool(found, FC_EMBOLDEN, 0, &m.Embolden);
  FcPatternDestroy(found);
  return m;
}

// The set belongs to the configuration and must not be destroyed here; a null set counts as no
// fonts.
int FontCount(FcConfig* config) {
  FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
  return set ? set->nfont : 0;
}

// FONTCONFIG_FILE set for the life of the object, given back after.
class TConfigFile {
 public:
  explicit TConfigFile(const std::string& path) {
    // Copied at once, because the pointer from getenv may not outlive the setenv that follows. The
    // optional keeps a variable that was unset apart from one set to an empty string.
    if (const char* v = std::getenv("FONTCONFIG_FILE")) previous_ = v;
    ::setenv("FONTCONFIG_FILE", path.c_str(), 1);
  }
  ~TConfigFile() {
    if (previous_) ::setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
    else ::unsetenv("FONTCONFIG_FILE");
  }

 private:
  std::optional<std::string> previous_;
};

}  // namespace

TEST(FontConfiguration, ReadsTheSameFontsAndRulesAsTheLibraryDoesOnItsOwn) {
  FcConfig* ours = ReadSystemFontConfiguration();
  ASSERT_NE(ours, nullptr);
  FcConfig* library = FcInitLoadConfigAndFonts();
  ASSERT_NE(library, nullptr);
  // Equal counts alone would also hold for two empty configurations.
  EXPECT_GT(FontCount(ours), 0);
  EXPECT_EQ(FontCount(ours), FontCount(library));
  // The game's own families, the names its texts ask for, and the dialogs' default.
  for (const char* name : {"Liberation Sans:bold", "Liberation Sans:pixelsize=11", "Liberation Mono", "Liberation Serif:italic",
                           "Arial", "Courier New", "Sans Serif", "sans-serif", "monospace", "serif"}) {
    const TMatch a = Match(ours, name), b = Match(library, name);
    // Two failed matches would agree in all the fields compared below, so a file must have been
    // found first.
    EXPECT_FALSE(a.File.empty()) << name;
    EXPECT_EQ(a.File, b.File) << name;
    EXPECT_EQ(a.Family, b.Family) << name;
    EXPECT_EQ(a.HintStyle, b.HintStyle) << name;
    EXPECT_EQ(a.Rgba, b.Rgba) << name;
    EXPECT_EQ(a.LcdFilter, b.LcdFilter) << name;
    EXPECT_EQ(a.Antialias, b.Antialias) << name;
    EXPECT_EQ(a.Hinting, b.Hinting) << name;
    EXPECT_EQ(a.Autohint, b.Autohint) << name;
    EXPECT_EQ(a.Embolden, b.Embolden) << name;
  }
  FcConfigDestroy(library);
  FcConfigDestroy(ours);
}

// A configuration the library would refuse or mend is left to the library's own loading.
TEST(FontConfiguration, LeavesAConfigurationItWouldHaveToMendToTheLibrary) {
  const std::filesystem::path folder = MakeTestFolder("fontconfig");
  ASSERT_FALSE(folder.empty());
  {
    // Each block ends the life of its TConfigFile, so the variable is given back before the next
    // case sets it.
    TConfigFile missing((folder / "none.conf").string());
    EXPECT_EQ(ReadSystemFontConfiguration(), nullptr);
  }
  {
    const std::filesystem::path noCache = folder / "nocache.conf";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before it is read. The XML is well formed but names no cache folder.
    std::ofstream(noCache) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n";
    TConfigFile file(noCache.string());
    EXPECT_EQ(ReadSystemFontConfiguration(), nullptr);
  }
  {
    const std::filesystem::path broken = folder / "broken.conf";
    // Here neither element is closed, so the XML itself cannot be parsed.
    std::ofstream(broken) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts\n";
    TConfigFile file(broken.string());
    EXPECT_EQ(ReadSystemFontConfiguration(), nullptr);
  }
  std::filesystem::remove_all(folder);
}
