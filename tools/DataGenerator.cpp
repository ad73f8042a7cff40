// The data-folder generator: draws every picture, sound and file the game reads into the given folder.
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DataFiles.h"
#include "game/Catalogue.h"
#include "game/Countries.h"
#include "Drawing.h"
#include "Portraits.h"
#include "Screens.h"
#include "Sheets.h"
#include "Sounds.h"
#include "TextFiles.h"

#if __has_include("Maps.h")
#include "Maps.h"
// Set only when Maps.h is found on the include path; main tests it before calling DrawMaps.
#define KORMAK_HAVE_MAPS 1
#endif

namespace {

// Picks out K1 to K6 and K10 by their common prefix: "\SLI\SCR\K10.BMP" becomes "sli/scr/k10.bmp"
// and matches. The side panel K00 shares the prefix but is drawn like any other picture, so it is
// excluded by name.
bool IsMapPicture(const DataFile& f) {
  const std::string name = LowerAscii(DiskPath(f.Path));
  return name.rfind("sli/scr/k", 0) == 0 && name != "sli/scr/k00.bmp";
}

bool WritePicture(const DataFile& f, const QImage& img, const std::string& path, std::string& error) {
  if (img.isNull()) {
    error = "no drawing for " + f.Path;
    return false;
  }
  // The list is the authority on size. A sheet of 5 x 4 cells of 28 x 20 must come out as 5 * 29 -
  // 1 = 144 by 4 * 21 - 1 = 83 pixels.
  if (img.width() != f.Width || img.height() != f.Height) {
    error = "drawing of " + f.Path + " has the wrong size";
    return false;
  }
  switch (f.Format) {
    case DataFormat::Bmp: return SaveBmp(img, path, error);
    case DataFormat::Jpeg: return SaveJpeg(img, path, error);
    case DataFormat::Gif: return SaveGif(img, path, error);
    default: error = "not a picture: " + f.Path; return false;
  }
}

bool WriteFile(const DataFile& f, const std::string& out, std::string& error) {
  // DiskPath drops the leading separator but keeps the letter case for the disk; the lower-case
  // name below serves only for comparisons.
  const std::string path = out + "/" + DiskPath(f.Path);
  const std::string name = LowerAscii(DiskPath(f.Path));
  const std::string leaf = std::filesystem::path(DiskPath(f.Path)).filename().string();
  switch (f.Format) {
    case DataFormat::Bmp:
    case DataFormat::Jpeg:
    case DataFormat::Gif: {
      // This entry is a JPEG despite its ending, and portrait 0 stands for a unit without one.
      if (name == "sli/rob/blank.bin") return WritePicture(f, DrawPortrait(0), path, error);
      QImage img = DrawSheetPicture(f);
      // A null image from the sheet drawer passes the file on to the screen drawer; if that is
      // null too, WritePicture reports it.
      if (img.isNull()) img = DrawScreenPicture(f);
      return WritePicture(f, img, path, error);
    }
    case DataFormat::Wav: return WriteSound(leaf, path, error);
    case DataFormat::Html: return SaveBytes(HelpPage(), path, error);
    case DataFormat::Script: {
      if (!SaveBytes(DisplayModeScript(), path, error)) return false;
      std::error_code ec;
      using std::filesystem::perms;
      // Replaces the whole mode, giving rwxr-xr-x.
      std::filesystem::permissions(path, perms::owner_all | perms::group_read | perms::group_exec |
                                             perms::others_read | perms::others_exec, ec);
      if (ec) error = "cannot make " + path + " executable";
      return !ec;
    }
    case DataFormat::Binary:
      if (name == "bin/baz/name.obj") return SaveBytes(DefaultNamesFile(), path, error);
      // Every binary entry other than the names file gets the content of an empty score table.
      return SaveBytes(EmptyScoreTable(), path, error);
    case DataFormat::Folder: {
      std::error_code ec;
      std::filesystem::create_directories(path, ec);
      // The error code decides, because create_directories also returns false when the folder
      // already exists.
      if (ec) error = "cannot create folder " + path;
      return !ec;
    }
  }
  return false;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "kormak_datagen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "kormak_datagen");
    return 2;
  }
  // Drawing needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string out = argv[1];

  // Flags follow the country table and portraits the catalogue.
  InitWorldCatalogue(Tables());
  InitItemCatalogue(Tables());
  DeriveItemValues(Tables());
  InitCountries(Tables());

  std::string error;
  const std::vector<DataFile> files = FixedDataFiles();
  for (const DataFile& f : files) {
    if (IsMapPicture(f)) continue;
    if (!WriteFile(f, out, error)) return Fail(error);
  }
  // Reads the item catalogue, so it has to come after the Init calls above.
  const std::vector<PortraitFile> portraits = PortraitFiles();
  for (const PortraitFile& p : portraits)
    if (!WritePicture(p.File, DrawPortrait(p.Item), out + "/" + DiskPath(p.File.Path), error)) return Fail(error);

#ifdef KORMAK_HAVE_MAPS
  if (!DrawMaps(out, error)) return Fail("maps: " + error);
#endif

  // Everything listed must now be there.
  for (const DataFile& f : files) {
    const std::string path = out + "/" + DiskPath(f.Path);
    const bool there = f.Format == DataFormat::Folder ? std::filesystem::is_directory(path)
                                                      : std::filesystem::is_regular_file(path);
    if (!there) return Fail("missing " + f.Path);
  }
  std::printf("kormak_datagen: %zu files and %zu portraits in %s\n", files.size(), portraits.size(), out.c_str());
  return 0;
}
