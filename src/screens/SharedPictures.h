// The pictures and image lists every screen shares, loaded once at start-up.
#pragma once

#include <functional>
#include <string>

#include "game/GameState.h"
#include "platform/Graphics.h"

// Shared bitmaps and image lists, loaded once at start-up; they need DataFolder.
void LoadSharedPictures();

constexpr int ExplosionSize = 42;           // edge of one battle-effect frame
constexpr TColor TileKeyColour = clPurple;  // the see-through colour of unit tiles

// The shared pictures themselves: filled by LoadSharedPictures; the two tile buffers are scratch space the
// unit-tile painter draws into.
struct TSharedPictures {
  TBitmap UnitPictureBuffer;     // 74 x 104, purple see-through: DrawUnitTile composes a tile here
  TBitmap TileBackgroundBuffer;  // 74 x 104, opaque: what lies under a tile that moves
  TBitmap EstablishGlyph;        // map station button, no station in the country
  TBitmap VisitGlyph;            // map station button, the agency has a station there
  TBitmap SpyReportBackground;   // background of the spy price report
  TImageList SymbolImages;        // 20 unit-kind symbols, 28 x 20
  TImageList ExplosionImages;     // 4 sets of 6 frames, 42 x 42, white see-through
  TImageList RankImages;          // ranks 0..5 of side 0, then of side 1, 15 x 31
  TImageList FlagImages;          // 119 flags, 20 x 13: cell FlagIndex - 1
  TImageList ArrowImages;         // 4 continent arrows, 20 x 20
  TImageList StationImages;       // station type - 1, 15 x 15, magenta see-through
  TImageList SmallStationImages;  // station type - 1, 12 x 12, magenta see-through
};
TSharedPictures& Pictures();

// Empty once every shared picture has loaded; otherwise which file could not be read and in which
// data folder, for the start-up to show before it ends.
const std::string& MissingSharedPicture();
// Frees the spy report background (the menu's exit does this).
void ReleaseSpyReportBackground();

// The portrait of a catalogue item: DataFolder + "\SLI\ROB\" + folder + "\" + picture + ".bin".
std::string PortraitFile(word item);
// The same, or "\SLI\ROB\BLANK.bin" when the item's own file does not exist.
std::string PortraitFileOrBlank(word item);

// Runs draw, which reads and draws pictures. A picture that cannot be read (EPictureError) is left out
// and reported once for each file until LoadSharedPictures runs again, so that what a paint draws after
// it is still drawn and a damaged file does not bring up its box at every paint. False when it was left out.
bool DrawOrReportPicture(const std::function<void()>& draw);
// A picture file of the data folder drawn at (x, y), or reported once and left out.
void DrawDataPicture(TCanvas& canvas, int x, int y, const std::string& rel, bool transparent = false, TColor key = clNone);
