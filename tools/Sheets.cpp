// The sprite sheets and small shared pictures: flags, insignia, unit symbols, explosions, arrows, station icons.
#include "Sheets.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

#include "Drawing.h"

namespace {

using CellPainter = std::function<void(QPainter&, const QRect&, int index)>;

// Paints each cell in reading order; the one-pixel gaps keep the background colour.
QImage PaintSheet(const DataFile& f, const QColor& gap, const QColor& cellFill, bool crisp, const CellPainter& paint) {
  // The whole image starts in the gap colour and only the cells are painted over, so the gaps are
  // never drawn as such.
  QImage img = NewImage(f.Width, f.Height, gap);
  QPainter p(&img);
  SetupPainter(p, crisp);
  for (int r = 0; r < f.Rows; ++r)
    for (int c = 0; c < f.Cols; ++c) {
      // The step is the cell size plus one, so with cells 24 wide, column 2 starts at x = 50.
      // There is no gap before the first row or column.
      QRect cell(c * (f.CellW + 1), r * (f.CellH + 1), f.CellW, f.CellH);
      // Cell painters change the pen, brush, clip and render hints freely. The save and restore
      // pair gives each cell the same starting state, so no painter has to clean up.
      p.save();
      // Shapes may overrun their cell. The clip cuts them off before they reach the gap or the
      // next cell.
      p.setClipRect(cell);
      p.fillRect(cell, cellFill);
      // The index counts along the rows: with 6 columns, row 2, column 3 is cell 15. The painters
      // derive the flag, rank, unit or animation frame from this number alone.
      paint(p, cell, r * f.Cols + c);
      p.restore();
    }
  return img;
}

// ---- Flags ---------------------------------------------------------------------------------------

QColor FlagColour(char c) {
  switch (c) {
    case 'R': return QColor(206, 17, 38);
    case 'W': return QColor(255, 255, 255);
    case 'B': return QColor(0, 56, 147);
    case 'L': return QColor(110, 170, 220);
    case 'G': return QColor(0, 122, 61);
    case 'Y': return QColor(252, 209, 22);
    case 'K': return QColor(0, 0, 0);
    case 'O': return QColor(255, 136, 0);
    case 'M': return QColor(150, 40, 50);
    // An unknown letter turns grey instead of failing, so a mistyped design still draws.
    default: return QColor(128, 128, 128);
  }
}

// Simple designs: "H:" horizontal stripes, "V:" vertical stripes, "N:" bg, cross[, inner] Nordic
// cross, "X:" bg, cross centred cross, "D:" bg, disc, "C:" bg, canton disc, "S:" stripes with a
// canton, "T:stripes/triangle" hoist triangle, "M:" bg, diamond, disc. "+c" adds a centre disc.
const std::map<std::string, std::string>& FlagDesigns() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Keys must match the country table's spelling exactly, apart from trailing spaces. The layout
  // "U:" takes field, upright cross and diagonals, in that order.
  static const std::map<std::string, std::string> d = {
      {"Norway", "N:RWB"},         {"Sweden", "N:BY"},           {"Finland", "N:WB"},
      {"Denmark", "N:RW"},         {"France", "V:BWR"},          {"Germany", "H:KRY"},
      {"Belgium", "V:KYR"},        {"Netherlands", "H:RWB"},     {"Austria", "H:RWR"},
      {"Hungary", "H:RWG"},        {"Ireland", "V:GWO"},         {"Italy", "V:GWR"},
      {"Poland", "H:WR"},          {"Romania", "V:BYR"},         {"Russia", "H:WBR"},
      {"Ukraina", "H:LY"},         {"Lithuania", "H:YGR"},       {"Estonia", "H:LKW"},
      {"Latvia", "H:MWM"},         {"Bulgaria", "H:WGR"},        {"Yugoslavia", "H:BWR"},
      {"Belarus", "H:RRG"},        {"Spain", "H:RYYR"},          {"Portugal", "V:GRR+Y"},
      {"Greece", "H:BWBWBWBWB"},   {"Chech Rep", "T:WR/B"},      {"Switzerland", "X:RW"},
      {"Great Britain", "U:BRW"},  {"United States", "S:RWB"},   {"Canada", "V:RWWR+R"},
      {"Mexico", "V:GWR+O"},       {"Japan", "D:WR"},            {"China", "C:RY"},
      {"Taiwan", "C:RB"},          {"South Korea", "D:WB"},      {"North Korea", "H:BRRB+W"},
      {"Vietnam", "D:RY"},         {"Bangladesh", "D:GR"},       {"Turkey", "D:RW"},
      {"Tunisia", "X:RR+W"},       {"Morocco", "D:RG"},          {"Algeria", "V:GW+R"},
      {"Egypt", "H:RWK+Y"},        {"Iraq", "H:RWK+G"},          {"Yemen", "H:RWK"},
      {"Syria", "H:RWK+R"},        {"Iran", "H:GWR+R"},          {"Tajikistan", "H:RWG+Y"},
      {"Kuwait", "T:GWR/K"},       {"Jordan", "T:KWG/R"},        {"Emirates", "T:GWK/R"},
      {"Sudan", "T:RWK/G"},        {"Libya", "H:RKG"},           {"Saudi Arabia", "D:GW"},
      {"India", "H:OWG+B"},        {"Niger", "H:OWG+O"},         {"Pakistan", "V:WGGG+W"},
      {"Israel", "H:WBWWBW"},      {"Nigeria", "V:GWG"},         {"Mali", "V:GYR"},
      {"Guinea", "V:RYG"},         {"Cameron", "V:GRY+Y"},       {"Chad", "V:BYR+Y"},
      {"Ghana", "H:RYG+K"},        {"Ethiopia", "H:GYR+B"},      {"Bolivia", "H:RYG"},
      {"Kenya", "H:KRG+W"},        {"Angola", "H:RK+Y"},         {"Mozambique", "T:GKY/R"},
      {"Botswana", "H:LKL"},       {"Somalia", "D:LW"},          {"Mauritania", "D:GY"},
      {"Peru", "V:RWR"},           {"Colombia", "H:YYBR"},       {"Venezuela", "H:YBR+W"},
      {"Ecuador", "H:YYBR+G"},     {"Argentina", "H:LWL+Y"},     {"Paraguay", "H:RWB"},
      {"Uruguay", "H:WLWLW+Y"},    {"Chile", "S:WR"},            {"Brazil", "M:GYB"},
      {"Guatemala", "V:LWL"},      {"Nicaragua", "H:BWB"},       {"Honduras", "H:BWB+B"},
      {"El Salvador", "H:BWB+Y"},  {"Costa Rica", "H:BWRRWB"},   {"Haiti", "H:BR+W"},
      {"Cuba", "T:BWBWB/R"},       {"Philipines", "T:BR/W"},     {"Bahamas", "T:LYL/K"},
      {"Guyana", "T:GG/Y"},        {"Suriname", "H:GWRRWG+Y"},   {"Panama", "X:WB+R"},
      {"Indonesia", "H:RW"},       {"Thailand", "H:RWBBWR"},     {"Burma", "H:YGR+W"},
      {"Cambodia", "H:BRRB+W"},    {"Malaysia", "S:RWRWRW"},     {"Mongolia", "V:RLR"},
      {"Afghanistan", "V:KRG"},    {"Kazakhstan", "D:LY"},       {"Uzbekistan", "H:LWG"},
      {"Azerbejdzan", "H:LRG+W"},  {"Turkmenistan", "V:RGGGG"},  {"Oman", "T:WRG/R"},
      {"Sri Lanka", "V:GOYYY+M"},  {"Australia", "U:BRW"},       {"New Zealend", "U:BRW"},
      {"Tanzania", "T:GLL/K"},     {"Zambia", "V:GGGRKO"},       {"Congo", "T:GYR/G"},
      {"South Africa", "T:RWB/G"}, {"Madagascar", "T:RG/W"},     {"Namibia", "T:BRG/W"},
      {"Jamaica", "X:GY+K"},       {"Dominicana", "X:BW+R"},     {"Belize", "H:RBBBR+W"},
  };
  return d;
}

// Splits the rectangle into equal bands, one per letter. A repeated letter widens its band, so
// "RYYR" has yellow over the middle half. An empty string draws nothing.
void Stripes(QPainter& p, const QRect& r, const std::string& cols, bool vertical) {
  const int n = static_cast<int>(cols.size());
  for (int i = 0; i < n; ++i) {
    if (vertical) {
      // Both edges come from the same formula, so a band ends exactly where the next begins and
      // the last one reaches the border. Dividing once and adding up would lose the remainder.
      int x0 = r.left() + r.width() * i / n, x1 = r.left() + r.width() * (i + 1) / n;
      p.fillRect(QRect(x0, r.top(), x1 - x0, r.height()), FlagColour(cols[i]));
    } else {
      // For a height of 15 and four letters the edges fall at 0, 3, 7, 11 and 15, giving bands of
      // 3, 4, 4 and 4 pixels.
      int y0 = r.top() + r.height() * i / n, y1 = r.top() + r.height() * (i + 1) / n;
      p.fillRect(QRect(r.left(), y0, r.width(), y1 - y0), FlagColour(cols[i]));
    }
  }
}

// Leaves the painter without a pen and with the brush set to the disc colour, so code that draws
// an outline afterwards must set both again.
void Disc(QPainter& p, const QPointF& c, double radius, const QColor& col) {
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawEllipse(c, radius, radius);
}

// Draws one design string into a cell. The string needs a layout letter, a colon and as many
// colour letters as that layout reads, because the letters are indexed without a check. An unknown
// layout paints no field, only the optional disc.
void DrawFlagDesign(QPainter& p, const QRect& r, const std::string& design) {
  std::string kind = design.substr(0, 1), body = design.substr(2), disc;
  // The disc suffix is cut off first so that it is not taken for a stripe: "V:GRR+Y" becomes
  // layout V, body "GRR" and disc "Y".
  if (auto plus = body.find('+'); plus != std::string::npos) {
    disc = body.substr(plus + 1);
    body = body.substr(0, plus);
  }
  // Kept in fractions, since an odd size has its middle inside a pixel: a 21 by 15 cell is centred
  // at 10.5, 7.5 from its corner.
  const QPointF centre(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
  if (kind == "H") Stripes(p, r, body, false);
  else if (kind == "V") Stripes(p, r, body, true);
  else if (kind == "N") {
    p.fillRect(r, FlagColour(body[0]));
    // The upright sits a fixed 6 pixels from the hoist, not at a share of the width, so the
    // proportions only suit small cells.
    const int cx = r.left() + 6, cy = r.top() + r.height() / 2;
    p.fillRect(QRect(cx - 2, r.top(), 5, r.height()), FlagColour(body[1]));
    p.fillRect(QRect(r.left(), cy - 2, r.width(), 5), FlagColour(body[1]));
    // A third letter lays a 3-pixel cross over the 5-pixel one, which leaves one pixel of the
    // second colour showing on either side.
    if (body.size() > 2) {
      p.fillRect(QRect(cx - 1, r.top(), 3, r.height()), FlagColour(body[2]));
      p.fillRect(QRect(r.left(), cy - 1, r.width(), 3), FlagColour(body[2]));
    }
  } else if (kind == "X") {
    // This layout has two forms. Two different colours without a disc give a small centred cross,
    // as in "RW". A disc or two equal colours give quarters: "WB+R" is quartered, and "RR+W" ends
    // up as a plain field with a disc.
    if (body.size() > 1 && body[0] != body[1] && disc.empty()) {
      p.fillRect(r, FlagColour(body[0]));
      const int cx = r.left() + r.width() / 2, cy = r.top() + r.height() / 2;
      p.fillRect(QRect(cx - 1, cy - 4, 3, 9), FlagColour(body[1]));
      p.fillRect(QRect(cx - 4, cy - 1, 9, 3), FlagColour(body[1]));
    } else {
      // Quartered: first and second colours in opposite corners.
      p.fillRect(r, FlagColour(body[0]));
      // Subtracting the half instead of using it twice covers odd sizes: a width of 21 splits into
      // 10 and 11, with no uncovered column.
      p.fillRect(QRect(r.left() + r.width() / 2, r.top(), r.width() - r.width() / 2, r.height() / 2),
                 FlagColour(body[1]));
      p.fillRect(QRect(r.left(), r.top() + r.height() / 2, r.width() / 2, r.height() - r.height() / 2),
                 FlagColour(body[1]));
    }
  } else if (kind == "D") {
    p.fillRect(r, FlagColour(body[0]));
    // The radius follows the height, so the disc spans 60 percent of it whatever the cell's width.
    Disc(p, centre, r.height() * 0.3, FlagColour(body[1]));
  } else if (kind == "C") {
    p.fillRect(r, FlagColour(body[0]));
    Disc(p, QPointF(r.left() + 4.5, r.top() + 3.5), 2.2, FlagColour(body[1]));
  } else if (kind == "S") {
    // Stripes alternate between the first two letters, so "RWB" becomes RWRWRWR and its third
    // letter colours the canton.
    std::string stripes;
    for (int i = 0; i < 7; ++i) stripes += body[static_cast<std::size_t>(i) % 2];
    // A body of two letters means just two bands, and the canton then falls back to blue: "WR" is
    // white over red.
    if (body.size() == 2) stripes = std::string(1, body[0]) + body[1];
    Stripes(p, r, stripes, false);
    const char canton = body.size() > 2 ? body[2] : 'B';
    p.fillRect(QRect(r.left(), r.top(), 9, 7), FlagColour(body.size() == 2 ? 'B' : canton));
    p.fillRect(QRect(r.left() + 3, r.top() + 2, 2, 2), FlagColour('W'));
  } else if (kind == "T") {
    // The letters before the slash are the stripes and the one after it is the triangle, so
    // "GWR/K" gives three stripes under a black triangle.
    const auto slash = body.find('/');
    Stripes(p, r, body.substr(0, slash), false);
    QPainterPath tri;
    tri.moveTo(r.left(), r.top());
    tri.lineTo(r.left() + r.width() * 0.45, centre.y());
    // QRect::bottom() is the last row inside the rectangle, so one is added to bring the triangle
    // down to the true lower edge.
    tri.lineTo(r.left(), r.bottom() + 1);
    tri.closeSubpath();
    p.fillPath(tri, FlagColour(body[slash + 1]));
  } else if (kind == "M") {
    // Field, diamond and disc are painted from the back to the front, and the body must hold three
    // letters for them.
    p.fillRect(r, FlagColour(body[0]));
    QPainterPath dia;
    dia.moveTo(r.left() + 2, centre.y());
    dia.lineTo(centre.x(), r.top() + 1.5);
    dia.lineTo(r.right() - 1, centre.y());
    dia.lineTo(centre.x(), r.bottom() - 0.5);
    dia.closeSubpath();
    p.fillPath(dia, FlagColour(body[1]));
    Disc(p, centre, 2.6, FlagColour(body[2]));
  } else if (kind == "U") {
    p.fillRect(r, FlagColour(body[0]));
    QRect canton(r.left(), r.top(), 10, 7);
    // The canton's clip replaces the cell's clip rather than adding to it. The restore below
    // brings the cell's clip back for what is drawn next.
    p.save();
    // Without this clip the ends of the thick diagonals would run out over the field.
    p.setClipRect(canton);
    p.setPen(QPen(FlagColour(body[2]), 2));
    p.drawLine(canton.topLeft(), canton.bottomRight() + QPoint(1, 1));
    p.drawLine(canton.bottomLeft() + QPoint(0, 1), canton.topRight() + QPoint(1, 0));
    // The upright cross goes on after the diagonals, so it covers the point where they meet.
    p.fillRect(QRect(canton.left() + 4, canton.top(), 2, 7), FlagColour(body[1]));
    p.fillRect(QRect(canton.left(), canton.top() + 3, 10, 2), FlagColour(body[1]));
    p.restore();
    // A Southern Cross of small stars for the two southern dominions; Britain has the full union.
    if (body == "BRW" && r.width() > 0) {
      for (QPointF s : {QPointF(15, 3), QPointF(13, 7), QPointF(17, 6), QPointF(15, 10)})
        Disc(p, QPointF(r.left() + s.x(), r.top() + s.y()), 1.0, FlagColour('W'));
    }
  }
  // Drawn last so that it lies on top of any layout. Only the first letter after the plus sign is
  // used.
  if (!disc.empty()) Disc(p, centre, r.height() * 0.22, FlagColour(disc[0]));
}

// Makes up a design for a cell that has none in the table. Different cells may get the same one,
// as there are only 40 combinations.
std::string GeneratedDesign(int index) {
  // Colour triples that read well, combined with a layout; deterministic by the cell index.
  static const char* triples[] = {"GWR", "BYR", "RWB", "KYR", "GYB", "LWG", "RKG", "OWB", "BWG", "MWY"};
  static const char* layouts[] = {"H:", "V:", "D:", "T:"};
  // Seeding from the index alone keeps a cell's flag the same on each run and independent of the
  // other cells. The unsigned arithmetic wraps on overflow without harm.
  Rng rng(static_cast<uint32_t>(index) * 7919u + 13u);
  // The upper bounds here and below are the last indexes of the two tables, so they must change
  // with the tables' lengths. The triple is drawn before the layout; swapping the two draws would
  // change the generated flags.
  std::string c = triples[rng.Int(0, 9)];
  std::string lay = layouts[rng.Int(0, 3)];
  // A disc flag needs just two colours, so the middle letter is dropped: "GWR" becomes "D:GR".
  if (lay == "D:") return "D:" + c.substr(0, 1) + c.substr(2, 1);
  // The third letter moves behind the slash as the triangle's colour: "GWR" becomes "T:GW/R".
  if (lay == "T:") return "T:" + c.substr(0, 2) + "/" + c.substr(2, 1);
  return lay + c;
}

// First turns the country table round so that a flag number leads to a name, then paints each cell
// from the fixed design for that name or, failing that, from a generated one.
QImage DrawFlags(const DataFile& f) {
  std::map<int, std::string> names;  // flag index -> country
  // Entry 0 is not read. Entries with an empty name or a flag index below 1 are skipped, and when
  // two countries share an index the later one wins.
  for (int i = 1; i <= MaxCountries; ++i)
    if (!Tables().countries[i].Name.Str().empty() && Tables().countries[i].FlagIndex > 0) names[Tables().countries[i].FlagIndex] = Tables().countries[i].Name.Str();
  return PaintSheet(f, QColor(0, 0, 0), QColor(255, 255, 255), false, [&](QPainter& p, const QRect& r, int i) {
    std::string design;
    // Flag indexes count from 1 and cells from 0, so cell 0 shows flag 1.
    auto n = names.find(i + 1);
    if (n != names.end()) {
      std::string name = n->second;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      // The lookup is exact, which is why the trailing spaces had to go first.
      auto d = FlagDesigns().find(name);
      if (d != FlagDesigns().end()) design = d->second;
    }
    // Reached both when no country uses this cell and when its country has no entry in the design
    // table.
    if (design.empty()) design = GeneratedDesign(i);
    DrawFlagDesign(p, r, design);
    // A thin dark edge so white flags stand out on white panels.
    p.setPen(QColor(40, 40, 40));
    // A disc may have left a solid brush behind, and drawRect would then fill the whole flag with
    // it.
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // An outline one pixel wide reaches one pixel beyond the rectangle's size, so it is shrunk by
    // one to keep the right and bottom edges inside the clip.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  });
}

// ---- Rank insignia -------------------------------------------------------------------------------

QImage DrawRanks(const DataFile& f) {
  return PaintSheet(f, QColor(0, 0, 0), theme::Night, false, [&](QPainter& p, const QRect& r, int i) {
    // Six ranks per side, so cell 9 is side 1, rank 3. Any cell from 6 up takes the second colour
    // set.
    const int side = i / 6, rank = i % 6;
    const QColor base = side == 0 ? QColor(30, 60, 130) : QColor(130, 28, 28);
    // Dark at both edges and light in the middle, which makes the flat strip look rounded.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, base.darker(130));
    g.setColorAt(0.5, base.lighter(125));
    g.setColorAt(1, base.darker(130));
    p.fillRect(r, g);
    const QColor gold = side == 0 ? QColor(235, 200, 90) : QColor(225, 225, 225);
    p.setPen(QPen(gold, 1));
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the frame fills whole
    // pixels instead of straddling two.
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    const double cx = r.left() + r.width() / 2.0;
    if (rank == 0) {
      p.fillRect(QRect(r.left() + 4, r.top() + 14, 7, 2), gold);
      // Leaves only this cell's painter; PaintSheet still restores the state and goes on to the
      // next cell.
      return;
    }
    // Ranks 1..3: chevrons; 4 and 5: bars with one or two stars.
    if (rank <= 3) {
      for (int k = 0; k < rank; ++k) {
        // Chevrons stack downwards 6 pixels apart, so rank 3 has them at 8, 14 and 20 below the
        // top edge.
        const double y = r.top() + 8 + k * 6;
        QPainterPath v;
        v.moveTo(r.left() + 2.5, y);
        v.lineTo(cx, y + 4);
        v.lineTo(r.right() - 1.5, y);
        p.strokePath(v, QPen(gold, 2));
      }
    } else {
      p.fillRect(QRect(r.left() + 2, r.top() + 21, r.width() - 4, 2), gold);
      p.fillRect(QRect(r.left() + 2, r.top() + 25, r.width() - 4, 2), gold);
      for (int k = 0; k < rank - 3; ++k) {
        // Star centres lie 7 and 15 pixels down. With an outer radius of 3.8 the two do not touch,
        // and the lower one ends at 18.8, clear of the bar at 21.
        const QPointF c(cx, r.top() + 7 + k * 8);
        QPainterPath star;
        for (int j = 0; j < 10; ++j) {
          // Ten points, 36 degrees apart, alternate between the outer and inner radius to form
          // five tips. Starting at minus 90 degrees points the first tip up, because y grows
          // downwards.
          const double a = -M_PI / 2 + j * M_PI / 5, rad = (j % 2) ? 1.6 : 3.8;
          QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
          if (j == 0) star.moveTo(pt);
          else star.lineTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, gold);
      }
    }
  });
}

// ---- Unit symbols --------------------------------------------------------------------------------

void PlaneShape(QPainter& p, const QPointF& c, double s, int style) {
  QPainterPath b;
  // Fuselage pointing right, wings swept by style (0 bomber, 1 attacker, 2 fighter, 3 cargo).
  const double span = style == 0 ? 7 : style == 3 ? 7.5 : style == 2 ? 5 : 6;
  // Sweep shifts the wingtips towards the tail: the fighter's front tip corner lies 3.5 units
  // behind the centre, the bomber's only 1.
  const double sweep = style == 2 ? 3.5 : style == 1 ? 2.5 : 1.0;
  // The outline runs from the nose along the upper side to the tail notch and back along the lower
  // side. Each upper point has a twin with the opposite y, so change them in pairs to keep the
  // plane symmetrical.
  b.moveTo(c.x() + 9 * s, c.y());
  b.lineTo(c.x() + 6 * s, c.y() - 1.2 * s);
  b.lineTo(c.x() + 1 * s, c.y() - 1.2 * s);
  b.lineTo(c.x() - sweep * s, c.y() - span * s);
  b.lineTo(c.x() - (sweep + 2) * s, c.y() - span * s);
  b.lineTo(c.x() - 2 * s, c.y() - 1.2 * s);
  b.lineTo(c.x() - 7 * s, c.y() - 1.2 * s);
  b.lineTo(c.x() - 9 * s, c.y() - 4 * s);
  b.lineTo(c.x() - 10 * s, c.y() - 4 * s);
  b.lineTo(c.x() - 9 * s, c.y());
  b.lineTo(c.x() - 10 * s, c.y() + 4 * s);
  b.lineTo(c.x() - 9 * s, c.y() + 4 * s);
  b.lineTo(c.x() - 7 * s, c.y() + 1.2 * s);
  b.lineTo(c.x() - 2 * s, c.y() + 1.2 * s);
  b.lineTo(c.x() - (sweep + 2) * s, c.y() + span * s);
  b.lineTo(c.x() - sweep * s, c.y() + span * s);
  b.lineTo(c.x() + 1 * s, c.y() + 1.2 * s);
  b.lineTo(c.x() + 6 * s, c.y() + 1.2 * s);
  b.closeSubpath();
  // The colour is whatever brush the caller has set, so it must be set before the call.
  p.fillPath(b, p.brush());
}

// Serves directly as a cell painter for PaintSheet, with the cell index selecting the symbol. The
// background colour marks the group, and the shape tells members of a group apart.
void DrawSymbol(QPainter& p, const QRect& r, int i) {
  const QColor ground(214, 196, 150), air(170, 205, 235), people(200, 220, 190), civil(230, 200, 215);
  QColor bg = i <= 4 ? ground : i <= 9 ? air : i <= 14 ? people : civil;
  if (i > 16) bg = theme::Mist;
  p.fillRect(r, bg);
  QRectF box = QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5);
  const QColor ink(20, 24, 30);
  // These settings are the starting point for all the symbols: ink outlines with no fill. Cases
  // that need solid shapes set their own brush.
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::NoBrush);
  const QPointF c = box.center();
  switch (i) {
    case 0:  // wheeled armoured car
      p.drawRect(box);
      p.drawEllipse(QPointF(c.x() - 5, box.bottom() - 3), 1.8, 1.8);
      p.drawEllipse(QPointF(c.x() + 5, box.bottom() - 3), 1.8, 1.8);
      p.drawLine(QPointF(box.left(), c.y() - 1), QPointF(box.right(), c.y() - 1));
      break;
    case 1:  // artillery
      p.drawRect(box);
      p.setBrush(ink);
      p.drawEllipse(c, 2.5, 2.5);
      break;
    case 2:  // tank
      p.drawRect(box);
      p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 3.5, 16, 7), 3.5, 3.5);
      break;
    case 3:  // heavy armoured vehicle
      p.drawRect(box);
      p.drawRoundedRect(QRectF(c.x() - 8, c.y() - 3.5, 16, 7), 3.5, 3.5);
      p.drawLine(QPointF(box.left(), box.top()), QPointF(box.right(), box.bottom()));
      break;
    case 4: {  // air defence
      p.drawRect(box);
      QPainterPath arc;
      arc.moveTo(box.left() + 3, box.bottom());
      // A quadratic curve rises only halfway to its control point, so that point is placed above
      // the box. In a box 15 high it lies 21 above the base and the arc peaks at 10.5.
      arc.quadTo(c.x(), box.top() - 6, box.right() - 3, box.bottom());
      p.drawPath(arc);
      p.drawLine(QPointF(c.x(), box.bottom()), QPointF(c.x() + 4, box.top() + 3));
      break;
    }
    case 5: case 6: case 7: case 9:
      p.setBrush(ink);
      // Maps cells 5, 6, 7 and 9 to plane styles 0 to 3, with the bomber and cargo plane drawn
      // slightly larger. Cell 8 has its own drawing.
      PlaneShape(p, c, i == 5 ? 1.2 : i == 9 ? 1.15 : 1.0, i == 5 ? 0 : i == 6 ? 1 : i == 7 ? 2 : 3);
      // Thickens the cargo plane's body to 4.4 pixels, where the scaled outline alone would give
      // about 2.8.
      if (i == 9) p.fillRect(QRectF(c.x() - 2, c.y() - 2.2, 5, 4.4), ink);
      break;
    case 8:  // helicopter
      p.setBrush(ink);
      p.drawEllipse(QPointF(c.x() + 2, c.y() + 1), 5, 3.2);
      p.drawLine(QPointF(c.x() - 3, c.y() + 1), QPointF(c.x() - 10, c.y()));
      p.drawLine(QPointF(c.x() - 9, c.y() - 5), QPointF(c.x() + 12, c.y() - 5));
      p.drawLine(QPointF(c.x() + 2, c.y() - 5), QPointF(c.x() + 2, c.y() - 2));
      break;
    case 10: case 11: case 12:  // infantry (cross), special forces (with a bar), special police
      // The crossed box is common to all three cells. Cell 10 adds a bar along the top, cell 12 a
      // blue disc, and cell 11 stays plain.
      p.drawRect(box);
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.bottomLeft(), box.topRight());
      if (i == 10) p.fillRect(QRectF(box.left(), box.top(), box.width(), 3), ink);
      if (i == 12) {
        p.setBrush(QColor(30, 60, 160));
        p.drawEllipse(c, 3, 3);
      }
      break;
    case 13: {  // bodyguard and criminal: a mask
      p.setBrush(ink);
      QPainterPath mask;
      mask.addRoundedRect(QRectF(c.x() - 9, c.y() - 3.5, 18, 7), 3.5, 3.5);
      mask.addEllipse(QPointF(c.x() - 4, c.y()), 2.2, 1.6);
      mask.addEllipse(QPointF(c.x() + 4, c.y()), 2.2, 1.6);
      // The eyes lie inside the mask, so under the odd-even rule they count as outside and the
      // background shows through.
      mask.setFillRule(Qt::OddEvenFill);
      p.fillPath(mask, ink);
      break;
    }
    case 14: {  // police and agents: a badge star
      QPainterPath star;
      for (int j = 0; j < 10; ++j) {
        const double a = -M_PI / 2 + j * M_PI / 5, rad = (j % 2) ? 3.2 : 7.5;
        QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (j == 0) star.moveTo(pt);
        else star.lineTo(pt);
      }
      star.closeSubpath();
      p.fillPath(star, QColor(30, 60, 160));
      // The brush is still empty here, so this adds only the ink outline over the blue star.
      p.drawPath(star);
      break;
    }
    case 15: {  // secretary and escort: a heart
      QPainterPath h;
      h.moveTo(c.x(), c.y() + 6.5);
      // Two mirrored curves, up the left side to the notch and down the right side to the tip they
      // started from.
      h.cubicTo(c.x() - 11, c.y() - 1, c.x() - 4, c.y() - 9, c.x(), c.y() - 3);
      h.cubicTo(c.x() + 4, c.y() - 9, c.x() + 11, c.y() - 1, c.x(), c.y() + 6.5);
      p.fillPath(h, QColor(190, 30, 70));
      break;
    }
    case 16: {  // lawyer: scales
      p.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
      p.drawLine(QPointF(c.x() - 8, box.top() + 3), QPointF(c.x() + 8, box.top() + 3));
      p.drawLine(QPointF(c.x() - 6, box.bottom()), QPointF(c.x() + 6, box.bottom()));
      p.setBrush(ink);
      // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock.
      // Starting at 180 and spanning 180 gives the lower half, a hanging pan.
      p.drawChord(QRectF(c.x() - 11, box.top() + 3, 6, 6), 180 * 16, 180 * 16);
      p.drawChord(QRectF(c.x() + 5, box.top() + 3, 6, 6), 180 * 16, 180 * 16);
      break;
    }
    default:  // spare cells: a plain marker
      p.drawRect(box);
      p.drawText(box, Qt::AlignCenter, "?");
      break;
  }
}

// ---- Explosions ----------------------------------------------------------------------------------

QImage DrawExplosions(const DataFile& f) {
  return PaintSheet(f, QColor(255, 255, 255), QColor(255, 255, 255), true, [&](QPainter& p, const QRect& r, int i) {
    // Each set is an animation of six frames, so cell 14 is set 2, frame 2. Sets from 3 up share
    // the gunfire drawing.
    const int set = i / 6, frame = i % 6;  // frame 0..5
    const QPointF c(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
    // A seed per cell makes the picture repeatable, while the ragged shapes differ from frame to
    // frame.
    Rng rng(static_cast<uint32_t>(i) + 101u);
    const double grow = (frame + 1) / 6.0;
    p.setPen(Qt::NoPen);
    // Fills a ragged polygon round the centre, with each corner's radius varied at random. It
    // takes one more random number than it has lumps, so adding or reordering blobs changes
    // whatever is drawn after them in the cell.
    auto blob = [&](double rad, const QColor& col, int lumps) {
      QPainterPath path;
      for (int k = 0; k <= lumps; ++k) {
        const double a = 2 * M_PI * k / lumps, rr = rad * (0.75 + 0.25 * rng.Real());
        QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (k == 0) path.moveTo(pt);
        else path.lineTo(pt);
      }
      path.closeSubpath();
      p.fillPath(path, col);
    };
    if (set == 0) {  // fireball growing into smoke
      // The radius grows from 7.5 in frame 0 to 20 in frame 5.
      const double rad = 5 + 15 * grow;
      // The layers go on from large to small and burn out from the inside: the yellow core is gone
      // by frame 4, when the outer blob turns to smoke, and the orange by frame 5.
      blob(rad, frame >= 4 ? QColor(90, 80, 75) : QColor(200, 40, 10), 14);
      if (frame < 5) blob(rad * 0.72, QColor(250, 130, 20), 12);
      if (frame < 4) blob(rad * 0.42, QColor(255, 230, 90), 10);
    } else if (set == 1) {  // lawyer: flying papers round a seal
      blob(5 + 4 * grow, QColor(30, 60, 150), 8);
      for (int k = 0; k < 3 + frame; ++k) {
        const double a = rng.Real() * 2 * M_PI, d = 6 + 13 * grow * rng.Real();
        QPointF pt(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        // The remainder is taken before the addition, so the papers cycle through the factors 100,
        // 110 and 120.
        p.fillRect(QRectF(pt.x() - 3, pt.y() - 2, 6, 4), QColor(250, 245, 220).darker(100 + 10 * k % 30));
        p.setPen(QColor(60, 60, 60));
        p.drawRect(QRectF(pt.x() - 3, pt.y() - 2, 6, 4));
        p.setPen(Qt::NoPen);
      }
    } else if (set == 2) {  // conversion: widening rings with hearts of light
      // Each frame redraws the earlier rings and adds one, so frame 5 has six, the widest with a
      // radius of 19.
      for (int k = 0; k <= frame; ++k) {
        p.setPen(QPen(QColor(230, 60 + 25 * k, 160), 2));
        p.setBrush(Qt::NoBrush);
        const double rad = 3 + 3.2 * k;
        p.drawEllipse(c, rad, rad);
      }
      p.setPen(Qt::NoPen);
      // The core shrinks as the rings spread, from a radius of 5 in frame 0 to 3 in frame 5.
      blob(3 + 2 * (5 - frame) / 5.0, QColor(255, 120, 200), 8);
    } else {  // gunfire: muzzle flashes and dust
      for (int k = 0; k < 2 + frame; ++k) {
        const QPointF pt(c.x() + rng.Int(-14, 14), c.y() + rng.Int(-14, 14));
        QPainterPath star;
        for (int j = 0; j < 8; ++j) {
          // Eight points at 45 degrees with alternating radii give a four-pointed flash.
          const double a = j * M_PI / 4, rad = (j % 2) ? 1.5 : 5.0 + 2 * grow;
          QPointF q(pt.x() + rad * std::cos(a), pt.y() + rad * std::sin(a));
          if (j == 0) star.moveTo(q);
          else star.lineTo(q);
        }
        star.closeSubpath();
        p.fillPath(star, frame > 3 ? QColor(150, 140, 120) : QColor(255, 190, 40));
      }
    }
  });
}

// ---- Arrows and station icons --------------------------------------------------------------------

QImage DrawArrows(const DataFile& f) {
  return PaintSheet(f, QColor(0, 0, 0), theme::Night, false, [&](QPainter& p, const QRect& r, int i) {
    p.setPen(QPen(theme::Amber, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    // 0 left, 1 up, 2 right, 3 down.
    QPainterPath a;
    // The arrow is outlined once, pointing left around the origin, and the other directions are
    // made by turning it.
    a.moveTo(-7, 0);
    a.lineTo(0, -7);
    a.lineTo(0, -3);
    a.lineTo(7, -3);
    a.lineTo(7, 3);
    a.lineTo(0, 3);
    a.lineTo(0, 7);
    a.closeSubpath();
    QTransform t;
    // Qt applies the last added step to the points first, so the arrow turns about its own centre
    // and then moves into the cell. In the other order it would swing round the image's corner.
    t.translate(r.left() + r.width() / 2.0, r.top() + r.height() / 2.0);
    // With y growing downwards a positive angle turns clockwise, so index 1 takes left to up.
    t.rotate(90.0 * i);
    p.fillPath(t.map(a), theme::Amber);
  });
}

// The type must be 0 to 4, as it indexes the five colours unchecked.
void DrawStationIcon(QPainter& p, const QRect& r, int type) {
  // Cell, house, building, complex, base: a building that grows with the station.
  static const QColor colours[] = {QColor(90, 200, 120), QColor(80, 170, 230), QColor(240, 200, 60),
                                   QColor(240, 130, 40), QColor(220, 50, 50)};
  const QColor c = colours[type];
  const int w = r.width(), h = r.height();
  p.setPen(QColor(0, 0, 0));
  p.setBrush(c);
  const int storeys = type + 1;
  // In a 15-pixel cell the height goes from 5 for type 0 to 13 for type 4. The minimum of 3 keeps
  // a body visible in very small icons.
  const int bh = std::max(3, h * (2 + storeys) / 8);
  // The outline adds a pixel to the width and height, so both are reduced to stand on the cell's
  // bottom row with one free column at each side.
  QRect body(r.left() + 1, r.bottom() - bh + 1, w - 3, bh - 1);
  p.drawRect(body);
  QPolygon roof;
  // The peak is held at the cell's top edge. A type 4 body in a 15-pixel cell starts at row 2, and
  // a full roof would rise to row minus 3.
  roof << QPoint(r.left(), body.top()) << QPoint(r.left() + w / 2, std::max(r.top(), body.top() - h / 3))
       << QPoint(r.right() - 1, body.top());
  p.drawPolygon(roof);
  if (type == 4) p.drawLine(r.left() + w / 2, r.top(), r.left() + w / 2, body.top());
}

// The cell index is passed on as the station type, so a sheet may have five cells at most. Gaps
// and cells share one colour, which leaves the icons on a single flat background.
QImage DrawStations(const DataFile& f) {
  return PaintSheet(f, QColor(255, 0, 255), QColor(255, 0, 255), true,
                    [&](QPainter& p, const QRect& r, int i) { DrawStationIcon(p, r, i); });
}

// ---- Small shared pictures -----------------------------------------------------------------------

QImage DrawGlyph(const DataFile& f, bool visit) {
  QImage img = NewImage(f.Width, f.Height, theme::Slate);
  QPainter p(&img);
  SetupPainter(p, false);
  DrawBackdrop(p, img.rect(), theme::Slate.lighter(120), theme::Night, 0);
  // The icon is centred vertically and ends at x = 19, just before the text area starts at 20.
  DrawStationIcon(p, QRect(4, (f.Height - 15) / 2, 15, 15), visit ? 2 : 0);
  // The longer word gets the smaller font, as both share the same space beside the icon.
  p.setFont(UiFont(visit ? 12 : 9));
  DrawShadowText(p, QRect(20, 0, f.Width - 22, f.Height), Qt::AlignVCenter | Qt::AlignHCenter,
                 visit ? "VISIT" : "ESTABLISH", visit ? theme::Signal.lighter(130) : theme::Amber);
  return img;
}

QImage DrawReportHeader(const DataFile& f) {
  QImage img = NewImage(f.Width, f.Height, theme::Night);
  QPainter p(&img);
  SetupPainter(p, false);
  DrawBackdrop(p, img.rect(), QColor(20, 40, 80), QColor(10, 18, 36), 0);
  p.setPen(theme::Amber);
  p.setFont(UiFont(10));
  p.drawText(QRect(3, 1, f.Width - 6, 16), Qt::AlignLeft | Qt::AlignVCenter, "SPY PRICE REPORT");
  // Drawn after the backdrop and placed from the bottom edge, so it follows the picture's height.
  p.fillRect(QRect(0, f.Height - 2, f.Width, 2), theme::Amber);
  return img;
}

}  // namespace

// Selects the drawing routine by path; the sizes and cell layout come from the list entry. Paths
// are lowered first, so the names compared here must be written in lower case.
QImage DrawSheetPicture(const DataFile& f) {
  const std::string name = LowerAscii(DiskPath(f.Path));
  if (name == "sli/il/mr_zas.bmp") return DrawFlags(f);
  if (name == "sli/il/mr_cin.bmp") return DrawRanks(f);
  if (name == "sli/il/mr_symbol.bmp")
    return PaintSheet(f, QColor(0, 0, 0), theme::Mist, false, DrawSymbol);
  if (name == "sli/il/mr_bum.bmp") return DrawExplosions(f);
  if (name == "sli/il/mr_arow.bmp") return DrawArrows(f);
  // Both sheets use the same routine, since the icons scale with the cell size in the list entry.
  if (name == "sli/il/mr_baze.bmp" || name == "sli/il/mr_bazeml.bmp") return DrawStations(f);
  if (name == "sli/scr/bt/nestablish.bmp") return DrawGlyph(f, false);
  if (name == "sli/scr/bt/nvisit.bmp") return DrawGlyph(f, true);
  if (name == "sli/scr/berza.bmp") return DrawReportHeader(f);
  if (name == "sli/pom/str.bmp") {
    QImage img = NewImage(f.Width, f.Height, theme::Night);
    QPainter p(&img);
    SetupPainter(p, false);
    // A single picture rather than a sheet: the type 4 icon, inset by 6 pixels on each side.
    DrawStationIcon(p, img.rect().adjusted(6, 6, -6, -6), 4);
    return img;
  }
  // A null image tells the caller that the path is not one of the pictures drawn here.
  return QImage();
}
