// The world map, the hub of play: views, colourings, hit test and the screen's buttons.
#pragma once

#include <memory>
#include <vector>

#include "game/GameState.h"
#include "platform/Components.h"
#include "platform/Form.h"
#include "screens/RegionArrows.h"
#include "world/Travel.h"

// ---- hit test ----

// The country a click at (x, y) selects in the view (10 world, 1..6 a continent): the nearest hit
// point, ties to the higher number; 0 when none.
byte MapCountryAt(int view, int x, int y);
// Whether the pointer at (x, y) is over a country's point (the hover cross).
bool MapCountryHover(int view, int x, int y);

// ---- drawing ----

// The colour each country's area was last filled with on a loaded map picture (clNone: not yet);
// cleared whenever the picture is loaded again.
struct TMapFills {
  TColor Colour[MaxCountries + 1];
  TMapFills() { Clear(); }
  void Clear() {
    for (TColor& c : Colour) c = clNone;
  }
};

// Colours the view's countries on base (by status, or by relation in My Status), copies it to
// composite and draws the legend, arrows, names, flags, bars, badges, icons and the cross-hair on
// composite. Given the fills of base, only the countries whose colour changed since
// are filled again.
void ComposeMap(TBitmap& base, TBitmap& composite, int view, int mode, TMapFills* fills = nullptr);
// The boxes the names, bars, flags and badges of a continent view's countries cover, in country
// order, each moved off the boxes before it where a free place is near (base mode 1 Standard, 2 Detail).
std::vector<TRect> ContinentLabelBoxes(TCanvas& canvas, int view, int baseMode);
// Fills every pixel 4-connected to the seed that is not pure black; the same as the canvas's border
// fill against black, without its per-fill scratch memory.
void FillMapArea(TBitmap& bmp, int x, int y, TColor colour);
// Box k of count covers x + k (width + gap) .. + width, y .. y + height, in the colour.
void DrawLevelBar(TCanvas& canvas, int x, int y, int width, int height, int gap, int count, TColor colour);

// ---- the screen ----

class MapScreen : public TForm {
 public:
  MapScreen();

  TLabel EuropeLabel, NorthAmericaLabel, SouthAmericaLabel, MiddleEastLabel, AsiaLabel, AfricaLabel;
  TSpeedButton WorldButton;
  TPanel ViewButtonsPanel;
  TSpeedButton StandardViewButton, DetailViewButton, MyStatusViewButton;
  TLabel LeaveCountryLabel;
  TPanel ActionButtonsPanel;
  TSpeedButton MarketButton, StationButton, StationsOverviewButton, EscortButton, CoupButton, EliminateButton, StealButton, RobBankButton;
  TSpeedButton MissionButton, StatisticsButton, ExitButton, SaveButton, QuickHelpButton;
  TButton MinimizeButton;
  TTimer TutorialTimer;
  // Developer buttons, hidden in release mode.
  TButton NewsButton, ProfitAnimationButton, CriminalsAttackButton, LawyersAttackButton, WorldStatsButton, UpdateStatusesButton, AdvanceTimeButton, ArmyAttackButton, StationAttackButton, RelocateUnitsButton,
      MoveEnemyGroupsButton, UnitListButton, PoliceBattleButton, CriminalsBattleButton, AirBattleButton, ArmyBattleButton, LawyersBattleButton;

  // The picture of the current view, coloured (the overlays go over it on the screen).
  std::unique_ptr<TBitmap> MapBitmap;
  // What MapBitmap's countries are filled with.
  TMapFills MapFills;
  // 1: clicks on the map are handled (cleared while a flight runs).
  byte MapClickable = 0;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void FormMouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void FormMouseMove(TShiftState s, int x, int y) override;

  void LoadMapPicture(int view);
  void SetContinentLabelCursors(int on);
  // Colours and composes the current view and puts it on the screen (the argument is not used).
  void DrawMap(int unused = 0);
  // The station button's picture for the current country.
  void UpdateStationGlyph();
  // After a screen that may have changed what the map shows (the day's report, a purchase, a sale,
  // a battle): the whole map is painted again from the game state, not only what that screen covered.
  void RepaintWhole() { Invalidate(); }

  void ContinentLabelClick(int continent);
  void WorldButtonClick();
  void StandardViewButtonClick();
  void DetailViewButtonClick();
  void MyStatusViewButtonClick();
  void MarketButtonClick();
  void StationButtonClick();
  void StationsOverviewButtonClick();
  void EscortButtonClick();
  void CoupButtonClick();
  void ExitButtonClick();
  void TutorialTimerTimer();
  void AdvanceTimeButtonClick();

  // Shows LeaveCountryLabel and disables the country's eight activity buttons unless Game.Welcome is 1.
  void UpdateLeaveState();
  // Runs a country action (37 coup, 42 bank robbery, 47 document theft, 48 political elimination) here.
  void CountryActionClick(byte code);
  // Asks whether to fly to the country and travels when "TRAVEL" was pressed.
  void OpenTravelDialog(byte country);

  // A decided mission ends the map: it closes and the end-of-mission screen takes over.
  void EndMission();

  // The tutorial's hints for its pages 21 and 27, left on the map after the popup closes.
  void DrawTutorialHints(int page);
};

// The question of the map's "Exit": true when the player answers Yes.
bool ConfirmQuitGame();
// A request to close the window: while a game is on the map (and not yet decided) the player is asked
// as by "Exit"; true when the window may close.
bool MayCloseWindow();
