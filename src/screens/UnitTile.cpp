// The unit tile: composing it in the shared buffer, mirroring pictures, and moving a tile on the battle screen.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "screens/UnitTile.h"
#include "game/Catalogue.h"
#include "game/GameClock.h"
#include "game/LinePath.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "screens/Played.h"

namespace {


struct TStrengthBox {
  int Left;
  TColor Fill, TextColour, Shadow;
};

// By strength 1..5 (also the combat type): Convert, Legal, Army, Urban, Air.
const TStrengthBox StrengthBoxes[6] = {
    {0, clBlack, clBlack, clBlack},
    {1, clFuchsia, clBlack, clYellow},
    {1, clWhite, clBlack, clSilver},
    {1, clGreen, clYellow, clBlack},
    {15, clSilver, clBlack, clYellow},
    {29, clAqua, clNavy, clYellow},
};

// The kind's symbol in SymbolImages; -1 for kinds that have none.
int SymbolIndex(byte category, byte kind) {
  switch (category) {
    case 2: {
      static const int s[7] = {-1, 4, 1, 1, 0, 3, 2};
      return kind <= 6 ? s[kind] : -1;
    }
    case 3: {
      static const int s[8] = {-1, -1, 9, -1, 8, 7, 6, 5};
      return kind <= 7 ? s[kind] : -1;
    }
    case 4:
      if (kind == 1 || kind == 2) return 15;
      return kind == 3 ? 16 : -1;
    case 5: {
      static const int s[10] = {-1, 13, 13, 14, 12, 11, 10, 14, 0, 0};
      return kind <= 9 ? s[kind] : -1;
    }
    default: return -1;
  }
}

// The rank a tile shows: an owned unit's from its experience, a computer unit's from the slot,
// else the character's when the item is the character's.
int TileRank(word item, byte slot) {
  int rank = 0;
  if (slot >= 1 && slot <= MaxOwnedUnits)
    rank = Played().ownedUnits[slot].Experience / ExperiencePerRank;
  else if (slot >= 240)
    rank = slot - 240;
  else if (slot == 0 && item == Played().ownedUnits[0].Item)
    rank = Played().ownedUnits[0].Experience / ExperiencePerRank;
  // The insignia go up to rank 5; higher ranks wear the highest.
  return std::min(rank, 5);
}

}  // namespace

TBitmap MirrorBitmap(bool vertical, bool horizontal, const TBitmap& bitmap) {
  const int w = bitmap.Width(), h = bitmap.Height();
  TBitmap out(w, h);
  out.Transparent = bitmap.Transparent;
  out.TransparentColor = bitmap.TransparentColor;
  const TRect dest = Rect(horizontal ? w : 0, vertical ? h : 0, horizontal ? 0 : w, vertical ? 0 : h);
  out.Canvas().CopyRect(dest, bitmap.Canvas(), Rect(0, 0, w, h));
  return out;
}

void DrawStrengthTicks(int x, int y, int width, int height, int gap, int count, TColor colour) {
  TCanvas& c = Pictures().UnitPictureBuffer.Canvas();
  for (int i = 0; i < count; ++i) {
    const int left = x + i * (width + gap);
    PaintBox(c, left, y, left + width, y + height, colour);
  }
}

namespace {

// The portraits kept while a battle runs, by what names their file and whether mirrored: an item's
// by the data folder and its picture's folder and name (no look-up on disk for a kept one).
bool keepPortraits = false;
std::map<std::pair<std::string, bool>, TBitmap> keptPortraits;

const TBitmap& Portrait(std::string key, word item, const std::string& file, bool mirrored, TBitmap& loaded) {
  auto k = std::make_pair(std::move(key), mirrored);
  if (keepPortraits)
    if (auto it = keptPortraits.find(k); it != keptPortraits.end()) return it->second;
  TJPEGImage jpeg;
  jpeg.LoadFromFile(file.empty() ? PortraitFileOrBlank(item) : file);
  if (jpeg.FullWidth() > 55) jpeg.SetScale(jsHalf);
  loaded.Assign(jpeg);
  if (mirrored) loaded = MirrorBitmap(false, true, loaded);
  if (!keepPortraits) return loaded;
  return keptPortraits.emplace(std::move(k), loaded).first->second;
}

// The opponent's kind symbols, mirrored once while portraits are kept.
std::map<int, TBitmap> keptSymbols;

const TBitmap& MirroredSymbol(int index, const TBitmap& symbol, TBitmap& made) {
  if (keepPortraits)
    if (auto it = keptSymbols.find(index); it != keptSymbols.end()) return it->second;
  made = MirrorBitmap(false, true, symbol);
  if (!keepPortraits) return made;
  return keptSymbols.emplace(index, made).first->second;
}

}  // namespace

void KeepUnitPortraits(bool keep) {
  keepPortraits = keep;
  keptPortraits.clear();
  keptSymbols.clear();
}

const TBitmap& UnitPortrait(word item, bool mirrored, TBitmap& loaded) {
  const TItem& it = Played().catalogue[item <= MaxCatalogue ? item : 0];
  std::string key = '\n' + DataFolder + '\n' + it.PictureFolder.Str() + '\n' + it.Picture.Str();
  return Portrait(std::move(key), item, {}, mirrored, loaded);
}

const TBitmap& PortraitPicture(const std::string& file, bool mirrored, TBitmap& loaded) {
  return Portrait(file, 0, file, mirrored, loaded);
}

void DrawUnitTile(word item, byte value, byte slot, byte side, bool noNames) {
  Pictures().UnitPictureBuffer.SetSize(TileWidth, TileHeight);
  Pictures().UnitPictureBuffer.Transparent = true;
  Pictures().UnitPictureBuffer.TransparentColor = TileKeyColour;
  TCanvas& c = Pictures().UnitPictureBuffer.Canvas();
  PaintBox(c, 0, 0, TileWidth, TileHeight, TileKeyColour);
  if (item == 0 || item > MaxCatalogue) return;
  const TItem& it = Played().catalogue[item];
  const bool opponent = side != 0;

  // An owned unit shows what its strengths are now, worn down in battle; others the catalogue's.
  int strength[6] = {};
  for (int k = 1; k <= 5; ++k)
    strength[k] = (slot >= 1 && slot <= MaxOwnedUnits) ? Played().ownedUnits[slot].Skills[k] : it.Skills[k];

  // The portrait is read before anything is drawn, so a broken file leaves a blank tile.
  TBitmap loaded;
  const TBitmap& portrait = UnitPortrait(item, opponent, loaded);

  // The opponent's tile is red and faces the other way.
  PaintBox(c, 3, 3, 69, 74, clBlack);
  PaintBox(c, 42, 3, 74, 23, clBlack);
  PaintBox(c, 0, 3, 66, 71, opponent ? clRed : clBlue);
  PaintBox(c, 1, 4, 50, 53, clBlack);

  c.Draw((50 - portrait.Width()) / 2 + 1, (50 - portrait.Height()) / 2 + 4, portrait);

  // Developer builds show the slot.
  if (!Settings.ReleaseMode) {
    SetPainterFont(c, "ARIAL", 8, clBlack);
    PaintText(c, 2, 2, std::to_string(slot));
    c.Font.Color = clYellow;
    PaintText(c, 3, 3, std::to_string(slot));
  }

  const int symbol = SymbolIndex(it.Category, it.Kind);
  if (symbol >= 0 && symbol < Pictures().SymbolImages.Count()) {
    const TBitmap& sym = Pictures().SymbolImages.Image(symbol);
    TBitmap made;
    if (opponent)
      c.Draw(43, 0, MirroredSymbol(symbol, sym, made));
    else
      c.Draw(43, 0, sym);
  }

  Pictures().RankImages.Draw(c, 51, 21, (opponent ? 6 : 0) + TileRank(item, slot));

  PaintBox(c, 1, 54, 66, 71, opponent ? clRed : clNavy);

  const byte combatType = Played().encounter.CombatType;
  const bool inBattle = combatType >= 1 && combatType <= 5;
  const bool cargo = IsCargoPlane(it);
  SetPainterFont(c, "small fonts", 7, clYellow, fsBold);
  PaintText(c, 1, 51, (cargo || inBattle) ? "str" : "strength");

  auto strengthText = [&](const TStrengthBox& b, int v) {
    PaintBox(c, b.Left, 61, b.Left + 13, 72, b.Fill);
    SetPainterFont(c, "ARIAL", 9, b.TextColour, fsBold);
    PaintText(c, v < 10 ? b.Left + 3 : b.Left, 59, std::to_string(v));
  };

  if (!inBattle) {
    // Out of battle the tile shows only the strengths that matter for the kind.
    if (it.Category == ItemCategory::Mercenary) {
      const int box = it.Kind == MercenaryKind::Lawyer ? 2 : 1;
      strengthText(StrengthBoxes[box], strength[box]);
    } else if (cargo) {
      TStrengthBox air = StrengthBoxes[5];
      air.Left = 1;
      strengthText(air, strength[5]);
      SetPainterFont(c, "small fonts", 7, clYellow);
      PaintText(c, 30, 52, "speed");
      SetPainterFont(c, "small fonts", 8, clYellow);
      PaintText(c, 30, 60, std::to_string(it.Speed));
      SetPainterFont(c, "small fonts", 7, clYellow);
      PaintText(c, 49, 62, "mph");
    } else {
      for (int k = 3; k <= 5; ++k) strengthText(StrengthBoxes[k], strength[k]);
    }
  } else {
    // In battle only the one strength that counts here, with a tick per point.
    TStrengthBox b = StrengthBoxes[combatType];
    if (it.Skills[1] > 0) b = TStrengthBox{0, clFuchsia, clYellow, clBlack};
    PaintBox(c, 43, 55, 65, 71, b.Fill);
    const int pad = value < 10 ? 5 : 0;
    SetPainterFont(c, "ARIAL", 13, b.Shadow, fsBold);
    PaintText(c, 44 + pad, 54, std::to_string(value));
    c.Font.Color = b.TextColour;
    PaintText(c, 43 + pad, 53, std::to_string(value));
    DrawStrengthTicks(1, 64, 2, 4, 1, value, clYellow);
  }

  if (!noNames) {
    std::string name, kindName;
    UnitNameLines(Played(), item, name, kindName);
    SetPainterFont(c, "arial", 8, clYellow);
    // A long name or kind ends in "..." inside the tile rather than being cut off at its edge.
    name = c.FitText(name, TileWidth - 2);
    kindName = c.FitText(kindName, TileWidth - 2);
    PaintText(c, 1, 74, name);
    PaintText(c, 1, 83, kindName);
    c.Font.Color = clBlack;
    PaintText(c, 0, 73, name);
    PaintText(c, 0, 82, kindName);
  }
}
