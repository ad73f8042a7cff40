// The panels and badges many screens draw: agency panel, clock box, unit strip, cards, badges, legend.
#include <algorithm>
#include <string>

#include "screens/Panels.h"
#include "game/Catalogue.h"
#include "game/Countries.h"

#include "game/Rounding.h"
#include "game/Texts.h"
#include "game/OwnedUnits.h"
#include "screens/SharedPictures.h"
#include "game/PoliticalStatus.h"
#include "platform/Paths.h"
#include "screens/Played.h"

// Draws the pieces that several screens share onto a canvas the caller passes in, with figures
// from the played game and badge colours from Settings. Boxes and texts go through two small
// helpers; strength rows and card frames are built on these, and the cards and the agency panel on
// those in turn. The row table decides colours, labels and skills for all strength rows, so a
// change there reaches every card. Pen, brush and font belong to the caller's canvas: some
// functions put part of them back and others leave them changed, so set your own before drawing
// on.
void PaintBox(TCanvas& c, int l, int t, int r, int b, TColor colour) {
  c.Brush.Style = bsSolid;
  c.Brush.Color = colour;
  c.Pen.Color = colour;
  c.FillRect(Rect(l, t, r, b));
}

void PaintText(TCanvas& c, int x, int y, const std::string& s) {
  // Lets the ground show between the letters. The brush stays clear afterwards; PaintBox sets it
  // solid again for itself, but a direct TextOut or FillRect does not.
  c.Brush.Style = bsClear;
  c.TextOut(x, y, s);
}

namespace {


void Arial(TCanvas& c, int size, TColor colour, TFontStyles style = 0) { SetPainterFont(c, "ARIAL", size, colour, style); }

bool ValidCountry(int c) { return c >= 1 && c <= MaxCountries; }

// A number out of range falls back to entry 0, so callers get a valid reference without a check of
// their own.
const TItem& CatalogueItem(int item) { return Played().catalogue[(item >= 0 && item <= MaxCatalogue) ? item : 0]; }

std::string KindName(byte category, byte kind) {
  if (category < 1 || category > 10 || kind < 1 || kind > 10) return "";
  return Played().itemCategories[category].Kinds[kind].Name.Str();
}

// ---- strength rows ----

enum TRowKind { rkArmy, rkUrban, rkAir, rkConvert, rkLegal };

struct TRowStyle {
  const char* Label;
  TColor BoxColour;
  TColor LabelColour;
  int Skill;  // index into Skills
};

// Indexed by TRowKind, so the entries must keep the order of that enum. Skill is a separate
// numbering: the first row, Army, reads skill 3, and the last, Legal, reads skill 2.
const TRowStyle RowStyles[] = {
    {"Army", clGreen, clYellow, 3},   {"Urban", clSilver, clBlack, 4}, {"A i r", clAqua, clNavy, 5},
    {"Convert", clFuchsia, clBlack, 1}, {"Legal", clWhite, clBlack, 2},
};

// The row whose colours a card's header takes.
TRowKind HeaderRow(byte category, byte kind) {
  // The result decides more than the header's colours: DrawUnitCard draws a single row for
  // rkConvert and rkLegal, and the three fighting rows for the others. Moving a kind to another
  // case therefore changes which skills its card shows.
  switch (category) {
    case Stored(ItemCategory::Army): return rkArmy;
    case Stored(ItemCategory::AirForce): return rkAir;
    case Stored(ItemCategory::Mercenary):
      return (kind == MercenaryKind::Secretary || kind == MercenaryKind::Escort) ? rkConvert : rkLegal;
    case Stored(ItemCategory::HardMercenary):
      return (kind >= HardMercenaryKind::SpecialPolice && kind <= HardMercenaryKind::SpecialSoldier) ? rkArmy : rkUrban;
    default: return rkArmy;  // categories that never reach a card
  }
}

struct TRowDraw {
  bool NarrowBars = false;  // bars of pitch 3 when the maximum passes 12
  int IndentBelow = 10;     // values below this stand 4 pixels further right
  bool Shadowed = false;    // value written first in ShadowColour one pixel down-right
  TColor ValueColour = clBlack;
  TColor ShadowColour = clBlack;
};

// Clamped before the cast, so 300 gives 255 segments instead of wrapping round to 44, and a
// negative value gives none.
byte SegmentCount(int v) { return static_cast<byte>(std::clamp(v, 0, 255)); }

// Draws label, value and bars of one skill within a card whose left edge is cx. The maximum m is
// drawn as low segments and the value v as tall ones over them, so the low ones left uncovered
// show what is missing: v 5 of m 8 gives five tall segments and three low ones.
void DrawStrengthRow(TCanvas& c, int cx, int top, TRowKind kind, int v, int m, const TRowDraw& how) {
  const TRowStyle& s = RowStyles[kind];
  const int labelLeft = cx + 1;
  const int labelRight = kind == rkConvert ? cx + 40 : cx + 32;
  // The Convert label box is 8 pixels wider than the others, so its bars begin 8 pixels further
  // right.
  const int d = kind == rkConvert ? 8 : 0;
  PaintBox(c, labelLeft, top, labelRight, top + 11, s.BoxColour);
  PaintBox(c, cx + 84, top, cx + 97, top + 11, s.BoxColour);
  c.Pen.Color = s.BoxColour;
  c.Pen.Width = 1;
  c.MoveTo(labelLeft, top + 10);
  c.LineTo(cx + 96, top + 10);
  Arial(c, 8, s.LabelColour);
  PaintText(c, labelLeft + 1, top - 2, s.Label);
  // Roughly centres a short number in the value box: with a limit of 10, a 7 starts at cx + 88 and
  // a 12 at cx + 84.
  const int i = v < how.IndentBelow ? 4 : 0;
  const std::string value = std::to_string(v);
  if (how.Shadowed) {
    Arial(c, 9, how.ShadowColour, fsBold);
    PaintText(c, cx + 84 + i + 1, top - 2 + 1, value);
  }
  Arial(c, 9, how.ValueColour, fsBold);
  PaintText(c, cx + 84 + i, top - 2, value);
  // Taking one pixel off each segment cuts the pitch from 4 to 3. Without the Convert offset, 12
  // segments at pitch 4 end at cx + 83, just before the value box; 15 would run to cx + 95 and
  // into it, but at pitch 3 they end at cx + 80.
  const byte n = (how.NarrowBars && m > 12) ? 1 : 0;
  const TColor bar = kind == rkArmy ? clLime : s.BoxColour;
  // Each bar is drawn twice, first in yellow and then in the row's colour, one pixel right and up
  // and one pixel narrower. The second gap is one wider in return, so both passes keep the same
  // pitch and stay aligned along the whole bar.
  DrawSegmentBar(cx + 35 + d, top + 7, static_cast<byte>(3 - n), 3, 1, SegmentCount(m), clYellow, c);
  DrawSegmentBar(cx + 36 + d, top + 6, static_cast<byte>(2 - n), 3, 2, SegmentCount(m), bar, c);
  DrawSegmentBar(cx + 35 + d, top + 2, static_cast<byte>(3 - n), 8, 1, SegmentCount(v), clYellow, c);
  DrawSegmentBar(cx + 36 + d, top + 1, static_cast<byte>(2 - n), 8, 2, SegmentCount(v), bar, c);
}

// Background and header of the 100 x 74 cards.
void DrawCardFrame(TCanvas& c, int x, int y, const TItem& it) {
  PaintBox(c, x, y, x + 100, y + 74, clBlue);
  // Stops one pixel short at the right and bottom, so the blue ground stays visible as the header
  // band and a thin edge.
  PaintBox(c, x, y + 25, x + 99, y + 73, clNavy);
  const TRowStyle& h = RowStyles[HeaderRow(it.Category, it.Kind)];
  PaintBox(c, x + 1, y + 1, x + 84, y + 12, h.BoxColour);
  Arial(c, 8, h.LabelColour);
  PaintText(c, x + 2, y - 1, KindName(it.Category, it.Kind));
  Arial(c, 8, clYellow, fsBold);
  PaintText(c, x + 2, y + 11, it.Name.Str());
}

// The badge's colours: a status's own, or those of the relation's band.
void BadgeColours(int value, byte relationMode, TColor& back, TColor& text) {
  if (relationMode == 0) {
    // The status indexes both colour tables, so it is held to 0..5: a value of -1 takes the
    // colours of 0, and 9 those of 5.
    const int s = std::clamp(value, 0, 5);
    back = Settings.StatusColours[s];
    text = Settings.StatusTextColours[s];
  } else {
    const int b = RelationBand(value);
    back = Settings.RelationColours[b];
    text = Settings.RelationTextColours[b];
  }
}

// Copies font, brush and pen colour when built. Nothing is put back on destruction, so every way
// out must call Restore; pen width, style and mode are not kept at all.
struct TSavedCanvas {
  TFont Font;
  TBrush Brush;
  TColor PenColour;
  explicit TSavedCanvas(const TCanvas& c) : Font(c.Font), Brush(c.Brush), PenColour(c.Pen.Color) {}
  void Restore(TCanvas& c) const {
    c.Font = Font;
    c.Brush = Brush;
    c.Pen.Color = PenColour;
  }
};

// The first stands left of the end-of-mission score line, which is centred on the same baseline:
// it is kept short.
const char* const CreditLines[5] = {
    "Kormak archive",
    "Picture: Kormak archive - mission choice",
    "Picture: Kormak archive - agency escort",
    "Picture: Kormak archive - character choice",
    "Picture: Kormak archive - mission briefing",
};

}  // namespace

// Draws count segments from left to right, each over a black shadow one pixel right and down. With
// width 25 and gap 2 the third starts at x + 54; with gap 1 the shadow just fills the space
// between two. Brush and pen colour are put back because PaintBox changes both, and a count of 0
// touches nothing.
void DrawSegmentBar(int x, int y, byte segWidth, byte height, byte gap, byte count, TColor colour, TCanvas& canvas) {
  if (count == 0) return;
  const TBrush brush = canvas.Brush;
  const TColor pen = canvas.Pen.Color;
  for (int i = 0; i < count; ++i) {
    const int left = x + i * (segWidth + gap);
    PaintBox(canvas, left + 1, y + 1, left + segWidth + 1, y + height + 1, clBlack);
    PaintBox(canvas, left, y, left + segWidth, y + height, colour);
  }
  canvas.Brush = brush;
  canvas.Pen.Color = pen;
}

// (x, y) is the upper end of the upright side; direction 1 points left and 2 right. At (100, 50)
// with size 5 and direction 1 the side runs down to (100, 60) and the tip is at (95, 55). Another
// direction draws nothing, yet the pen and brush are changed by then.
void DrawArrowTriangle(int x, int y, byte size, byte direction, TCanvas& canvas, TColor colour) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = colour;
  canvas.Brush.Color = colour;
  canvas.Brush.Style = bsSolid;
  if (direction != 1 && direction != 2) return;
  const int tipX = direction == 1 ? x - size : x + size;
  canvas.Polygon({Point(x, y), Point(x, y + 2 * size), Point(tipX, y + size)});
}

// Marks the bottom and right edges only. The pen is 3 wide and centred 2 pixels inside, so it
// covers just the last three rows and columns.
void DrawShadowEdge(TCanvas& canvas, int width, int height) {
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 3;
  canvas.Pen.Style = psSolid;
  canvas.Pen.Mode = pmCopy;
  canvas.MoveTo(0, height - 2);
  canvas.LineTo(width - 2, height - 2);
  canvas.LineTo(width - 2, 0);
}

void DrawClockBox(int x, int y, byte withFrame, TCanvas& canvas) {
  // The pair (0, 1) is a code for the usual place at (715, 490), not a position, so the box cannot
  // be put at exactly that point.
  if (x == 0 && y == 1) {
    x = 715;
    y = 490;
  }
  if (withFrame) DrawDataPicture(canvas, x, y, "\\SLI\\SCR\\TRAM.bmp", false, clNone);
  // Only brush and copy mode are put back at the end; the font stays bold yellow and the pen
  // black.
  const TBrush brush = canvas.Brush;
  const TCopyMode mode = canvas.CopyMode;
  canvas.CopyMode = cmSrcCopy;
  PaintBox(canvas, x + 8, y + 18, x + 73, y + 32, clBlack);
  Arial(canvas, 11, clYellow, fsBold);
  // Keeps the day centred in its field as it gains digits: day 7 starts at x + 16, day 42 at x +
  // 12 and day 365 at x + 8.
  const int i = Played().game.Day < 10 ? 8 : (Played().game.Day < 100 ? 4 : 0);
  PaintText(canvas, x + 8 + i, y + 18, std::to_string(Played().game.Day));
  PaintText(canvas, x + 37, y + 18, FormatClockTime(Played()));
  canvas.Brush = brush;
  canvas.CopyMode = mode;
}

void DrawStatusBadge(sbyte value, TCanvas& canvas, int x, int y, byte relationMode) {
  const TSavedCanvas saved(canvas);
  const std::string text = CountryStatusText(value, relationMode).substr(0, 30);
  TColor back = clBlack, fore = clBlack;
  BadgeColours(value, relationMode, back, fore);
  PaintBox(canvas, x, y, x + 80, y + 12, back);
  // The font must be set before the next line, whose TextWidth centres the text in the 80 pixels.
  Arial(canvas, 8, fore, fsBold);
  PaintText(canvas, x + (80 - canvas.TextWidth(text)) / 2, y - 2, text);
  saved.Restore(canvas);
}

void DrawWideStatusBadge(byte country, sbyte value, TCanvas& canvas, int x, int y, byte relationMode) {
  const TSavedCanvas saved(canvas);
  std::string text = CountryStatusText(value, relationMode).substr(0, 30);
  // Only a political status involves a second country. In relation mode value is a standing, and
  // one that happened to equal csWar or csSanctions would otherwise add a false opponent.
  if (relationMode == 0 && ValidCountry(country)) {
    const int other = Played().countries[country].Opponent;
    // A status without a valid other country names nobody rather than an empty name.
    if (ValidCountry(other)) {
      if (value == csSanctions) text += " by " + Played().countries[other].Name;
      if (value == csColdWar || value == csWar) text += " vs " + Played().countries[other].Name;
    }
  }
  text = text.substr(0, 80);
  TColor back = clBlack, fore = clBlack;
  BadgeColours(value, relationMode, back, fore);
  PaintBox(canvas, x + 2, y + 2, x + 172, y + 14, clBlack);
  PaintBox(canvas, x, y, x + 170, y + 12, back);
  Arial(canvas, 9, fore, fsBold);
  PaintText(canvas, x + (170 - canvas.TextWidth(text)) / 2, y - 2, text);
  saved.Restore(canvas);
}

void DrawCountryPanel(byte country, int x, int y, TCanvas& canvas, byte withBackground, byte titleLine) {
  if (!ValidCountry(country)) return;
  const TCountry& k = Played().countries[country];
  // Raises the flag and the name by 15 pixels for each unit of titleLine and leaves the rest in
  // place. The silver ground does not grow with them, so a raised title stands on whatever the
  // caller drew there.
  const int o = 15 * titleLine;
  if (withBackground) PaintBox(canvas, x - 1, y - 1, x + 187, y + 110, clSilver);
  PaintBox(canvas, x - 1, y - 1 - o, x + 21, y + 14 - o, clYellow);
  Pictures().FlagImages.Draw(canvas, x, y - o, k.FlagIndex - 1);
  Arial(canvas, 12, clNavy, fsBold);
  PaintText(canvas, x + 30, y - 2 - o, k.Name.Str());
  Arial(canvas, 8, clBlack);
  PaintText(canvas, x, y + 16, "Country Level:");
  Arial(canvas, 12, clBlack, fsBold);
  PaintText(canvas, x + 162, y + 31, std::to_string(k.Level));
  // Five low segments mark the highest level and the next line draws the tall ones over them:
  // level 3 shows three tall and two low.
  DrawSegmentBar(x, y + 41, 25, 3, 2, 5, clGray, canvas);
  DrawSegmentBar(x, y + 34, 25, 10, 2, k.Level, clGray, canvas);
  Arial(canvas, 8, clBlack);
  PaintText(canvas, x, y + 48, "Country Political Status: ");
  DrawWideStatusBadge(country, static_cast<sbyte>(k.Status), canvas, x, y + 64, 0);
  Arial(canvas, 8, clBlack);
  PaintText(canvas, x, y + 80, std::string(AgencyWord) + " Status in Country:");
  DrawWideStatusBadge(country, k.Relation, canvas, x, y + 96, 1);
  // The badge has just put back the brush it found, so the clear style is set again for whoever
  // writes next.
  canvas.Brush.Style = bsClear;
}

void DrawStatusLegend(byte mode, TCanvas& canvas) {
  int x = 510, y = 450;  // the world view's place, also for any view without one of its own
  switch (Played().game.MapView) {
    case 1: x = 10; y = 20; break;
    case 2: case 5: case 6: x = 20; y = 455; break;
    case 3: x = 480; y = 455; break;
    case 4: x = 450; y = 450; break;
    default: break;
  }
  // Rows are 11 pixels high at a pitch of 14, with row 0 as the heading. Row 6, the last, covers y
  // + 84 to y + 95.
  auto row = [&](int i, TColor colour) { PaintBox(canvas, x, y + 14 * i, x + 80, y + 14 * i + 11, colour); };
  row(0, clAqua);
  Arial(canvas, 8, clBlack);
  if (mode == 10) {
    PaintText(canvas, x, y, std::string(AgencyWord) + " Status:");
    const int bands[3] = {1, 3, 5};
    // One sample relation for each shown band: the text comes from the relation and the colours
    // from the band beside it. The two lists are kept by hand, so if the limits in RelationBand
    // move, both must be checked together.
    const int relations[3] = {-80, 0, 80};
    for (int i = 1; i <= 3; ++i) {
      row(i, Settings.RelationColours[bands[i - 1]]);
      Arial(canvas, 8, Settings.RelationTextColours[bands[i - 1]]);
      PaintText(canvas, x + 4, y + 14 * i - 2, CountryStatusText(relations[i - 1], 1));
    }
    // Rows 4 to 6 keep both legends the same height; drawn as one block, with no gaps, they read as
    // the legend's foot rather than as three entries with nothing in them.
    PaintBox(canvas, x, y + 14 * 4, x + 80, y + 14 * 6 + 11, clAqua);
  } else {
    PaintText(canvas, x + 1, y, "Country Status:");
    // Row 0 is the heading, so status s stands in row s + 1.
    for (int i = 1; i <= 6; ++i) {
      row(i, Settings.StatusColours[i - 1]);
      Arial(canvas, 8, i == 1 ? clYellow : clBlack);
      PaintText(canvas, x + 4, y + 14 * i - 2, CountryStatusText(i - 1, 0));
    }
  }
}

// With a slot, the item passed in is ignored and the unit's own skills are set against the
// catalogue's as maximum. With slot 0 the catalogue item is shown at full strength and experience
// 0, so the character, who is kept in ownedUnits[0], cannot be drawn from his own skills this way.
void DrawUnitCard(int x, int y, word item, word slot, TCanvas& canvas) {
  int cur[6] = {}, max[6] = {};
  int experience = 0;
  if (slot != 0) {
    if (slot > MaxOwnedUnits) return;
    item = Played().ownedUnits[slot].Item;
  }
  // Tested after the slot has supplied its item, so an empty slot draws nothing, just like an
  // unknown item.
  if (item == 0 || item > MaxCatalogue) return;
  const TItem& it = Played().catalogue[item];
  // Skills are numbered from 1; entry 0 of both arrays stays unused.
  for (int k = 1; k <= 5; ++k) {
    max[k] = it.Skills[k];
    cur[k] = slot != 0 ? Played().ownedUnits[slot].Skills[k] : it.Skills[k];
  }
  if (slot != 0) experience = Played().ownedUnits[slot].Experience;

  DrawCardFrame(canvas, x, y, it);
  if (IsCargoPlane(it)) {
    Arial(canvas, 7, clYellow);
    PaintText(canvas, x + 33, y + 62, "Cargo:");
    Arial(canvas, 8, clYellow);
    PaintText(canvas, x + 63, y + 60, std::to_string(it.CargoCapacity) + " T");
  } else {
    Arial(canvas, 7, clYellow);
    PaintText(canvas, x + 30, y + 62, "Experience:");
    Arial(canvas, 8, clYellow);
    PaintText(canvas, x + 81, y + 60, std::to_string(experience));
  }

  TRowDraw how;
  how.NarrowBars = true;
  how.IndentBelow = 10;
  auto draw = [&](TRowKind kind, int top) {
    // The number stands on a box of the row's colour, so it takes the label's colour to stay
    // readable.
    how.ValueColour = RowStyles[kind].LabelColour;
    const int s = RowStyles[kind].Skill;
    DrawStrengthRow(canvas, x, top, kind, cur[s], max[s], how);
  };
  const TRowKind header = HeaderRow(it.Category, it.Kind);
  if (header == rkConvert || header == rkLegal) {
    // The lines of the rows not shown stay, so every card has the same rhythm.
    const int tops[3] = {y + 25, y + 37, y + 49};
    const TRowKind kinds[3] = {rkArmy, rkUrban, rkAir};
    for (int r = 0; r < 3; ++r) {
      canvas.Pen.Color = RowStyles[kinds[r]].BoxColour;
      canvas.Pen.Width = 1;
      canvas.MoveTo(x + 1, tops[r] + 10);
      canvas.LineTo(x + 96, tops[r] + 10);
    }
    // The single row takes the middle place, and its base line falls exactly on the one drawn
    // there for Urban.
    draw(header, y + 37);
  } else {
    draw(rkArmy, y + 25);
    draw(rkUrban, y + 37);
    draw(rkAir, y + 49);
  }
}

void DrawCharacterCard(int x, int y, word item, TCanvas& canvas) {
  if (item == 0 || item > MaxCatalogue) return;
  const TItem& it = Played().catalogue[item];
  DrawCardFrame(canvas, x, y, it);
  TRowDraw how;
  how.NarrowBars = true;
  how.IndentBelow = 12;
  const TRowKind kinds[4] = {rkArmy, rkUrban, rkLegal, rkConvert};
  // Value and maximum are both the catalogue's, so the bars are always full. Four rows at a pitch
  // of 12 end at y + 72, inside the card's 74.
  for (int r = 0; r < 4; ++r) {
    how.ValueColour = RowStyles[kinds[r]].LabelColour;
    const int s = RowStyles[kinds[r]].Skill;
    DrawStrengthRow(canvas, x, y + 25 + 12 * r, kinds[r], it.Skills[s], it.Skills[s], how);
  }
}

void DrawUnitStatsBox(int x, int y, word item, TCanvas& canvas) {
  const TItem& it = CatalogueItem(item);
  const TSkills& own = Played().ownedUnits[0].Skills;
  // While the character's skills 1 to 4 are all zero, the catalogue's stand in for them. Skill 5
  // is left out of the test because this box has no Air row.
  const bool empty = own[1] + own[2] + own[3] + own[4] == 0;
  PaintBox(canvas, x, y, x + 100, y + 47, clNavy);
  struct {
    TRowKind Kind;
    TColor Value, Shadow;
  } const rows[4] = {{rkArmy, clYellow, clBlack}, {rkUrban, clBlack, clYellow}, {rkLegal, clBlack, clGray},
                     {rkConvert, clYellow, clBlack}};
  TRowDraw how;
  how.NarrowBars = false;
  how.IndentBelow = 10;
  how.Shadowed = true;
  for (int r = 0; r < 4; ++r) {
    const int s = RowStyles[rows[r].Kind].Skill;
    how.ValueColour = rows[r].Value;
    how.ShadowColour = rows[r].Shadow;
    DrawStrengthRow(canvas, x, y + 12 * r, rows[r].Kind, empty ? it.Skills[s] : own[s], it.Skills[s], how);
  }
}

void DrawAgencyPanel(TCanvas& canvas, int x, int y) {
  // The origin of the area inside the frame picture; everything below is placed from px and py, so
  // the panel moves as a whole.
  const int px = x + 13, py = y + 20;
  DrawDataPicture(canvas, x, y, "\\SLI\\SCR\\LABEL\\RAMme.BMP", true, clNone);
  PaintBox(canvas, px, py, px + 200, py + 180, clGray);
  PaintBox(canvas, px + 133, py + 1, px + 183, py + 51, clBlack);
  // No portrait while the agency has no character yet.
  if (Played().ownedUnits[0].Item != 0 && Played().ownedUnits[0].Item <= MaxCatalogue)
    DrawOrReportPicture([&] {
      TJPEGImage portrait;
      portrait.LoadFromFile(PortraitFile(Played().ownedUnits[0].Item));
      // Fits the 50-pixel box: a portrait 100 wide is halved and fills it, while one 55 wide stays
      // whole and is centred 2 pixels past its left edge.
      if (portrait.FullWidth() > 55) portrait.SetScale(jsHalf);
      canvas.Draw(px + 133 + (50 - portrait.Width()) / 2, py + 1 + (50 - portrait.Height()) / 2, portrait);
    });

  // Long names end in "..." before the rank badge (px + 115) instead of running under it.
  Arial(canvas, 9, clNavy, fsBold);
  // Measured in the font set just above, which must match the one used for writing. 110 pixels
  // from px + 3 end at px + 113, so the navy shadow clears the badge too.
  const std::string player = canvas.FitText(Played().game.PlayerName.Str(), 110);
  const std::string agency = canvas.FitText(Played().game.AgencyName.Str(), 110);
  PaintText(canvas, px + 3, py + 3, player);
  PaintText(canvas, px + 3, py + 18, agency);
  Arial(canvas, 9, clYellow, fsBold);
  PaintText(canvas, px + 2, py + 2, player);
  PaintText(canvas, px + 2, py + 17, agency);

  PaintBox(canvas, px + 2, py + 35, px + 129, py + 51, clYellow);
  Arial(canvas, 7, clRed, fsBold);
  PaintText(canvas, px + 2, py + 34, "Cash");
  Arial(canvas, 12, clRed, fsBold);
  PaintText(canvas, px + 28, py + 35, FormatMoney(Played().game.Cash));

  // Side 0's insignia; ranks past the last picture show the highest.
  Pictures().RankImages.Draw(canvas, px + 115, py + 1, std::min<int>(Played().ownedUnits[0].Rank, 5));

  PaintBox(canvas, px + 1, py + 106, px + 61, py + 134, clGreen);
  PaintBox(canvas, px + 63, py + 106, px + 123, py + 134, clNavy);
  PaintBox(canvas, px + 125, py + 106, px + 185, py + 134, clBlue);
  Arial(canvas, 8, clYellow);
  PaintText(canvas, px + 3, py + 106, "Free Cargo");
  PaintText(canvas, px + 64, py + 106, "Max. Cargo");
  PaintText(canvas, px + 127, py + 106, "Speed");
  Arial(canvas, 11, clYellow, fsBold);
  PaintText(canvas, px + 3, py + 118, FormatWeight(Played().game.FreeCargo));
  PaintText(canvas, px + 64, py + 118, FormatWeight(Played().game.MaxCargo));
  PaintText(canvas, px + 127, py + 118, std::to_string(Played().game.Speed) + "mph");

  // The green part is the free share; no capacity or an overload leaves the bar all red.
  int f = 0;
  // The cast comes first, as whole numbers could divide to 0. With 30 free of 80 the green part is
  // 45 of 120 pixels; a negative free load is clamped to 0.
  if (Played().game.MaxCargo > 0) f = std::clamp(RoundHalfEven(static_cast<double>(Played().game.FreeCargo) / Played().game.MaxCargo * 120), 0, 120);
  PaintBox(canvas, px + 2, py + 137, px + 122, py + 145, clRed);
  if (f > 0) PaintBox(canvas, px + 2, py + 137, px + 2 + f, py + 145, clGreen);

  Arial(canvas, 8, clYellow);
  PaintText(canvas, px + 2, py + 150, "You are in:");
  if (ValidCountry(Played().game.CurrentCountry)) {
    const TCountry& here = Played().countries[Played().game.CurrentCountry];
    Pictures().FlagImages.Draw(canvas, px + 59, py + 150, here.FlagIndex - 1);
    PaintText(canvas, px + 85, py + 150, here.Name.Str());
  }

  DrawUnitStatsBox(px + 1, py + 55, Played().ownedUnits[0].Item, canvas);
  DrawClockBox(px + 102, py + 55, 1, canvas);
}

void DrawUnitStrip(TCanvas& canvas, int x, int y, byte location) {
  // Location 0 is the escort, which gets its own label and room for 20 units; any other location
  // shows up to 15.
  const bool escort = location == 0;
  if (escort) DrawDataPicture(canvas, x, y - 15, "\\SLI\\SCR\\LABEL\\labESC.BMP", true, clWhite);
  const TBrush brush = canvas.Brush;
  const TColor pen = canvas.Pen.Color;

  Arial(canvas, 8, clYellow);
  canvas.Brush.Style = bsSolid;
  if (escort) {
    canvas.Brush.Color = clBlue;
    // Uses TextOut with a solid brush so that the text brings its own coloured ground; PaintText
    // would clear the brush and lose it.
    canvas.TextOut(x + 27, y + 22, (std::string("  ") + AgencyWord).substr(0, 8) + " Escort Units  ");
  }
  const std::string profit = std::string("  ") + AgencyWord + " Profit: " + FormatMoney(AgencyProfit(Played())) + " ";
  canvas.Brush.Color = clGreen;
  canvas.Brush.Style = bsSolid;
  // Ends at x + 577 however long the sum is. The width is taken in the size 8 font set above, so
  // no other font may be set in between.
  canvas.TextOut(x + 577 - canvas.TextWidth(profit), y + 22, profit);

  const int limit = escort ? 20 : 15;
  int n = 0;
  for (int slot = 1; slot <= MaxOwnedUnits; ++slot) {
    const TAgencyUnit& u = Played().ownedUnits[slot];
    if (u.Item == 0 || u.Location != location) continue;
    // n is raised before it is used, so the first unit stands at x + 28 and the 20th at x + 560.
    // Units past the limit are left out without a sign.
    if (++n > limit) break;
    const int left = x + 28 * n;
    PaintBox(canvas, left, y - 4, left + 25, y + 21, clBlack);
    DrawOrReportPicture([&] {
      TJPEGImage pic;
      pic.LoadFromFile(PortraitFileOrBlank(u.Item));
      pic.SetScale(pic.FullWidth() > 55 ? jsQuarter : jsHalf);
      canvas.Draw(left + (25 - pic.Width()) / 2, y - 4 + (25 - pic.Height()) / 2, pic);
    });
  }

  canvas.Brush = brush;
  canvas.Pen.Color = pen;
}

void DrawImageCredit(int x, int y, TCanvas& canvas, TColor textColour, TColor backColour, byte line) {
  const TBrush brush = canvas.Brush;
  const TColor fontColour = canvas.Font.Color;
  Arial(canvas, 7, textColour);
  canvas.Brush.Color = backColour;
  // A line number outside 1..5 writes an empty text. Afterwards brush and font colour are put
  // back, but the font keeps its new face and size.
  PaintText(canvas, x, y, (line >= 1 && line <= 5) ? CreditLines[line - 1] : "");
  canvas.Brush = brush;
  canvas.Font.Color = fontColour;
}
