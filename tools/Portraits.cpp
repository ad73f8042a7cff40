// Unit portraits: a silhouette by category and kind on a tinted card.
#include "Portraits.h"

#include <QPainterPath>
#include <cmath>

#include "DataFiles.h"
#include "Drawing.h"

namespace {

// Paints a square card for a catalogue id and returns it as an image. DrawPortrait looks up the
// entry, seeds a random generator from its name and id, lays down a tinted gradient, then picks
// one drawing helper by category and passes it the kind. The helpers share one painter and work in
// fixed coordinates centred near x = 49, so they rely on the card's untransformed axes and set
// their own pens and brushes. Person alone receives the generator, so the order of random draws
// before and inside it decides how a given entry looks.
enum class Headwear { None, Hair, LongHair, Helmet, Cap, Beret, Balaclava };

// Head and shoulders, facing the viewer.
void Person(QPainter& p, Rng& rng, Headwear hat, bool tie, bool shades, const QColor& clothes) {
  // Painter's order matters below: long hair, shoulders, neck, shirt, face, eyes, then headwear,
  // each covering part of what came before.
  static const QColor skins[] = {QColor(236, 200, 170), QColor(210, 165, 125), QColor(160, 110, 75), QColor(110, 75, 50)};
  static const QColor hairs[] = {QColor(30, 24, 20), QColor(90, 60, 30), QColor(200, 170, 90), QColor(120, 40, 20),
                                 QColor(140, 140, 140)};
  // The bounds follow the array lengths: 0 to 3 for four skins, 0 to 4 for five hair colours. Skin
  // is drawn before hair; swapping or adding a draw changes the people already assigned to
  // entries.
  const QColor skin = skins[rng.Int(0, 3)], hair = hairs[rng.Int(0, 4)];
  p.setPen(Qt::NoPen);
  // The long hair goes down first so that the shoulders and face hide its middle, leaving only the
  // sides and top showing.
  if (hat == Headwear::LongHair) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(27, 20, 44, 52), 20, 20);
  }
  // Shoulders.
  QPainterPath body;
  body.moveTo(10, 98);
  body.cubicTo(12, 70, 30, 66, 49, 66);
  body.cubicTo(68, 66, 86, 70, 88, 98);
  body.closeSubpath();
  p.fillPath(body, clothes);
  p.setBrush(skin);
  p.drawRect(QRectF(43, 56, 12, 12));  // neck
  if (tie) {
    QPainterPath shirt;
    shirt.moveTo(40, 66);
    shirt.lineTo(49, 84);
    shirt.lineTo(58, 66);
    shirt.closeSubpath();
    p.fillPath(shirt, QColor(235, 235, 235));
    p.fillRect(QRectF(47, 68, 4, 18), QColor(150, 20, 30));
  }
  p.setBrush(skin);
  p.drawEllipse(QPointF(49, 42), 16, 19);
  if (shades) p.fillRect(QRectF(37, 37, 24, 6), QColor(15, 15, 15));
  else {
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(43, 40), 1.8, 1.8);
    p.drawEllipse(QPointF(55, 40), 1.8, 1.8);
  }
  switch (hat) {
    case Headwear::Hair:
    case Headwear::LongHair:
      p.setBrush(hair);
      // Qt counts angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half. This box
      // is centred on y = 34, so the hair ends there and leaves the eyes at y = 40 visible.
      p.drawChord(QRectF(32, 21, 34, 26), 0, 180 * 16);
      break;
    case Headwear::Helmet:
      p.setBrush(QColor(70, 85, 50));
      p.drawChord(QRectF(29, 18, 40, 36), 0, 180 * 16);
      // The rim spans y = 34 to 38 and stops just above the eyes, whose tops are at 38.2.
      p.fillRect(QRectF(29, 34, 40, 4), QColor(55, 68, 40));
      break;
    case Headwear::Cap:
      p.setBrush(QColor(25, 35, 80));
      p.drawChord(QRectF(32, 20, 34, 26), 0, 180 * 16);
      p.fillRect(QRectF(30, 32, 40, 4), QColor(15, 20, 50));
      p.setBrush(QColor(220, 190, 60));
      p.drawEllipse(QPointF(49, 27), 2.5, 2.5);
      break;
    case Headwear::Beret:
      p.setBrush(QColor(120, 20, 30));
      p.drawEllipse(QRectF(30, 20, 40, 14));
      break;
    case Headwear::Balaclava:
      p.setBrush(QColor(25, 25, 28));
      // One unit larger than the face on each radius, so no skin shows round the edge. It also
      // covers the eyes, which is why a skin-coloured slot and a second pair of eyes follow.
      p.drawEllipse(QPointF(49, 42), 17, 20);
      p.setBrush(skin);
      p.drawRect(QRectF(38, 36, 22, 8));
      p.setBrush(QColor(30, 30, 30));
      p.drawEllipse(QPointF(43, 40), 1.8, 1.8);
      p.drawEllipse(QPointF(55, 40), 1.8, 1.8);
      break;
    case Headwear::None:
      break;
  }
}

void Gun(QPainter& p, int kind, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  switch (kind) {
    case 1:  // hand gun
      p.drawRect(QRectF(24, 36, 46, 12));
      p.drawRoundedRect(QRectF(28, 46, 14, 26), 3, 3);
      break;
    case 2:  // sub-machine gun
      p.drawRect(QRectF(14, 38, 66, 11));
      p.drawRect(QRectF(36, 48, 8, 24));
      p.drawRect(QRectF(56, 48, 8, 16));
      break;
    case 4:  // rifle
      p.drawRect(QRectF(6, 40, 86, 7));
      p.drawPolygon(QPolygonF({QPointF(6, 44), QPointF(28, 44), QPointF(28, 58), QPointF(8, 62)}));
      p.drawRect(QRectF(46, 46, 7, 18));
      p.drawRect(QRectF(40, 34, 20, 5));
      break;
    default:  // support weapon on a bipod
      p.drawRect(QRectF(8, 40, 84, 9));
      p.drawRect(QRectF(30, 36, 30, 16));
      // Lines are drawn with the pen, which is off for the filled parts above; without this the
      // two legs would not appear.
      p.setPen(QPen(c, 3));
      p.drawLine(QPointF(74, 48), QPointF(66, 70));
      p.drawLine(QPointF(74, 48), QPointF(82, 70));
      break;
  }
}

// Kinds 4, 8 and 9 run on wheels and return early; 6 and 5 get a large or a small turret on
// tracks, and every other kind gets the launcher. Callers use it for two categories: 8 and 9 also
// arrive from category 5.
void GroundVehicle(QPainter& p, int kind, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  const QColor dark = c.darker(170);
  if (kind == 4 || kind == 8 || kind == 9) {  // wheeled: armoured car, cars
    const bool car = kind != 4;
    if (car) {
      p.drawRoundedRect(QRectF(10, 48, 78, 18), 5, 5);
      p.drawRoundedRect(QRectF(26, 34, 44, 18), 6, 6);
      p.setBrush(QColor(170, 200, 220));
      p.drawRect(QRectF(30, 38, 16, 10));
      p.drawRect(QRectF(50, 38, 16, 10));
      // Kind 9 is the same car as kind 8 with a red and a blue light on the roof.
      if (kind == 9) {
        p.fillRect(QRectF(40, 29, 8, 5), QColor(220, 40, 40));
        p.fillRect(QRectF(48, 29, 8, 5), QColor(40, 80, 230));
      }
    } else {
      p.drawPolygon(QPolygonF({QPointF(8, 66), QPointF(14, 44), QPointF(70, 44), QPointF(90, 56), QPointF(90, 66)}));
      p.drawRect(QRectF(34, 36, 22, 9));
      p.fillRect(QRectF(56, 38, 22, 3), c);
    }
    p.setBrush(QColor(20, 20, 20));
    // Two wheels for a car, three for the armoured car, placed by their centre x.
    for (double x : car ? std::vector<double>{26, 72} : std::vector<double>{22, 48, 74}) p.drawEllipse(QPointF(x, 68), 8, 8);
    return;
  }
  // Tracked: tank, heavy armoured vehicle, air defence launcher.
  p.setBrush(dark);
  p.drawRoundedRect(QRectF(8, 58, 82, 16), 8, 8);
  p.setBrush(QColor(40, 40, 40));
  // Six road wheels with centres from x = 17 to 17 + 5 * 13 = 82, inside the track that spans 8 to
  // 90.
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(17 + i * 13, 66), 4.5, 4.5);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({QPointF(10, 58), QPointF(16, 46), QPointF(82, 46), QPointF(90, 58)}));
  if (kind == 6) {
    p.drawRoundedRect(QRectF(30, 34, 34, 14), 5, 5);
    p.drawRect(QRectF(62, 38, 32, 4));
  } else if (kind == 5) {
    p.drawRect(QRectF(40, 38, 20, 9));
    p.drawRect(QRectF(58, 40, 22, 3));
  } else {  // launcher with missiles raised
    // The turn must not outlast the missiles, because DrawPortrait draws the card's frame with the
    // same painter afterwards.
    p.save();
    p.translate(48, 44);
    // With y pointing down, a negative angle lifts the right-hand end. Translating first makes
    // (48, 44) the pivot; the three tubes then stack at local y = -6, -13 and -20.
    p.rotate(-30);
    for (int i = 0; i < 3; ++i) {
      p.setBrush(QColor(220, 220, 210));
      p.drawRoundedRect(QRectF(-6, -6 - i * 7, 44, 5), 2, 2);
    }
    p.restore();
  }
}

// Kinds 4 and 2 draw and return; any other kind falls through to the jet.
void Aircraft(QPainter& p, int kind, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  if (kind == 4) {  // attack helicopter
    p.drawEllipse(QRectF(28, 38, 40, 20));
    p.drawRect(QRectF(6, 44, 28, 5));
    p.drawRect(QRectF(4, 36, 4, 14));
    p.fillRect(QRectF(6, 30, 88, 3), c.darker(150));
    p.drawRect(QRectF(46, 31, 4, 8));
    p.drawRect(QRectF(34, 58, 30, 3));
    return;
  }
  if (kind == 2) {  // cargo plane
    p.drawRoundedRect(QRectF(6, 40, 86, 16), 8, 8);
    p.drawPolygon(QPolygonF({QPointF(34, 46), QPointF(58, 46), QPointF(44, 70), QPointF(36, 70)}));
    p.drawPolygon(QPolygonF({QPointF(8, 44), QPointF(18, 44), QPointF(12, 24), QPointF(6, 24)}));
    p.setBrush(QColor(170, 200, 220));
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(30 + i * 9, 46), 2, 2);
    return;
  }
  // Fighter (5) and attacker (6): a swept jet side on.
  QPainterPath j;
  j.moveTo(94, 48);
  j.lineTo(70, 42);
  j.lineTo(22, 42);
  j.lineTo(10, 24);
  j.lineTo(4, 24);
  j.lineTo(8, 52);
  j.lineTo(70, 54);
  j.closeSubpath();
  p.fillPath(j, c);
  p.setBrush(c.darker(140));
  p.drawPolygon(QPolygonF({QPointF(40, 50), QPointF(62, 50), QPointF(34, 70), QPointF(26, 70)}));
  p.setBrush(QColor(140, 190, 220));
  p.drawEllipse(QRectF(62, 38, 16, 7));
  // The attacker is the fighter with a dark load added below the wing.
  if (kind == 6) {
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(36, 60, 16, 4));
  }
}

void Hazard(QPainter& p, int kind, const QColor& c) {
  if (kind == 2) {  // chemical: a flask
    QPainterPath f;
    f.moveTo(42, 14);
    f.lineTo(56, 14);
    f.lineTo(56, 36);
    f.lineTo(78, 74);
    f.lineTo(20, 74);
    f.lineTo(42, 36);
    f.closeSubpath();
    p.fillPath(f, QColor(220, 230, 230));
    QPainterPath liquid;
    // The surface ends just inside the sloping glass: at y = 56 the left wall is at 42 - 22 * 20 /
    // 38, about 30.4, and the liquid starts at 31.
    liquid.moveTo(31, 56);
    liquid.lineTo(67, 56);
    liquid.lineTo(78, 74);
    liquid.lineTo(20, 74);
    liquid.closeSubpath();
    p.fillPath(liquid, c);
    return;
  }
  // Biological: three rings round a centre.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    QTransform t;
    // Qt applies the last call first to the points, so each ring is turned about the origin by 0,
    // 120 or 240 degrees and only then moved to the centre.
    t.translate(49, 44);
    t.rotate(120.0 * i);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, -14), 15, 15);
    ring.addEllipse(QPointF(0, -18), 10, 10);
    // Odd-even filling makes the inner circle a hole. Its centre is 4 units further out, so the
    // band is 1 unit thick at the far end and 9 near the middle, giving open crescents.
    ring.setFillRule(Qt::OddEvenFill);
    p.fillPath(t.map(ring), c);
  }
  p.setBrush(c);
  p.drawEllipse(QPointF(49, 44), 6, 6);
}

void Document(QPainter& p, int kind, const QColor& c) {
  static const char* stamps[] = {"", "TECH", "STATE", "CODES", "", "SPACE", "NUCLEAR"};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 170, 110));
  p.drawRect(QRectF(18, 18, 62, 58));
  p.drawRect(QRectF(18, 12, 24, 8));
  p.setBrush(QColor(245, 240, 225));
  p.drawRect(QRectF(24, 24, 52, 46));
  p.setPen(QPen(QColor(150, 150, 150), 1));
  // Six text lines, at y = 32, 38, 44, 50, 56 and 62.
  for (int y = 32; y < 66; y += 6) p.drawLine(28, y, 72, y);
  p.save();
  p.translate(50, 47);
  p.rotate(-18);
  // This pen colours both the stamp's frame and its lettering, since text is drawn with the pen.
  p.setPen(QPen(c, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(-28, -9, 56, 18));
  // The longest word, for kind 6, gets a smaller font to suit the 56-unit box.
  p.setFont(UiFont(kind == 6 ? 10 : 12));
  // The clamp keeps the index within the seven entries whatever kind the catalogue holds.
  p.drawText(QRectF(-28, -9, 56, 18), Qt::AlignCenter, stamps[std::clamp(kind, 0, 6)]);
  p.restore();
}

}  // namespace

QImage DrawPortrait(int id) {
  // Ids outside 1 to MaxCatalogue give null, and every later read of the entry has to allow for
  // that until the early return below.
  const TItem* it = id > 0 && id <= MaxCatalogue ? &Tables().catalogue[id] : nullptr;
  const int cat = it ? it->Category : 0, kind = it ? it->Kind : 0;
  const std::string name = it ? it->Name.Str() : std::string();
  // The seed depends only on the name and id, so an entry gets the same picture each time, while
  // entries sharing a name can still differ. The multiplication binds before the XOR: id 5 mixes
  // in 485.
  Rng rng(HashText(name) ^ static_cast<uint32_t>(id) * 97u);

  static const QColor tints[] = {QColor(50, 55, 62),  QColor(70, 60, 45),  QColor(58, 66, 44), QColor(36, 58, 92),
                                 QColor(84, 44, 70),  QColor(40, 52, 70),  QColor(70, 76, 30), QColor(80, 40, 36)};
  // Categories above 7 take the last tint, though the switch below sends them to the default
  // person.
  const QColor tint = tints[std::clamp(cat, 0, 7)];
  QImage img = NewImage(PortraitSize, PortraitSize, tint);
  QPainter p(&img);
  SetupPainter(p, false);
  QRadialGradient g(QPointF(49, 36), 80);
  g.setColorAt(0, tint.lighter(170));
  g.setColorAt(1, tint.darker(160));
  p.fillRect(img.rect(), g);

  // An id with no entry gets an outlined head and shoulders, and returns before any random draw or
  // the thin frame.
  if (!it) {
    p.setPen(QPen(theme::Steel, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(49, 40), 16, 19);
    p.drawArc(QRectF(14, 66, 70, 60), 0, 180 * 16);
    return img;
  }

  static const QColor camo[] = {QColor(94, 104, 70), QColor(150, 130, 90), QColor(110, 112, 104), QColor(70, 84, 60)};
  // The paint and suit colours are both drawn before the switch, for every category, so Person's
  // own draws always start from the same point in the sequence.
  const QColor metal = camo[rng.Int(0, 3)];
  const QColor suits[] = {QColor(30, 34, 44), QColor(50, 50, 56), QColor(70, 50, 40), QColor(34, 50, 80)};
  const QColor suit = suits[rng.Int(0, 3)];
  switch (cat) {
    case 1: Gun(p, kind, QColor(30, 32, 36)); break;
    case 2: GroundVehicle(p, kind, metal); break;
    case 3: Aircraft(p, kind, kind == 2 ? QColor(180, 184, 190) : QColor(120, 128, 138)); break;
    case 4:
      // The argument is evaluated before the call, so this shade is drawn ahead of skin and hair.
      // A factor of 100 leaves the colour unchanged and 140 is the darkest.
      if (kind == 1 || kind == 2) Person(p, rng, Headwear::LongHair, false, false, QColor(150, 30, 60).darker(100 + rng.Int(0, 40)));
      else Person(p, rng, Headwear::Hair, true, false, suit);
      break;
    case 5:
      if (kind == 8 || kind == 9) {
        GroundVehicle(p, kind, kind == 9 ? QColor(230, 230, 235) : QColor(40, 40, 48));
        break;
      }
      // The id range is tested before the kinds, so entry 25 wears a beret even if its kind is 3;
      // only the two car kinds above take precedence.
      if (id >= 21 && id <= 33) Person(p, rng, Headwear::Beret, false, rng.Int(0, 1) == 1, QColor(70, 80, 50));
      else if (kind == 1) Person(p, rng, Headwear::Hair, true, true, QColor(20, 20, 24));
      else if (kind == 2) Person(p, rng, Headwear::Hair, false, rng.Int(0, 1) == 1, QColor(60, 55, 50));
      else if (kind == 3) Person(p, rng, Headwear::Cap, false, false, QColor(30, 45, 100));
      else if (kind == 4) Person(p, rng, Headwear::Helmet, false, true, QColor(25, 30, 40));
      else if (kind == 5) Person(p, rng, Headwear::Helmet, false, false, QColor(80, 92, 56));
      else if (kind == 6) Person(p, rng, Headwear::Balaclava, false, false, QColor(40, 44, 36));
      else Person(p, rng, Headwear::Hair, true, kind == 7, suit);
      break;
    case 6: Hazard(p, kind, kind == 2 ? QColor(120, 210, 60) : QColor(240, 190, 30)); break;
    case 7: Document(p, kind, theme::Alert); break;
    default: Person(p, rng, Headwear::Hair, false, false, suit); break;
  }

  // No letters: the battle shows the opponent's portraits mirrored.
  p.setPen(QPen(tint.lighter(200), 1));
  p.setBrush(Qt::NoBrush);
  // A pen one unit wide is centred on its path, so the half-unit offset puts the line exactly on
  // the outermost pixels instead of straddling the edge.
  p.drawRect(QRectF(0.5, 0.5, PortraitSize - 1, PortraitSize - 1));
  return img;
}
