// Painters of the panels, badges, cards and bars that several screens draw.
#pragma once

#include <string>

#include "game/GameState.h"
#include "platform/Graphics.h"
#include "screens/Lettering.h"

// A box filled and outlined in one colour: exactly the pixels l..r-1, t..b-1.
void PaintBox(TCanvas& c, int l, int t, int r, int b, TColor colour);
// Text on a transparent background in the canvas font.
void PaintText(TCanvas& c, int x, int y, const std::string& s);

// ---- panels and badges ----
// Coordinates are pixels on the canvas given; pictures named by path are read at every call and a
// missing required one raises EPictureError.

// count segments of width x height, gap pixels apart, each with a black shadow one pixel down-right.
void DrawSegmentBar(int x, int y, byte segWidth, byte height, byte gap, byte count, TColor colour, TCanvas& canvas);
// A filled triangle with its vertical edge from (x, y) to (x, y + 2 size); direction 1 left, 2 right.
void DrawArrowTriangle(int x, int y, byte size, byte direction, TCanvas& canvas, TColor colour);
// The black edge along the bottom and right of a dialog of that size.
void DrawShadowEdge(TCanvas& canvas, int width, int height);
// Day number and clock time; (0, 1) stands for the usual place (715, 490).
void DrawClockBox(int x, int y, byte withFrame, TCanvas& canvas);
// An 80 x 12 badge: a political status (relationMode 0) or the band of a relation.
void DrawStatusBadge(sbyte value, TCanvas& canvas, int x, int y, byte relationMode);
// A 170 x 12 badge with a shadow; a status badge names the opponent of sanctions, cold war and war.
void DrawWideStatusBadge(byte country, sbyte value, TCanvas& canvas, int x, int y, byte relationMode);
// Flag, name, level, status and relation of a country; titleLine raises the title by 15 pixels each.
void DrawCountryPanel(byte country, int x, int y, TCanvas& canvas, byte withBackground, byte titleLine);
// The map's colour legend (mode 10: relations), placed by Game.MapView.
void DrawStatusLegend(byte mode, TCanvas& canvas);
// The 100 x 74 card of an owned unit (item 0, its OwnedUnits slot) or of a catalogue item (slot 0).
void DrawUnitCard(int x, int y, word item, word slot, TCanvas& canvas);
// The 100 x 74 card of a selectable character.
void DrawCharacterCard(int x, int y, word item, TCanvas& canvas);
// The 100 x 47 box of the player's character's strengths against the item's maxima.
void DrawUnitStatsBox(int x, int y, word item, TCanvas& canvas);
// The agency panel: names, cash, rank, cargo, load bar, country, strengths and clock.
void DrawAgencyPanel(TCanvas& canvas, int x, int y);
// Portraits of the units at a location (0 the escort, else a station's country) and the profit line.
void DrawUnitStrip(TCanvas& canvas, int x, int y, byte location);
// Credit line 1..5 for the photograph of the calling screen.
void DrawImageCredit(int x, int y, TCanvas& canvas, TColor textColour, TColor backColour, byte line);
