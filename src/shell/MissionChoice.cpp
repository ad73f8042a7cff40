// Mission choice: the screen, starting a mission from the table, the starting capital and the goal texts.
#include "shell/MissionChoice.h"
#include "game/Countries.h"

#include <cstdint>

#include "combat/UnitTile.h"
#include "combat/ComputerSide.h"
#include "game/Rounding.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "game/OwnedUnits.h"
#include "game/SharedPictures.h"
#include "game/Panels.h"
#include "game/NewGame.h"
#include "game/EnemyGroups.h"
#include "game/PoliticalStatus.h"
#include "game/StationRecords.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Graphics.h"
#include "platform/Paths.h"
#include "shell/CharacterScreen.h"
#include "shell/BriefingScreen.h"
#include "world/MapScreen.h"
#include "world/MarketScreen.h"
#include "world/StationScreen.h"
#include "world/StationPurchase.h"

namespace {

// Runs the mission list with its preview and turns the chosen mission record into the running
// game. Selecting a grid row redraws the preview; the Select button passes the row number to
// StartScenario, which fills the global game state from that record, and then the character screen
// opens. The steps of StartScenario depend on each other: relations come before station places,
// stations before the units based at them, and the starting capital is summed last. FormActivate
// builds the preview bitmap and FormClose drops it.
constexpr int MaxPlaceDraws = 500;  // draws of a random place before the orderly search takes over

// A number outside 1..MaxCountries answers false without touching the table. A nonzero StationType
// marks the country as occupied.
bool HasStation(byte c) { return c >= 1 && c <= MaxCountries && Countries[c].StationType != 0; }

// Codes 0 and 250 admit every country, 151..200 ask InCountryGroup, and 201..206 mean continents
// 1..6, so 203 matches Continent 3. Other codes, such as 120 or 230, match nothing, and
// StationPlace then returns 0.
bool InArea(byte country, int area) {
  if (area == 0 || area == 250) return true;
  if (area >= 151 && area <= 200) return InCountryGroup(country, area);
  if (area >= 201 && area <= 206) return Countries[country].Continent == area - 200;
  return false;
}

// A country of the area that holds no station yet and does not hate the agency. When the area has
// no such country, a country without a station is taken whatever its relation; 0 when none is left.
byte StationPlace(word area) {
  // The code is cast to a byte below, where 256 would turn into 0, the whole world, so larger
  // codes are refused first.
  if (area > 255) return 0;
  // The first pass demands a Relation of at least -30, the second drops that demand. If the free
  // countries of area 203 all stand at -40, the first pass finds no candidate and the second picks
  // one of them.
  for (int relaxed = 0; relaxed <= 1; ++relaxed) {
    auto fits = [relaxed](byte c) { return !HasStation(c) && (relaxed || Countries[c].Relation >= -30); };
    // Looking for one candidate first spares up to 500 draws in an area that has none to offer.
    bool any = false;
    for (int c = 1; c <= Game.CountryCount && c <= MaxCountries && !any; ++c)
      any = InArea(static_cast<byte>(c), area) && fits(static_cast<byte>(c));
    if (!any) continue;
    for (int i = 0; i < MaxPlaceDraws; ++i) {
      // Each retry salts the draw, so retries within one millisecond still differ.
      byte c = PickRandomCountry(static_cast<byte>(area), static_cast<word>(i));
      // A draw of 0 names no country, so the choice passes to the ordered search below.
      if (c == 0) break;
      if (fits(c)) return c;
    }
    // The check above has already found a candidate under the same conditions, so this search is
    // sure to return one. It takes the lowest country number.
    for (int c = 1; c <= Game.CountryCount && c <= MaxCountries; ++c)
      if (InArea(static_cast<byte>(c), area) && fits(static_cast<byte>(c))) return static_cast<byte>(c);
  }
  return 0;
}

// StartScenario uses this to split the units into those added first and the rest. An id outside
// the catalogue, such as the 0 of an empty slot, is not a cargo plane.
bool IsCargoPlane(word item) {
  return item >= 1 && item <= MaxCatalogue && Catalogue[item].Category == 3 && Catalogue[item].Kind == 2;
}

// The black copy, one pixel right and down, must be drawn first so that the coloured text lies
// over it. The brush is left to the caller: it should be clear, or the second text's background
// would cover the shadow.
void DrawShadowText(TCanvas& canvas, int x, int y, const std::string& text, TColor colour) {
  canvas.Font.Color = clBlack;
  canvas.TextOut(x + 1, y + 1, text);
  canvas.Font.Color = colour;
  canvas.TextOut(x, y, text);
}

std::string CatalogueName(word id) { return (id >= 1 && id <= MaxCatalogue) ? Catalogue[id].Name.Str() : std::string(); }

}  // namespace

// The quotas are cleared first, so nothing of an earlier mission stays behind. Code 425 then gives
// statuses 1 to 5 the counts 2, 1, 2, 1, 5 and ties status 5 to continent 4.
void SetStatusQuota(word worldCode) {
  for (TStatusQuota& q : StatusQuota) q = TStatusQuota{};
  struct TRow {
    word Code;
    byte Counts[5];
    byte WarContinent;
  };
  static constexpr TRow Rows[] = {
      {5, {3, 2, 2, 2, 2}, 0},   {10, {5, 3, 3, 2, 3}, 0},  {20, {6, 3, 4, 3, 4}, 0}, {23, {2, 1, 12, 1, 2}, 0},
      {25, {2, 1, 2, 1, 12}, 0}, {425, {2, 1, 2, 1, 5}, 4}, {525, {2, 1, 1, 1, 3}, 5}, {625, {2, 1, 2, 1, 5}, 6},
  };
  for (const TRow& r : Rows) {
    if (r.Code != worldCode) continue;
    for (int s = 1; s <= 5; ++s) StatusQuota[s].Count = r.Counts[s - 1];
    StatusQuota[5].Continent = r.WarContinent;
  }
}

void StartScenario(byte index) {
  // The index is held to both the mission count and the table's size, so the lookup below stays
  // inside Scenarios.
  if (index < 1 || index > ScenarioCount || index > MaxScenarios) return;
  const TScenario& S = Scenarios[index];

  Game.CurrentCountry = S.StartPlace;
  // Values up to 150 are country numbers, higher ones are area codes to draw from. If the area
  // yields no country, the draw is repeated with 250, which InArea treats as the whole world.
  if (S.StartPlace > 150) {
    Game.CurrentCountry = PickRandomCountry(S.StartPlace, 0);
    if (Game.CurrentCountry == 0) Game.CurrentCountry = PickRandomCountry(250, 0);
  }

  SetStatusQuota(S.WorldCode);

  Game.RelationBias = S.RelationBias;
  // The presets below are applied on top of this call's result; set earlier, they could be
  // overwritten. StationPlace reads Relation, so both steps must precede the stations.
  RandomizeRelations();
  for (int k = 1; k <= 10; ++k) {
    const TRelationPreset& p = S.Relations[k];
    // A Value of 0 marks an unused preset, so a record cannot ask for a relation of exactly 0 this
    // way. The Spec range keeps the cast to a byte exact.
    if (p.Value != 0 && p.Spec >= 1 && p.Spec <= 255) SetRelationsForSpec(static_cast<byte>(p.Spec), p.Value);
  }

  // Cargo planes first, so the others find the cargo space they need.
  for (int k = 1; k <= 15; ++k)
    if (S.Units[k].Item != 0 && IsCargoPlane(S.Units[k].Item)) AddOwnedUnit(S.Units[k].Item, 0, 0);
  // Units without a station are added at location 0, as the cargo planes are. A cargo plane's own
  // Station number is not looked at.
  for (int k = 1; k <= 15; ++k)
    if (S.Units[k].Item != 0 && !IsCargoPlane(S.Units[k].Item) && S.Units[k].Station == 0)
      AddOwnedUnit(S.Units[k].Item, 0, 0);

  for (int k = 1; k <= 15; ++k) {
    const TScenarioStation& st = S.Stations[k];
    if (st.Type == 0) continue;
    // A place up to 150 is the country number itself. Anything above it is an area code, for which
    // StationPlace looks for a country without a station.
    byte country = st.Place <= 150 ? static_cast<byte>(st.Place) : StationPlace(st.Place);
    // A place that admits no country, or names none, gets no station: its units travel with the agency.
    if (country == 0 || country > Game.CountryCount) continue;
    EstablishStation(country, st.Type, 1);
  }

  // Units based at a station come last, because their location is read from Stations, which the
  // loop above fills through EstablishStation. A station number above MaxStations falls back to
  // location 0.
  for (int k = 1; k <= 15; ++k) {
    const TScenarioUnit& u = S.Units[k];
    if (u.Item == 0 || IsCargoPlane(u.Item) || u.Station == 0) continue;
    byte location = u.Station <= MaxStations ? Stations[u.Station].Country : 0;
    AddOwnedUnit(u.Item, 0, location);
  }

  Game.ScenarioName = S.Title;
  Game.ScenarioIndex = index;
  GenerateCountryStatuses();
  BuildCountryMarket();
  // StartCash is kept in thousands: 1500 becomes a Cash of 1500000. ComputeStartingCapital begins
  // its sum with Cash, so this must be set before it runs.
  Game.Cash = S.StartCash * 1000;
  Game.GoalType = S.GoalType;
  Game.GoalTarget = S.GoalTarget;
  Game.GoalAmount = S.GoalAmount;
  Game.DeadlineDay = S.Days;
  Game.BriefingVariant = S.BriefingVariant;

  ClearEnemyGroups();
  // The groups are copied, so the moves and unit picks that follow change the running game and
  // leave the mission record as it was.
  for (int b = 1; b <= MaxEnemyGroups; ++b) EnemyGroups[b] = S.Groups[b];
  MoveEnemyGroups(1);
  for (int b = 1; b <= MaxEnemyGroups; ++b)
    for (int r = 1; r <= 3; ++r) {
      // The row is taken by reference, so the picked unit is stored in the game's group. A row
      // with Category 0 is skipped and keeps the Item it was copied with.
      TEnemyGroupRow& row = EnemyGroups[b].Rows[r];
      if (row.Category != 0) row.Item = PickCountryUnit(row.Category, row.Kind, EnemyGroups[b].UnitCountry);
    }

  ComputeStartingCapital();
}

// The sum runs in 64 bits because many prices together can pass the 32-bit range, and it is
// clamped before the cast: 3000000000 is stored as 2147483647. Empty unit slots drop out through
// the Item range test, empty station slots through Type 0.
void ComputeStartingCapital() {
  int64_t sum = Game.Cash;
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    word item = OwnedUnits[s].Item;
    if (item >= 1 && item <= MaxCatalogue) sum += Catalogue[item].Price;
  }
  for (int r = 1; r <= MaxStations; ++r)
    if (Stations[r].Type != 0) sum += StationPrice(Stations[r].Country, Stations[r].Type, 0);
  if (sum > INT32_MAX) sum = INT32_MAX;
  if (sum < INT32_MIN) sum = INT32_MIN;
  Game.StartingCapital = static_cast<int32_t>(sum);
}

// The goal and its time are built apart, so withTime 0 leaves the bare goal, as DrawGoal wants it.
// The target changes its meaning with the goal type: a catalogue id for 2 and 5, a station type
// for 3, a country for 4 and 7. A target outside its table leaves the name blank. For type 1 the
// amount is in thousands, so 250 is formatted as 250000.
std::string GoalText(byte goalType, word target, word amount, word days, byte withTime) {
  const std::string inDays = " in " + std::to_string(days) + " days";
  std::string text, time;
  switch (goalType) {
    case 1:
      text = "Make profit of " + FormatMoney(static_cast<int32_t>(amount) * 1000);
      time = " as soon as possible.";
      break;
    case 2:
      text = "Eliminate " + CatalogueName(target);
      time = inDays;
      break;
    case 3:
      text = "Establish " + std::to_string(amount) + " " +
             (target >= 1 && target <= 5 ? StationTypes[target].Name.Str() : std::string()) + "s";
      time = inDays;
      break;
    case 4:
      text = "Rob the " + (target >= 1 && target <= MaxCountries ? CentralBankName(static_cast<byte>(target)) : std::string());
      time = inDays;
      break;
    case 5:
      text = "Find and rescue " + CatalogueName(target);
      time = inDays;
      break;
    case 6:
      text = "Make maximum profit";
      time = inDays + ".";
      break;
    case 7:
      text = "Overthrow government in " +
             (target >= 1 && target <= MaxCountries ? Countries[target].Name.Str() : std::string());
      time = inDays;
      break;
    default: return std::string();
  }
  return withTime ? text + time : text;
}

// The area is used for goal type 2 alone. The canvas keeps the font and brush set here, so a
// caller must choose its own font again before it draws more, as DrawMissionPreview does.
void DrawGoal(byte goalType, word target, word amount, word days, TCanvas& canvas, word textX, word textY,
              word pictureX, word pictureY, byte area) {
  canvas.Font.Name = "ARIAL";
  canvas.Font.Style = fsBold;
  canvas.Font.Height = 0;
  canvas.Font.Size = RoundHalfEven(11 * Settings.FontScale);
  canvas.Brush.Style = bsClear;
  std::string text = GoalText(goalType, target, amount, days, 0);
  // In the preview the text begins at x 86 and the picture at 336, so a long sentence could run
  // into the picture; it is cut to 35 characters.
  if (text.size() > 35) text.resize(35);
  DrawShadowText(canvas, textX, textY, text, clYellow);

  if (goalType == 1) {
    try {
      TJPEGImage picture;
      picture.LoadFromFile(DataPath("\\SLI\\SCR\\lov\\dol5000.JPG"));
      picture.SetScale(jsHalf);
      canvas.Draw(pictureX - 30, pictureY + 2, picture);
    } catch (const ELayerError&) {
      // A missing banknote picture leaves the goal text alone on the screen.
    }
  } else if (goalType == 2) {
    canvas.Font.Color = clBlack;
    canvas.TextOut(pictureX, pictureY, "Target");
    canvas.Font.Color = clRed;
    canvas.TextOut(pictureX + 1, pictureY + 1, "Target");
    canvas.Font.Size = RoundHalfEven(8 * Settings.FontScale);
    // Any area code names a place: 0 the whole world, 201..206 a continent, the rest by their area name.
    std::string location = area == 0 ? std::string("Whole World")
                           : (area >= 201 && area <= 206) ? ContinentName(static_cast<byte>(area - 200))
                                                          : AreaName(area);
    canvas.Font.Color = clBlack;
    canvas.TextOut(pictureX + 1, pictureY + 17, "Location:");
    canvas.TextOut(pictureX + 1, pictureY + 27, location);
    canvas.Font.Color = clYellow;
    canvas.TextOut(pictureX, pictureY + 16, "Location:");
    canvas.TextOut(pictureX, pictureY + 26, location);
    DrawUnitTile(target, 0, 0, 1, false);
    canvas.Draw(pictureX, pictureY + 40, UnitPictureBuffer);
  }
}

// ---------------------------------------------------------------- the mission choice screen

MissionChoice* missionChoice = nullptr;

std::string GoalTypeName(byte goalType) {
  static const char* const Names[] = {"Quick Profit",  "Find and Destroy", "Establish base",      "Rob a Bank",
                                      "Find & Rescue", "Make Profit",      "Overthrow Government"};
  return goalType >= 1 && goalType <= 7 ? Names[goalType - 1] : "";
}

// The codes 5, 10 and 20 must match exactly, while 21 to 900 share one word, 23 and 425 among
// them. A code such as 7 gives an empty text, which DrawMissionPreview reports in a message when
// ReleaseMode is 0.
std::string WorldSituationWord(word worldCode) {
  if (worldCode == 5) return "Peaceful";
  if (worldCode == 10) return "Normal";
  if (worldCode == 20) return "Violent";
  if (worldCode >= 21 && worldCode <= 900) return "Turbulent";
  return "";
}

// The tests climb from low to high, so each bound belongs to the lower word: -50 is Hostile, -49
// Not Friendly, 20 Normal, 21 Friendly and 51 Excellent. Without the range test in front, 150
// would also come out as Excellent.
std::string AgencyStandingWord(int relationBias) {
  if (relationBias < -100 || relationBias > 100) return "";
  if (relationBias <= -50) return "Hostile";
  if (relationBias <= -20) return "Not Friendly";
  if (relationBias <= 20) return "Normal";
  if (relationBias <= 50) return "Friendly";
  return "Excellent";
}

namespace {

// The row number serves directly as the index into Scenarios, so the header row 0 and rows beyond
// either limit are refused.
bool IsMissionRow(int row) { return row >= 1 && row <= ScenarioCount && row <= MaxScenarios; }

// The nominal size is multiplied by the font scale of the settings: 10 at a scale of 1.2 gives 12.
TFont ArialPoints(int nominal, TFontStyles style) {
  TFont f;
  f.Name = "ARIAL";
  f.Size = RoundHalfEven(nominal * Settings.FontScale);
  f.Style = style;
  f.Color = clBlack;
  return f;
}

}  // namespace

MissionChoice::MissionChoice() {
  SetBorderStyle(bsNone);
  SetClientSize(792, 532);
  SetWindowState(wsMaximized);
  SetCaption("F_SCEN");
  Color = clBlack;

  // The black label sits one pixel right of and below the yellow one with the same text, which
  // gives a shadow; both are transparent so that neither hides the other.
  SelectMissionShadowLabel.SetFont(FontPx("Arial", 16, clBlack, fsBold));
  SelectMissionShadowLabel.Setup(this, 26, 11, 116, 19, "Select Mission:");
  SelectMissionShadowLabel.SetTransparent(true);
  SelectMissionLabel.SetFont(FontPx("Arial", 16, clYellow, fsBold));
  SelectMissionLabel.Setup(this, 25, 10, 116, 19, "Select Mission:");
  SelectMissionLabel.SetTransparent(true);

  MissionGrid.SetColor(clSilver);
  MissionGrid.Setup(this, 23, 40, 313, 175);
  MissionGrid.SetDefaultRowHeight(20);
  MissionGrid.SetRowSelect(true);
  MissionGrid.SetFixedRows(1);
  MissionGrid.OnSelectCell = [this](int col, int row, bool& can) { MissionGridSelectCell(col, row, can); };

  SelectButton.SetFont(FontPx("Arial", 16, clBlack, fsBold));
  SelectButton.Setup(this, 203, 223, 133, 25, "Select");
  SelectButton.OnClick = [this] { SelectButtonClick(); };

  MinimizeButton.Setup(this, 774, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };
}

void MissionChoice::FormActivate() {
  PreviewWidth = 420;
  PreviewHeight = 590;
  PreviewX = 350;
  PreviewY = 10;
  // The bitmap must exist before the grid's row is set below: a selection leads to
  // DrawMissionPreview, which draws nothing without it.
  PreviewBitmap = std::make_unique<TBitmap>(PreviewWidth, PreviewHeight);
  MissionGrid.SetRowCount(ScenarioCount + 1);
  FillMissionGrid();
  SelectedMission = 1;
  MissionGrid.SetTopRow(1);
  MissionGrid.SetRow(1);
  SelectedMission = 1;
  // These widths replace the ones FillMissionGrid has just set, so they must come after that call.
  MissionGrid.SetColWidth(1, 44);
  MissionGrid.SetColWidth(2, 135);
  MissionGrid.SetColWidth(3, 108);
  MissionGrid.SetColumnFont(2, ArialPoints(10, fsBold));
}

// Column 0 gets width 0 and is thereby hidden. The widths add up to 285, and 26 more make the grid
// 311 wide.
void MissionChoice::FillMissionGrid() {
  MissionGrid.SetColCount(4);
  const int widths[4] = {0, 15, 140, 130};
  int sum = 0;
  for (int c = 0; c < 4; ++c) {
    MissionGrid.SetColWidth(c, widths[c]);
    sum += widths[c];
  }
  MissionGrid.SetWidth(sum + 26);
  MissionGrid.ClearCells();
  MissionGrid.SetCell(1, 0, "No");
  MissionGrid.SetCell(2, 0, "Mission Name");
  MissionGrid.SetCell(3, 0, "Mission Goal");
  MissionGrid.SetColumnFont(2, ArialPoints(9, fsBold));
  MissionGrid.SetColumnFont(3, ArialPoints(9, 0));
  int row = 0;
  for (int m = 1; m <= ScenarioCount && m <= MaxScenarios; ++m) {
    const TScenario& s = Scenarios[m];
    if (s.Id == 0 && s.Title.empty()) continue;
    ++row;
    MissionGrid.SetCell(1, row, std::to_string(row));
    MissionGrid.SetCell(2, row, s.Title.Str());
    MissionGrid.SetCell(3, row, GoalTypeName(s.GoalType));
  }
}

// A refused row leaves SelectedMission at the last valid mission, so FormPaint still has one to
// draw.
void MissionChoice::MissionGridSelectCell(int /*col*/, int row, bool& canSelect) {
  // The header row is never a mission.
  if (!IsMissionRow(row)) {
    canSelect = false;
    return;
  }
  SelectedMission = static_cast<byte>(row);
  DrawMissionPreview(SelectedMission);
}

// The background is drawn from the form's corner and would cover the preview, so the preview has
// to follow it.
void MissionChoice::FormPaint() {
  TCanvas& c = Canvas();
  {
    TJPEGImage background;
    background.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\grad4.JPG"));
    c.Draw(0, 0, background);
  }
  DrawMissionPreview(SelectedMission);
  DrawImageCredit(5, 587, c, clGray, clBlack, 2);
}

void MissionChoice::FormClose() { PreviewBitmap.reset(); }

void MissionChoice::SelectButtonClick() {
  PlaySoundEffect(ClickSound);
  const int row = MissionGrid.Row();
  if (!IsMissionRow(row)) return;
  // Mission 1 doubles as the tutorial. The screens are checked one by one because each pointer may
  // still be null.
  if (row == 1) {
    Game.TutorialMode = 1;
    // The tutorial's timers of the map, station, market and briefing screens.
    if (mapScreen) mapScreen->TutorialTimer.SetEnabled(true);
    if (stationScreen) stationScreen->TutorialTimer.SetEnabled(true);
    if (marketScreen) marketScreen->TutorialTimer.SetEnabled(true);
    if (briefingScreen) briefingScreen->TutorialTimer.SetEnabled(true);
  } else {
    Game.TutorialMode = 0;
  }
  // The game state is filled in before the character screen is shown, so that screen opens on the
  // new mission.
  StartScenario(static_cast<byte>(row));
  Hide();
  Close();
  characterScreen->Show();
}

void MissionChoice::DrawMissionPreview(byte m) {
  // There is no bitmap before FormActivate or after FormClose; a paint or grid event at such a
  // time ends here.
  if (!PreviewBitmap || !IsMissionRow(m)) return;
  const TScenario& S = Scenarios[m];
  TBitmap& bmp = *PreviewBitmap;
  TCanvas& c = bmp.Canvas();
  auto font = [&c](int size) {
    c.Font.Name = "ARIAL";
    c.Font.Height = 0;
    c.Font.Size = RoundHalfEven(size * Settings.FontScale);
    c.Font.Style = fsBold;
    c.Brush.Style = bsClear;
  };
  {
    TJPEGImage background;
    background.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\grad4.JPG"));
    // The picture is shifted by the preview's own position, so the bitmap holds the very piece of
    // background that lies beneath it on the form and no seam shows.
    c.Draw(-PreviewX, -PreviewY, background);
  }
  font(11);
  DrawShadowText(c, 1, 1, "Objective:", clYellow);
  DrawShadowText(c, 1, 27, "Time:", clYellow);
  DrawShadowText(c, 1, 53, "Initial Cash:", clYellow);
  DrawShadowText(c, 1, 115, std::string("Initial ") + AgencyWord + " Forces:", clYellow);
  DrawShadowText(c, 1, 425, std::string("Initial ") + AgencyWord + " " + StationWord + "s", clYellow);
  {
    TBitmap dollar;
    dollar.LoadFromFile(DataPath("\\SLI\\SCR\\lov\\greenDolar.BMP"));
    c.Draw(163, 51, dollar);
  }
  font(11);
  DrawShadowText(c, 86, 53, FormatMoney(S.StartCash * 1000), clYellow);

  // For goal type 2 GoalAmount is the number of an enemy group and not a quantity: 3 takes the
  // HomeArea of Groups[3]. Other goals pass 0, which DrawGoal does not use for them.
  const byte area = (S.GoalType == 2 && S.GoalAmount >= 1 && S.GoalAmount <= MaxEnemyGroups)
                        ? S.Groups[S.GoalAmount].HomeArea
                        : 0;
  DrawGoal(S.GoalType, S.GoalTarget, S.GoalAmount, S.Days, c, 86, 1, 336, 1, area);
  font(11);
  DrawShadowText(c, 86, 27, S.GoalType == 1 ? std::string("As soon as possible!") : std::to_string(S.Days) + " Days",
                 clYellow);

  int x = 1, y = 135;
  for (int k = 1; k <= 15; ++k) {
    const word item = S.Units[k].Item;
    if (item == 0) continue;
    if (k == 6 || k == 11) {
      y += 95;
      x = 0;
    }
    // The tile is drawn into the shared UnitPictureBuffer, so it must be copied to the canvas
    // before the next call replaces it.
    DrawUnitTile(item, 0, 0, 0, false);
    c.Draw(x, y, UnitPictureBuffer);
    x += 84;
  }

  x = 1;
  y = 445;
  for (int k = 1; k <= 15; ++k) {
    const byte type = S.Stations[k].Type;
    if (type == 0) continue;
    if (k == 10) {
      y += 50;
      x = 0;
    }
    TJPEGImage picture;
    picture.LoadFromFile(DataPath("\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG"));
    picture.SetScale(jsQuarter);
    c.Draw(x, y, picture);
    font(7);
    DrawShadowText(c, x, y + 24, type <= 5 ? StationTypes[type].Name.Str() : std::string(), clYellow);
    x += 47;
  }

  font(10);
  DrawShadowText(c, 1, 540, "World Situation:", clYellow);
  const std::string world = WorldSituationWord(S.WorldCode);
  if (!world.empty()) {
    c.Font.Color = clYellow;
    c.TextOut(211, 540, world);
  } else if (Settings.ReleaseMode == 0) {
    ShowMessage("U20 WORLD CODE " + std::to_string(S.WorldCode));
  }
  DrawShadowText(c, 1, 557, std::string(AgencyWord) + " Status in The World:", clYellow);
  const std::string standing = AgencyStandingWord(S.RelationBias);
  if (!standing.empty()) {
    c.Font.Color = clYellow;
    c.TextOut(211, 557, standing);
  } else if (Settings.ReleaseMode == 0) {
    ShowMessage("U20 RELATION BIAS " + std::to_string(S.RelationBias));
  }

  // The preview is composed off screen and copied in one step, so the half-drawn stages are not
  // seen.
  Canvas().Draw(PreviewX, PreviewY, bmp);
}
