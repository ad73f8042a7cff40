// Shared rules, texts, sounds, random numbers and panel painters.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// Rounds to the nearest whole number, ties to the even one (as the game has always rounded).
int RoundHalfEven(double x);
int64_t RoundHalfEven64(double x);

// ---- random numbers ----

// The program's own multiply-with-carry generator; callers reseed it right before each draw,
// with the tick count plus terms of their own.
struct TRandomState {
  uint32_t X0 = 0, X1 = 0, X2 = 0, X3 = 0, Carry = 0;
};
extern TRandomState RandomState;

void RandomSeed(uint32_t seed);
double RandomNext();                         // 0 <= r < 1
int32_t RandomRange(int32_t lo, int32_t hi);  // lo..hi - 1; lo when hi = lo

// The runtime's linear congruential generator.
extern uint32_t RandSeed;
void Randomize();           // seeds from the universal time of day in milliseconds
int32_t Random(int32_t n);  // 0..n - 1; 0 for n <= 0

// ---- clock ----

// Busy wait: ends as soon as the elapsed time plus 15 ms reaches ms; nothing is processed meanwhile.
void Delay(int32_t ms);
// Moves the game clock forward and sets Game.DaysPassed.
void AdvanceClock(word days, word hours, word minutes);
// Splits the flight time of miles at speed mph.
void TravelTime(word miles, word speed, byte& days, byte& hours, byte& minutes);

// ---- texts ----

// Separators for numbers; taken from the system locale unless set.
char ThousandSeparator();
char DecimalSeparator();
void SetNumberSeparators(char thousands, char decimal);

std::string FormatMoney(int32_t value);  // "1,500,000$", at most 14 characters
std::string FormatWeight(int32_t kg);    // "350 kg", "1.5 T", at most 9 characters
std::string FormatClockTime();           // Game.Hour:Game.Minute as "09:05"
std::string Spaces(int n);               // n blanks, 0..51

// ---- line path for a moving tile ----

struct TPathPoint {
  int32_t X = 0, Y = 0;
};
// Element 0 is the header (X = number of points), 1..50 the points.
using TLinePath = Arr<TPathPoint, 0, 50>;
constexpr int MaxPathPoints = 50;
void ComputeLinePath(word x0, word y0, word x1, word y1, byte step, TLinePath& path);

// ---- sounds ----

constexpr word ClickSound = 60000;
// The sound file under "\EFF\" for a key of category x 10 + kind, or nullptr when it has none.
const char* SoundFileForKey(int key);
// Starts the sound of a catalogue item's unit kind, or the click for ClickSound; returns at once.
void PlaySoundEffect(word item);

// ---- owned units, cargo load and net worth ----

// Puts a catalogue unit into a slot: mode 100 the character's slot 0, otherwise the first free
// slot 1..239. Returns the slot; 0 with nothing changed when no slot is free (mode other than 100).
byte AddOwnedUnit(word item, byte mode, byte location);
void RemoveOwnedUnit(word slot);
// Keeps MaxCargo, FreeCargo and Speed in step when count pieces of an item join (sign -1) or leave (+1).
void ApplyCargoChange(sbyte sign, word item, byte aircraftExempt, byte count, byte remove);
word SlowestPlaneSpeed();  // 3000 when no cargo plane travels with the agency
bool CargoFits(word item, int32_t weight);
bool HasSpareCargoPlane();
bool UnitFitsCountryLevel(word item, byte country);
// Net worth gain since the mission start; saturates at the 32-bit limits.
int32_t AgencyProfit();

// Shared bitmaps and image lists, loaded once at start-up; they need DataFolder.
void LoadSharedPictures();

// ---- mission end ----

// Decides Game.MissionResult (1 won, -1 lost) after lostItem (a destroyed unit's catalogue id, or 0)
// or a successful action (1 bank robbery, 2 coup); a decided result is never changed.
void CheckMissionEnd(word lostItem, byte actionKind);

// ---- shared pictures and image lists (loaded once at start-up by LoadSharedPictures) ----
#include "platform/Graphics.h"

constexpr int ExplosionSize = 42;           // edge of one battle-effect frame
constexpr TColor TileKeyColour = clPurple;  // the see-through colour of unit tiles

extern TBitmap UnitPictureBuffer;     // 74 x 104, purple see-through: DrawUnitTile composes a tile here
extern TBitmap TileBackgroundBuffer;  // 74 x 104, opaque: what lies under a tile that moves
extern TBitmap EstablishGlyph;        // map station button, no station in the country
extern TBitmap VisitGlyph;            // map station button, the agency has a station there
extern TBitmap SpyReportBackground;   // background of the spy price report
extern TImageList SymbolImages;        // 20 unit-kind symbols, 28 x 20
extern TImageList ExplosionImages;     // 4 sets of 6 frames, 42 x 42, white see-through
extern TImageList RankImages;          // ranks 0..5 of side 0, then of side 1, 15 x 31
extern TImageList FlagImages;          // 119 flags, 20 x 13: cell FlagIndex - 1
extern TImageList ArrowImages;         // 4 continent arrows, 20 x 20
extern TImageList StationImages;       // station type - 1, 15 x 15, magenta see-through
extern TImageList SmallStationImages;  // station type - 1, 12 x 12, magenta see-through

// Empty once every shared picture has loaded; otherwise which file could not be read and in which
// data folder, for the start-up to show before it ends.
const std::string& MissingSharedPicture();
// Frees the spy report background (the menu's exit does this).
void ReleaseSpyReportBackground();

// The portrait of a catalogue item: DataFolder + "\SLI\ROB\" + folder + "\" + picture + ".bin".
std::string PortraitFile(word item);
// The same, or "\SLI\ROB\BLANK.bin" when the item's own file does not exist.
std::string PortraitFileOrBlank(word item);
// Sets a canvas font: the face at the nominal size times Settings.FontScale, rounded.
// A box filled and outlined in one colour: exactly the pixels l..r-1, t..b-1.
void PaintBox(TCanvas& c, int l, int t, int r, int b, TColor colour);
// Text on a transparent background in the canvas font.
void PaintText(TCanvas& c, int x, int y, const std::string& s);
void SetPainterFont(TCanvas& canvas, const std::string& face, int nominalSize, TColor colour, TFontStyles style = 0);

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

// ---- end of day ----

// Runs when the clock has passed into a new day (Game.DaysPassed > 0): drift, statuses, the enemy
// groups' moves, the report with the stations' profit, the mission-end test, the day's attacks and
// the test again; a decided mission closes the map for the end-of-mission screen.
void EndOfDay();

// The steps EndOfDay takes, in its order; tests may replace them to watch the sequence.
struct TEndOfDaySteps {
  void (*Drift)();
  void (*Statuses)();
  void (*MoveGroups)(byte resolveAreas);
  void (*Report)(int days);  // the end-of-day report, modally
  void (*CheckEnd)(word lostItem, byte actionKind);
  uint8_t (*RollStationAttack)(uint8_t country);
  void (*Fight)();  // the battle screen, modally
  void (*StationAttacks)();
  void (*AttacksOnPlayer)();
  void (*EndGame)();  // the map closes and the end-of-mission screen shows
};
extern TEndOfDaySteps EndOfDaySteps;
