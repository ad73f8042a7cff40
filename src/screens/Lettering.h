// Lettering the screens share: the scaled painter font, shadowed text, and the tutorial's pointer, label and hints.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Graphics.h"

// Sets a canvas font: the face at the nominal size times Settings.FontScale, rounded.
void SetPainterFont(TCanvas& canvas, const std::string& face, int nominalSize, TColor colour, TFontStyles style = 0);
// Text in the canvas font with a black shadow one pixel down-right.
void DrawShadowText(TCanvas& canvas, int x, int y, const std::string& text, TColor colour);
// A filled red triangle with a yellow outline whose tip is at (x, y); direction 1 left, 2 up,
// 3 right, 4 down; size 0, 1 or 2 (25 x 12, 50 x 24, 70 x 32).
void DrawPointerArrow(word x, word y, byte direction, byte size, TCanvas& canvas);
// " TUTORIAL " in bold yellow on red at (x, y).
void DrawTutorialLabel(word x, word y, TCanvas& canvas);
// A tutorial hint left on a screen after the popup closes: red first, yellow over it.
void WriteTutorialHint(TCanvas& canvas, int redX, int redY, int yellowX, int yellowY, const std::string& text,
                       int size = 12);
