// Lettering the screens share: the scaled painter font, shadowed text, and the tutorial's pointer, label and hints.
#include "screens/Lettering.h"

#include <vector>

#include "game/Rounding.h"

// Draws lettering and markers straight onto the caller's canvas, with text sizes scaled by
// Settings.FontScale where SetPainterFont chooses the font. DrawShadowText changes the colour
// alone, so face, size and style must be set before it. DrawPointerArrow puts back the brush and
// pen it found and DrawTutorialLabel the brush, but font changes stay on the canvas after a call.
void SetPainterFont(TCanvas& canvas, const std::string& face, int nominalSize, TColor colour, TFontStyles style) {
  canvas.Font.Name = face;
  canvas.Font.Size = RoundHalfEven(nominalSize * Settings.FontScale);
  canvas.Font.Height = 0;
  canvas.Font.Color = colour;
  canvas.Font.Style = style;
}

void DrawShadowText(TCanvas& canvas, int x, int y, const std::string& text, TColor colour) {
  canvas.Font.Color = clBlack;
  canvas.TextOut(x + 1, y + 1, text);
  canvas.Font.Color = colour;
  canvas.TextOut(x, y, text);
}

// The tip and two base corners make the triangle: direction 1, size 1 at (100, 100) gives (100,
// 100), (150, 88) and (150, 112).
void DrawPointerArrow(word x, word y, byte direction, byte size, TCanvas& canvas) {
  static const int Length[3] = {25, 50, 70};
  static const int Breadth[3] = {12, 24, 32};
  if (direction < 1 || direction > 4) return;
  // A size above 2 is drawn as 2, which keeps the index inside both tables.
  const int s = size > 2 ? 2 : size;
  const int L = Length[s], h = Breadth[s] / 2;
  const int tx = x, ty = y;
  std::vector<TPoint> pts{Point(tx, ty)};
  switch (direction) {
    case 1: pts.push_back(Point(tx + L, ty - h)); pts.push_back(Point(tx + L, ty + h)); break;
    case 2: pts.push_back(Point(tx + h, ty + L)); pts.push_back(Point(tx - h, ty + L)); break;
    case 3: pts.push_back(Point(tx - L, ty - h)); pts.push_back(Point(tx - L, ty + h)); break;
    default: pts.push_back(Point(tx - h, ty - L)); pts.push_back(Point(tx + h, ty - L)); break;
  }
  const TBrush keepBrush = canvas.Brush;
  const TPen keepPen = canvas.Pen;
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clRed;
  canvas.Pen = TPen{};
  canvas.Pen.Color = clYellow;
  canvas.Polygon(pts);
  canvas.Brush = keepBrush;
  canvas.Pen = keepPen;
}

void DrawTutorialLabel(word x, word y, TCanvas& canvas) {
  const TBrush keep = canvas.Brush;
  SetPainterFont(canvas, "ARIAL", 8, clYellow, fsBold);
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clRed;
  canvas.TextOut(x, y, " TUTORIAL ");
  canvas.Brush = keep;
}

void WriteTutorialHint(TCanvas& canvas, int redX, int redY, int yellowX, int yellowY, const std::string& text, int size) {
  SetPainterFont(canvas, "ARIAL", size, clRed, fsBold);
  // With no background box, the yellow copy leaves the red one visible around it.
  canvas.Brush.Style = bsClear;
  canvas.TextOut(redX, redY, text);
  canvas.Font.Color = clYellow;
  canvas.TextOut(yellowX, yellowY, text);
}
