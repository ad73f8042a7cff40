// The include lines keep the layers apart: the platform knows no game, the game state knows no map,
// battle or shell, and rules (every file that is not a screen) include no screen and no Qt widget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path SourceRoot = fs::path(KORMAK_SOURCE_DIR) / "src";

struct TSourceFile {
  std::string Name;  // relative to src/, e.g. "world/Market.cpp"
  std::string Text;
  std::vector<std::string> ProjectIncludes;  // "world/Market.h"
  std::vector<std::string> SystemIncludes;   // "QWidget"
};

std::vector<TSourceFile> ReadSources() {
  std::vector<TSourceFile> files;
  const std::regex project("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  const std::regex system("^\\s*#\\s*include\\s+<([^>]+)>");
  for (const auto& e : fs::recursive_directory_iterator(SourceRoot)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    TSourceFile f;
    f.Name = fs::relative(e.path(), SourceRoot).generic_string();
    std::ifstream in(e.path());
    std::ostringstream all;
    std::string line;
    while (std::getline(in, line)) {
      all << line << '\n';
      std::smatch m;
      if (std::regex_search(line, m, project)) f.ProjectIncludes.push_back(m[1]);
      else if (std::regex_search(line, m, system)) f.SystemIncludes.push_back(m[1]);
    }
    f.Text = all.str();
    files.push_back(f);
  }
  return files;
}

std::string Layer(const std::string& name) { return name.substr(0, name.find('/')); }

std::string Header(const std::string& name) { return name.substr(0, name.rfind('.')) + ".h"; }

// A screen header declares a form: the form class itself, or a class derived from it.
std::set<std::string> ScreenHeaders(const std::vector<TSourceFile>& files) {
  std::set<std::string> screens{"platform/Form.h"};
  const std::regex form(":\\s*public\\s+TForm\\b");
  for (const TSourceFile& f : files)
    if (f.Name.size() > 2 && f.Name.substr(f.Name.size() - 2) == ".h" && std::regex_search(f.Text, form))
      screens.insert(f.Name);
  return screens;
}

}  // namespace

TEST(Layering, ThePlatformIncludesNothingOfTheGameAndTheGameStateNothingAboveIt) {
  const std::vector<TSourceFile> files = ReadSources();
  ASSERT_GT(files.size(), 50u) << "sources not found under " << SourceRoot;
  for (const TSourceFile& f : files) {
    const std::string layer = Layer(f.Name);
    for (const std::string& inc : f.ProjectIncludes) {
      const std::string to = Layer(inc);
      if (layer == "platform") {
        EXPECT_EQ(to, "platform") << f.Name << " includes " << inc;
      }
      if (layer == "game") {
        EXPECT_TRUE(to == "game" || to == "state" || to == "platform") << f.Name << " includes " << inc;
      }
      // The codes and the money rules sit under the game; the cash writers still reach the game's
      // record until it moves down beside them.
      if (layer == "state" && !(f.Name == "state/Money.cpp" && inc == "game/GameState.h")) {
        EXPECT_TRUE(to == "state" || to == "platform") << f.Name << " includes " << inc;
      }
    }
  }
}

TEST(Layering, RulesIncludeNoScreenAndNoQtWidget) {
  const std::vector<TSourceFile> files = ReadSources();
  const std::set<std::string> screens = ScreenHeaders(files);
  ASSERT_GT(screens.size(), 25u);
  // The program's main module creates every screen; it is no rule.
  const std::set<std::string> mainModules{"Main.cpp", "shell/Application.cpp"};
  // Qt value types a rule may use (texts, numbers in the system's locale).
  const std::set<std::string> qtValues{"QString", "QLocale", "QByteArray"};
  int rulesFiles = 0;
  for (const TSourceFile& f : files) {
    if (Layer(f.Name) == "platform" || mainModules.count(f.Name) || screens.count(Header(f.Name))) continue;
    ++rulesFiles;
    for (const std::string& inc : f.ProjectIncludes)
      EXPECT_FALSE(screens.count(inc)) << "the rules file " << f.Name << " includes the screen " << inc;
    for (const std::string& inc : f.SystemIncludes) {
      if (inc.size() > 1 && inc[0] == 'Q') {
        EXPECT_TRUE(qtValues.count(inc)) << "the rules file " << f.Name << " includes <" << inc << ">";
      }
    }
  }
  EXPECT_GT(rulesFiles, 30);
}
