// The list of every file the game reads from its data folder: path, format, size or sheet grid.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Tables.h"
#include "game/GameState.h"

enum class DataFormat { Bmp, Jpeg, Gif, Wav, Html, Script, Binary, Folder };

// Which colour of a picture the game draws as see-through.
enum class DataTransparency { None, White, Magenta, BottomLeft };

struct DataFile {
  std::string Path;  // as the game writes it, "\" separated, relative to the data folder
  DataFormat Format = DataFormat::Bmp;
  int Width = 0, Height = 0;  // whole picture (a sheet: derived from its grid); 0 = not fixed
  int CellW = 0, CellH = 0, Cols = 0, Rows = 0;  // sheets only
  DataTransparency Transparency = DataTransparency::None;
  int Bytes = 0;     // binary files: exact size
  std::string Use;   // the screen or list that reads it

  bool IsSheet() const { return Cols > 0; }
};

// The relative path with "/" separators and no empty components (an empty portrait folder).
inline std::string DiskPath(const std::string& gamePath) {
  std::string out;
  std::string part;
  auto flush = [&]() {
    if (part.empty()) return;
    if (!out.empty()) out += '/';
    out += part;
    part.clear();
  };
  for (char c : gamePath) {
    if (c == '\\' || c == '/') flush();
    else part += c;
  }
  flush();
  return out;
}

inline std::string LowerAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

namespace datafiles_detail {

inline DataFile Pic(const std::string& path, DataFormat f, int w, int h, DataTransparency t, const std::string& use) {
  DataFile d;
  d.Path = path;
  d.Format = f;
  d.Width = w;
  d.Height = h;
  d.Transparency = t;
  d.Use = use;
  return d;
}

// Cells with a one-pixel gap between neighbours and none after the last.
inline DataFile Sheet(const std::string& path, int cw, int ch, int cols, int rows, DataTransparency t,
                      const std::string& use) {
  DataFile d = Pic(path, DataFormat::Bmp, cols * (cw + 1) - 1, rows * (ch + 1) - 1, t, use);
  d.CellW = cw;
  d.CellH = ch;
  d.Cols = cols;
  d.Rows = rows;
  return d;
}

inline DataFile Other(const std::string& path, DataFormat f, int bytes, const std::string& use) {
  DataFile d;
  d.Path = path;
  d.Format = f;
  d.Bytes = bytes;
  d.Use = use;
  return d;
}

}  // namespace datafiles_detail

// Edge of a unit portrait: wider than 55 means the screens read it at half size (49 fits the
// 49 x 49 tile well) or a quarter (25 fills the 25 x 25 strip boxes).
constexpr int PortraitSize = 98;

// The sound files, in the order of the sound table, the click last.
inline const std::vector<std::string>& SoundFileNames() {
  static const std::vector<std::string> names = {
      "1_rafal.WAV", "1_art20.WAV", "1_art26.WAV", "1_art25.WAV", "1_art30.WAV", "1_jet.WAV",
      "1_MGun4.WAV", "1_jetF.WAV",  "1_jetB.WAV",  "1_kiss.WAV",  "1_LAW.WAV",   "1_crimi.WAV",
      "1_Mgun3.WAV", "1_Mgun1.WAV", "1_Mgun2.WAV", "1_agent.WAV", "1_art05.WAV", "1CLICK.wav"};
  return names;
}

// Every file but the unit portraits.
inline std::vector<DataFile> FixedDataFiles() {
  using namespace datafiles_detail;
  using F = DataFormat;
  using T = DataTransparency;
  std::vector<DataFile> v;
  // Shared pictures and sheets loaded at start-up.
  v.push_back(Sheet("\\SLI\\IL\\MR_SYMBOL.BMP", 28, 20, 5, 4, T::None, "unit kind symbols"));
  v.push_back(Sheet("\\SLI\\IL\\MR_BUM.BMP", 42, 42, 6, 4, T::White, "battle explosions"));
  v.push_back(Sheet("\\SLI\\IL\\MR_CIN.BMP", 15, 31, 6, 2, T::None, "rank insignia"));
  v.push_back(Sheet("\\SLI\\IL\\MR_ZAS.BMP", 20, 13, 7, 17, T::None, "country flags"));
  v.push_back(Sheet("\\SLI\\IL\\MR_AROW.BMP", 20, 20, 4, 1, T::None, "continent arrows"));
  v.push_back(Sheet("\\SLI\\IL\\MR_BAZE.BMP", 15, 15, 5, 1, T::Magenta, "station icons"));
  v.push_back(Sheet("\\SLI\\IL\\MR_BAZEml.BMP", 12, 12, 5, 1, T::Magenta, "small station icons"));
  v.push_back(Pic("\\SLI\\SCR\\BT\\NESTABLISH.BMP", F::Bmp, 85, 31, T::None, "map station button"));
  v.push_back(Pic("\\SLI\\SCR\\BT\\NVISIT.BMP", F::Bmp, 85, 31, T::None, "map station button"));
  v.push_back(Pic("\\SLI\\SCR\\BERZA.BMP", F::Bmp, 195, 34, T::None, "spy price report"));
  v.push_back(Pic("\\SLI\\POM\\STR.BMP", F::Bmp, 32, 32, T::None, "start-up"));
  // World map.
  for (int k : {1, 2, 3, 4, 5, 6, 10})
    v.push_back(Pic("\\SLI\\SCR\\K" + std::to_string(k) + ".BMP", F::Bmp, 600, 552, T::None, "map"));
  v.push_back(Pic("\\SLI\\SCR\\K00.BMP", F::Bmp, 200, 600, T::None, "map side panel"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\lamV2L.BMP", F::Bmp, 200, 600, T::White, "map side panel"));
  // Panels shared by many screens.
  v.push_back(Pic("\\SLI\\SCR\\TRAM.bmp", F::Bmp, 81, 40, T::None, "clock box"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\RAMme.BMP", F::Bmp, 200, 185, T::BottomLeft, "agency panel"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\labESC.BMP", F::Bmp, 580, 15, T::White, "escort strip"));
  // Travel, flight, end of day, encounters.
  v.push_back(Pic("\\SLI\\SCR\\FULL\\NEBO1.JPG", F::Jpeg, 364, 253, T::None, "travel and message dialogs"));
  v.push_back(Pic("\\SLI\\SCR\\NEBO.jpg", F::Jpeg, 451, 285, T::None, "flight"));
  for (const char* prefix : {"AV", "RAV"})
    for (int c = 0; c <= 5; ++c)
      for (int a = 0; a <= 5; ++a)
        v.push_back(Pic(std::string("\\SLI\\SCR\\LET\\") + prefix + std::to_string(c) + std::to_string(a) + ".BMP",
                        F::Bmp, 110, 140, T::White, "flight"));
  for (int e = 1; e <= 3; ++e)
    v.push_back(Pic("\\SLI\\SCR\\LET\\EN" + std::to_string(e) + ".BMP", F::Bmp, 70, 44, T::White, "flight"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\GREENdolarM.BMP", F::Bmp, 24, 12, T::None, "profit rows"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\REDdolarM.BMP", F::Bmp, 24, 12, T::None, "cost rows"));
  for (const char* n : {"porCITY", "porLAND", "porCITY2", "porSKY", "coup", "steal", "murder"})
    v.push_back(Pic(std::string("\\SLI\\SCR\\POR\\") + n + ".JPG", F::Jpeg, 356, 240, T::None, "encounter dialog"));
  v.push_back(Pic("\\SLI\\SCR\\COMram.JPG", F::Jpeg, 226, 55, T::None, "battle lower band"));
  // Market.
  for (const char* n : {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD", "techsec"})
    v.push_back(Pic(std::string("\\SLI\\SCR\\") + n + ".BMP", F::Bmp, 561, 233, T::None, "market offers grid"));
  v.push_back(Pic("\\SLI\\SCR\\CARGOBUY.BMP", F::Bmp, 561, 170, T::None, "market cargo grid"));
  // Escort.
  v.push_back(Pic("\\SLI\\SCR\\FULL\\GRAD2.JPG", F::Jpeg, 800, 600, T::None, "escort"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\LUK.BMP", F::Bmp, 240, 12, T::None, "escort"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\PRbox.BMP", F::Bmp, 240, 180, T::None, "escort"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\PRlamD.BMP", F::Bmp, 380, 410, T::White, "escort"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\PRlamL.BMP", F::Bmp, 212, 596, T::White, "escort"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\lamH1.BMP", F::Bmp, 196, 24, T::White, "escort"));
  // Stations.
  v.push_back(Pic("\\SLI\\SCR\\BAZA1.JPG", F::Jpeg, 800, 600, T::None, "stations"));
  for (int k : {1, 2, 3, 4, 5, 20})
    v.push_back(Pic("\\SLI\\SCR\\BAZ\\B" + std::to_string(k) + ".JPG", F::Jpeg, 100, 100, T::None, "station pictures"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\GREENdolar.BMP", F::Bmp, 40, 20, T::None, "station purchase"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\REDdolar.BMP", F::Bmp, 40, 20, T::None, "station purchase"));
  v.push_back(Pic("\\SLI\\SCR\\BAZ\\BZlabH.BMP", F::Bmp, 300, 28, T::White, "station screen, battle"));
  v.push_back(Pic("\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP", F::Bmp, 508, 435, T::White, "station screen"));
  v.push_back(Pic("\\SLI\\SCR\\BAZ\\BZrmRGT.BMP", F::Bmp, 199, 415, T::White, "station screen"));
  v.push_back(Pic("\\SLI\\SCR\\BAZ\\bzTRAN.BMP", F::Bmp, 120, 265, T::White, "station screen"));
  // Battle.
  for (const char* n : {"city4pellor", "ZEMazi", "grad3", "skyPellor"})
    v.push_back(Pic(std::string("\\SLI\\SCR\\FULL\\") + n + ".JPG", F::Jpeg, 800, 600, T::None, "battle"));
  v.push_back(Pic("\\SLI\\SCR\\ramComDep.BMP", F::Bmp, 800, 152, T::White, "battle lower band"));
  // Program shell.
  v.push_back(Pic("\\SLI\\SCR\\FULL\\paris.bmp", F::Bmp, 800, 600, T::None, "main menu"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\LOGO.BMP", F::Bmp, 260, 90, T::BottomLeft, "main menu"));
  v.push_back(Pic("\\SLI\\SCR\\FULL\\grad4.JPG", F::Jpeg, 800, 600, T::None, "mission choice"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\dol5000.JPG", F::Jpeg, 80, 48, T::None, "goal picture"));
  v.push_back(Pic("\\SLI\\SCR\\FULL\\MISSION.JPG", F::Jpeg, 800, 600, T::None, "briefing"));
  v.push_back(Pic("\\SLI\\SCR\\cupa.JPG", F::Jpeg, 800, 600, T::None, "character screen, score mail"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\igrLAM1.BMP", F::Bmp, 120, 190, T::BottomLeft, "character screen"));
  v.push_back(Pic("\\SLI\\SCR\\ramIGR2.bmp", F::Bmp, 800, 340, T::White, "character screen"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\igrLAM2.BMP", F::Bmp, 440, 24, T::None, "character screen"));
  v.push_back(Pic("\\SLI\\SCR\\LABEL\\RAMigr.BMP", F::Bmp, 350, 190, T::BottomLeft, "character screen"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\D100.JPG", F::Jpeg, 100, 100, T::None, "statistics bank icon"));
  v.push_back(Pic("\\SLI\\SCR\\FULL\\NEBOhel.JPG", F::Jpeg, 800, 600, T::None, "score tables"));
  for (const char* n : {"QHELPmap", "QHELPcom", "QHELPbuy", "QHELPstats", "QHELPbase"})
    v.push_back(Pic(std::string("\\HELP\\") + n + ".gif", F::Gif, 700, 525, T::None, "quick help"));
  v.push_back(Pic("\\SLI\\SCR\\LOV\\bigDOL.JPG", F::Jpeg, 450, 155, T::None, "profit animation"));
  for (const char* n : {"DOL10", "DOL100", "DOL1000", "DOL10000", "DOL100000"})
    v.push_back(Pic(std::string("\\SLI\\SCR\\LOV\\") + n + ".JPG", F::Jpeg, 200, 62, T::None, "profit animation"));
  v.push_back(Pic("\\HELP\\unitstandard.jpg", F::Jpeg, 320, 120, T::None, "tutorial"));
  for (int s = 1; s <= 4; ++s)
    v.push_back(Pic("\\SLI\\SCR\\UVO\\UV" + std::to_string(s) + ".JPG", F::Jpeg, 640, 400, T::None, "intro slides"));
  v.push_back(Pic("\\SLI\\ROB\\BLANK.bin", F::Jpeg, PortraitSize, PortraitSize, T::None, "unit without portrait"));
  // Sounds, help, batch file, names and score tables, the save folder.
  for (const std::string& n : SoundFileNames()) v.push_back(Other("\\EFF\\" + n, F::Wav, 0, "sound effects"));
  v.push_back(Other("\\HELP\\help.htm", F::Html, 0, "help"));
  v.push_back(Other("\\BIN\\AUT\\quillon.bat", F::Script, 0, "display mode"));
  v.push_back(Other("\\BIN\\BAZ\\NAME.OBJ", F::Binary, 38, "names file"));
  for (int n = 101; n <= 134; ++n)
    v.push_back(Other("\\BIN\\BAZ\\SK" + std::to_string(n) + ".OBJ", F::Binary, 720, "score table"));
  v.push_back(Other("\\SAVE", F::Folder, 0, "saved games"));
  return v;
}

// One file per distinct portrait of the catalogue (names compared without regard to case); the
// catalogue must be built first. Item gives the first catalogue id that uses the picture.
struct PortraitFile {
  DataFile File;
  int Item = 0;
};

inline std::vector<PortraitFile> PortraitFiles() {
  std::vector<PortraitFile> out;
  std::vector<std::string> seen;
  std::vector<std::pair<std::string, std::string>> folders;  // lower-case -> first spelling
  for (int id = 1; id <= MaxCatalogue; ++id) {
    const TItem& it = Tables().catalogue[id];
    if (it.Id == 0 || it.Picture.Str().empty()) continue;
    std::string folder = it.PictureFolder.Str();
    // One spelling per folder on disk: the first one the catalogue uses.
    auto f = std::find_if(folders.begin(), folders.end(), [&](const auto& p) { return p.first == LowerAscii(folder); });
    if (f == folders.end()) folders.emplace_back(LowerAscii(folder), folder);
    else folder = f->second;
    std::string path = "\\SLI\\ROB\\" + folder + "\\" + it.Picture.Str() + ".bin";
    std::string key = LowerAscii(DiskPath(path));
    if (key == "sli/rob/blank.bin" || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    PortraitFile p;
    p.File = datafiles_detail::Pic(path, DataFormat::Jpeg, PortraitSize, PortraitSize, DataTransparency::None,
                                   "unit portrait");
    p.Item = id;
    out.push_back(p);
  }
  return out;
}
