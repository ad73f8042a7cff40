// The game's records and the sizes of its tables; the tables themselves make up the Campaign.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

#include "platform/Paths.h"
#include "platform/Types.h"

using byte = uint8_t;
using sbyte = int8_t;
using word = uint16_t;

// ---- shared constants ----
constexpr int MaxCargoPlanes = 10;
constexpr int MaxStations = 30;
constexpr int MaxOwnedUnits = 239;
constexpr int MaxEnemyGroups = 20;
constexpr int MaxScenarios = 40;
constexpr int ExperiencePerRank = 20;
constexpr int TileWidth = 74;
constexpr int TileCaptionHeight = 30;
constexpr int TileHeight = TileWidth + TileCaptionHeight;
constexpr int ShowEnemyGroupsOnMap = 1;
constexpr int MaxCatalogue = 1000;   // Catalogue index range 0..1000
constexpr int MaxListEntries = 250;  // MarketOffers, CategoryOffers, CargoItems 0..250
constexpr int MaxCountries = 150;    // Countries 1..150
constexpr int MaxDayNews = 120;
constexpr int MaxEnemyMoves = 20;
constexpr int MaxMissionLog = 500;
inline constexpr const char* AgencyWord = "Agency";
inline constexpr const char* StationWord = "Station";
inline constexpr const char* LineBreak = "\r\n";

// ---- records ----
struct TGameState {
  word CombatPhase = 0;
  byte CurrentCountry = 0;
  byte MapView = 0;
  int32_t Cash = 0;
  int32_t MaxCargo = 0;
  int32_t FreeCargo = 0;
  word Speed = 0;
  Arr<word, 1, 3> Reserved1;
  ShortString<18> PlayerName;
  ShortString<18> AgencyName;
  byte CountryCount = 0;
  word Day = 0;
  byte Hour = 0;
  byte Minute = 0;
  byte DaysPassed = 0;
  byte MapMode = 0;
  byte FlightDays = 0, FlightHours = 0, FlightMinutes = 0;
  byte Reserved2 = 0;
  int32_t DialogCode = 0;
  int32_t DialogArg1 = 0, DialogArg2 = 0;
  int32_t Reserved3 = 0;
  byte Reserved4 = 0;
  sbyte RelationBias = 0;
  byte Difficulty = 0;
  byte GoalType = 0;
  sbyte MissionResult = 0;
  word GoalTarget = 0;
  word GoalAmount = 0;
  word DeadlineDay = 0;
  int32_t StartingCapital = 0;
  byte DebugMessages = 0;
  byte EncounterOutcome = 0;
  ShortString<30> ScenarioName;
  byte ScenarioIndex = 0;
  byte Welcome = 0;
  int32_t Score = 0;
  byte BriefingVariant = 0;
  byte TutorialMode = 0;
};

struct TSettings {
  byte GameRunning = 0;
  double FontScale = 1.0;
  byte DisplayModeChanged = 0;
  byte DisplayChecked = 0;
  int32_t SavedWidth = 0, SavedHeight = 0;
  int32_t SavedColours = 0;
  int32_t SavedBitsPerPixel = 0;
  Arr<TColor, 0, 5> StatusColours;
  Arr<TColor, 0, 5> StatusTextColours;
  Arr<TColor, 1, 5> RelationColours;
  Arr<TColor, 1, 5> RelationTextColours;
  ShortString<15> VersionText;
  ShortString<3> VersionSeparator;
  byte Build = 0;
  byte ReleaseMode = 0;
};

using TSkills = Arr<sbyte, 1, 5>;  // Convert, Legal, Army, Urban, Air

struct TItem {
  word Id = 0;
  byte Category = 0;
  byte Kind = 0;
  ShortString<25> Name;
  byte Origin = 0;
  ShortString<5> Picture;
  TSkills Skills;
  byte CargoCapacity = 0;
  int32_t Weight = 0;
  int32_t Price = 0;
  byte PricePercent = 0;
  int32_t OfferPrice = 0;
  byte Quantity = 0;
  ShortString<2> PictureFolder;
  byte Rank = 0;
  byte Unique = 0;
  word Speed = 0;
  byte Holder = 0;
  Arr<byte, 1, 5> Producers;
};

struct TAgencyUnit {
  word Reserved1 = 0;
  word Item = 0;
  TSkills Skills;
  byte Reserved2 = 0;
  byte Category = 0;
  byte Kind = 0;
  byte Location = 0;
  word Experience = 0;
  byte Rank = 0;
  byte CargoCapacity = 0;
  byte Converted = 0;
  int32_t Value = 0;
};

struct TCountry {
  ShortString<13> Name;
  byte Continent = 0;
  int32_t MapX = 0, MapY = 0;
  int32_t LabelX = 0, LabelY = 0;
  int32_t WorldX = 0, WorldY = 0;
  Arr<byte, 1, 8> Neighbours;
  byte Status = 0;
  word StatusDay = 0;
  byte StatusAllowed = 0;
  byte Opponent = 0;
  byte StationIndex = 0;
  byte StationType = 0;
  Arr<byte, 1, 3> ForceLevels;
  byte Level = 0;
  byte Patron = 0;
  sbyte Relation = 0;
  byte FlagIndex = 0;
  sbyte PriceDrift = 0;
};

struct TItemKind {
  ShortString<23> Name;
  int32_t Weight = 0;
  Arr<Arr<sbyte, 0, 3>, 1, 5> SkillBonus;  // [strength 1..5][rank 0..3]
  Arr<int32_t, 0, 3> Prices;               // by rank 0..3
};

struct TItemCategory {
  ShortString<27> Name;
  Arr<TItemKind, 1, 10> Kinds;
};

struct TStationType {
  ShortString<11> Name;
  byte Capacity = 0;
  Arr<byte, 1, 5> Defence;
};

struct TStation {
  byte Country = 0;
  byte Type = 0;
  byte Reserved = 0;
  Arr<byte, 1, 5> BaseDefence;
  Arr<byte, 1, 5> Defence;
};

struct TScenarioUnit {
  word Item = 0;
  byte Station = 0;
};

struct TScenarioStation {
  byte Type = 0;
  word Place = 0;
};

struct TRelationPreset {
  int32_t Spec = 0;
  int32_t Value = 0;
};

struct TEnemyGroupRow {
  byte Count = 0;
  byte Category = 0;
  byte Kind = 0;
  byte Reserved = 0;
  word Item = 0;
};

struct TEnemyGroup {
  byte Code = 0;
  word Leader = 0;
  byte Country = 0;
  byte Aggressive = 0;
  Arr<TEnemyGroupRow, 1, 3> Rows;
  byte HomeArea = 0;
  byte UnitCountry = 0;
};

struct TScenario {
  word Id = 0;
  ShortString<30> Title;
  byte ScoreTableNo = 0;
  byte GoalType = 0;
  word GoalTarget = 0, GoalAmount = 0, Days = 0;
  int32_t StartCash = 0;
  byte StartPlace = 0;
  Arr<TScenarioUnit, 1, 15> Units;
  Arr<TScenarioStation, 1, 15> Stations;
  Arr<TRelationPreset, 1, 10> Relations;
  word WorldCode = 0;
  sbyte RelationBias = 0;
  Arr<TEnemyGroup, 1, 20> Groups;
  byte BriefingVariant = 0;
};

struct TForceRow {
  byte Category = 0;
  byte Count = 0;
  word Item = 0;
};

struct TCombatSide {
  ShortString<20> Name;
  ShortString<20> Title;
  byte PictureKind = 0;
  word PictureId = 0;
  byte HQ = 0;
  byte PlaneSlot = 0;
};

struct TEncounter {
  word Code = 0;
  byte CombatType = 0;
  byte CombatCode = 0;
  byte Country = 0;
  byte SecondCountry = 0;
  byte Setting = 0;
  Arr<TForceRow, 1, 3> ForceRows;
  byte Result = 0;
  word UsableUnitCount = 0;
  byte EnemyFirst = 0;
  byte AtStation = 0;
  byte EnemyGroup = 0;
  Arr<TCombatSide, 1, 2> Sides;
  int32_t ContractMoney = 0;
  byte Station = 0;
  byte Turn = 1;
};

// ---- the battle in hand (never saved) ----
constexpr byte OwnerPlayer = 1;
constexpr byte OwnerComputer = 2;
constexpr byte OwnerNone = 100;  // an empty field
constexpr int MaxComputerUnits = 9;
constexpr int MaxRosterEntries = 60;

// One field of the board.
struct TBattleField {
  word X = 0;  // screen position of the field's 74 x 74 picture area
  word Y = 0;
  word Item = 0;  // catalogue id of the unit, 0 empty
  byte BackgroundNo = 100;  // 1..18 once the empty pictures are taken
  byte Strength = 0;  // current strength in the battle's combat type
  sbyte Rank = 0;
  word Experience = 0;  // only computer units carry experience here
  byte Moved = 0;  // the moved mark of one repositioning
  byte Owner = OwnerNone;
  word Slot = 0;  // OwnedUnits slot of a player unit; rank + 240 for a computer unit
  byte Colour = 0;  // ColourBlue or ColourRed
};

// The board by [side 1..2][column 0..2][row 1..3].
using TBattleBoard = Arr<Arr<Arr<TBattleField, 1, 3>, 0, 2>, 1, 2>;

struct TComputerForceUnit {
  word Item = 0;
  byte Experience = 0;
};
// The units the computer fields in this battle, in force-row order.
struct TComputerForce {
  byte Count = 0;
  Arr<TComputerForceUnit, 1, MaxComputerUnits> Units;
};

// A place of the deployment roster strip.
struct TRosterSlot {
  word X = 0;
  word Y = 0;
  word Item = 0;  // 0 an empty place
  word Slot = 0;  // the unit's OwnedUnits slot
};

struct TDayNewsEntry {
  byte Kind = 0;
  byte Country = 0;
  byte OldStatus = 0;  // in element 0: the count
  byte NewStatus = 0;
};

struct TEnemyMove {
  byte Group = 0;  // in element 0: the count
  byte From = 0;
  byte To = 0;
  byte Cover = 0;
  byte Reporter = 0;
};

struct TMissionLogEntry {
  byte Kind = 0;
  word Value = 0;  // in element 0: the count
};

struct TStatusQuota {
  byte Count = 0;
  byte Continent = 0;
};

struct TCountryGroup {
  byte Id = 0;
  std::bitset<256> Members;
};

struct TRankRange {
  int32_t MinRank = 0;
  int32_t MaxRank = 0;
};

struct TTender {
  word Item = 0;
  byte Country = 0;
  word Percent = 0;
};
