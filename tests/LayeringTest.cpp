// The include lines keep the layers apart: each folder includes only the folders below it, no two
// modules include each other round a circle, rules (every file that is not a screen) include no
// screen and no Qt widget, screens reach one another only through the navigator, and no header outside
// the platform holds a table a rule could change behind its caller's back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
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

// The sources of a folder, named relative to it, with a prefix.
std::vector<TSourceFile> ReadTree(const fs::path& root, const std::string& prefix) {
  std::vector<TSourceFile> files;
  const std::regex project("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  const std::regex system("^\\s*#\\s*include\\s+<([^>]+)>");
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    TSourceFile f;
    f.Name = prefix + fs::relative(e.path(), root).generic_string();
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

// The sources are read once for all the checks.
const std::vector<TSourceFile>& ReadSources() {
  static const std::vector<TSourceFile> files = ReadTree(SourceRoot, "");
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

// The folders from the bottom up; a folder includes only itself and the folders below it.
const std::vector<std::string> Folders{"platform", "state", "game", "combat", "world", "shell", "screens", "app"};

int FolderRank(const std::string& folder) {
  for (size_t i = 0; i < Folders.size(); ++i)
    if (Folders[i] == folder) return static_cast<int>(i);
  return -1;
}

// A module is a header and its source file, named without the extension: "world/Market".
std::string Module(const std::string& name) { return name.substr(0, name.rfind('.')); }




// The screens' global instances of old: the program's set of screens holds the screens now.
const std::set<std::string> GlobalScreens{
    "battleScreen", "briefingScreen", "buyUnitDialog", "characterScreen", "dayReport", "developerHeadquarters",
    "developerService", "developerUnitList", "displayModeScreen", "encounterDialog", "escortScreen",
    "flightScreen", "introSlides", "mainMenu", "mapScreen", "marketScreen", "messageDialog", "missionChoice",
    "missionEndScreen", "newsWindow", "noticeDialog", "priceReport", "profitAnimation", "quickHelp",
    "scoreMailScreen", "scoreTableScreen", "stationPurchaseScreen", "stationScreen", "stationsOverview",
    "travelDialog", "tutorialPopup"};




// The folder a file belongs to; files directly under src/ (the program's entry) belong to app/.
std::string HomeFolder(const std::string& name) {
  return name.find('/') == std::string::npos ? "app" : Layer(name);
}

// The module graph's circles: its strongly connected parts of more than one module.
std::vector<std::set<std::string>> Circles(const std::vector<TSourceFile>& files) {
  std::map<std::string, std::set<std::string>> edges;
  for (const TSourceFile& f : files) {
    std::set<std::string>& out = edges[Module(f.Name)];
    for (const std::string& inc : f.ProjectIncludes)
      if (Module(inc) != Module(f.Name)) out.insert(Module(inc));
  }
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> circles;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : edges[v]) {
      if (!edges.count(w)) continue;
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    std::set<std::string> part;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      part.insert(w);
    } while (w != v);
    if (part.size() > 1) circles.push_back(part);
  };
  std::vector<std::string> modules;
  for (const auto& e : edges) modules.push_back(e.first);
  for (const std::string& m : modules)
    if (!index.count(m)) visit(m);
  return circles;
}

std::string Joined(const std::set<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// The screen classes: the forms the screen headers derive.
std::set<std::string> ScreenClasses(const std::vector<TSourceFile>& files) {
  std::set<std::string> classes;
  const std::regex form("class\\s+(\\w+)\\s*:\\s*public\\s+TForm\\b");
  for (const std::string& header : ScreenHeaders(files)) {
    const auto f = std::find_if(files.begin(), files.end(), [&](const TSourceFile& s) { return s.Name == header; });
    if (f == files.end()) continue;
    for (auto m = std::sregex_iterator(f->Text.begin(), f->Text.end(), form); m != std::sregex_iterator(); ++m)
      classes.insert((*m)[1]);
  }
  return classes;
}

// A line that declares or defines a global instance of a screen class ("extern MapScreen* mapScreen;",
// "MapScreen* mapScreen = nullptr;"), with the instance's name; empty for any other line.
std::string DeclaredScreen(const std::string& line, const std::set<std::string>& classes) {
  static const std::regex declaration(
      "^\\s*extern\\s+(\\w+)\\s*\\*\\s*(\\w+)\\s*;.*|^(\\w+)\\s*\\*\\s*(\\w+)\\s*=\\s*nullptr\\s*;.*");
  if (line.find("extern") == std::string::npos && line.find("nullptr") == std::string::npos) return "";
  std::smatch m;
  if (!std::regex_match(line, m, declaration)) return "";
  const bool isExtern = m[1].matched;
  return classes.count(isExtern ? m[1].str() : m[3].str()) ? (isExtern ? m[2].str() : m[4].str()) : "";
}

// The old global screen instances a text names as words, leaving out the lines that declare or define a
// global screen; those go to `declared`.
std::set<std::string> NamedScreens(const std::string& text, const std::set<std::string>& classes,
                                   std::set<std::string>& declared) {
  std::set<std::string> named;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string d = DeclaredScreen(line, classes);
    if (!d.empty()) {
      declared.insert(d);
      continue;
    }
    for (size_t i = 0; i < line.size();) {
      if (!std::isalnum(static_cast<unsigned char>(line[i])) && line[i] != '_') {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
      const std::string word = line.substr(i, end - i);
      if (GlobalScreens.count(word)) named.insert(word);
      i = end;
    }
  }
  return named;
}

}  // namespace

TEST(Layering, EachFolderIncludesOnlyTheFoldersBelowIt) {
  const std::vector<TSourceFile>& files = ReadSources();
  ASSERT_GT(files.size(), 50u) << "sources not found under " << SourceRoot;
  for (const TSourceFile& f : files) {
    const std::string from = HomeFolder(f.Name);
    ASSERT_GE(FolderRank(from), 0) << f.Name << " lies in no folder of the table";
    for (const std::string& inc : f.ProjectIncludes) {
      EXPECT_LE(FolderRank(HomeFolder(inc)), FolderRank(from))
          << f.Name << " (" << from << ") includes " << inc << " (" << HomeFolder(inc) << ")";
    }
  }
}

TEST(Layering, TheStateIncludesOnlyThePlatformsTypesAndPaths) {
  const std::set<std::string> allowed{"platform/Types.h", "platform/Paths.h"};
  for (const TSourceFile& f : ReadSources()) {
    if (Layer(f.Name) != "state") continue;
    for (const std::string& inc : f.ProjectIncludes)
      EXPECT_TRUE(Layer(inc) == "state" || allowed.count(inc)) << f.Name << " includes " << inc;
  }
}

TEST(Layering, EveryScreenLivesInTheScreensFolder) {
  const std::vector<TSourceFile>& files = ReadSources();
  for (const std::string& screen : ScreenHeaders(files)) {
    if (screen == "platform/Form.h") continue;
    EXPECT_EQ(HomeFolder(screen), "screens") << screen;
  }
}

TEST(Layering, NoModulesIncludeEachOtherRoundACircle) {
  const std::vector<std::set<std::string>> found = Circles(ReadSources());
  for (const std::set<std::string>& circle : found) ADD_FAILURE() << "a circle of includes: " << Joined(circle);
}

TEST(Layering, ThePlatformIncludesNothingOfTheGameAndTheGameStateNothingAboveIt) {
  const std::vector<TSourceFile>& files = ReadSources();
  ASSERT_GT(files.size(), 50u) << "sources not found under " << SourceRoot;
  for (const TSourceFile& f : files) {
    const std::string layer = HomeFolder(f.Name);
    for (const std::string& inc : f.ProjectIncludes) {
      const std::string to = HomeFolder(inc);
      if (layer == "platform") {
        EXPECT_EQ(to, "platform") << f.Name << " includes " << inc;
      }
      if (layer == "game") {
        EXPECT_TRUE(to == "game" || to == "state" || to == "platform") << f.Name << " includes " << inc;
      }
    }
  }
}

TEST(Layering, RulesIncludeNoScreenAndNoQtWidget) {
  const std::vector<TSourceFile>& files = ReadSources();
  const std::set<std::string> screens = ScreenHeaders(files);
  ASSERT_GT(screens.size(), 25u);
  // The program's main module and its set of screens create every screen, and the screens' view shows play on
  // them; no rules.
  const std::set<std::string> mainModules{"Main.cpp", "app/Application.cpp", "app/ScreenSet.cpp", "app/ScreenView.cpp"};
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

TEST(Layering, NoScreenFileIncludesAnotherScreensHeader) {
  const std::vector<TSourceFile>& files = ReadSources();
  const std::set<std::string> screens = ScreenHeaders(files);
  for (const TSourceFile& f : files) {
    if (Layer(f.Name) != "screens") continue;
    for (const std::string& inc : f.ProjectIncludes) {
      EXPECT_FALSE(Layer(inc) == "screens" && screens.count(inc) && inc != Header(f.Name))
          << f.Name << " includes the screen " << inc << ": open it through the navigator";
    }
  }
}

TEST(Layering, NoFileOutsideTheProgramsFrameNamesAGlobalScreen) {
  std::vector<TSourceFile> files = ReadSources();
  const std::vector<TSourceFile> bench = ReadTree(fs::path(KORMAK_SOURCE_DIR) / "bench", "bench/");
  ASSERT_FALSE(bench.empty());
  files.insert(files.end(), bench.begin(), bench.end());
  const std::set<std::string> classes = ScreenClasses(files);
  ASSERT_GT(classes.size(), 25u);
  for (const TSourceFile& f : files) {
    std::set<std::string> declared;
    const std::set<std::string> named = NamedScreens(f.Text, classes, declared);
    for (const std::string& screen : declared)
      ADD_FAILURE() << f.Name << " declares a global screen " << screen << ": the set of screens holds them";
    if (HomeFolder(f.Name) == "app") continue;
    for (const std::string& screen : named)
      ADD_FAILURE() << f.Name << " names the global screen " << screen << ": reach it through Navigator() or TheScreens()";
  }
}

// The game's tables live in the campaign a rule is given; a header outside the platform declares no
// variable a rule could change behind its caller's back. What stays is the program's own settings.
TEST(Layering, NoHeaderDeclaresAChangeableGlobalButTheProgramsSettings) {
  const std::map<std::string, std::set<std::string>> programsOwn{
      {"game/GameState.h", {"Settings"}}};
  // "extern T name;" or "inline T name = ...;" at file scope, neither const nor a function.
  const std::regex variable("^(?:extern|inline)\\s+(?!const\\b|constexpr\\b|\"C\")[^(;=]*?[\\s&*(]+(\\w+)\\s*(?:\\)\\s*)?(?:\\[[^\\]]*\\]\\s*)*(?:=[^=]|;|\\{)");
  int headers = 0;
  for (const TSourceFile& f : ReadSources()) {
    if (Layer(f.Name) == "platform" || f.Name.size() < 2 || f.Name.substr(f.Name.size() - 2) != ".h") continue;
    ++headers;
    std::istringstream lines(f.Text);
    std::string line;
    while (std::getline(lines, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, variable)) continue;
      const auto own = programsOwn.find(f.Name);
      EXPECT_TRUE(own != programsOwn.end() && own->second.count(m[1]))
          << f.Name << " declares the changeable global " << m[1] << ": " << line;
    }
  }
  EXPECT_GT(headers, 50);
}
