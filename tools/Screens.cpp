// Screen backgrounds, panels, frames, labels and quick-help pages, all drawn in one dark theme.
#include "Screens.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "Drawing.h"
#include "screens/Panels.h"
#include "platform/Graphics.h"

namespace {

using Painter = std::function<void(QPainter&, const QRect&)>;

// Builds a picture in three steps: a Width by Height image filled with fill, a painter set up by
// crisp, then the callback. The callback runs before Paint returns, so lambdas may capture the
// caller's locals by reference. The rectangle it gets starts at (0, 0), which is why many
// callbacks mix r with plain coordinates.
QImage Paint(const DataFile& f, const QColor& fill, bool crisp, const Painter& paint) {
  QImage img = NewImage(f.Width, f.Height, fill);
  QPainter p(&img);
  SetupPainter(p, crisp);
  paint(p, img.rect());
  return img;
}

// ---- Scenery -------------------------------------------------------------------------------------

void Sky(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom) {
  // The gradient runs straight down because both end points share the left x. It must follow r,
  // not the whole picture, or a sky drawn into part of a picture would show only part of the
  // colour range.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// The seed fixes where the clouds lie, so a picture comes out the same on each run. The draws form
// one sequence: adding or removing one changes every cloud after it.
void Clouds(QPainter& p, const QRect& r, uint32_t seed, const QColor& colour, int count) {
  Rng rng(seed);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double cx = r.left() + rng.Real() * r.width(), cy = r.top() + rng.Real() * r.height() * 0.6;
    const double w = 40 + rng.Real() * r.width() * 0.18;
    QColor c = colour;
    c.setAlpha(40 + rng.Int(0, 60));
    p.setBrush(c);
    // Five flat ellipses make one cloud. Their centres run from 0.44 w left to 0.44 w right of cx
    // in steps of 0.22 w, so they overlap, and since the brush is translucent the overlaps look
    // denser.
    for (int k = 0; k < 5; ++k)
      p.drawEllipse(QPointF(cx + (k - 2) * w * 0.22, cy + rng.Int(-4, 4)), w * (0.25 + 0.1 * rng.Real()),
                    w * (0.12 + 0.05 * rng.Real()));
  }
  // Gives the caller back its own pen and brush, so scenery can be drawn between other steps
  // without upsetting them.
  p.restore();
}

// Walks from left to right placing one building after another on the bottom edge of r. Only the
// left, right and bottom of r matter: the height comes from maxH, so a building may rise above
// r.top().
void Skyline(QPainter& p, const QRect& r, uint32_t seed, const QColor& body, const QColor& windows, int maxH) {
  Rng rng(seed);
  p.save();
  p.setPen(Qt::NoPen);
  // Starting 10 pixels outside lets the left edge cut through the first building, as the right
  // edge does with the last, so the row seems to go on beyond the picture.
  int x = r.left() - 10;
  while (x < r.right()) {
    const int w = rng.Int(18, 55), h = rng.Int(maxH / 4, maxH);
    // The extra 1 makes the building reach the last row, because QRect counts its bottom row in.
    // With r.bottom() 199 and h 50 the top is 149 and 51 rows end at 199.
    QRect b(x, r.bottom() - h, w, h + 1);
    p.fillRect(b, body.darker(100 + rng.Int(0, 40)));
    if (rng.Int(0, 4) == 0) p.fillRect(QRect(x + w / 2 - 1, b.top() - 12, 2, 12), body);
    // Windows sit on a grid of 7 by 9 pixels, and a draw decides for each place whether it is lit.
    // The bound x + w - 5 keeps the 3-pixel windows off the right wall.
    for (int wy = b.top() + 6; wy < r.bottom() - 6; wy += 9)
      for (int wx = x + 4; wx < x + w - 5; wx += 7)
        if (rng.Int(0, 5) == 0) p.fillRect(QRect(wx, wy, 3, 4), windows);
    x += w + rng.Int(0, 6);
  }
  p.restore();
}

// Paints the far ridge first and nearer ones over it. With three layers the base lines lie at 45,
// 60 and 75 percent of the height, and the shades are darker(100), darker(130) and darker(160), so
// nearer land is lower and darker.
void Hills(QPainter& p, const QRect& r, uint32_t seed, const QColor& colour, int layers) {
  Rng rng(seed);
  for (int l = 0; l < layers; ++l) {
    QPainterPath h;
    const double base = r.top() + r.height() * (0.45 + 0.15 * l);
    h.moveTo(r.left(), r.bottom() + 1);
    // The ridge gets a point every 40 pixels and runs past the right edge, so that its last point
    // is never short of it. For a width of 100 the points are at 0, 40, 80 and 120. A shared sine
    // gives the layers a common roll.
    for (int x = r.left(); x <= r.right() + 40; x += 40) h.lineTo(x, base - rng.Int(0, 60) + 20 * std::sin(x * 0.01));
    h.lineTo(r.right() + 1, r.bottom() + 1);
    h.closeSubpath();
    p.fillPath(h, colour.darker(100 + 30 * l));
  }
}

// Darkens towards the corners. The radius is 0.75 of the longer side, so full strength usually
// lies outside the picture: at 800 by 600 a corner is 500 from the centre, the radius is 600, and
// the black there has alpha 125 of 150.
void Vignette(QPainter& p, const QRect& r) {
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
  g.setColorAt(0, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, 150));
  p.fillRect(r, g);
}

// The cross hairs leave a gap around the centre and stick out past the outer ring, so the mark
// needs 1.2 times rad on each side. For rad 70 the arms run from 14 to 84 and the inner ring has
// radius 31.5.
void Reticle(QPainter& p, const QPointF& c, double rad, const QColor& col) {
  p.save();
  p.setPen(QPen(col, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rad, rad);
  p.drawEllipse(c, rad * 0.45, rad * 0.45);
  p.drawLine(QPointF(c.x() - rad * 1.2, c.y()), QPointF(c.x() - rad * 0.2, c.y()));
  p.drawLine(QPointF(c.x() + rad * 0.2, c.y()), QPointF(c.x() + rad * 1.2, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - rad * 1.2), QPointF(c.x(), c.y() - rad * 0.2));
  p.drawLine(QPointF(c.x(), c.y() + rad * 0.2), QPointF(c.x(), c.y() + rad * 1.2));
  p.restore();
}

void Caption(QPainter& p, const QRect& r, const QString& text, int size, const QColor& col, int flags) {
  // The font stays set on the painter afterwards, so whoever draws text next has to choose its
  // own.
  p.setFont(UiFont(size));
  DrawShadowText(p, r, flags, text, col);
}

// Top-down aircraft silhouette pointing up, centred at c, length len.
void TopPlane(QPainter& p, const QPointF& c, double len, const QColor& col, bool cargo) {
  // The outline is laid out in a box 20 units high, nose at -10 and tail at +10, and s turns units
  // into pixels. With len 34 a unit is 1.7 pixels, and the cargo type's wings span 20 units, again
  // 34 pixels.
  const double s = len / 20.0;
  QPainterPath b;
  // A cargo plane has long, nearly straight wings; the other type has shorter ones whose tips lie
  // 3 units further back. Both share the body and tail, so these two numbers make the whole
  // difference.
  const double wing = cargo ? 10 : 7, sweep = cargo ? 1 : 4;
  // The points go from the nose down the right side and back up the left as its mirror image. A
  // change to one side needs the same change with the opposite sign on the other.
  b.moveTo(c.x(), c.y() - 10 * s);
  b.lineTo(c.x() + 1.4 * s, c.y() - 7 * s);
  b.lineTo(c.x() + 1.4 * s, c.y() - 2 * s);
  b.lineTo(c.x() + wing * s, c.y() + (sweep - 1) * s);
  b.lineTo(c.x() + wing * s, c.y() + (sweep + 1) * s);
  b.lineTo(c.x() + 1.4 * s, c.y() + 2 * s);
  b.lineTo(c.x() + 1.2 * s, c.y() + 7 * s);
  b.lineTo(c.x() + 4 * s, c.y() + 9 * s);
  b.lineTo(c.x() + 4 * s, c.y() + 10 * s);
  b.lineTo(c.x() - 4 * s, c.y() + 10 * s);
  b.lineTo(c.x() - 4 * s, c.y() + 9 * s);
  b.lineTo(c.x() - 1.2 * s, c.y() + 7 * s);
  b.lineTo(c.x() - 1.4 * s, c.y() + 2 * s);
  b.lineTo(c.x() - wing * s, c.y() + (sweep + 1) * s);
  b.lineTo(c.x() - wing * s, c.y() + (sweep - 1) * s);
  b.lineTo(c.x() - 1.4 * s, c.y() - 2 * s);
  b.lineTo(c.x() - 1.4 * s, c.y() - 7 * s);
  b.closeSubpath();
  p.fillPath(b, col);
  // The darker rim keeps planes apart where they touch. This pen stays set after the call.
  p.setPen(QPen(col.darker(180), 1));
  p.drawPath(b);
}

// ---- Frames and labels (white is see-through in all of them) -------------------------------------

void Frame(QPainter& p, const QRect& r, int width) {
  p.setPen(Qt::NoPen);
  p.fillRect(r, QColor(255, 255, 255));
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the right and
  // bottom edges come in by 1. Without that the outermost ring would lose two sides outside the
  // picture.
  QRect outer = r.adjusted(0, 0, -1, -1);
  for (int i = 0; i < width; ++i) {
    // The first and last rings are dark and those between are steel: width 4 gives dark, steel,
    // steel, dark, and width 3 has a single steel ring.
    p.setPen(i == 0 || i == width - 1 ? QColor(20, 28, 38) : theme::Steel);
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(i, i, -i, -i));
  }
  // Amber corner marks.
  const int m = std::min(18, std::min(r.width(), r.height()) / 3);
  const QColor a = theme::Amber;
  p.fillRect(QRect(r.left(), r.top(), m, 2), a);
  p.fillRect(QRect(r.left(), r.top(), 2, m), a);
  // The + 1 makes the mark end exactly on the last column, since right() is itself a pixel of the
  // rectangle. The bottom marks do the same with rows. They come after the rings because they
  // cover the outer two.
  p.fillRect(QRect(r.right() - m + 1, r.top(), m, 2), a);
  p.fillRect(QRect(r.right() - 1, r.top(), 2, m), a);
  p.fillRect(QRect(r.left(), r.bottom() - m + 1, 2, m), a);
  p.fillRect(QRect(r.left(), r.bottom() - 1, m, 2), a);
  p.fillRect(QRect(r.right() - m + 1, r.bottom() - 1, m, 2), a);
  p.fillRect(QRect(r.right() - 1, r.bottom() - m + 1, 2, m), a);
  // Keep the bottom-left pixel white: some of these pictures take their see-through colour there.
  p.fillRect(QRect(r.left(), r.bottom(), 1, 1), QColor(255, 255, 255));
}

// Draws a dark tab at the left and an amber line along the bottom of the rest, which stays white.
// In a picture 400 wide with a tab of 130, the line starts at x 130 and is 270 long.
void Tab(QPainter& p, const QRect& r, const QString& text, int tabWidth) {
  p.fillRect(r, QColor(255, 255, 255));
  QRect tab(r.left(), r.top(), tabWidth, r.height());
  p.fillRect(tab, QColor(20, 40, 80));
  p.fillRect(QRect(tab.left(), tab.top(), tab.width(), 2), theme::Amber);
  // When the tab fills the whole width this rectangle has width 0 and nothing is drawn, which the
  // roster strip relies on.
  p.fillRect(QRect(tab.right() + 1, r.bottom() - 1, r.width() - tab.width(), 2), theme::Amber);
  if (!text.isEmpty()) {
    p.setFont(UiFont(std::max(8, r.height() - 5)));
    p.setPen(theme::Amber);
    p.drawText(tab.adjusted(6, 1, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
  }
  // Has to come last, because the tab's own fill covers this corner. It keeps white in the pixel
  // that Frame also reserves for the see-through colour.
  p.fillRect(QRect(r.left(), r.bottom(), 1, 1), QColor(255, 255, 255));
}

void Panel(QPainter& p, const QRect& r) {
  // The backdrop covers all of r, so the bevel must follow it, and callers must put their words on
  // after Panel.
  DrawBackdrop(p, r, theme::Slate, theme::Night, 0);
  DrawBevel(p, r, theme::Steel.lighter(130), QColor(5, 8, 12), 2);
}

// ---- Money ---------------------------------------------------------------------------------------

void Banknote(QPainter& p, const QRect& r, const QColor& base, const QString& value) {
  // The saved state matters where several notes are stacked: each starts with the same pen, brush
  // and font instead of those the last one left behind.
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, base.lighter(140));
  g.setColorAt(1, base.darker(110));
  p.fillRect(r, g);
  p.setPen(QPen(base.darker(200), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // From 30 pixels up there is room for an inner border, a medallion and the value in two corners.
  // Narrower notes get only a dollar sign filling the height. An empty value leaves the corners
  // blank.
  if (r.width() >= 30) {
    p.drawRect(r.adjusted(2, 2, -3, -3));
    const double rad = r.height() * 0.3;
    p.setBrush(base.darker(130));
    p.drawEllipse(QPointF(r.center()), rad, rad);
    p.setFont(UiFont(std::max(6, r.height() / 3)));
    p.setPen(base.darker(260));
    p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignTop | Qt::AlignLeft, value);
    p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignBottom | Qt::AlignRight, value);
    p.setPen(QColor(250, 250, 240));
    p.drawText(r, Qt::AlignCenter, "$");
  } else {
    // The font size comes straight from the height, so a narrow note has to be more than 2 pixels
    // high.
    p.setFont(UiFont(r.height() - 2));
    p.setPen(base.darker(260));
    p.drawText(r, Qt::AlignCenter, "$");
  }
  p.restore();
}

// ---- Station pictures ----------------------------------------------------------------------------

void StationScene(QPainter& p, const QRect& r, int k) {
  Sky(p, r, QColor(30, 50, 80), QColor(90, 110, 130));
  p.fillRect(QRect(r.left(), r.bottom() - 18, r.width(), 19), QColor(45, 50, 45));
  const QColor wall(150, 150, 140), win(255, 220, 120);
  // The value 20 lies outside the station levels and picks the bank, which returns before any
  // level is worked out. Its coordinates are fixed: the walls end at row 81, just where the ground
  // begins in a picture 100 high.
  if (k == 20) {  // a bank: a pediment over columns
    QRect b(12, 38, 76, 44);
    p.fillRect(b, QColor(200, 195, 180));
    QPolygon ped;
    ped << QPoint(8, 38) << QPoint(50, 16) << QPoint(92, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 205, 190));
    p.drawPolygon(ped);
    for (int i = 0; i < 5; ++i) p.fillRect(QRect(17 + i * 15, 42, 6, 36), QColor(240, 236, 225));
    p.setFont(UiFont(12));
    p.setPen(QColor(30, 90, 40));
    p.drawText(QRect(30, 22, 40, 16), Qt::AlignCenter, "$");
    return;
  }
  // Cell to base: ever larger compounds.
  const int floors = 1 + k;
  // Each floor adds 11 pixels, the same step as the window rows, plus 10 for margins. For k 1 this
  // gives 2 floors, a width of 35 and a height of 32, and the loop below places rows at 5 and 16
  // under the roof, one per floor.
  const int w = 26 + 9 * k, h = 10 + 11 * floors;
  QRect b((r.width() - w) / 2, r.bottom() - 18 - h, w, h);
  p.fillRect(b, wall.darker(100 + 8 * k));
  for (int y = b.top() + 5; y < b.bottom() - 4; y += 11)
    for (int x = b.left() + 4; x < b.right() - 4; x += 9) p.fillRect(QRect(x, y, 4, 5), win);
  // In a picture 100 high, level 3 has its roof at y 27 and the aerial begins at y 11. Higher
  // levels push the aerial up to the top edge, where it is cut off.
  if (k >= 3) p.fillRect(QRect(b.right() - 4, b.top() - 16, 2, 16), QColor(200, 200, 200));  // aerial
  if (k >= 4) {  // fence and dish of a base
    p.setPen(QPen(QColor(200, 200, 190), 1));
    for (int x = 2; x < r.width(); x += 5) p.drawLine(x, r.bottom() - 4, x, r.bottom() - 12);
    p.drawLine(0, r.bottom() - 12, r.width(), r.bottom() - 12);
  }
  p.setFont(UiFont(10));
  // The level number goes on last so that neither the building nor the aerial can hide it.
  DrawShadowText(p, r.adjusted(4, 3, -4, 0), Qt::AlignTop | Qt::AlignLeft, QString::number(k), theme::Amber);
}

// ---- Pale grid backgrounds of the market -----------------------------------------------------------

void MarketPaper(QPainter& p, const QRect& r, const QString& mark, int motif) {
  Sky(p, r, QColor(236, 239, 242), QColor(214, 220, 226));
  p.setPen(QColor(200, 206, 214));
  for (int y = r.top() + 18; y < r.bottom(); y += 18) p.drawLine(r.left(), y, r.right(), y);
  // Watermark silhouette and word on the right of what the grid shows of the picture: its first
  // 524 pixels, 508 beside a scroll bar.
  const QRect shown(r.left(), r.top(), std::min(r.width(), 508), r.height());
  // One colour serves the whole silhouette, so overlapping parts merge into a single shape with no
  // seams.
  const QColor w(196, 204, 214);
  p.setPen(Qt::NoPen);
  // The motif is centred 100 pixels in from the right of the visible part. In a picture 524 or
  // wider, that part ends at x 507 and the centre is x 407.
  const QPointF c(shown.right() - 100, r.center().y() + 10);
  // The motif numbers come from the market table in DrawScreenPicture. Cargo's 6 has no case of
  // its own and takes the default, the crate.
  switch (motif) {
    case 0: p.fillRect(QRectF(c.x() - 70, c.y() - 10, 130, 34), w); p.fillRect(QRectF(c.x() - 30, c.y() - 30, 60, 22), w);
            p.fillRect(QRectF(c.x() + 20, c.y() - 24, 70, 8), w); break;   // tank
    case 1: p.fillRect(QRectF(c.x() - 80, c.y() - 6, 150, 10), w); p.fillRect(QRectF(c.x() + 30, c.y() + 4, 18, 34), w);
            p.fillRect(QRectF(c.x() - 80, c.y() + 2, 40, 22), w); break;   // rifle
    case 2: TopPlane(p, c, 150, w, false); break;
    case 3: p.drawEllipse(QPointF(c.x(), c.y() - 40), 26, 26);
            p.setBrush(w); p.drawRoundedRect(QRectF(c.x() - 50, c.y() - 8, 100, 90), 30, 30); break;  // person
    // The transform turns the lobe around the origin first and then moves it to c, so the three
    // lobes lie 120 degrees apart around the centre. The pale circle drawn after them cuts out the
    // hub.
    case 4: for (int i = 0; i < 3; ++i) { QTransform t; t.translate(c.x(), c.y()); t.rotate(120.0 * i);
              QPainterPath s; s.addEllipse(QPointF(0, -42), 30, 30); p.fillPath(t.map(s), w); }
            p.setBrush(QColor(236, 239, 242)); p.drawEllipse(c, 16, 16); break;  // hazard
    case 5: p.fillRect(QRectF(c.x() - 50, c.y() - 60, 100, 130), w);
            // The lines on the sheet are bars in the upper paper colour, so they look like gaps in
            // the silhouette. Five bars 20 apart run from 44 above the centre to 42 below it,
            // inside the sheet.
            p.setBrush(QColor(236, 239, 242)); for (int i = 0; i < 5; ++i) p.drawRect(QRectF(c.x() - 38, c.y() - 44 + 20 * i, 76, 6)); break;
    default: p.fillRect(QRectF(c.x() - 70, c.y() - 50, 140, 100), w);
             p.setBrush(QColor(236, 239, 242)); p.drawRect(QRectF(c.x() - 70, c.y() - 6, 140, 8)); break;  // crate
  }
  p.setFont(UiFont(34));
  p.setPen(QColor(205, 212, 220));
  p.drawText(shown.adjusted(0, 0, -10, -6), Qt::AlignRight | Qt::AlignBottom, mark);
}

// ---- Quick help pages ----------------------------------------------------------------------------

struct HelpPage {
  QString Title;
  // The order is the order on the page, and DrawHelpPage numbers the notes from 1.
  std::vector<QString> Notes;
};

// The table is built on the first call and the same one is returned after that. Callers depend on
// this: they compare an iterator from one call with end() from another. The keys are file names
// without folder or extension, in lower case.
const std::map<std::string, HelpPage>& HelpPages() {
  static const std::map<std::string, HelpPage> pages = {
      {"qhelpmap",
       {"WORLD MAP",
        {"Click a country to plan a trip: the travel window shows distance and flight time.",
         "The continent names on the world view open a continent map; the arrows at the edges lead to the next one.",
         "The panel on the right shows your agency: cash, cargo room, speed, day and time.",
         "MARKET buys and sells goods in the country where you are.",
         "The station button establishes a station here, or visits the one you own.",
         "ESCORT lists the units that travel with you; STATIONS lists all your stations.",
         "Coup, theft and elimination are actions against the country you are in.",
         "Country colours show political status or relations; the legend explains them."}}},
      {"qhelpcom",
       {"COMBAT",
        {"Deploy: drag units from the roster at the bottom onto the blue fields (<< and >> scroll it), then click Finish Deploy.",
         "FIGHT plays one turn: each side acts in turn, and in each row its foremost unit moves a field forward or attacks the unit in front.",
         "The battle is fought in one strength: Army, Urban, Air or Legal. Secretaries use Convert and try to win the unit in front over.",
         "A hit unit loses strength; at zero it may fall back a field, or it is destroyed, and your destroyed units are lost.",
         "A unit that gets past the last field attacks the headquarters: the side whose headquarters falls to 0 loses.",
         "Every half turn moves the clock by five minutes; the fight stops after ten turns.",
         "There is no retreat: a lost battle away from a station ends the mission, and one at a station destroys it."}}},
      {"qhelpbuy",
       {"MARKET",
        {"The upper list shows what this country offers; the buttons choose a category.",
         "The lower list is your cargo: the price you paid and what the market offers now.",
         "Buy takes an offer into your cargo if you have the cash and the cargo room.",
         "Sell turns cargo into cash; a profit is shown with a stack of banknotes.",
         "Prices differ from country to country and drift every day.",
         "A spy report from your stations tells where an item sells for the most.",
         "Unique items and people exist once in the world."}}},
      {"qhelpstats",
       {"END OF MISSION",
        {"The result of the mission is shown at the top: won or lost.",
         "The statistics list your cash, your stations and their profit, and the units you kept.",
         "Your score follows from how well the mission went.",
         "After a win the score enters the table of the ten best for this mission.",
         "Afterwards the game returns to the main menu."}}},
      {"qhelpbase",
       {"STATION",
        {"A station earns a daily profit that is paid at the end of each day.",
         "Improve a station step by step: Cell, House, Building, Complex, Base.",
         "Units left in a station guard it: enemy agencies may attack it.",
         "Transfer units between your escort and the station.",
         "Stations reveal the prices in their country and the movements of enemy groups."}}},
  };
  return pages;
}

void DrawHelpPage(QPainter& p, const QRect& r, const HelpPage& page) {
  DrawBackdrop(p, r, QColor(16, 24, 40), QColor(8, 12, 20), 25);
  p.fillRect(QRect(0, 0, r.width(), 46), QColor(20, 40, 80));
  p.fillRect(QRect(0, 46, r.width(), 2), theme::Amber);
  Caption(p, QRect(20, 0, 560, 46), "QUICK HELP  -  " + page.Title, 22, theme::Amber, Qt::AlignVCenter);
  // Each note takes 54 rows, 50 for its text and 4 as a gap. Eight notes start at y 70 and the
  // last one ends at y 498; the closing line stands 30 rows above the bottom, so a longer page
  // must leave that free.
  int y = 70;
  int n = 1;
  for (const QString& note : page.Notes) {
    p.setPen(Qt::NoPen);
    p.setBrush(theme::Amber);
    p.drawEllipse(QPointF(38, y + 14), 13, 13);
    p.setFont(UiFont(14));
    p.setPen(theme::Ink);
    // This box has the same centre and width as the amber disc, (38, y + 14) and 26, so the digit
    // sits in the middle. The disc has to be painted first.
    p.drawText(QRect(25, y + 1, 26, 26), Qt::AlignCenter, QString::number(n));
    p.setFont(UiFont(15, false));
    p.setPen(theme::Paper);
    QRect tr(64, y, r.width() - 90, 50);
    // Long notes wrap, but the text still has to fit the 50 rows of its box.
    p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, note);
    y += 54;
    ++n;
  }
  p.setFont(UiFont(12, false));
  p.setPen(theme::Mist);
  p.drawText(QRect(20, r.height() - 30, r.width() - 40, 24), Qt::AlignLeft | Qt::AlignVCenter,
             "Click anywhere to close.  MORE HELP opens the full help page.");
}

// ---- Light plates under the dark texts the screens write on these pictures -------------------------

// White: green (0, 128, 0) on it reaches 5 : 1 only just, and JPEG compression takes a little off.
const QColor PlateColour(255, 255, 255);

// Where a text the game writes at (x, y) in its canvas font puts ink, with a margin.
QRect InkBox(const std::string& face, int points, TFontStyles style, int x, int y, const QString& text, int margin) {
  // Going through TFont and ToQFont measures with the font the game's canvas uses. A font picked
  // here directly could have other widths and the plate would miss its text.
  TFont font;
  font.Name = face;
  font.Size = points;
  font.Style = style;
  const QFontMetrics fm(ToQFont(font));
  // The tight rectangle is measured from the baseline, while (x, y) is the top left of the text,
  // hence the added ascent. With y 2, an ascent of 12 and ink starting 9 above the baseline, the
  // ink begins at y 5 and the box, with margin 2, at y 3.
  return fm.tightBoundingRect(text).translated(x, y + fm.ascent()).adjusted(-margin, -margin, margin, margin);
}

void Plate(QPainter& p, const QRect& r) {
  p.fillRect(r, PlateColour);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), theme::Mist);
}

// The plates of a picture: its image-credit line along the bottom and labels in black or navy.
void AddTextPlates(QImage& img, const std::string& path) {
  // Draws on the finished picture, so plates lie above the scenery and its shading. The path has
  // to be the lower-case disk path, and a picture with no branch below is left as it was.
  QPainter p(&img);
  // The credit lines' plates hug the line the game writes, to leave the screens' other texts near
  // the bottom on the dark picture.
  auto creditBox = [&](int x, byte line) {
    // The credit's place is measured rather than calculated: the game's own routine writes it in
    // black on a white bitmap of the picture's size, and the black pixels then show where it
    // landed.
    TBitmap scratch(img.width(), img.height());
    scratch.Canvas().Brush.Color = clWhite;
    scratch.Canvas().FillRect(Rect(0, 0, img.width(), img.height()));
    DrawImageCredit(x, 587, scratch.Canvas(), clBlack, clWhite, line);
    QRect ink;
    // Only the bottom rows are searched, as the line is written at y 587; starting at 580 leaves a
    // little room above. The union starts from an empty rectangle, so the first black pixel alone
    // sets it.
    for (int y = 580; y < img.height(); ++y)
      for (int px = 0; px < img.width(); ++px)
        if (scratch.Canvas().Pixel(px, y) == clBlack) ink |= QRect(px, y, 1, 1);
    // The margin also takes in softened letter edges, which are not pure black and were not
    // counted. The intersection keeps the plate inside the picture.
    return ink.adjusted(-3, -2, 3, 2) & img.rect();
  };
  auto credit = [&](int x, byte line) { Plate(p, creditBox(x, line)); };
  // Grey (128, 128, 128) reads only on black: that credit line gets a black band instead.
  auto darkCredit = [&](int x, byte line) { p.fillRect(creditBox(x, line), Qt::black); };
  // The positions and words here repeat what the game writes on each screen. If a label moves or
  // changes there, its entry has to follow, or the plate will lie beside the text.
  if (path == "sli/scr/full/mission.jpg") {
    // The briefing's black labels, between the red title and the yellow lines under them.
    Plate(p, InkBox("ARIAL", 10, 0, 5, 2, "Mission:", 2));
    Plate(p, InkBox("ARIAL", 10, 0, 5, 39, "Mission Objective:", 2));
    Plate(p, InkBox("ARIAL", 10, 0, 5, 73, "Mission Time:", 2));
    credit(5, 5);
  } else if (path == "sli/scr/cupa.jpg") {
    credit(5, 4);
  } else if (path == "sli/scr/full/grad3.jpg") {
    credit(5, 1);
  } else if (path == "sli/scr/full/grad4.jpg") {
    darkCredit(5, 2);
  } else if (path == "sli/scr/full/grad2.jpg") {
    credit(235, 3);
  } else if (path == "sli/scr/k00.bmp") {
    Plate(p, InkBox("ARIAL", 7, fsBold, 18, 115, "You are in:", 2));
  }
}

// ---- The picture of one file ---------------------------------------------------------------------

QImage Backdrop(const DataFile& f, const QString& title, int style) {
  return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
    // The path is the seed, so two files with the same style still get different scenery, while
    // each file keeps its own. Adding 1 or 2 for the later layers stops them from repeating the
    // numbers used by the clouds.
    const uint32_t seed = HashText(f.Path);
    switch (style) {
      case 0:  // night city
        Sky(p, r, QColor(8, 12, 26), QColor(40, 46, 70));
        Clouds(p, r, seed, QColor(120, 130, 160), 8);
        // The buildings stand on the bottom edge and the tallest is about half the picture, so at
        // least the upper half stays sky.
        Skyline(p, QRect(r.left(), r.top() + r.height() / 3, r.width(), r.height() * 2 / 3), seed + 1,
                QColor(18, 22, 32), QColor(230, 190, 90), r.height() / 2);
        break;
      case 1:  // open land
        Sky(p, r, QColor(40, 60, 80), QColor(120, 120, 100));
        Clouds(p, r, seed, QColor(220, 220, 210), 10);
        Hills(p, r, seed + 2, QColor(70, 84, 56), 3);
        break;
      case 2:  // sky
        Sky(p, r, QColor(30, 70, 130), QColor(150, 180, 205));
        Clouds(p, r, seed, QColor(255, 255, 255), 16);
        break;
      case 3:  // operations room: blueprint grid and rings
        DrawBackdrop(p, r, QColor(24, 36, 52), QColor(10, 14, 22), 40);
        p.setPen(QPen(QColor(80, 140, 180, 70), 2));
        // Four rings with radii from 60 to 240, placed right of the middle and slightly high,
        // which leaves the left side calmer.
        for (int k = 1; k <= 4; ++k) p.drawEllipse(QPointF(r.width() * 0.7, r.height() * 0.45), 60.0 * k, 60.0 * k);
        break;
      case 4:  // dusk city
        Sky(p, r, QColor(40, 30, 60), QColor(200, 110, 70));
        Skyline(p, QRect(r.left(), r.top() + r.height() / 3, r.width(), r.height() * 2 / 3), seed + 1,
                QColor(30, 24, 30), QColor(250, 200, 110), r.height() / 2);
        break;
      default:  // steel
        DrawBackdrop(p, r, theme::Slate, theme::Ink, 20);
        break;
    }
    // The shading comes before the title, so the title keeps its full brightness near the dark
    // corner.
    Vignette(p, r);
    if (!title.isEmpty()) Caption(p, r.adjusted(10, 0, -10, -8), title, 13, theme::Mist, Qt::AlignRight | Qt::AlignBottom);
  });
}

// A light band where the encounter dialog writes its black lines (y 28..154 across the width), fading
// into the picture above and below.
void TextVeil(QPainter& p, const QRect& r, const QColor& colour) {
  // These rows are fixed, not taken from r, because the dialog's text does not move with the
  // picture. The band is 168 high, so its stops at 0.15 and 0.85 keep it at full strength from
  // about y 33 to y 151.
  const int top = 8, bottom = 176;
  QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
  QColor clear = colour, solid = colour;
  clear.setAlpha(0);
  // At 150 of 255 the band covers about 59 percent, enough to lift the black text while the scene
  // still shows through.
  solid.setAlpha(150);
  g.setColorAt(0, clear);
  g.setColorAt(0.15, solid);
  g.setColorAt(0.85, solid);
  g.setColorAt(1, clear);
  p.fillRect(QRect(r.left(), top, r.width(), bottom - top), g);
  // Thin amber rules frame the band, as on the other panels.
  QColor rule = theme::Amber;
  rule.setAlpha(150);
  p.fillRect(QRect(r.left() + 12, top + 6, r.width() - 24, 1), rule);
  p.fillRect(QRect(r.left() + 12, bottom - 8, r.width() - 24, 1), rule);
}

// The encounter backgrounds under black text: the city, dusk and sky scenes by daylight, the skyline
// kept low under the buttons, and a light band under the text.
QImage EncounterScene(const DataFile& f, int style) {
  return Paint(f, theme::Paper, false, [&](QPainter& p, const QRect& r) {
    const uint32_t seed = HashText(f.Path);
    // Starts 150 rows down and keeps the bottom edge of r. The towers stand on that edge and are
    // at most 80 high, so in a tall enough picture they stay well clear of the text band.
    const QRect low(r.left(), r.top() + 150, r.width(), r.height() - 150);
    QColor veil;
    switch (style) {
      case 0:  // city by day, hazy
        Sky(p, r, QColor(120, 150, 185), QColor(215, 222, 230));
        Clouds(p, r, seed, QColor(255, 255, 255), 8);
        Skyline(p, low, seed + 1, QColor(70, 82, 100), QColor(235, 215, 150), 80);
        veil = QColor(232, 238, 244);
        break;
      case 4:  // city at sunset
        Sky(p, r, QColor(150, 120, 160), QColor(250, 185, 120));
        Clouds(p, r, seed, QColor(255, 220, 190), 6);
        Skyline(p, low, seed + 1, QColor(60, 44, 56), QColor(250, 210, 120), 80);
        veil = QColor(252, 232, 210);
        break;
      default:  // open sky
        Sky(p, r, QColor(90, 140, 200), QColor(200, 222, 240));
        Clouds(p, r, seed, QColor(255, 255, 255), 16);
        veil = QColor(236, 244, 252);
        break;
    }
    // Same shape as Vignette but with a weaker end, alpha 90 instead of 150, since this screen
    // carries black text. The veil is laid over it afterwards so the shading does not dull the
    // band.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(r, g);
    TextVeil(p, r, veil);
  });
}

QImage Flight(const DataFile& f, int cargo, int others, bool back) {
  return Paint(f, QColor(255, 255, 255), true, [&](QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(255, 255, 255));
    // Without smoothing each pixel is either plane or pure white. Blended edge pixels would no
    // longer match the white and would stay behind as a pale fringe.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (back) {  // the way home: the formation flies down the picture
      // Moving to the far corner and turning by 180 degrees sends (x, y) to (width - x, height -
      // y). The planes can then use the same places in both directions, and their noses point
      // down.
      p.translate(r.width(), r.height());
      p.rotate(180);
    }
    // Places are taken from the front of the list, so it sets how the formation grows. There are
    // six for cargo planes and five for escorts, and the counts passed in must stay within that.
    std::vector<QPointF> spots = {{55, 42}, {30, 72}, {80, 72}, {55, 100}, {20, 108}, {90, 108}};
    int used = 0;
    // With both counts at 0 one cargo plane is still drawn, so the picture is never empty. An
    // escort without cargo planes stays as it is.
    const int c = cargo == 0 && others == 0 ? 1 : cargo;
    for (int i = 0; i < c; ++i) TopPlane(p, spots[used++], 34, QColor(60, 70, 80), true);
    std::vector<QPointF> escorts = {{18, 22}, {92, 22}, {10, 52}, {100, 52}, {55, 130}};
    for (int i = 0; i < others; ++i) TopPlane(p, escorts[i], 20, QColor(90, 100, 70), false);
    // Needed before the corner pixel: with the turn still active, the white dot would land in the
    // opposite corner.
    p.resetTransform();
    p.fillRect(QRect(0, r.height() - 1, 1, 1), QColor(255, 255, 255));
  });
}

}  // namespace

// Picks a drawing by path, and the first rule that fits wins, so special names have to stand
// before the general prefixes that would also match them. A null image means that no rule knows
// the file.
QImage DrawScreenPicture(const DataFile& f) {
  const std::string path = LowerAscii(DiskPath(f.Path));
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
  // name. The next line likewise keeps the full name when there is no dot. "help/qhelpmap.jpg"
  // gives the stem "qhelpmap".
  const std::string name = path.substr(path.rfind('/') + 1);
  const std::string stem = name.substr(0, name.rfind('.'));
  const QColor white(255, 255, 255);

  // Flight formations.
  if (path.rfind("sli/scr/let/", 0) == 0) {
    if (stem.rfind("en", 0) == 0) {
      // The third character is a single digit, the number of planes: "en3" draws three.
      const int n = stem[2] - '0';
      return Paint(f, white, true, [&](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor hostile(150, 40, 40);
        // The row is centred on the picture: three planes stand at -22, 0 and +22 from the middle,
        // two at -11 and +11. Every second one sits 6 pixels lower.
        for (int i = 0; i < n; ++i) TopPlane(p, QPointF(r.width() / 2.0 + (i - (n - 1) / 2.0) * 22, 22 + (i % 2) * 6), 22, hostile, false);
      });
    }
    // A leading r means the way home and makes the prefix three letters instead of two. Two digits
    // follow, first the cargo planes and then the others, so "21" is two cargo planes and one
    // escort.
    const bool back = stem[0] == 'r';
    const std::string digits = stem.substr(back ? 3 : 2);
    return Flight(f, digits[0] - '0', digits[1] - '0', back);
  }
  if (path.rfind("sli/scr/por/", 0) == 0) {
    if (stem == "porcity") return EncounterScene(f, 0);
    if (stem == "porland") return Backdrop(f, "", 1);  // carries yellow text too: stays dark
    if (stem == "porcity2") return EncounterScene(f, 4);
    if (stem == "porsky") return EncounterScene(f, 2);
    // The other names in this folder share one dark ground. Only "coup" and "steal" are told
    // apart; any other name gets the scope.
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      DrawBackdrop(p, r, QColor(30, 30, 40), QColor(10, 10, 14), 0);
      if (stem == "coup") {  // a palace under a torn flag
        p.fillRect(QRect(90, 120, 180, 80), QColor(70, 70, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 92));
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse. Its centre is at y 120, the roof line, which makes the dome sit right on the
        // palace.
        p.drawChord(QRect(140, 70, 80, 100), 0, 180 * 16);
        for (int i = 0; i < 6; ++i) p.fillRect(QRect(100 + i * 30, 130, 10, 70), QColor(110, 110, 120));
        p.fillRect(QRect(179, 30, 3, 50), QColor(200, 200, 200));
        p.fillRect(QRect(182, 30, 36, 20), theme::Alert);
      } else if (stem == "steal") {  // an opened safe with a file, above the briefing lines (y 130 on)
        p.fillRect(QRect(120, 44, 120, 82), QColor(90, 96, 104));
        p.fillRect(QRect(129, 52, 102, 66), QColor(20, 22, 26));
        p.fillRect(QRect(152, 66, 56, 38), QColor(220, 190, 120));
        p.setPen(theme::Alert);
        p.setFont(UiFont(10));
        p.drawText(QRect(152, 66, 56, 38), Qt::AlignCenter, "SECRET");
      } else {  // a scope on a target
        // The fixed seed gives each file that ends up here the same skyline.
        Skyline(p, r, 77, QColor(30, 30, 40), QColor(160, 140, 90), 120);
        Reticle(p, QPointF(r.width() / 2.0, r.height() / 2.0), 70, theme::Alert);
      }
      Vignette(p, r);
    });
  }
  // The length limit admits names such as "b3.bmp" and keeps out the longer frame and tab names in
  // this folder, which also begin with b. What follows the b must be a number, since std::stoi
  // throws on letters.
  if (path.rfind("sli/scr/baz/b", 0) == 0 && name.size() <= 7)
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) { StationScene(p, r, std::stoi(stem.substr(1))); });

  // The number is the style for Backdrop; 5 has no case there and gives the steel look. The key is
  // the full path, so a file with the same name in another folder is not affected.
  static const std::map<std::string, std::pair<QString, int>> backdrops = {
      {"sli/scr/full/nebo1.jpg", {"", 2}},        {"sli/scr/nebo.jpg", {"", 2}},
      {"sli/scr/full/grad2.jpg", {"", 5}},        {"sli/scr/baza1.jpg", {"", 3}},
      {"sli/scr/full/city4pellor.jpg", {"", 0}},  {"sli/scr/full/zemazi.jpg", {"", 1}},
      {"sli/scr/full/grad3.jpg", {"", 4}},        {"sli/scr/full/skypellor.jpg", {"", 2}},
      {"sli/scr/full/paris.bmp", {"", 0}},        {"sli/scr/full/grad4.jpg", {"", 4}},
      {"sli/scr/full/mission.jpg", {"", 3}},      {"sli/scr/cupa.jpg", {"", 5}},
      {"sli/scr/full/nebohel.jpg", {"", 2}},
  };
  if (auto b = backdrops.find(path); b != backdrops.end()) {
    QImage img = Backdrop(f, b->second.first, b->second.second);
    // Called for each picture in the table; those without texts to support come back unchanged.
    AddTextPlates(img, path);
    return img;
  }

  // The key is the stem alone, so the extension does not matter. The number is the motif for
  // MarketPaper.
  static const std::map<std::string, std::pair<QString, int>> market = {
      {"alltank", {"ALL ITEMS", 0}}, {"guns", {"SMALL ARMS", 1}}, {"abrams2", {"ARMY", 0}},
      {"avio1", {"AIRCRAFT", 2}},    {"avojnik", {"PEOPLE", 3}},  {"wmd", {"WMD", 4}},
      {"techsec", {"DOCUMENTS", 5}}, {"cargobuy", {"CARGO", 6}},
  };
  // The search starts at 8, the length of "sli/scr/", so a further slash means a subfolder and the
  // file is passed over. A name missing from the table goes on to the rules below, which include
  // other files of this folder.
  if (path.rfind("sli/scr/", 0) == 0 && path.find('/', 8) == std::string::npos)
    if (auto m = market.find(stem); m != market.end())
      return Paint(f, white, false, [&](QPainter& p, const QRect& r) { MarketPaper(p, r, m->second.first, m->second.second); });

  // The number is the thickness of the frame in pixels, passed to Frame as its width.
  static const std::map<std::string, int> frames = {
      {"sli/scr/label/prlamd.bmp", 4}, {"sli/scr/label/prlaml.bmp", 4}, {"sli/scr/baz/bzrmleft.bmp", 4},
      {"sli/scr/baz/bzrmrgt.bmp", 4},  {"sli/scr/baz/bztran.bmp", 3},   {"sli/scr/label/ramme.bmp", 3},
      {"sli/scr/label/igrlam1.bmp", 3}, {"sli/scr/label/ramigr.bmp", 3}, {"sli/scr/ramigr2.bmp", 4},
  };
  if (auto fr = frames.find(path); fr != frames.end())
    return Paint(f, white, true, [&](QPainter& p, const QRect& r) { Frame(p, r, fr->second); });

  if (path == "sli/scr/label/labesc.bmp")
    return Paint(f, white, true, [&](QPainter& p, const QRect& r) { Tab(p, r, "ESCORT", 130); });
  if (path == "sli/scr/label/lamh1.bmp")
    return Paint(f, white, true, [&](QPainter& p, const QRect& r) { Tab(p, r, "UNITS", 120); });
  // The station screen and the battle screen share this tab, and the battle writes its turn over it:
  // no word of its own.
  if (path == "sli/scr/baz/bzlabh.bmp")
    return Paint(f, white, true, [&](QPainter& p, const QRect& r) { Tab(p, r, QString(), 140); });
  if (path == "sli/scr/label/lamv2l.bmp")
    return Paint(f, white, true, [&](QPainter& p, const QRect& r) {
      p.fillRect(r, white);
      p.fillRect(QRect(0, 0, 3, r.height()), QColor(20, 28, 38));
      p.fillRect(QRect(3, 0, 1, r.height()), theme::Amber);
      p.fillRect(QRect(0, 0, r.width(), 2), theme::Amber);
      p.fillRect(QRect(0, r.height() - 2, r.width(), 2), theme::Amber);
    });
  if (path == "sli/scr/ramcomdep.bmp")
    return Paint(f, white, true, [&](QPainter& p, const QRect& r) {
      p.fillRect(r, white);
      // The bar lies in rows 14 to 17 and the tab in rows 0 to 15. The tab is drawn last, so it
      // covers the upper two rows of the bar along its 160 pixels and seems to stand on it.
      p.fillRect(QRect(0, 14, r.width(), 3), QColor(20, 28, 38));
      p.fillRect(QRect(0, 17, r.width(), 1), theme::Amber);
      Tab(p, QRect(0, 0, 160, 16), QString(), 160);  // the roster's scroll buttons stand on it
    });
  if (path == "sli/scr/k00.bmp") {
    // The picture is kept here rather than returned at once because it still needs its plate.
    // Paint's painter has finished by then, which matters because an image can have only one
    // active painter.
    QImage img = Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      DrawBackdrop(p, r, theme::Slate, theme::Ink, 20);
      Caption(p, QRect(10, 4, 180, 22), "KORMAK", 15, theme::Amber, Qt::AlignLeft | Qt::AlignVCenter);
      p.fillRect(QRect(10, 27, 180, 1), theme::Amber);
      Reticle(p, QPointF(100, 300), 60, QColor(80, 140, 180, 60));
    });
    AddTextPlates(img, path);
    return img;
  }
  if (path == "sli/scr/tram.bmp")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      Panel(p, r);
      p.setFont(UiFont(9));
      p.setPen(theme::Amber);
      p.drawText(QRect(8, 3, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, "DAY");
      p.drawText(QRect(37, 3, 36, 14), Qt::AlignLeft | Qt::AlignVCenter, "TIME");
    });
  if (path == "sli/scr/comram.jpg")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      Panel(p, r);
      Caption(p, r.adjusted(10, 0, -10, 0), "FIELD COMMAND", 14, theme::Amber, Qt::AlignLeft | Qt::AlignVCenter);
      Reticle(p, QPointF(r.width() - 30, r.height() / 2.0), 14, theme::Signal);
    });
  if (path == "sli/scr/label/luk.bmp")
    return Paint(f, theme::Amber, false, [&](QPainter& p, const QRect& r) {
      QLinearGradient g(r.topLeft(), r.bottomLeft());
      g.setColorAt(0, theme::Amber.lighter(120));
      g.setColorAt(1, theme::Amber.darker(140));
      p.fillRect(r, g);
    });
  if (path == "sli/scr/label/prbox.bmp")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) { Panel(p, r); });
  if (path == "sli/scr/label/igrlam2.bmp")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      DrawBackdrop(p, r, QColor(20, 40, 80), QColor(10, 20, 40), 0);
      p.fillRect(QRect(0, r.height() - 2, r.width(), 2), theme::Amber);
      Caption(p, r.adjusted(8, 0, -8, 0), "AGENT FILES", 13, theme::Amber, Qt::AlignLeft | Qt::AlignVCenter);
    });
  if (path == "sli/scr/label/logo.bmp")
    return Paint(f, white, false, [&](QPainter& p, const QRect& r) {
      // The hints and the font's own NoAntialias strategy work together to keep the letters free
      // of blended pixels, which would show as a light fringe around the logo.
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setRenderHint(QPainter::TextAntialiasing, false);
      QFont font = UiFont(36);
      font.setStyleStrategy(QFont::NoAntialias);
      p.setFont(font);
      p.setPen(QColor(20, 28, 38));
      // The word is written twice, first dark and then amber 2 pixels further left and up, which
      // leaves a hard shadow without any translucent colour.
      p.drawText(r.adjusted(74, 4, 0, -22), Qt::AlignLeft | Qt::AlignVCenter, "KORMAK");
      p.setPen(theme::Amber);
      p.drawText(r.adjusted(72, 2, 0, -24), Qt::AlignLeft | Qt::AlignVCenter, "KORMAK");
      QFont small = UiFont(10);
      small.setStyleStrategy(QFont::NoAntialias);
      p.setFont(small);
      // The tagline on a dark band of its own: the menu's picture never shows between its letters.
      const QString tagline = "PRIVATE INTELLIGENCE AGENCY";
      // The band is measured from the text, so it fits whatever font is in use. It starts 4 pixels
      // before the text at x 74, and the 8 extra pixels leave the same margin behind it.
      p.fillRect(QRect(70, r.height() - 23, QFontMetrics(small).horizontalAdvance(tagline) + 8, 18), theme::Ink);
      p.setPen(theme::Paper);
      p.drawText(QRect(74, r.height() - 24, r.width() - 74, 20), Qt::AlignLeft | Qt::AlignVCenter, tagline);
      p.setPen(QPen(theme::Alert, 3));
      p.setBrush(Qt::NoBrush);
      // The ring has radius 28 around (36, 45), and the two lines reach 34 pixels from the same
      // centre, so the cross sticks out 6 on each side.
      p.drawEllipse(QPoint(36, 45), 28, 28);
      p.drawLine(2, 45, 70, 45);
      p.drawLine(36, 11, 36, 79);
      p.fillRect(QRect(0, r.height() - 1, 1, 1), white);
    });
  if (path == "sli/scr/lov/greendolarm.bmp" || path == "sli/scr/lov/greendolar.bmp")
    return Paint(f, white, false, [&](QPainter& p, const QRect& r) { Banknote(p, r, QColor(60, 150, 80), ""); });
  if (path == "sli/scr/lov/reddolarm.bmp" || path == "sli/scr/lov/reddolar.bmp")
    return Paint(f, white, false, [&](QPainter& p, const QRect& r) { Banknote(p, r, QColor(190, 60, 50), ""); });
  // Must stand before the general "dol" rule further down, which also fits this name and would
  // draw a single note.
  if (path == "sli/scr/lov/dol5000.jpg")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      // Each note lies 4 pixels right of and 5 below the last. The size leaves 24 pixels for that:
      // the fourth starts at (16, 19) and ends 8 from the right and 5 from the bottom.
      for (int i = 0; i < 4; ++i) Banknote(p, QRect(4 + i * 4, 4 + i * 5, r.width() - 24, r.height() - 24), QColor(70, 150, 90), "5000");
    });
  if (path == "sli/scr/lov/d100.jpg")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) { StationScene(p, r, 20); });
  if (path == "sli/scr/lov/bigdol.jpg")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      DrawBackdrop(p, r, QColor(20, 60, 36), QColor(8, 24, 14), 15);
      p.setFont(UiFont(120));
      p.setPen(QColor(40, 100, 60));
      p.drawText(r, Qt::AlignCenter, "$");
      DrawBevel(p, r, theme::Amber, QColor(0, 0, 0), 2);
    });
  if (path.rfind("sli/scr/lov/dol", 0) == 0) {
    // What follows "dol" is printed on the note as it stands: "dol50" gives "50".
    const QString value = QString::fromStdString(stem.substr(3));
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) { Banknote(p, r, QColor(110, 160, 110), value); });
  }
  if (path.rfind("help/qhelp", 0) == 0) {
    auto page = HelpPages().find(stem);
    // A help picture without an entry in the table gives a null image, and the test also protects
    // the page->second used below.
    if (page == HelpPages().end()) return QImage();
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) { DrawHelpPage(p, r, page->second); });
  }
  if (path == "help/unitstandard.jpg")
    return Paint(f, theme::Night, false, [&](QPainter& p, const QRect& r) {
      DrawBackdrop(p, r, theme::Slate, theme::Night, 0);
      // A model of the unit tile in its own pixel layout. The parts and the pointer lines below
      // use fixed coordinates that depend on this position, so moving the tile means moving them
      // too.
      QRect tile(8, 8, 74, 104);
      p.fillRect(tile, QColor(30, 60, 130));
      p.fillRect(QRect(9, 12, 49, 49), QColor(20, 22, 26));
      p.fillRect(QRect(53, 12, 28, 20), theme::Mist);
      p.fillRect(QRect(62, 34, 15, 27), QColor(235, 200, 90));
      // The three strength boxes are 13 wide and 14 apart, which leaves a one-pixel line of the
      // tile between them.
      p.fillRect(QRect(9, 69, 13, 11), QColor(0, 128, 0));
      p.fillRect(QRect(23, 69, 13, 11), QColor(192, 192, 192));
      p.fillRect(QRect(37, 69, 13, 11), QColor(0, 255, 255));
      p.fillRect(QRect(8, 84, 74, 28), theme::Paper);
      p.setFont(UiFont(11, false));
      p.setPen(theme::Paper);
      const char* labels[] = {"kind symbol", "portrait", "rank", "strengths: Army, Urban, Air", "name and kind"};
      const int ys[] = {16, 34, 52, 74, 98};
      // The three lists belong together by index: label, height of its text and the point on the
      // tile it explains. A new entry has to go into all three, and the loop count has to grow
      // with them.
      const QPoint from[] = {QPoint(70, 22), QPoint(40, 36), QPoint(70, 48), QPoint(44, 74), QPoint(70, 98)};
      for (int i = 0; i < 5; ++i) {
        // Each pointer runs slanted from the tile to x 90, then level to x 120, and the label
        // starts at x 124, centred on the same height.
        p.drawLine(from[i], QPoint(90, ys[i]));
        p.drawLine(90, ys[i], 120, ys[i]);
        p.drawText(QRect(124, ys[i] - 9, r.width() - 128, 18), Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
      }
    });
  if (path.rfind("sli/scr/uvo/uv", 0) == 0) {
    static const char* slides[] = {"A world for sale.", "Your agency: planes, cash and a few good people.",
                                   "Buy cheap, sell dear, and watch your back.", "Every mission has a deadline. Good luck."};
    // The digit counts from 1, so "uv1" is the first slide and "uv4" the last. Any other character
    // is clamped into the range, so the list is never read outside its four entries.
    const int s = std::clamp(stem[2] - '1', 0, 3);
    // The slides alternate between the night city and the operations room. The two of one style
    // use different paths, so their seeds differ.
    QImage img = Backdrop(f, "", s % 2 == 0 ? 0 : 3);
    QPainter p(&img);
    SetupPainter(p, false);
    // Written after Backdrop has shaded the picture, so the sentence keeps its full colour. It
    // wraps within a margin of 30 pixels.
    Caption(p, img.rect().adjusted(30, 30, -30, -30), slides[s], 26, theme::Amber, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return img;
  }
  return QImage();
}
