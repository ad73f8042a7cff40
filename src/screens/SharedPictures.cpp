// The shared pictures: glyphs, tile buffers and the image lists cut from the sprite sheets at start-up.
#include <set>
#include <string>

#include "screens/SharedPictures.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "screens/Played.h"

TSharedPictures& Pictures() {
  static TSharedPictures pictures;
  return pictures;
}

namespace {

std::string MissingPicture;
// The pictures a paint could not read, each reported once until the pictures are loaded anew.
std::set<std::string> ReportedPictures;

// Raised inside the loader only, so that the first file that fails is named once.
struct MissingFile {
  std::string Text;
};

// The file as it is named on disk, under the data folder ("SLI/IL/MR_AROW.BMP"): what a player
// looks for, not how the game spells it.
std::string NameInDataFolder(const std::string& path) {
  std::string base = DataFolder.empty() ? std::string(".") : DataFolder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return path.rfind(base + "/", 0) == 0 ? path.substr(base.size() + 1) : path;
}

void LoadRequired(TBitmap& bmp, const std::string& rel) {
  const std::string path = DataPath(rel);
  if (!FileExists(path)) throw MissingFile{"Cannot find " + NameInDataFolder(path) + " in the data folder " + DataFolder};
  try {
    bmp.LoadFromFile(path);
  } catch (const EPictureError&) {
    throw MissingFile{"Cannot read " + NameInDataFolder(path) + " in the data folder " + DataFolder};
  }
}

struct SheetSpec {
  TImageList* List;
  const char* File;
  int CellW, CellH, Columns, Rows;
  bool Masked;
  TColor Key;
};

void CutSheet(const SheetSpec& s) {
  TBitmap sheet;
  LoadRequired(sheet, s.File);
  s.List->AddFromSheet(sheet, s.Columns, s.Columns * s.Rows);
}

}  // namespace

const std::string& MissingSharedPicture() { return MissingPicture; }

void ReleaseSpyReportBackground() { Pictures().SpyReportBackground = TBitmap(); }

std::string PortraitFile(word item) {
  if (item > MaxCatalogue) item = 0;
  const TItem& it = Played().catalogue[item];
  return DataPath("\\SLI\\ROB\\" + it.PictureFolder + "\\" + it.Picture + ".bin");
}

std::string PortraitFileOrBlank(word item) {
  std::string path = PortraitFile(item);
  if (FileExists(path)) return path;
  return DataPath("\\SLI\\ROB\\BLANK.bin");
}


void LoadSharedPictures() {
  MissingPicture.clear();
  ReportedPictures.clear();
  const SheetSpec sheets[] = {
      {&Pictures().SymbolImages, "\\SLI\\il\\MR_SYMBOL.BMP", 28, 20, 5, 4, false, clNone},
      {&Pictures().ExplosionImages, "\\SLI\\IL\\MR_BUM.BMP", ExplosionSize, ExplosionSize, 6, 4, true, clWhite},
      {&Pictures().RankImages, "\\SLI\\IL\\MR_CIN.BMP", 15, 31, 6, 2, false, clNone},
      {&Pictures().FlagImages, "\\SLI\\IL\\MR_ZAS.BMP", 20, 13, 7, 17, false, clNone},
      {&Pictures().ArrowImages, "\\SLI\\il\\MR_AROW.BMP", 20, 20, 4, 1, false, clNone},
      {&Pictures().StationImages, "\\SLI\\il\\MR_BAZE.BMP", 15, 15, 5, 1, true, clFuchsia},
      {&Pictures().SmallStationImages, "\\SLI\\il\\MR_BAZEml.BMP", 12, 12, 5, 1, true, clFuchsia},
  };
  try {
    LoadRequired(Pictures().EstablishGlyph, "\\SLI\\SCR\\BT\\NESTABLISH.BMP");
    LoadRequired(Pictures().VisitGlyph, "\\SLI\\SCR\\BT\\NVISIT.BMP");

    Pictures().UnitPictureBuffer = TBitmap(TileWidth, TileWidth + TileCaptionHeight);
    Pictures().UnitPictureBuffer.Transparent = true;
    Pictures().UnitPictureBuffer.TransparentColor = TileKeyColour;
    Pictures().TileBackgroundBuffer = TBitmap(TileWidth, TileWidth + TileCaptionHeight);

    LoadRequired(Pictures().SpyReportBackground, "\\SLI\\SCR\\BERZA.BMP");

    // Every list starts empty, so a second start-up in the same process cuts the sheets anew.
    for (const SheetSpec& s : sheets) s.List->Setup(s.CellW, s.CellH, s.Masked, s.Key);
    for (const SheetSpec& s : sheets) CutSheet(s);
  } catch (const MissingFile& m) {
    MissingPicture = m.Text;
  }
}

bool DrawOrReportPicture(const std::function<void()>& draw) {
  try {
    draw();
    return true;
  } catch (const EPictureError& e) {
    const std::string& path = e.Path();
    const std::string name = path.empty() ? std::string() : NameInDataFolder(path);
    // Within the data folder the file is named as the start-up names a missing sheet.
    const std::string text = name.empty() || name == path ? std::string(e.what())
                             : (FileExists(path) ? "Cannot read " : "Cannot find ") + name + " in the data folder " + DataFolder;
    if (ReportedPictures.insert(path.empty() ? text : path).second)
      MessageDlg(text, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return false;
  }
}

void DrawDataPicture(TCanvas& canvas, int x, int y, const std::string& rel, bool transparent, TColor key) {
  DrawOrReportPicture([&] {
    if (!transparent) return canvas.DrawPictureFile(x, y, DataPath(rel));
    TBitmap b;
    b.LoadFromFile(DataPath(rel));
    b.Transparent = transparent;
    b.TransparentColor = key;
    canvas.Draw(x, y, b);
  });
}
