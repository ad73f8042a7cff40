// The world map, the hub of play: views, colourings, hit test and the screen's buttons.
#include "screens/MapScreen.h"
#include "game/Countries.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/Encounters.h"
#include "game/Rounding.h"
#include "game/Random.h"
#include "game/GameClock.h"
#include "game/Sounds.h"
#include "game/MissionEnd.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "game/Missions.h"
#include "game/NewGame.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/GameState.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Lettering.h"
#include "screens/SaveLoad.h"
#include "screens/Screens.h"
#include "shell/SavedGames.h"
#include "state/Codes.h"
#include "world/DayEnd.h"
#include "world/Travel.h"
#include "screens/Played.h"

// ---------------------------------------------------------------- hit test

namespace {

// View 10 is the world picture and takes in every country; another view number is compared with
// the country's Continent. The same number chooses the picture file and the coordinates: WorldX
// and WorldY for view 10, MapX and MapY otherwise.
bool InView(int country, int view) { return view == 10 || Played().countries[country].Continent == view; }

// A square with its edges counted: r = 20 accepts offsets from -20 to 20 on both axes.
// StrictlyWithin leaves the edges out, so there the same r accepts -19 to 19.
bool WithinSquare(int x, int y, int px, int py, int r) { return std::abs(x - px) <= r && std::abs(y - py) <= r; }

bool StrictlyWithin(int x, int y, int px, int py, int r) {
  return px - r < x && x < px + r && py - r < y && y < py + r;
}

// Limits the stored count to MaxCountries, so a loop from 1 to this value stays within the country
// table. Number 0 is no country.
int CountryCount() { return std::min<int>(Played().game.CountryCount, MaxCountries); }

}  // namespace

// Returns the country a click means, or 0 for none. Squares may overlap, so the nearest first
// point wins. With first points at (100, 100) and (110, 100), a click at (106, 100) lies in both
// squares; the squared distances are 36 and 16, and the second country is chosen.
byte MapCountryAt(int view, int x, int y) {
  // Far above what a hit on the first point can give, 20 * 20 + 20 * 20 = 800. It matters for hits
  // on the second point: the country is passed over if its first point is 245 pixels or more away.
  int64_t best = 60000;
  byte chosen = 0;
  for (int i = 1; i <= CountryCount(); ++i) {
    if (!InView(i, view)) continue;
    const TCountry& c = Played().countries[i];
    const int px = view == 10 ? c.WorldX : c.MapX;
    const int py = view == 10 ? c.WorldY : c.MapY;
    bool hit = WithinSquare(x, y, px, py, 20);
    // The second point counts on continent views only, and a LabelX of 0 means that the country
    // has none.
    if (!hit && view != 10 && c.LabelX > 0) hit = WithinSquare(x, y, c.LabelX, c.LabelY, 20);
    if (!hit) continue;
    // Measured to the first point even when only the second was hit; equality lets the higher number win.
    const int64_t d2 = int64_t(x - px) * (x - px) + int64_t(y - py) * (y - py);
    if (d2 <= best) {
      chosen = static_cast<byte>(i);
      best = d2;
    }
  }
  return chosen;
}

// Serves the cursor only, so the first match is enough and no nearest country is sought. Its world
// squares are mostly smaller than the click squares of MapCountryAt, so changing one does not
// change the other.
bool MapCountryHover(int view, int x, int y) {
  for (int i = 1; i <= CountryCount(); ++i) {
    if (!InView(i, view)) continue;
    const TCountry& c = Played().countries[i];
    if (view == 10) {
      // These numbers keep the wide square of 20. The other countries answer the cursor only
      // within 4 pixels of their world point, because the edge at 5 is left out.
      const bool big = i == 26 || i == 29 || i == 39 || i == 51 || i == 83 || i == 91;
      if (StrictlyWithin(x, y, c.WorldX, c.WorldY, big ? 20 : 5)) return true;
    } else {
      if (StrictlyWithin(x, y, c.MapX, c.MapY, 20)) return true;
      if (c.LabelX > 0 && StrictlyWithin(x, y, c.LabelX, c.LabelY, 20)) return true;
    }
  }
  // Region arrows are drawn and clicked on continent views only, so the world view does not ask
  // for them.
  return view != 10 && RegionArrowAt(view, x, y) > 0;
}

// ---------------------------------------------------------------- drawing

void FillMapArea(TBitmap& bmp, int x, int y, TColor colour) {
  // A reference to the bitmap's own image: the conversion below replaces the image inside the
  // bitmap, and the fill writes to it directly.
  QImage& img = bmp.Picture();
  const int W = img.width(), H = img.height();
  if (x < 0 || y < 0 || x >= W || y >= H) return;
  // The code below reads each pixel as one 32-bit word, so another layout must be converted before
  // the pixel pointer is taken.
  if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
    img = img.convertToFormat(QImage::Format_RGB32);
  uint32_t* bits = reinterpret_cast<uint32_t*>(img.bits());
  // The step from row to row in pixels, taken from the image because a scan line may be longer
  // than its visible width.
  const int stride = static_cast<int>(img.bytesPerLine() / 4);
  const uint32_t fill = ToQRgb(colour);
  // Black is the border of a fill. The mask drops the alpha byte, so 0xFF000000 counts as black
  // too.
  auto black = [&](int px, int py) { return (bits[py * stride + px] & 0xFFFFFFu) == 0; };
  // A seed that lies on a border line fills nothing.
  if (black(x, y)) return;
  // A stamp per pixel marks this fill's visits, so no scratch memory is cleared per fill.
  static std::vector<uint32_t> stamps;
  // The stamps and this counter last from call to call, so two fills must not run at the same
  // time.
  static uint32_t generation = 0;
  // A different number of pixels needs a new grid. Its zeros mean "never visited", which holds
  // because the generation in use is at least 1.
  if (stamps.size() != static_cast<std::size_t>(W) * H) {
    stamps.assign(static_cast<std::size_t>(W) * H, 0);
    generation = 0;
  }
  // When the counter wraps round to 0 it would equal the mark of unvisited pixels, so the old
  // stamps are wiped and counting starts again at 1.
  if (++generation == 0) {
    std::fill(stamps.begin(), stamps.end(), 0);
    generation = 1;
  }
  // The fill runs across any colour but black. The stamp is needed beside the colour test because
  // an area may already hold the fill colour, and without it the same pixels would be visited for
  // ever.
  auto open = [&](int px, int py) { return stamps[static_cast<std::size_t>(py) * W + px] != generation && !black(px, py); };
  // Each seed taken from the stack grows into a whole horizontal run, which is coloured, and then
  // leaves seeds in the rows above and below. A stack of its own avoids recursion whose depth
  // would grow with the area.
  std::vector<std::pair<int, int>> stack;
  stack.reserve(1024);
  stack.emplace_back(x, y);
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // Different runs can push seeds for the same stretch, so one that has been filled in the
    // meantime is dropped here.
    if (!open(sx, sy)) continue;
    int x1 = sx, x2 = sx;
    while (x1 > 0 && open(x1 - 1, sy)) --x1;
    while (x2 + 1 < W && open(x2 + 1, sy)) ++x2;
    uint32_t* row = bits + sy * stride;
    uint32_t* st = stamps.data() + static_cast<std::size_t>(sy) * W;
    for (int i = x1; i <= x2; ++i) {
      st[i] = generation;
      row[i] = fill;
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= H) continue;
      bool inRun = false;
      for (int i = x1; i <= x2; ++i) {
        const bool ok = open(i, ny);
        // Only the first pixel of an open stretch is pushed, since growing it sideways covers the
        // rest. Open pixels at 4, 5, 6 and 9 give the seeds 4 and 9.
        if (ok && !inRun) stack.emplace_back(i, ny);
        inRun = ok;
      }
    }
  }
}

// Draws count boxes in a row, each width + gap after the one before: width 6 and gap 2 from x = 10
// give boxes at 10, 18 and 26. A count of zero or less draws nothing and leaves pen and brush
// alone.
void DrawLevelBar(TCanvas& canvas, int x, int y, int width, int height, int gap, int count, TColor colour) {
  if (count <= 0) return;
  canvas.Pen.Color = colour;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  canvas.Brush.Color = colour;
  canvas.Brush.Style = bsSolid;
  for (int k = 0; k < count; ++k) {
    const int l = x + k * (width + gap);
    canvas.Rectangle(l, y, l + width, y + height);
  }
}

namespace {

// The result indexes RelationColours and RelationTextColours, and only 1, 3 and 5 come out. Both
// limits belong to the outer bands: a relation equal to RelationEnemyLimit gives 1, and one equal
// to RelationAllyLimit gives 5.
int RelationBandOf(int relation) {
  if (relation <= RelationEnemyLimit) return 1;
  if (relation >= RelationAllyLimit) return 5;
  return 3;
}

// A status above 5 falls back to colour 0 instead of indexing further into the table.
TColor StatusColour(byte status) { return Settings.StatusColours[status <= 5 ? status : 0]; }

// A number outside the table gives an empty name, so StatusLine then ends after "vs ".
std::string CountryName(int c) { return c >= 1 && c <= MaxCountries ? Played().countries[c].Name.Str() : std::string(); }

void SetFont(TCanvas& canvas, int nominal, TFontStyles style, TColor colour) {
  canvas.Font.Name = "ARIAL";
  canvas.Font.Height = 0;
  canvas.Font.Size = RoundHalfEven(Settings.FontScale * nominal);
  canvas.Font.Style = style;
  canvas.Font.Color = colour;
}

// The cross-hair around a point: four ticks from inner to r and a circle of radius r.
void DrawCrossHair(TCanvas& canvas, int x, int y, int r, int inner) {
  canvas.Pen.Color = clYellow;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  // The clear brush lets the map show through the circle.
  canvas.Brush.Style = bsClear;
  canvas.MoveTo(x, y - r);
  canvas.LineTo(x, y - inner);
  canvas.MoveTo(x, y + inner);
  canvas.LineTo(x, y + r);
  canvas.MoveTo(x - r, y);
  canvas.LineTo(x - inner, y);
  canvas.MoveTo(x + inner, y);
  canvas.LineTo(x + r, y);
  canvas.Ellipse(x - r, y - r, x + r, y + r);
}

// Only statuses 3 and 5 name an opponent. A status outside 1..5 gives an empty text, which
// LabelShift and DrawContinentOverlays take as "no line": the box gets shorter and nothing is
// drawn there.
std::string StatusLine(const TCountry& c) {
  switch (c.Status) {
    case 1: return "Disorder";
    case 2: return "Sanctions";
    case 3: return "Cold War vs " + CountryName(c.Opponent);
    case 4: return "Civil War";
    case 5: return "War vs " + CountryName(c.Opponent);
    default: return "";
  }
}

// Returns 0 for a country without a station, for an index outside the table and for a station
// record of type 0. Callers draw image number type - 1, so they must test for 0 first.
byte StationTypeOf(const TCountry& c) {
  if (c.StationIndex >= 1 && c.StationIndex <= MaxStations) return Played().stations[c.StationIndex].Type;
  return 0;
}

TColor FillColour(const TCountry& c, bool byRelation) {
  return byRelation ? Settings.RelationColours[RelationBandOf(c.Relation)] : StatusColour(c.Status);
}

// Fills from the country's own point and then from extra seeds, because one fill cannot cross a
// black line. All pieces must get the same colour, since TMapFills remembers one colour per
// country.
void FillCountry(TBitmap& base, int i, int view, TColor colour) {
  const TCountry& c = Played().countries[i];
  if (view == 10) {
    FillMapArea(base, c.WorldX, c.WorldY, colour);
    // This seed and those below are pixel positions on the map pictures; a redrawn picture needs
    // them checked, as a seed that lands on black does nothing.
    if (i == 89) FillMapArea(base, 548, 337, colour);
    return;
  }
  FillMapArea(base, c.MapX, c.MapY, colour);
  // Countries whose area on the continent picture has more than one piece.
  switch (i) {
    case 89: FillMapArea(base, 387, 395, colour); break;
    case 90: FillMapArea(base, 360, 430, colour); break;
    case 13:
      FillMapArea(base, 353, 523, colour);
      FillMapArea(base, 278, 483, colour);
      break;
    case 5: FillMapArea(base, 280, 446, colour); break;
    case 9: FillMapArea(base, 65, 202, colour); break;
    default: break;
  }
}

void DrawWorldOverlays(TCanvas& canvas) {
  const int here = Played().game.CurrentCountry;
  if (here >= 1 && here <= MaxCountries) DrawCrossHair(canvas, Played().countries[here].WorldX, Played().countries[here].WorldY, 20, 10);
  // A developer aid: with ReleaseMode 0 and the switch at 1, each group's number appears at its
  // country's world point.
  if (Settings.ReleaseMode == 0 && ShowEnemyGroupsOnMap == 1) {
    SetFont(canvas, 8, 0, clRed);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clYellow;
    for (int g = 1; g <= MaxEnemyGroups; ++g) {
      const TEnemyGroup& e = Played().enemyGroups[g];
      // Skips groups without a leader, and also a country number outside the counted range, which
      // would otherwise index the country table.
      if (e.Leader == 0 || e.Country < 1 || e.Country > CountryCount()) continue;
      canvas.TextOut(Played().countries[e.Country].WorldX, Played().countries[e.Country].WorldY, std::to_string(g));
    }
    canvas.Brush.Style = bsClear;
  }
  for (int i = 1; i <= CountryCount(); ++i) {
    const TCountry& c = Played().countries[i];
    if (c.StationIndex == 0) continue;
    const byte t = StationTypeOf(c);
    // Station types count from 1 and the images from 0.
    if (t >= 1) Pictures().SmallStationImages.Draw(canvas, c.WorldX - 5, c.WorldY - 5, t - 1);
  }
}

// Where a text spanning [left, left + width) starts so that it stays on the map, edges included.
int InsideMap(const TCanvas& canvas, int left, int width) {
  // On a map 600 wide, a text 80 wide that would start at 550 moves to 520, and one that would
  // start at -7 moves to 0. A text wider than the map starts at 0, because the left limit is
  // applied last.
  return std::max(0, std::min(left, canvas.Width() - width));
}

// A country's texts on a continent view, with the widths they take in their fonts: measured once
// for both the placing and the drawing.
struct TCountryLabel {
  std::string Name, Line, Status, Badge;  // Badge: the status with a space either side, on its box
  // StatusWidth centres the badge on the bare text, while BadgeWidth keeps the whole box on the
  // map.
  int NameWidth = 0, LineWidth = 0, StatusWidth = 0, BadgeWidth = 0;
};

// Each width is taken in the font the text is later drawn in, 8 bold for the name and 7 bold for
// the rest; change both places together. Outside mode 2 the other texts stay empty with width 0.
// The canvas keeps the last font set here.
TCountryLabel MeasureLabel(TCanvas& canvas, const TCountry& c, int baseMode) {
  TCountryLabel l;
  l.Name = c.Name.Str();
  SetFont(canvas, 8, fsBold, clBlack);
  l.NameWidth = canvas.TextWidth(l.Name);
  if (baseMode == 2) {
    SetFont(canvas, 7, fsBold, clBlack);
    l.Line = StatusLine(c);
    l.Status = CountryStatusText(c.Relation, 1);
    l.Badge = " " + l.Status + " ";
    l.LineWidth = canvas.TextWidth(l.Line);
    l.StatusWidth = canvas.TextWidth(l.Status);
    l.BadgeWidth = canvas.TextWidth(l.Badge);
  }
  return l;
}

// How far a country's name, bar, flag and badges move from its point so that they do not cover those
// of a country drawn before it: none where they fit as they are, or where no place near is free.
TPoint LabelShift(const TCanvas& canvas, const TCountry& c, const TCountryLabel& label, int x, int y, int baseMode,
                  std::vector<TRect>& taken) {
  // Half the box width follows the widest part plus a small margin: a name 60 wide gives 32. The
  // minimum of 13 covers the flag card, whose shadow reaches x + 13.
  int half = std::max(label.NameWidth / 2 + 2, 13);
  int bottom = y + 30;
  if (baseMode == 2) {
    half = std::max({half, label.LineWidth / 2 + 2, label.BadgeWidth / 2 + 3});
    // Mode 2 has no flag card. Its badge starts at y + 13 and the status line at y + 24, so the
    // box reaches lower only when there is a line.
    bottom = label.Line.empty() ? y + 27 : y + 37;
  }
  // A station image starts at y - 18, above the name at y - 6, so the box must start higher for
  // it.
  const int top = c.StationIndex > 0 ? y - 18 : y - 6;
  const TRect own = Rect(x - half, top, x + half, bottom);
  auto clear = [&](int dx, int dy) {
    const TRect m = Rect(own.Left + dx, own.Top + dy, own.Right + dx, own.Bottom + dy);
    // A shifted box must lie wholly on the map. A box that crosses the edge before any shift is
    // accepted where it is, without a look at the taken ones, and InsideMap then pulls its texts
    // in.
    if (m.Top < 0 || m.Bottom > canvas.Height() || m.Left < 0 || m.Right > canvas.Width()) return dx == 0 && dy == 0;
    // Boxes that merely touch do not overlap: one may start at the x where another ends.
    for (const TRect& r : taken)
      if (m.Left < r.Right && r.Left < m.Right && m.Top < r.Bottom && r.Top < m.Bottom) return false;
    return true;
  };
  // The nearest free place first, vertical moves before sideways ones.
  TPoint shift{0, 0};
  bool found = false;
  // d is the sideways and vertical move added together, in steps of 4 up to 96. For d = 8 the
  // order is (0, 8), (0, -8), (4, 4), (4, -4), (-4, 4), (-4, -4), (8, 0), (-8, 0).
  for (int d = 0; d <= 96 && !found; d += 4)
    for (int dx = 0; dx <= d && !found; dx += 4)
      for (int sx : {1, -1})
        for (int sy : {1, -1}) {
          // With a move of 0 on an axis both signs mean the same place, so the second is skipped.
          // The test of found keeps a later place from replacing the nearest one.
          if (found || (dx == 0 && sx < 0) || (d - dx == 0 && sy < 0)) continue;
          if (clear(sx * dx, sy * (d - dx))) {
            shift = TPoint{sx * dx, sy * (d - dx)};
            found = true;
          }
        }
  if (!found) shift = TPoint{0, 0};
  // The box is recorded even if no free place was found, so later countries still try to avoid it.
  taken.push_back(Rect(own.Left + shift.X, own.Top + shift.Y, own.Right + shift.X, own.Bottom + shift.Y));
  return shift;
}

}  // namespace

// Repeats the placing done by DrawContinentOverlays without drawing. Country order, choice of
// point and measuring must stay the same in both, or the boxes no longer match the picture. There
// is one box for each country of the continent, in rising country number, and the canvas font is
// changed on the way.
std::vector<TRect> ContinentLabelBoxes(TCanvas& canvas, int view, int baseMode) {
  std::vector<TRect> taken;
  for (int i = 1; i <= CountryCount(); ++i) {
    const TCountry& c = Played().countries[i];
    if (c.Continent != view) continue;
    LabelShift(canvas, c, MeasureLabel(canvas, c, baseMode), c.LabelX > 0 ? c.LabelX : c.MapX,
               c.LabelX > 0 ? c.LabelY : c.MapY, baseMode, taken);
  }
  return taken;
}

namespace {

// Places and draws one country at a time. Lower numbers are placed first and the higher ones give
// way, so the order of the loop decides which label moves. The list starts empty on each redraw,
// which puts unchanged labels back in the same places.
void DrawContinentOverlays(TCanvas& canvas, int view, int baseMode) {
  std::vector<TRect> taken;  // what the countries drawn so far cover
  for (int i = 1; i <= CountryCount(); ++i) {
    const TCountry& c = Played().countries[i];
    if (c.Continent != view) continue;
    const int pointX = c.LabelX > 0 ? c.LabelX : c.MapX;
    const int pointY = c.LabelX > 0 ? c.LabelY : c.MapY;
    const TCountryLabel label = MeasureLabel(canvas, c, baseMode);
    const TPoint shift = LabelShift(canvas, c, label, pointX, pointY, baseMode, taken);
    const int x = pointX + shift.X, y = pointY + shift.Y;

    SetFont(canvas, 8, fsBold, clBlack);
    canvas.Brush.Style = bsClear;
    // The span holds both copies of the name: the black one at tx and the yellow one a pixel to
    // its left. With x = 100 and a name 60 wide it starts at 71, so black goes to 72 and yellow to
    // 71.
    const int tx = InsideMap(canvas, x + 2 - label.NameWidth / 2 - 1, label.NameWidth + 1) + 1;
    canvas.TextOut(tx, y - 5, label.Name);
    canvas.Font.Color = clYellow;
    canvas.TextOut(tx - 1, y - 6, label.Name);
    if (Settings.ReleaseMode == 0) {
      canvas.Font.Color = clBlack;
      canvas.TextOut(tx + 60, y - 5, std::to_string(i));
    }

    // Mode 2 needs this space for its badge, so the flag card is left out there.
    if (baseMode != 2) {
      canvas.Brush.Style = bsSolid;
      canvas.Brush.Color = clBlack;
      canvas.FillRect(Rect(x - 9, y + 15, x + 13, y + 30));
      canvas.Brush.Color = clYellow;
      canvas.FillRect(Rect(x - 11, y + 13, x + 11, y + 28));
      // Flags count from 1; with 0 the yellow card stays empty.
      if (c.FlagIndex >= 1) Pictures().FlagImages.Draw(canvas, x - 10, y + 14, c.FlagIndex - 1);
    }

    if (baseMode == 1 || baseMode == 2) {
      // A box and its gap take 8 pixels, so the bar starts 4 pixels further left per level. Level
      // 3 at x = 100 starts at 89, with navy boxes at 89, 97 and 105.
      const int lx = x + 1 - 4 * c.Level;
      // The yellow bar goes first, one pixel right and down, so that the navy one leaves only its
      // edge showing.
      DrawLevelBar(canvas, lx + 1, y + 8, 6, 4, 2, c.Level, clYellow);
      DrawLevelBar(canvas, lx, y + 7, 6, 4, 2, c.Level, clNavy);
    }

    if (baseMode == 2) {
      canvas.Brush.Style = bsClear;
      SetFont(canvas, 7, fsBold, clBlack);
      if (!label.Line.empty()) {
        const int sx = InsideMap(canvas, x - label.LineWidth / 2 - 1, label.LineWidth + 1) + 1;
        canvas.TextOut(sx, y + 25, label.Line);
        canvas.Font.Color = clYellow;
        canvas.TextOut(sx - 1, y + 24, label.Line);
      }
      // rx is where the bare status text would start: with x = 100 and a status 40 wide it is 80.
      // The black box then goes to 78 and the coloured one to 77, and the extra pixel in the width
      // leaves room for both.
      const int rx = InsideMap(canvas, x - label.StatusWidth / 2 - 3, label.BadgeWidth + 1) + 3;
      const int band = RelationBandOf(c.Relation);
      canvas.Brush.Style = bsSolid;
      canvas.Brush.Color = clBlack;
      canvas.Font.Color = clBlack;
      canvas.TextOut(rx - 2, y + 14, label.Badge);
      canvas.Brush.Color = Settings.RelationColours[band];
      canvas.Font.Color = Settings.RelationTextColours[band];
      canvas.TextOut(rx - 3, y + 13, label.Badge);
      canvas.Brush.Style = bsClear;
    }

    const byte t = StationTypeOf(c);
    if (c.StationIndex > 0 && t >= 1) Pictures().StationImages.Draw(canvas, x - 7, y - 18, t - 1);

    // Uses the point before the shift, so the mark stays in place when the label had to move
    // aside.
    if (i == Played().game.CurrentCountry) DrawCrossHair(canvas, pointX, pointY, 40, 30);
  }
}

}  // namespace

namespace {

// Brings the picture's colours up to date and notes them in fills. The notes must describe this
// very picture, which is why LoadMapPicture clears them on every load. With a null fills every
// country in view is filled again.
void FillCountries(TBitmap& base, int view, int mode, TMapFills* fills) {
  // Modes above 100 are a base mode plus 100: 102 colours by relation and keeps the overlays of
  // mode 2.
  const bool byRelation = mode > 100;
  for (int i = 1; i <= CountryCount(); ++i) {
    if (!InView(i, view)) continue;
    const TColor colour = FillColour(Played().countries[i], byRelation);
    // An area already in its colour would only be filled with the same pixels again.
    if (fills && fills->Colour[i] == colour) continue;
    FillCountry(base, i, view, colour);
    if (fills) fills->Colour[i] = colour;
  }
}

// The legend and the arrows go over the fills, not into the picture that is filled: there their
// boxes over a coastline would open it, and the next fill would run into the sea.
void DrawMapOverlays(TCanvas& c, int view, int mode) {
  const bool byRelation = mode > 100;
  const int baseMode = byRelation ? mode - 100 : mode;
  // All relation modes share legend 10, whatever the base mode.
  DrawStatusLegend(static_cast<byte>(byRelation ? 10 : baseMode), c);
  if (view != 10) DrawRegionArrows(view, c);
  if (view == 10)
    DrawWorldOverlays(c);
  else
    DrawContinentOverlays(c, view, baseMode);
}

}  // namespace

// The fills stay in base, which never receives the overlays, so it can be passed in again with the
// same fills. Only composite carries legend, arrows and labels. MapScreen::DrawMap takes the same
// two steps with the screen as its target, so a change to one usually concerns the other.
void ComposeMap(TBitmap& base, TBitmap& composite, int view, int mode, TMapFills* fills) {
  FillCountries(base, view, mode, fills);
  if (composite.Width() == base.Width() && composite.Height() == base.Height())
    composite.Canvas().Draw(0, 0, base);  // into the picture it already has: no new one each time
  else
    composite.Assign(base);
  DrawMapOverlays(composite.Canvas(), view, mode);
}

// ---------------------------------------------------------------- the screen

namespace {

// The pictures of the action buttons, drawn by the screen itself: a coloured mark and the caption
// on a see-through ground (the bottom-left pixel's colour).
TBitmap ActionGlyph(const std::string& caption, TColor mark) {
  TBitmap b(85, 31);
  TCanvas& c = b.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = clFuchsia;
  c.FillRect(Rect(0, 0, 85, 31));
  c.Pen.Color = clBlack;
  c.Brush.Color = mark;
  c.Ellipse(3, 6, 22, 25);
  c.Brush.Style = bsClear;
  c.Font = FontPx("Arial", 12, clNavy, fsBold);
  const int w = c.TextWidth(caption);
  // Centres the caption in the 61 pixels to the right of the mark, which end at the picture's
  // width of 85. A caption 41 wide starts at 34.
  c.TextOut(24 + (61 - w) / 2, 8, caption);
  return b;
}

// Searches the station records themselves, and a record of type 0 does not count. It decides both
// the glyph set in FormPaint and what a click on the station button does.
bool StationHere() {
  const int here = Played().game.CurrentCountry;
  if (here == 0) return false;
  for (int r = 1; r <= MaxStations; ++r)
    if (Played().stations[r].Country == here && Played().stations[r].Type != 0) return true;
  return false;
}

bool AnyStation() {
  for (int r = 1; r <= MaxStations; ++r)
    if (Played().stations[r].Type != 0) return true;
  return false;
}

bool MissionDecided() { return Played().game.MissionResult == MissionResult::Won || Played().game.MissionResult == MissionResult::Lost; }

}  // namespace

// Creates the controls and their handlers once. What depends on the game, such as the map picture,
// the developer buttons' visibility and the enabled buttons, is set in FormActivate, which also
// gives the continent labels their real bounds.
MapScreen::MapScreen() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  Color = clSilver;

  // The order fixes the view numbers: label k opens view k + 1, so Europe is 1, North America 2
  // and Africa 6. These must agree with the countries' Continent and the numbered picture files.
  TLabel* labels[6] = {&EuropeLabel, &NorthAmericaLabel, &SouthAmericaLabel, &MiddleEastLabel, &AsiaLabel, &AfricaLabel};
  for (int k = 0; k < 6; ++k) {
    labels[k]->Setup(this, 0, 0, 40, 16, "");
    labels[k]->SetAutoSize(false);
    labels[k]->SetTransparent(true);
    labels[k]->OnClick = [this, k] { ContinentLabelClick(k + 1); };
  }

  WorldButton.Setup(this, 734, 95, 65, 16, "World");
  WorldButton.SetFont(FontPx("Arial", 11, clBlack, fsBold));
  WorldButton.OnClick = [this] { WorldButtonClick(); };

  ViewButtonsPanel.Setup(this, 3, 4, 194, 18);
  ViewButtonsPanel.SetBevel(false);
  StandardViewButton.Setup(&ViewButtonsPanel, 1, 0, 65, 18, "Standard");
  StandardViewButton.SetHint("Map shows country political situation");
  StandardViewButton.OnClick = [this] { StandardViewButtonClick(); };
  DetailViewButton.Setup(&ViewButtonsPanel, 65, 0, 65, 18, "Detail");
  DetailViewButton.SetHint("Map shows political situation and your agency status");
  DetailViewButton.OnClick = [this] { DetailViewButtonClick(); };
  MyStatusViewButton.Setup(&ViewButtonsPanel, 129, 0, 65, 18, "My Status");
  MyStatusViewButton.SetHint("Map shows your agency status");
  MyStatusViewButton.OnClick = [this] { MyStatusViewButtonClick(); };

  LeaveCountryLabel.Setup(this, 617, 111, 182, 15, " Leave the country immediately! ");
  LeaveCountryLabel.SetAutoSize(false);
  LeaveCountryLabel.SetTransparent(false);
  LeaveCountryLabel.SetColor(clRed);
  LeaveCountryLabel.SetFont(FontPx("Arial", 12, clYellow, fsBold));
  LeaveCountryLabel.Hide();

  ActionButtonsPanel.Setup(this, 616, 240, 183, 178);
  ActionButtonsPanel.SetColor(clSilver);
  struct Glyphed {
    TSpeedButton* b;
    int l, t;
    const char* caption;
    TColor mark;
    const char* hint;
  };
  const Glyphed glyphed[] = {
      {&MarketButton, 2, 0, "Market", clGreen, "Buy/Sell goods or Hire units for your Agency"},
      {&StationButton, 2, 36, "Station", clBlue, "Establish/upgrade your Agency Station in current country"},
      {&StationsOverviewButton, 2, 72, "Stations", clTeal, "View all your Agency Stations in the world"},
      {&EscortButton, 2, 107, "Escort", clOlive, "View/Sell/Repair your Agency Escort Units "},
      {&CoupButton, 92, 1, "Coup", clRed, "Try to overthrow the government of this country"},
      {&EliminateButton, 92, 35, "Eliminate", clMaroon, "Try to eliminate a politician of this country"},
      {&StealButton, 92, 71, "Steal", clPurple, "Try to steal secret documents in this country"},
      {&RobBankButton, 92, 107, "Rob Bank", clYellow, "Try to rob local country bank"},
  };
  for (const Glyphed& g : glyphed) {
    g.b->Setup(&ActionButtonsPanel, g.l, g.t, 89, 35);
    g.b->SetGlyph(ActionGlyph(g.caption, g.mark));
    g.b->SetHint(g.hint);
  }
  MarketButton.OnClick = [this] { MarketButtonClick(); };
  StationButton.OnClick = [this] { StationButtonClick(); };
  StationsOverviewButton.OnClick = [this] { StationsOverviewButtonClick(); };
  EscortButton.OnClick = [this] { EscortButtonClick(); };
  CoupButton.OnClick = [this] { CoupButtonClick(); };
  // These three differ only in the code handed to CountryActionClick. Coup ends there too, after a
  // check of its own.
  EliminateButton.OnClick = [this] { CountryActionClick(48); };
  StealButton.OnClick = [this] { CountryActionClick(47); };
  RobBankButton.OnClick = [this] { CountryActionClick(42); };

  MissionButton.Setup(&ActionButtonsPanel, 4, 143, 60, 17, "Mission");
  MissionButton.OnClick = [] { Navigator().ShowBriefing(); };
  StatisticsButton.Setup(&ActionButtonsPanel, 4, 160, 60, 17, "Statistics");
  StatisticsButton.OnClick = [] { Navigator().ShowMissionEnd(MissionEndPage::Statistics); };
  ExitButton.Setup(&ActionButtonsPanel, 65, 143, 60, 17, "Exit");
  ExitButton.OnClick = [this] { ExitButtonClick(); };
  SaveButton.Setup(&ActionButtonsPanel, 65, 159, 60, 17, "Save");
  SaveButton.OnClick = [] { SaveGame(); };
  QuickHelpButton.Setup(&ActionButtonsPanel, 156, 149, 25, 27, "?");
  QuickHelpButton.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  QuickHelpButton.SetHint("Quick Help");
  QuickHelpButton.OnClick = [] { Navigator().ShowQuickHelp(HelpPage::Map); };

  MinimizeButton.Setup(this, 774, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };

  TutorialTimer.SetInterval(500);
  TutorialTimer.OnTimer = [this] { TutorialTimerTimer(); };
  TutorialTimer.SetEnabled(true);

  // The developer strip: encounters here, the clock, the world's daily moves and diagnostic screens.
  auto battle = [](byte code) {
    // Captures the code by value, because the argument is gone by the time the button is clicked.
    // The country is read at the click, so it is the one the player is in then.
    return [code] {
      const byte here = Played().game.CurrentCountry;
      SetUpEncounter(Played(), code, here, here);
      Navigator().ShowBattle();
    };
  };
  struct Dev {
    TButton* b;
    const char* caption;
    std::function<void()> click;
  };
  const Dev dev[] = {
      {&NewsButton, "btNEWS", [] { Navigator().ShowNews(); }},
      {&ProfitAnimationButton, "btDOLAR",
       [] {
         Randomize();
         Navigator().ShowProfit((Random(190) + 1) * 10000);
       }},
      {&CriminalsAttackButton, "KRIMIatt", battle(43)},
      {&LawyersAttackButton, "btLEGatt", battle(21)},
      {&WorldStatsButton, "btHQ World Stats",
       [] { Navigator().ShowHeadquarters(HeadquartersPage::Statistics); }},
      {&UpdateStatusesButton, "stanjaZM",
       [this] {
         UpdateCountryStatuses(Played());
         Invalidate();
       }},
      {&AdvanceTimeButton, "POVvREME", [this] { AdvanceTimeButtonClick(); }},
      {&ArmyAttackButton, "btARMYatt", battle(31)},
      {&StationAttackButton, "NAPADBAZA",
       [] {
         SetUpEncounter(Played(), 100, 0, 0);
         Navigator().ShowBattle();
       }},
      {&RelocateUnitsButton, "btPREMESTIljude", [] { RelocateFreeUnits(Played(), PlayView()); }},
      {&MoveEnemyGroupsButton, "PREMESTIgrupe", [] { MoveEnemyGroups(Played(), PlayView(), 0); }},
      {&UnitListButton, "SVI", [] { Navigator().ShowDeveloperUnitList(); }},
      {&PoliceBattleButton, "btPOL", battle(46)},
      {&CriminalsBattleButton, "btKRI", battle(43)},
      {&AirBattleButton, "btAVnap", battle(54)},
      {&ArmyBattleButton, "btARMnap", battle(31)},
      {&LawyersBattleButton, "btLAW", battle(21)},
  };
  int k = 0;
  for (const Dev& d : dev) {
    // Nine buttons to a row, 57 pixels apart: k = 8 ends the first row at x = 656 and k = 9 starts
    // the second at x = 200. More than 18 entries would run past the second row's nine places.
    d.b->Setup(this, 200 + (k % 9) * 57, k < 9 ? 2 : 21, 56, 18, d.caption);
    d.b->SetFont(FontPx("Arial", 9));
    d.b->OnClick = d.click;
    ++k;
  }
}

void MapScreen::AdvanceTimeButtonClick() {
  // When AdvanceTime returns false, nothing is repainted.
  if (!AdvanceTime(Played(), PlayView(), PlayChance(), 18 * 60 + 40)) return;
  RepaintWhole();
  if (!MissionDecided()) DrawMap(0);
}

// Each activation starts afresh with the world view in mode 1, so a continent view or a colouring
// chosen earlier is not kept.
void MapScreen::FormActivate() {
  for (TButton* b : {&NewsButton, &ProfitAnimationButton, &CriminalsAttackButton, &LawyersAttackButton, &WorldStatsButton, &UpdateStatusesButton, &AdvanceTimeButton, &ArmyAttackButton, &StationAttackButton,
                     &RelocateUnitsButton, &MoveEnemyGroupsButton, &UnitListButton, &PoliceBattleButton, &CriminalsBattleButton, &AirBattleButton, &ArmyBattleButton, &LawyersBattleButton})
    b->SetVisible(Settings.ReleaseMode == 0);
  MapClickable = 1;
  MapBitmap = std::make_unique<TBitmap>(600, 552);
  Played().game.MapView = 10;
  SetContinentLabelCursors(1);
  Played().game.MapMode = 1;
  LoadMapPicture(10);
  // Positions on the world picture, which is the only view where these labels react to a click.
  EuropeLabel.SetBounds(233, 130, 47, 17);
  AfricaLabel.SetBounds(257, 340, 36, 15);
  MiddleEastLabel.SetBounds(411, 303, 38, 20);
  AsiaLabel.SetBounds(500, 365, 33, 15);
  NorthAmericaLabel.SetBounds(128, 233, 46, 23);
  SouthAmericaLabel.SetBounds(79, 396, 49, 20);
  // MayCloseWindow asks its question only while this is not 0, so it must be set once the map is
  // in use.
  if (Settings.GameRunning == 0) Settings.GameRunning = 1;
  // A game that ended while the agency had to leave must not leave the next game's buttons disabled.
  UpdateLeaveState();
}

void MapScreen::FormClose() {
  // From here on DrawMap returns at once, until FormActivate or LoadMapPicture makes a new bitmap.
  MapBitmap.reset();
}

void MapScreen::LoadMapPicture(int view) {
  // A load can follow FormClose, which has given the bitmap up.
  if (!MapBitmap) MapBitmap = std::make_unique<TBitmap>(600, 552);
  MapFills.Clear();  // a fresh picture has none of the fills (nor has a blank one, should the load fail)
  MapBitmap->LoadFromFile(DataPath("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP"));
  // The fills compare pixels exactly: work on 32-bit pixels whatever the file held.
  if (MapBitmap->Picture().format() != QImage::Format_RGB32)
    MapBitmap->Assign(MapBitmap->Picture().convertToFormat(QImage::Format_RGB32));
}

void MapScreen::SetContinentLabelCursors(int on) {
  for (TLabel* l : {&EuropeLabel, &NorthAmericaLabel, &SouthAmericaLabel, &MiddleEastLabel, &AsiaLabel, &AfricaLabel}) l->SetCursor(on ? crCross : crDefault);
}

void MapScreen::DrawMap(int) {
  if (!MapBitmap || MapBitmap->Empty()) return;
  SetContinentLabelCursors(Played().game.MapView == 10 ? 1 : 0);
  // The filled picture goes straight onto the screen and the overlays over it there, through a
  // picture of the map's size that shares the screen's pixels: one copy of the picture per redraw,
  // and the overlays see the same bounds as on a picture of their own.
  FillCountries(*MapBitmap, Played().game.MapView, Played().game.MapMode, &MapFills);
  TCanvas& c = Canvas();
  c.Draw(0, 0, *MapBitmap);
  QImage& screen = *c.Image();
  // The smaller size on each axis keeps the shared picture inside the screen's pixels when the
  // screen is smaller than the map.
  const int w = std::min(MapBitmap->Width(), screen.width()), h = std::min(MapBitmap->Height(), screen.height());
  // Wraps the screen's memory without copying or owning it. The row length must be the screen's,
  // not the map's, and the wrapper must not outlive this call.
  QImage mapArea(screen.bits(), w, h, screen.bytesPerLine(), screen.format());
  TCanvas overlays(&mapArea);
  // The second canvas starts with no knowledge of the first, so the clip area and the change
  // handler are handed over before anything is drawn.
  overlays.SetClip(c.Clip());
  overlays.OnChange = c.OnChange;
  DrawMapOverlays(overlays, Played().game.MapView, Played().game.MapMode);
}

// Goes by the country's StationIndex and can be called without a repaint. FormPaint sets the glyph
// again, from StationHere.
void MapScreen::UpdateStationGlyph() {
  const int here = Played().game.CurrentCountry;
  const bool has = here >= 1 && here <= MaxCountries && Played().countries[here].StationIndex != 0;
  StationButton.SetGlyph(has ? Pictures().VisitGlyph : Pictures().EstablishGlyph);
}

// Paints from back to front: the map, then the side pictures from x = 600, then the panels and
// texts that lie on them. Moving a panel before the side pictures would hide it.
void MapScreen::FormPaint() {
  DrawMap(0);
  TCanvas& c = Canvas();
  // A side picture that cannot be read is reported once; the panels are still drawn.
  DrawDataPicture(c, 600, 0, "\\SLI\\SCR\\K00.BMP");
  DrawDataPicture(c, 600, 0, "\\SLI\\SCR\\LABEL\\lamV2L.BMP", true, clWhite);
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = bsClear;
  c.Rectangle(0, 0, ClientWidth(), ClientHeight());
  DrawUnitStrip(c, 0, 565, 0);
  DrawAgencyPanel(c, 600, 415);
  DrawClockBox(0, 1, 1, c);
  // Country 0 has no record to show, so the panel is left out.
  if (Played().game.CurrentCountry >= 1) DrawCountryPanel(Played().game.CurrentCountry, 618, 128, c, 1, 0);
  SetFont(c, 7, fsBold, clNavy);
  c.Brush.Style = bsClear;
  c.TextOut(618, 115, "You are in:");
  StationButton.SetGlyph(StationHere() ? Pictures().VisitGlyph : Pictures().EstablishGlyph);
  // Follows Welcome on every repaint, but the buttons are enabled or disabled only in
  // UpdateLeaveState.
  LeaveCountryLabel.SetVisible(Played().game.Welcome != 1);
}

// Countries are tried before the region arrows, so where both lie under the mouse the click means
// travel. On the world view a click that hits no country does nothing here.
void MapScreen::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
  if (Navigator().FlightShowing() || MapClickable == 0) return;
  const byte chosen = MapCountryAt(Played().game.MapView, x, y);
  if (chosen > 0) {
    OpenTravelDialog(chosen);
    return;
  }
  if (Played().game.MapView == 10) return;
  const int a = RegionArrowAt(Played().game.MapView, x, y);
  if (a > 0) {
    // The target belongs to an arrow of the old view, so it is looked up before MapView changes.
    // Picture and drawing follow, since both must use the new view.
    Played().game.MapView = RegionArrow(Played().game.MapView, a).Target;
    LoadMapPicture(Played().game.MapView);
    DrawMap(0);
  }
}

void MapScreen::FormMouseMove(TShiftState, int x, int y) {
  // A developer aid: the mouse position is written over the top right corner on every move, handy
  // for finding fill seeds and label points.
  if (Settings.ReleaseMode == 0) {
    TCanvas& c = Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Rect(700, 1, 800, 20));
    SetFont(c, 8, 0, clBlack);
    c.TextOut(700, 1, "X:" + std::to_string(x) + " Y:" + std::to_string(y));
  }
  SetCursor(MapCountryHover(Played().game.MapView, x, y) ? crCross : crDefault);
}

void MapScreen::ContinentLabelClick(int continent) {
  // The labels keep their places on a continent view, where a click on them must not switch the
  // map.
  if (Played().game.MapView != 10) return;
  Played().game.MapView = static_cast<byte>(continent);
  LoadMapPicture(continent);
  DrawMap(0);
  // Opening North America calls up tutorial page 25, unless a tutorial window is already showing.
  if (continent == 2 && Played().game.TutorialMode != 0 && !Navigator().TutorialShowing()) Navigator().ShowTutorial(25);
}

void MapScreen::WorldButtonClick() {
  Played().game.MapView = 10;
  LoadMapPicture(10);
  DrawMap(0);
}

void MapScreen::StandardViewButtonClick() {
  PlayClickSound();
  // Also the way back from relation colouring: 101 and 102 both become 1.
  Played().game.MapMode = 1;
  DrawMap(0);
}

void MapScreen::DetailViewButtonClick() {
  PlayClickSound();
  Played().game.MapMode = 2;
  DrawMap(0);
}

void MapScreen::MyStatusViewButtonClick() {
  PlayClickSound();
  // Adds 100 only once, so 1 becomes 101 and 2 becomes 102, and further clicks leave the mode as
  // it is.
  if (Played().game.MapMode < 100) Played().game.MapMode = static_cast<byte>(Played().game.MapMode + 100);
  DrawMap(0);
}

// Closes the map before the end page opens. Callers make this their last step, because nothing
// should draw on the map afterwards.
void MapScreen::EndMission() {
  Close();
  Navigator().ShowMissionEndModeless(MissionEndPage::MissionOver);
}

void MapScreen::MarketButtonClick() {
  PlayClickSound();
  Navigator().PrepareMarket();
  Navigator().ShowMarket();
  RepaintWhole();
  // Read only after the market has returned, as the result may have changed while it was open.
  if (Played().game.MissionResult == MissionResult::Won) EndMission();
}

// One button with two uses: it opens the station if the current country has one, and otherwise
// offers to buy one. The agency panel and the map are drawn again only after a purchase.
void MapScreen::StationButtonClick() {
  PlayClickSound();
  if (StationHere()) {
    Navigator().PrepareStation();
    Navigator().ShowStation();
    RepaintWhole();
    return;
  }
  const bool bought = Navigator().BuyStationOnScreen();
  RepaintWhole();
  if (bought) {
    DrawAgencyPanel(Canvas(), 600, 415);
    DrawMap(0);
  }
}

void MapScreen::StationsOverviewButtonClick() {
  PlayClickSound();
  // Without a station anywhere the click makes its sound and nothing else.
  if (AnyStation()) {
    Navigator().ShowStationsOverview();
    RepaintWhole();
  }
}

void MapScreen::EscortButtonClick() {
  PlayClickSound();
  Navigator().PrepareEscort();
  Navigator().ShowEscort();
  RepaintWhole();
  if (Played().game.MissionResult == MissionResult::Won) EndMission();
}

void MapScreen::CoupButtonClick() {
  const CoupCheck coup = CanStartCoup(Played());
  // A refusal shows the reason and starts nothing; the click sound comes only with
  // CountryActionClick.
  if (!coup.allowed) {
    ShowMessage(coup.message);
    return;
  }
  CountryActionClick(37);
}

bool ConfirmQuitGame() {
  return MessageDlg("Are you sure you want to quit the game?", TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo) == mrYes;
}

bool MayCloseWindow() {
  // Asked while the map's Exit would ask: a game is on and not yet decided (a decided one has left the map).
  const bool inPlay = Settings.GameRunning != 0 && Played().game.MissionResult == MissionResult::Open;
  // With no game on, or a decided one, the answer is yes and no question appears.
  return !inPlay || ConfirmQuitGame();
}

void MapScreen::ExitButtonClick() {
  if (!ConfirmQuitGame()) return;
  // Comes after the confirmation, so answering no leaves the game untouched.
  ResetWorld(Played());
  Hide();
  Close();
  // Lets the waiting window messages run, so that the map is gone before the menu appears.
  Application().ProcessMessages();
  Navigator().ShowMainMenu();
}

void MapScreen::TutorialTimerTimer() {
  if (!Visible()) return;
  if (Played().game.TutorialMode == 0) {
    TutorialTimer.SetEnabled(false);
    return;
  }
  // No hint is drawn while the tutorial window is open; the hints belong to the time after it
  // closes.
  if (Navigator().TutorialShowing()) return;
  TCanvas& c = Canvas();
  auto hint = [&](int x, int y, const std::string& text) {
    // Each hint sets the font again because the one before it ended in yellow. The hints are
    // redrawn on every tick, so they come back within about half a second after a repaint wipes
    // them.
    SetFont(c, 12, fsBold, clRed);
    c.Brush.Style = bsClear;
    c.TextOut(x + 1, y + 1, text);
    c.Font.Color = clYellow;
    c.TextOut(x, y, text);
  };
  switch (Navigator().TutorialPage()) {
    case 20:
    case 60:
      // Stopped before the window opens, so that further ticks cannot open it again.
      TutorialTimer.SetEnabled(false);
      Navigator().ShowTutorialAgain();
      break;
    case 35:
      hint(410, 282, "Click Visit Station");
      DrawPointerArrow(600, 290, 3, 1, c);
      break;
    case 50:
      hint(500, 297, "Click");
      hint(500, 317, "Rob The Bank");
      DrawPointerArrow(610, 355, 3, 1, c);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- operations of the map

void MapScreen::UpdateLeaveState() {
  // Only a Welcome of 1 lets the player act here. Any other value shows the warning and disables
  // the eight agency buttons, while Mission, Statistics, Save, Exit and the map itself stay usable
  // for leaving.
  const bool welcome = Played().game.Welcome == 1;
  LeaveCountryLabel.SetVisible(!welcome);
  for (TSpeedButton* b : {&MarketButton, &EscortButton, &StationButton, &StationsOverviewButton, &RobBankButton, &CoupButton, &EliminateButton, &StealButton})
    b->SetEnabled(welcome);
}

void MapScreen::CountryActionClick(byte code) {
  PlayClickSound();
  StartCountryAction(Played(), PlayView(), code);
}

void MapScreen::OpenTravelDialog(byte country) {
  // Turning the trip down changes nothing and needs no repaint.
  if (!Navigator().AskTravel(country)) return;
  TravelTo(Played(), PlayView(), PlayChance(), country);
  // The trip may have ended days: their report, battles and statuses changed the whole map.
  RepaintWhole();
}

// Draws straight onto the screen for pages 21 and 27 and does nothing for others, so a later
// repaint wipes these hints. The hints for pages 35 and 50 come from TutorialTimerTimer.
void MapScreen::DrawTutorialHints(int page) {
  if (page == 21) {
    WriteTutorialHint(Canvas(), 71, 156, 70, 155, "click for continent map");
    DrawPointerArrow(150, 230, 4, 1, Canvas());
  } else if (page == 27) {
    DrawPointerArrow(600, 250, 3, 1, Canvas());
    WriteTutorialHint(Canvas(), 361, 241, 360, 240, "click for Country Market");
  }
}
