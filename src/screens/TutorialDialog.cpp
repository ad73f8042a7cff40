// The tutorial popup: its steps' texts and pictures, the clicks that lead from step to step, and its ending.
#include "screens/TutorialDialog.h"
#include "screens/Lettering.h"

#include <algorithm>

#include "game/GameClock.h"
#include "game/NewGame.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/Screens.h"
#include "screens/Played.h"

namespace {

// Runs the tutorial popup: a table holds the text of each step, and clicks lead from one step to
// the next. Open shows a page modally, FormActivate copies it to TutorialStep, FormPaint draws
// that step and copies it back to Page, and FormClick uses Page to choose what follows. Within a
// chain MoveOn shifts the box and repaints; at the end of a chain the popup closes and hands over
// to the navigator's hints or the map's tutorial timer. Text is fitted around the guide's portrait
// before it is drawn. Finishing or quitting goes through EndTutorial, which resets the world and
// returns to the main menu.
constexpr int PopupWidth = 339, PopupHeight = 236;
constexpr int NarrowWidth = 319, NarrowHeight = 160;  // the size of step 32 alone
// The guide's portrait stands at the top right corner.
constexpr int PortraitTop = 3;
// A portrait 55 pixels wide in the 339-pixel popup runs from 279 to 334, which keeps it off the
// right edge. Wider pictures are halved where they are loaded.
constexpr int PortraitLeft(int popupWidth) { return popupWidth - 60; }

// Step, x, y, size, colour, text.
const TTutorialLine Lines[] = {
  // step 5
  {5, 10, 30, 11, clYellow, "Generally, basic game tasks will be to:"},
  {5, 10, 46, 12, clRed, "TRAVEL"},
  {5, 10, 62, 9, clYellow, "around the world in your cargo plane(s)."},
  {5, 10, 78, 12, clRed, "TRADE"},
  {5, 10, 94, 9, clYellow, "buy/sell weapons, mercenaries, technologies"},
  {5, 10, 110, 9, clYellow, "on country markets."},
  {5, 10, 126, 12, clRed, "HIRE"},
  {5, 10, 142, 9, clYellow, "buy units and hire mercenaries for attack/defense."},
  {5, 10, 158, 12, clRed, "ESTABLISH STATIONS"},
  {5, 10, 174, 9, clYellow, "establish agency stations worldwide."},
  {5, 10, 190, 12, clRed, "COMBAT"},
  {5, 10, 206, 9, clYellow, "attack enemy and defense yourself and your stations."},
  // step 10
  {10, 10, 40, 11, clYellow, "MISSION BRIEFING WINDOW"},
  {10, 10, 72, 11, clYellow, "This is your mission briefing screen."},
  {10, 10, 104, 11, clYellow, "Here you can see: "},
  {10, 10, 120, 11, clYellow, "- your mission objective"},
  {10, 10, 136, 11, clYellow, "- your initial units"},
  {10, 10, 152, 11, clYellow, "- your initial stations"},
  // step 11
  {11, 10, 40, 11, clYellow, "MISSION OBJECTIVE"},
  {11, 10, 72, 11, clYellow, "Your objective in this mission is to earn money"},
  {11, 10, 88, 11, clYellow, "the more - the better."},
  {11, 10, 152, 11, clYellow, "You have time limit: 5 days"},
  // step 12
  {12, 10, 38, 11, clYellow, "YOUR INITIAL UNITS"},
  {12, 10, 70, 11, clYellow, "At the mission start, you have some"},
  {12, 10, 86, 11, clYellow, "units for protection and attack."},
  {12, 10, 118, 11, clYellow, "You will also have one or more cargo planes"},
  {12, 10, 134, 11, clYellow, "for transport your units and cargo load"},
  {12, 10, 166, 11, clYellow, "You can later buy more units and planes"},
  // step 13
  {13, 10, 40, 11, clYellow, "YOUR INITIAL STATIONS"},
  {13, 10, 72, 11, clYellow, "You`ll have stations in some countries"},
  {13, 10, 104, 11, clYellow, "Each station:"},
  {13, 10, 120, 11, clYellow, " - makes profit for you"},
  {13, 10, 136, 11, clYellow, " - informs on market prices"},
  {13, 10, 152, 11, clYellow, " - informs on enemy movement"},
  {13, 10, 184, 11, clYellow, "You can buy more stations later"},
  // step 20
  {20, 10, 40, 11, clYellow, "This is a main World Map Screen"},
  {20, 10, 72, 11, clYellow, "From this screen you can:"},
  {20, 10, 104, 11, clYellow, "- travel from country to country"},
  {20, 10, 120, 11, clYellow, "  (just click desired country)"},
  {20, 10, 152, 11, clYellow, "- see current data for each country"},
  {20, 10, 184, 11, clYellow, "- see your stations around the world"},
  {20, 10, 200, 11, clYellow, "  (blue rectangles)"},
  // step 21
  {21, 10, 40, 11, clYellow, "YOUR CURRENT SITUATION"},
  {21, 10, 56, 9, clYellow, "Currently, you have stations in USA, Russia and Panama"},
  {21, 10, 72, 9, clYellow, "and"},
  {21, 10, 88, 9, clYellow, "you are now in Panama (yellow target circle)"},
  {21, 10, 120, 11, clYellow, "WORLD SITUATION"},
  {21, 10, 136, 9, clYellow, "Color of each country represents its current status."},
  {21, 10, 152, 9, clYellow, "Country status description is in the lower right map corner"},
  {21, 10, 184, 9, clYellow, "More detail view on world can be"},
  {21, 10, 200, 9, clYellow, "done through continent maps"},
  // step 25
  {25, 10, 40, 11, clYellow, "CONTINENT MAP SCREEN"},
  {25, 10, 72, 11, clYellow, "You can also manage your tasks from"},
  {25, 10, 88, 11, clYellow, "continent map screen."},
  {25, 10, 120, 11, clYellow, "Here you can find more detail view on"},
  {25, 10, 136, 11, clYellow, "country status and your stations worldwide"},
  // step 26
  {26, 10, 40, 11, clYellow, "COUNTRY ATTRIBUTES"},
  {26, 10, 72, 11, clYellow, "- Country Level - from 1 (poor) to 5 (wealthy)"},
  {26, 10, 104, 11, clYellow, "- Country Political Status - from piece to war"},
  {26, 10, 120, 9, clYellow, "   Political status has great impact on:"},
  {26, 10, 136, 9, clYellow, "   - prices and demand"},
  {26, 10, 152, 9, clYellow, "   - your security and station security in country"},
  {26, 10, 184, 11, clYellow, "- Your status in country"},
  {26, 10, 200, 9, clYellow, "  - can be: Ally, Neutral or State Enemy"},
  // step 27
  {27, 10, 30, 11, clYellow, "YOU & YOUR AGENCY DATA"},
  {27, 10, 46, 11, clYellow, "Strength:"},
  {27, 10, 62, 9, clYellow, "Your personal strength in combat"},
  {27, 10, 94, 11, clYellow, "Cargo Space:"},
  {27, 10, 110, 9, clYellow, "Maximum Cargo -capacity of all your cargo planes"},
  {27, 10, 126, 9, clYellow, "Free Cargo - free cargo space left in cargo planes"},
  {27, 10, 158, 11, clYellow, "Speed:"},
  {27, 10, 174, 9, clYellow, "Your cruising speed between countries"},
  {27, 10, 190, 9, clYellow, "If you have more than one cargo plane"},
  {27, 10, 206, 9, clYellow, "this will be speed of your slowest cargo plane"},
  // step 30
  {30, 10, 40, 11, clYellow, "COUNTRY MARKET"},
  {30, 10, 72, 11, clYellow, "This is the place where money is made."},
  {30, 10, 88, 11, clYellow, "Rule is simple: try to buy cheap in one country"},
  {30, 10, 104, 11, clYellow, "and sell for higher price in another."},
  {30, 10, 136, 11, clYellow, "From this screen you can:"},
  {30, 10, 152, 11, clYellow, "- buy trade items from country "},
  {30, 10, 168, 11, clYellow, "- sell trade items from cargo load"},
  {30, 10, 184, 11, clYellow, "- hire units for your agency"},
  // step 31
  {31, 10, 40, 11, clYellow, "COUNTRY MARKET WINDOW"},
  {31, 10, 56, 9, clYellow, "shows available items for trade. Item attributes:"},
  {31, 10, 72, 11, clRed, "Rank (0-3 stars)"},
  {31, 10, 88, 9, clYellow, "represents quality or weapon/technology"},
  {31, 10, 120, 11, clRed, "Price; depends of:"},
  {31, 10, 136, 9, clYellow, " -country political situation"},
  {31, 10, 152, 9, clYellow, " -country Level"},
  {31, 10, 168, 9, clYellow, " -item origin ( domestic production => lower price)"},
  {31, 10, 200, 11, clRed, "Weight - (in Tons or Kilograms)"},
  // step 32
  {32, 30, 40, 9, clYellow, "CARGO LOAD WINDOW"},
  {32, 30, 72, 9, clYellow, "Displays items in your cargo plane(s)"},
  {32, 30, 88, 9, clYellow, "When you buy an item, it`ll be shown here"},
  // step 33
  {33, 10, 40, 11, clYellow, "WORLD MARKET WINDOW"},
  {33, 10, 72, 9, clYellow, "- shows prices for marked item in other countries"},
  {33, 10, 88, 9, clYellow, "  (only in countries where you have station)"},
  {33, 10, 120, 9, clYellow, "- Tips:"},
  {33, 10, 136, 9, clYellow, "  - Rich countries are not interested for low rank weapons"},
  {33, 10, 152, 9, clYellow, "  - Poor countries are not interested for high rank items"},
  // step 34
  {34, 10, 20, 11, clYellow, "BUTTONS"},
  {34, 10, 52, 10, clYellow, "BUY - Buy selected item"},
  {34, 10, 68, 10, clYellow, "BUY 5 - Buy selected item (quantity=5)"},
  {34, 10, 100, 10, clYellow, "SELL - Sell selected item from your cargo"},
  {34, 10, 132, 10, clYellow, "BUY FOR AGENCY FORCES"},
  {34, 10, 148, 9, clYellow, " Besides buying item for later sale, you can also buy"},
  {34, 10, 164, 9, clYellow, " weapon for your own usage: as a agency unit."},
  {34, 10, 180, 9, clYellow, " Agency units also occupy free cargo space,"},
  {34, 10, 196, 9, clYellow, " except air units."},
  // step 35
  {35, 10, 40, 11, clYellow, "Click Visit Station"},
  // step 40
  {40, 10, 40, 11, clYellow, "You can build stations anywhere in the"},
  {40, 10, 56, 11, clYellow, "world and fill it with agency units."},
  {40, 10, 88, 11, clYellow, "Your Country Station:"},
  {40, 10, 104, 9, clYellow, "-makes profit on the end of each day,"},
  {40, 10, 120, 9, clYellow, "-informs about prices in country"},
  {40, 10, 136, 9, clYellow, "-informs when enemy groups enter/exit country"},
  {40, 10, 152, 9, clYellow, " (some station types also track enemy movement"},
  {40, 10, 168, 9, clYellow, "  in all neighbor countries)"},
  // step 41
  {41, 10, 40, 11, clYellow, "STATION ATTRIBUTES"},
  {41, 10, 56, 9, clYellow, "depends of station type:"},
  {41, 10, 88, 9, clYellow, " -Profit- varies from station type and country)"},
  {41, 10, 104, 9, clYellow, " -Capacity- number of units allowed in station"},
  {41, 10, 120, 9, clYellow, " -Strength- defense points when station is under attack"},
  {41, 10, 152, 11, clYellow, "STATION UPGRADE"},
  {41, 10, 168, 9, clYellow, "You can upgrade station to a bigger station type"},
  // step 42
  {42, 10, 40, 11, clYellow, "Station can contain your agency units"},
  {42, 10, 72, 11, clYellow, "Units in station:"},
  {42, 10, 104, 11, clYellow, "- protect station from various forms of attack"},
  {42, 10, 120, 11, clYellow, "  (police, legal, army, criminal attacks)"},
  {42, 10, 152, 11, clYellow, "- attack enemy groups when they"},
  {42, 10, 168, 11, clYellow, "  enter the country"},
  // step 43
  {43, 10, 40, 11, clYellow, "Transfer Units to / from the Station"},
  {43, 10, 56, 11, clYellow, "You can move units from your escort to station"},
  {43, 10, 72, 11, clYellow, "and back (TRANSFER button)"},
  {43, 10, 104, 9, clYellow, "Station types have transfer limitations:"},
  {43, 10, 120, 9, clYellow, "- Cell: human units only"},
  {43, 10, 136, 9, clYellow, "- House: human units only"},
  {43, 10, 152, 9, clYellow, "- Building: can`t contain plane/helicopter units"},
  {43, 10, 168, 9, clYellow, "- Complex: can`t contain plane units"},
  {43, 10, 184, 9, clYellow, "- Base: no limitations"},
  // step 50
  {50, 10, 40, 11, clYellow, "COMBAT"},
  {50, 10, 56, 11, clYellow, "Combat takes place here, in Combat screen"},
  {50, 10, 88, 11, clYellow, "Generally, combat occurs when:"},
  {50, 10, 104, 9, clYellow, "-you arrive in country with bad status"},
  {50, 10, 120, 9, clYellow, "-you arrive in country with enemy group in it"},
  {50, 10, 136, 9, clYellow, "-country forces attack your station"},
  {50, 10, 152, 9, clYellow, "-enemy group attacks your station"},
  {50, 10, 168, 9, clYellow, "-you are robbing country bank"},
  // step 51
  {51, 10, 40, 11, clYellow, "COMBAT TYPES"},
  {51, 10, 72, 11, clYellow, "There are 4 combat types:"},
  {51, 10, 88, 11, clYellow, "- Legal Combat (white mark)"},
  {51, 10, 104, 11, clYellow, "- Urban Combat (gray)"},
  {51, 10, 120, 11, clYellow, "- Army Combat (green)"},
  {51, 10, 136, 11, clYellow, "- Air Combat (blue)"},
  {51, 10, 168, 11, clYellow, "Right now, you are robbing the bank,"},
  {51, 10, 184, 11, clYellow, "so you are engage in urban combat type."},
  // step 52
  {52, 10, 20, 11, clYellow, "COMBAT UNIT"},
  {52, 10, 52, 11, clYellow, "Each unit type has different combat strengths"},
  {52, 10, 68, 11, clYellow, "In according to combat type, unit will show"},
  {52, 10, 84, 11, clYellow, "appropriate strength value"},
  // step 53
  {53, 10, 40, 11, clYellow, "DEPLOYMENT"},
  {53, 10, 72, 11, clYellow, "Deploying units from deploy zone to"},
  {53, 10, 88, 11, clYellow, "the combat field:"},
  {53, 10, 104, 11, clYellow, "- from deploy zone: left click to grab unit"},
  {53, 10, 120, 11, clYellow, "- grab it to the combat zone (blue fields)"},
  {53, 10, 168, 11, clYellow, "Click this window to close, then deploy units,"},
  {53, 10, 184, 11, clYellow, "after that click Finish Deploy button"},
  // step 55
  {55, 10, 40, 11, clYellow, "COMBAT VICTORY"},
  {55, 10, 72, 11, clYellow, "Combat consist of max. 10 turns"},
  {55, 10, 104, 11, clYellow, "Your goal:"},
  {55, 10, 120, 11, clYellow, "(if you are attacker:)"},
  {55, 10, 136, 11, clYellow, "reach and destroy enemy target (right rectangle)"},
  {55, 10, 168, 11, clYellow, "(if you are defender:)"},
  {55, 10, 184, 11, clYellow, "defend yourself for 10 turns"},
  // step 56
  {56, 10, 40, 11, clYellow, "COMBAT MOVEMENT"},
  {56, 10, 56, 11, clYellow, "Only Front-line units (units on fields "},
  {56, 10, 72, 11, clYellow, "closest to enemy) move and attack enemy."},
  {56, 10, 104, 11, clYellow, "On each turn, front line unit automatically"},
  {56, 10, 120, 11, clYellow, "moves 1 field in the direction of enemy."},
  {56, 10, 136, 11, clYellow, "Units behind frontline stay inactive."},
  {56, 10, 168, 11, clYellow, "You can rotate or move them to the frontline"},
  {56, 10, 184, 11, clYellow, "before any combat turn."},
  {56, 10, 200, 11, clYellow, "Player can rotate his units between blue fields."},
  // step 60
  {60, 10, 40, 11, clYellow, "END OF TUTORIAL"},
  {60, 10, 72, 11, clYellow, "Now you should be familiar with the"},
  {60, 10, 88, 11, clYellow, "basic game functions."},
  {60, 10, 120, 11, clYellow, "For detail help see the main help file"},
  {60, 10, 136, 11, clYellow, "(from the start menu)."},
  {60, 10, 168, 11, clYellow, "Good luck. You`ll need it..."},
};

void FillBox(TCanvas& c, const TRect& r, TColor colour) {
  // The caller's brush is put back afterwards, so a fill does not turn a clear text background
  // into a solid one.
  const TBrush keep = c.Brush;
  c.Brush.Style = bsSolid;
  c.Brush.Color = colour;
  c.FillRect(r);
  c.Brush = keep;
}

// A popup text: black one pixel down-right, then the colour at its place.
void ShadowText(TCanvas& c, int x, int y, const std::string& text, int size, TColor colour, TFontStyles style) {
  SetPainterFont(c, "ARIAL", size, clBlack, style);
  // With a solid brush the second text would paint its background over the shadow.
  c.Brush.Style = bsClear;
  c.TextOut(x + 1, y + 1, text);
  c.Font.Color = colour;
  c.TextOut(x, y, text);
}

// Pictures on the popup are a nicety: one that cannot be read is reported once and left out rather
// than stopping every repaint of a modal window.
template <class Picture>
bool TryLoad(Picture& pic, const std::string& path) {
  // Empty is asked only after a successful load. A picture that loads but holds nothing counts as
  // a failure too, so callers can draw whatever gets a true here.
  return DrawOrReportPicture([&] { pic.LoadFromFile(path); }) && !pic.Empty();
}

void SwitchMapTimerOn() { Navigator().StartMapTutorialTimer(); }

}  // namespace

// Lines come back in table order; a step without texts gives an empty list.
std::vector<TTutorialLine> TutorialStepLines(byte step) {
  std::vector<TTutorialLine> out;
  for (const TTutorialLine& l : Lines)
    if (l.Step == step) out.push_back(l);
  return out;
}

TRect TutorialPortraitBox(byte step, int popupWidth) {
  const word guide = TutorialGuide(step);
  TJPEGImage portrait;
  // An empty box tells PlaceTutorialLines that there is nothing to avoid. It stands both for a
  // step without a guide and for a portrait that cannot be read, matching FormPaint, which draws
  // no portrait in either case.
  if (guide == 0 || !TryLoad(portrait, PortraitFileOrBlank(guide))) return TRect{};
  // FormPaint uses this same limit and scale. If one of them changes alone, the text is fitted
  // around a box of the wrong size.
  if (portrait.FullWidth() > 55) portrait.SetScale(jsHalf);
  return Bounds(PortraitLeft(popupWidth), PortraitTop, portrait.Width(), portrait.Height());
}

// Fits each line of the step by shrinking its font one size at a time, and cuts the text only when
// the smallest size is still too wide. The result carries the final size and text, so drawing
// needs no further measuring. The measuring canvas is left with the font of the last line.
std::vector<TPlacedTutorialLine> PlaceTutorialLines(byte step, int popupWidth, const TRect& portrait, TCanvas& measure) {
  constexpr int SmallestSize = 7;
  const int inside = popupWidth - 4;  // clear of the two-pixel edge
  std::vector<TPlacedTutorialLine> out;
  for (const TTutorialLine& l : Lines) {
    if (l.Step != step) continue;
    TPlacedTutorialLine p{l.X, l.Y, l.Size, l.Colour, l.Text};
    // Gives the width open to the line at its current size. In the 339-pixel popup a line at x =
    // 10 has 335 - 10 - 1 = 324 pixels, but beside a portrait that starts at 279 it has 279 - 2 -
    // 10 - 1 = 266.
    auto right = [&] {
      SetPainterFont(measure, "ARIAL", p.Size, p.Colour, fsBold);
      const int top = p.Y, bottom = p.Y + measure.TextHeight(p.Text) + 1;  // the shadow lies one lower
      // A line counts as beside the portrait when their vertical ranges overlap, even by one
      // pixel. The width test turns this off for the empty box.
      const bool besidePortrait = portrait.Width() > 0 && bottom > portrait.Top && top < portrait.Bottom;
      return (besidePortrait ? portrait.Left - 2 : inside) - p.X - 1;  // the shadow lies one further right
    };
    for (;;) {
      // This has to come before TextWidth and FitText, since both measure with whatever font the
      // canvas holds.
      const int room = right();  // sets the font of this size
      // The size test makes the loop end: sizes fall by one until 7, where FitText trims what is
      // still too long. A line given in size 7 or less is not shrunk.
      if (measure.TextWidth(p.Text) <= room || p.Size <= SmallestSize) {
        p.Text = measure.FitText(p.Text, room);
        break;
      }
      --p.Size;
    }
    out.push_back(std::move(p));
  }
  return out;
}

// Gives the number of the portrait that goes with a step, one for each part of the tutorial. 0
// means no portrait, as for steps 14 to 19, which lie between two ranges.
word TutorialGuide(byte step) {
  if (step >= 1 && step <= 13) return 400;
  if (step >= 20 && step <= 24) return 401;
  if (step >= 25 && step <= 29) return 402;
  if (step >= 30 && step <= 39) return 403;
  if (step >= 40 && step <= 49) return 404;
  if (step >= 50 && step <= 59) return 405;
  if (step >= 60 && step <= 69) return 406;
  return 0;
}

// ---------------------------------------------------------------- the popup

TutorialDialog::TutorialDialog() {
  SetBorderStyle(bsNone);
  SetClientSize(PopupWidth, PopupHeight);
  SetPosition(poScreenCenter);
  SetCaption("F_tut");
  Color = clGray;
  Canvas().Brush.Style = bsClear;
  QuitTutorialButton.Setup(this, 199, 1, 65, 13, "Quit Tutorial");
  QuitTutorialButton.SetFont(FontPx("Arial", 11));
  QuitTutorialButton.SetFlat(true);
  QuitTutorialButton.OnClick = [this] { QuitTutorialButtonClick(); };
}

void TutorialDialog::Open(int page) {
  // Page must be set before ShowModal, because FormActivate takes the first step and the position
  // from it.
  Page = page;
  ShowModal();
}

void TutorialDialog::FormActivate() {
  // The quit button belongs to the map's showings only; it keeps this state while the showing lasts.
  QuitTutorialButton.SetVisible(Page >= 10 && Page <= 29);
  if (Page == 30) FillBox(Canvas(), Rect(0, 0, Width(), Height()), clGray);
  // From here TutorialStep leads and Page follows it at each paint.
  TutorialStep = static_cast<byte>(Page);
  // Only pages that open a chain are placed here, most of them in the centre. Another page keeps
  // the place the popup last had, and later steps get theirs from MoveOn.
  switch (Page) {
    case 5: case 10: case 20: case 30: case 40: case 50: case 60:
      SetPos((TApplication::ScreenWidth - Width()) / 2, (TApplication::ScreenHeight - Height()) / 2);
      break;
    // Placed by its right edge: at the normal width of 339 the left edge comes to 740 - 339 = 401.
    case 55: SetPos(740 - Width(), 100); break;
    default: break;
  }
}

void TutorialDialog::FormPaint() {
  TCanvas& c = Canvas();
  const int w = Width(), h = Height();
  // Black over the whole box, then grey two pixels short at the right and bottom, leaves a black
  // edge on those two sides. PlaceTutorialLines keeps the text clear of it.
  FillBox(c, Rect(0, 0, w, h), clBlack);
  FillBox(c, Rect(0, 0, w - 2, h - 2), clGray);
  DrawTutorialLabel(2, 2, c);
  // MoveOn changes only TutorialStep, so without this line FormClick would go on acting on the old
  // step and the chain would stand still.
  Page = TutorialStep;
  DrawTutorialStep(TutorialStep);
  if (const word guide = TutorialGuide(TutorialStep)) {
    TJPEGImage portrait;
    // The portrait is painted after the step's text, which was placed to leave its box free.
    if (TryLoad(portrait, PortraitFileOrBlank(guide))) {
      if (portrait.FullWidth() > 55) portrait.SetScale(jsHalf);
      DrawOrReportPicture([&] { c.Draw(PortraitLeft(w), PortraitTop, portrait); });
    }
  }
  // Sets the font first, as the centring below measures the text with it.
  SetPainterFont(c, "ARIAL", 8, clYellow);
  const std::string more = "Click to continue";
  ShadowText(c, (w - c.TextWidth(more)) / 2, h - 16, more, 8, clYellow, 0);
  c.Brush.Style = bsClear;
}

// Draws the step's arrows and pictures first and its text last, so a line that crosses a picture
// stays readable. A step without a case here has text alone.
void TutorialDialog::DrawTutorialStep(byte step) {
  TCanvas& c = Canvas();
  const int w = Width(), h = Height();
  // In these calls the arrow's third argument goes with the edge it stands at: 1 left, 2 top, 3
  // right, 4 bottom. Places given from w and h follow the size of the box.
  switch (step) {
    case 11: {
      DrawPointerArrow(2, 30, 1, 0, c);
      TBitmap note;
      if (TryLoad(note, DataPath("\\SLI\\SCR\\LOV\\GREENdolar.BMP")))
        for (int x : {10, 73, 136, 199, 262}) c.Draw(x, 115, note);
      break;
    }
    case 12: DrawPointerArrow(w - 10, 70, 3, 0, c); break;
    case 13: DrawPointerArrow(w - 5, 66, 3, 0, c); break;
    case 26: DrawPointerArrow(w - 5, 70, 3, 0, c); break;
    case 27:
      DrawPointerArrow(w - 5, 202, 3, 0, c);
      DrawPointerArrow(w - 5, 150, 3, 0, c);
      break;
    case 31: DrawPointerArrow(85, 2, 2, 0, c); break;
    case 32: DrawPointerArrow(2, 45, 1, 0, c); break;
    case 33: DrawPointerArrow(w - 5, 80, 3, 0, c); break;
    case 34: DrawPointerArrow(110, 5, 2, 0, c); break;
    case 41:
    case 42: DrawPointerArrow(2, 30, 1, 0, c); break;
    case 43: DrawPointerArrow(2, 28, 1, 0, c); break;
    case 52: {
      TJPEGImage unit;
      if (TryLoad(unit, DataPath("\\HELP\\unitstandard.jpg"))) DrawOrReportPicture([&] { c.Draw(10, 100, unit); });
      break;
    }
    case 53: DrawPointerArrow(80, static_cast<word>(h - 3), 4, 0, c); break;
    case 55: DrawPointerArrow(w - 3, 80, 3, 0, c); break;
    default: break;
  }
  // The box is worked out anew for this step and width, because both the guide and the popup's
  // size change along the way.
  for (const TPlacedTutorialLine& l : PlaceTutorialLines(step, w, TutorialPortraitBox(step, w), c))
    ShadowText(c, l.X, l.Y, l.Text, l.Size, l.Colour, fsBold);
  c.Brush.Style = bsClear;
}

void TutorialDialog::MoveOn(int left, int top, byte next) {
  // The whole box stays on the screen, so "Click to continue" can always be seen.
  SetPos(std::clamp(left, 0, TApplication::ScreenWidth - Width()), std::clamp(top, 0, TApplication::ScreenHeight - Height()));
  // The step changes before the repaint, which draws it and brings Page into line.
  TutorialStep = next;
  Repaint();
}

void TutorialDialog::FormClick() {
  // Page was set by the last paint, so a click acts on the step the player is looking at. Each
  // case either moves on to the next step or ends the chain by closing.
  switch (Page) {
    case 5: MoveOn(Left(), Top(), 10); break;
    case 10: MoveOn(160, 40, 11); break;
    case 11: MoveOn(160, 25, 12); break;
    case 12: MoveOn(155, 227, 13); break;
    case 13:
      // The popup closes before the hints are drawn, and the delay between them gives the screen
      // underneath time to show again.
      Close();
      Delay(100);
      Navigator().DrawTutorialHints(13);
      // Set last, because a paint during the calls above would copy TutorialStep back into Page. A
      // later Open replaces the value.
      Page = 20;
      break;
    case 20: MoveOn(Left(), Top(), 21); break;
    case 21:
      Close();
      Delay(50);
      Navigator().DrawTutorialHints(21);
      break;
    case 25: MoveOn(265, 97, 26); break;
    case 26: MoveOn(265, 347, 27); break;
    case 27:
      Delay(50);
      // Here the hints are drawn while the popup is still open, unlike after steps 13 and 21,
      // where it closes first.
      Navigator().DrawTutorialHints(27);
      Close();
      break;
    case 30: MoveOn(30, 280, 31); break;
    case 31:
      // Step 32 has the small box. SetBounds comes first so that MoveOn limits the position by the
      // new size: at 319 wide the left edge may lie 20 pixels further right than at 339.
      SetBounds(410, 400, NarrowWidth, NarrowHeight);
      MoveOn(410, 400, 32);
      break;
    case 32:
      // Back to the normal size before step 33 is placed and drawn; the steps after it do not set
      // a size of their own.
      SetBounds(265, 130, PopupWidth, PopupHeight);
      MoveOn(265, 130, 33);
      break;
    case 33: MoveOn(85, 359, 34); break;
    case 34:
      Delay(50);
      Close();
      Navigator().DrawTutorialHints(34);
      // With the popup closed no click can lead on, so the map's tutorial timer is started here.
      // Steps 35, 43 and 56 end in the same way.
      SwitchMapTimerOn();
      Page = 35;
      break;
    case 35:
      Close();
      SwitchMapTimerOn();
      break;
    case 40: MoveOn(200, 135, 41); break;
    case 41: MoveOn(456, 10, 42); break;
    case 42:
      // Done before the move to step 43, so the station screen has its panels hidden while the
      // player reads about transfers.
      Navigator().DrawTutorialHints(42);  // the station's panels back to their first state
      MoveOn(97, 380, 43);
      break;
    case 43:
      Delay(50);
      Close();
      Navigator().DrawTutorialHints(43);
      SwitchMapTimerOn();
      Page = 50;
      break;
    case 50: MoveOn(456, 10, 51); break;
    case 51: MoveOn(456, 10, 52); break;
    case 52: MoveOn(56, 220, 53); break;
    // The chain stops without starting the timer: the text of this step sends the player to the
    // combat field to deploy units.
    case 53: Close(); break;
    case 55: MoveOn(456, 10, 56); break;
    case 56:
      SwitchMapTimerOn();
      Close();
      Page = 60;
      break;
    case 60:
      Delay(50);
      // The last step ends the tutorial without the question that the quit button asks.
      EndTutorial();
      break;
    default:
      // A step without a place in the sequence: the popup only closes, so it can never hold the game.
      Close();
      break;
  }
}

void TutorialDialog::QuitTutorialButtonClick() {
  // Anything but a clear yes, closing the question included, leaves the tutorial running on the
  // same step.
  if (MessageDlg("Are you sure you want to exit Tutorial?", TMsgDlgType::mtWarning, TMsgDlgButtons::mbYesNo) != mrYes)
    return;
  EndTutorial();
}

// Shared by the last step and the quit button. It ends the tutorial's game as well as the popup,
// so nothing of the world played so far is carried over to the main menu.
void TutorialDialog::EndTutorial() {
  TCanvas& c = Canvas();
  FillBox(c, Rect(0, 0, Width(), Height()), clGray);
  ShadowText(c, 10, 10, "Closing Tutorial...", 11, clYellow, fsBold);
  // Puts the closing message on the screen now; otherwise the steps below could run before the
  // player sees it.
  FlushScreen();
  // Tutorial timers look at this value: the station screen's one turns itself off when it finds 0
  // instead of opening step 40.
  Played().game.TutorialMode = 0;
  Close();
  // The world is reset after the popup has been told to close and before the menu appears, so the
  // menu does not come up over the tutorial's world.
  ResetWorld(Played());
  Navigator().HideMap();
  Navigator().CloseMap();
  // Lets the waiting window messages, such as those from closing the popup and the map, be handled
  // before the menu is shown.
  Application().ProcessMessages();
  Navigator().ShowMainMenu();
}
