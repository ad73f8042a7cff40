// Saved games: the round trip of a mission in play, the file's layout, refused files, the write and the path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "game/NewGame.h"
#include "TestWorld.h"
#include "game/GameState.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/SaveLoad.h"
#include "shell/SavedGames.h"
#include "screens/MapScreen.h"
#include "world/Market.h"

namespace fs = std::filesystem;

namespace {

// Saves campaigns and loads them again at three levels: bytes through EncodeSavedGame and
// DecodeSavedGame, files through WriteSavedGame and ReadSavedGame, and the dialogs behind SaveGame
// and LoadGame. StartAwkwardMission supplies a game full of negative and borderline values,
// Snapshot keeps tables for comparison, and the small helpers find or change a value by its record
// number, so the layout checks and the damaged files share one addressing. Encoded bytes also
// serve as a fingerprint: when they are equal before and after a refused load, no saved field has
// changed.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream is closed, and so flushed, on return, so a caller can
// read the file at once.
void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads the little-endian 32-bit number n of a record. With records of 116 bytes, number 18 of
// record 1 starts at 116 + 72 = 188. There is no bounds check: the caller makes sure the bytes
// reach that far.
int32_t NumberAt(const std::string& bytes, int record, int n) {
  const std::size_t at = static_cast<std::size_t>(record) * SaveRecordSize + 4 * n;
  uint32_t u = 0;
  // The step through unsigned char matters where char is signed: a byte like 0x9C would otherwise
  // be sign-extended and fill the upper bits with ones.
  for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + b])) << (8 * b);
  return static_cast<int32_t>(u);
}

// Counterpart of NumberAt, used to damage one value in a good file. Shifting the unsigned form
// gives a negative number its two's complement bytes.
void SetNumber(std::string& bytes, int record, int n, int32_t v) {
  const std::size_t at = static_cast<std::size_t>(record) * SaveRecordSize + 4 * n;
  for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF);
}

unsigned char ByteAt(const std::string& bytes, int record, int offset) {
  return static_cast<unsigned char>(bytes[static_cast<std::size_t>(record) * SaveRecordSize + offset]);
}

// A text is a length byte followed by its characters. The two texts of a record start at 76 and
// 95, which leaves 18 characters for the first.
std::string TextAt(const std::string& bytes, int record, int offset) {
  const std::size_t at = static_cast<std::size_t>(record) * SaveRecordSize + offset;
  return bytes.substr(at + 1, static_cast<unsigned char>(bytes[at]));
}

// Record numbers of the sections with the built-in world (117 countries, 583 catalogue ids in use).
constexpr int CountryRecord(int c) { return 1 + c; }
// A section starts where the one before it ends: countries 1 to 117 fill records 2 to 118, so slot
// 0 is record 119 and slot 239 is record 358.
constexpr int UnitRecord(int slot) { return 119 + slot; }
// Four entries share a record, and entry 0 carries the count. Records 359 to 419 make 61 * 4 = 244
// places, entries 0 to 243.
constexpr int CargoRecord(int j) { return 359 + j; }
// Stations are numbered from 1, so the first is record 420 and the thirtieth 449, right before
// group 1 at 450.
constexpr int StationRecord(int s) { return 419 + s; }
constexpr int GroupRecord(int g) { return 449 + g; }
// Holds the highest catalogue id. The 583 records after it, 471 to 1053, belong to the ids in use;
// unused ids take no record, so past a gap the record number is less than 470 + id.
constexpr int HighestIdRecord = 470;
// Nine entries of two numbers share a record: entry 3 has its kind at number 6 and its value at 7.
// Records 1054 to 1104 hold entries 0 to 458.
constexpr int LogRecord(int r) { return 1054 + r; }

// The literal is split after \xED because a hex escape swallows every hex digit that follows, and
// "a" is one. The title is longer than the 18 characters of one text, so it needs both texts of
// its record.
const char* const LongTitle = "Operation Garc\xED" "a to Far Lands!";  // 30 characters

// Copies of every table a saved game holds.
struct Snapshot {
  TGameState game;
  TCountry countries[MaxCountries + 1];
  TAgencyUnit ownedUnits[251];
  TItem cargo[MaxListEntries + 1];
  Arr<TStation, 1, MaxStations> stations;
  Arr<TEnemyGroup, 1, MaxEnemyGroups> groups;
  TItem catalogue[MaxCatalogue + 1];
  TMissionLogEntry log[MaxMissionLog + 1];
  // Takes values and not references, so a later reset or load of the campaign leaves the snapshot
  // as it was. Built-in arrays cannot be assigned and go through std::copy; the Arr tables can.
  explicit Snapshot(const Campaign& camp) {
    game = camp.game;
    std::copy(std::begin(camp.countries), std::end(camp.countries), countries);
    std::copy(std::begin(camp.ownedUnits), std::end(camp.ownedUnits), ownedUnits);
    std::copy(std::begin(camp.cargoItems), std::end(camp.cargoItems), cargo);
    stations = camp.stations;
    groups = camp.enemyGroups;
    std::copy(std::begin(camp.catalogue), std::end(camp.catalogue), catalogue);
    std::copy(std::begin(camp.missionLog), std::end(camp.missionLog), log);
  }
};

// The search includes from itself, so a caller who wants a different id passes the last one plus
// 1. Entry 0 of the catalogue holds the highest id as the bound; 0 comes back when nothing is
// found.
word UsedIdAfter(const Campaign& camp, int from) {
  for (int id = from; id <= camp.catalogue[0].Id; ++id)
    if (camp.catalogue[id].Id != 0) return static_cast<word>(id);
  return 0;
}

// Finds a gap in the catalogue, an id below the highest whose entry is empty, or 0 if there is
// none. The refused files use it for cargo that names no item.
word UnusedId(const Campaign& camp) {
  for (int id = 1; id <= camp.catalogue[0].Id; ++id)
    if (camp.catalogue[id].Id == 0) return static_cast<word>(id);
  return 0;
}

// A folder of the test's own for the saved games it writes, removed at the end.
struct SaveFolder {
  fs::path dir;
  SaveFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, the counter the fixtures
    // within one program. Removing the folder first clears what an earlier process of the same id
    // may have left.
    dir = fs::temp_directory_path() / ("kormak_saves_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SaveFolder() {
    // The form with an error code does not throw; an exception leaving a destructor would end the
    // test program.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// A mission in play with every awkward value the file has to carry.
void StartAwkwardMission(Campaign& camp) {
  // Has to come first: it sets up the scenario, and the values below are laid over its result.
  StartScenario(camp, 3);
  camp.game.CombatPhase = 1020;
  camp.game.CurrentCountry = 40;
  camp.game.MapView = 4;
  // Four different bytes, so a swapped or lost byte shows; the layout test looks for them in the
  // order 04 03 02 01.
  camp.game.Cash = 0x01020304;
  camp.game.MaxCargo = 30000;
  camp.game.FreeCargo = -1250;  // below 0 after a battle
  camp.game.Speed = 480;
  camp.game.Reserved1[2] = 9;
  camp.game.PlayerName = "Garc\xED" "a Lorca";
  camp.game.AgencyName = "Blue Eagle Inc.";
  camp.game.Day = 5;
  camp.game.Hour = 14;
  camp.game.Minute = 7;
  camp.game.StartingCapital = 2500000;
  camp.game.DaysPassed = 1;
  camp.game.MapMode = 102;
  camp.game.FlightDays = 1;
  camp.game.FlightHours = 2;
  camp.game.FlightMinutes = 3;
  camp.game.DialogCode = 115;
  camp.game.DialogArg1 = -7;
  camp.game.DialogArg2 = 70000;
  camp.game.Difficulty = 3;
  camp.game.MissionResult = -1;
  camp.game.RelationBias = -20;
  camp.game.EncounterOutcome = 101;
  camp.game.DebugMessages = 1;
  camp.game.ScenarioName = LongTitle;
  camp.game.Welcome = 0;
  camp.game.BriefingVariant = 2;

  camp.countries[5].Relation = -100;
  camp.countries[6].PriceDrift = -3;
  camp.countries[7].Status = 5;
  camp.countries[7].Opponent = 8;
  camp.countries[7].StatusDay = 300;

  // The character in slot 0, a unit with a negative strength, a unit kept at a station.
  camp.ownedUnits[0] = TAgencyUnit{};
  // Built from catalogue entry 1, so the character's fields agree with the item it names.
  camp.ownedUnits[0].Item = 1;
  camp.ownedUnits[0].Category = camp.catalogue[1].Category;
  camp.ownedUnits[0].Kind = camp.catalogue[1].Kind;
  camp.ownedUnits[0].Skills = camp.catalogue[1].Skills;
  camp.ownedUnits[0].Value = camp.catalogue[1].Price;
  // Not part of the file. The round trip later sets it to 0 in memory and expects the load to
  // leave that 0 alone.
  camp.ownedUnits[0].Converted = 1;
  const word unit = UsedIdAfter(camp, 100);
  camp.ownedUnits[1].Item = unit;
  // Saved as the single byte 251, which the load has to turn back into -5.
  camp.ownedUnits[1].Skills[3] = -5;
  camp.ownedUnits[1].Experience = 47;
  camp.ownedUnits[1].Rank = 2;
  camp.ownedUnits[2].Item = UsedIdAfter(camp, unit + 1);
  camp.ownedUnits[2].Location = 12;
  camp.ownedUnits[2].Value = 750000;
  // Slot 239 is the last one saved; the slots above it exist in memory only.
  camp.ownedUnits[239].Item = UsedIdAfter(camp, 300);
  camp.stations[1].Country = 12;
  camp.stations[1].Type = 2;
  for (int t = 1; t <= 5; ++t) {
    // The two tables get different values, 10 * t and 9 * t, so mixing them up would show:
    // Defence[5] is 45 and BaseDefence[5] is 50.
    camp.stations[1].BaseDefence[t] = static_cast<byte>(10 * t);
    camp.stations[1].Defence[t] = static_cast<byte>(9 * t);
  }
  // Country 12 points back at station 1 and repeats its type, so the two tables agree about the
  // same station.
  camp.countries[12].StationIndex = 1;
  camp.countries[12].StationType = 2;

  // Fourteen cargo entries, each with its price paid, local offer and pieces.
  for (int i = 0; i <= MaxListEntries; ++i) camp.cargoItems[i] = EmptyItem();
  // Entry 0 is no item: its Id carries the number of entries in use.
  camp.cargoItems[0].Id = 14;
  word id = 0;
  for (int i = 1; i <= 14; ++i) {
    // Starting 20 past the last id gives a rising series, so the fourteen entries are all
    // different items spread over the catalogue.
    id = UsedIdAfter(camp, id + 20);
    camp.cargoItems[i] = camp.catalogue[id];
    // The price paid is overwritten after the copy, so a load that took the price from the
    // catalogue instead of the file would be noticed.
    camp.cargoItems[i].Price = 1000 * i;
    // Every third entry has no local offer: entry 3 gets 0 and entry 4 gets 4800. The 0 has to
    // survive as well.
    camp.cargoItems[i].OfferPrice = i % 3 == 0 ? 0 : 1200 * i;
    camp.cargoItems[i].Quantity = static_cast<byte>(i);
  }

  camp.enemyGroups[2].Aggressive = 1;
  // 250 is past the 117 countries, and a group's country has to come through a save and load
  // unchanged all the same.
  camp.enemyGroups[2].Country = 250;
  camp.enemyGroups[2].HomeArea = 203;
  camp.enemyGroups[2].Rows[3].Count = 4;

  // Producers, Holder and Unique are the catalogue fields a game can change and the file carries;
  // the round trip compares them for all ids.
  const word changed = UsedIdAfter(camp, 200);
  camp.catalogue[changed].Producers[3] = 7;
  camp.catalogue[changed].Holder = 10;
  camp.catalogue[changed].Unique = 1;

  // Entry 0 holds the count in Value, here 3 for the entries below. The last of them names 597,
  // the highest catalogue id.
  camp.missionLog[0].Value = 3;
  camp.missionLog[1] = {1, 250};
  camp.missionLog[2] = {4, 17};
  camp.missionLog[3] = {1, 597};
}

}  // namespace

class SavedGames : public CampaignTest {
 protected:
  SaveFolder folder;
  // Declared after folder because members are initialised in that order and this one refers into
  // it.
  const fs::path& dir = folder.dir;

  // The leading :: picks the free function; without it the name would find this method, which
  // takes no argument.
  void StartAwkwardMission() { ::StartAwkwardMission(camp); }

  std::string SaveToFile(const std::string& name) {
    std::string error;
    // An ASSERT macro cannot stand in a function that returns a value, so a failed save is
    // reported here and the test goes on with what can be read.
    EXPECT_TRUE(WriteSavedGame(camp, (dir / name).string(), error)) << error;
    return ReadAll(dir / name);
  }
};

// ---------------------------------------------------------------- round trip

TEST_F(SavedGames, RoundTripKeepsEverySavedFieldAndLeavesTheRest) {
  StartAwkwardMission();
  // Taken before the save and the reset, as the reference for what the load has to bring back.
  const auto before = std::make_unique<Snapshot>(camp);
  const std::string file = SaveToFile("game.sav");

  // The menu's world: reset after the last game, with values the file does not hold.
  ResetWorld(camp);
  camp.game.Score = 4242;
  camp.game.TutorialMode = 1;
  camp.ownedUnits[0].Converted = 0;
  // Slot 245, cargo entry 247 and log entry 470 lie past the last saved ones (239, 243 and 458),
  // so the load must leave them as set here.
  camp.ownedUnits[245].Item = 3;
  camp.cargoItems[247].Price = 99;
  camp.enemyGroups[2].UnitCountry = 33;
  camp.missionLog[470] = {1, 5};
  // The second reference, for what the load must not replace: Origin is compared with this state
  // and not with the saved game.
  const auto menu = std::make_unique<Snapshot>(camp);

  std::string error;
  ASSERT_TRUE(ReadSavedGame(camp, (dir / "game.sav").string(), error)) << error;
  const Snapshot& b = *before;
  const TGameState& g = camp.game;

  EXPECT_EQ(g.CombatPhase, b.game.CombatPhase);
  EXPECT_EQ(g.CurrentCountry, 40);
  EXPECT_EQ(g.MapView, b.game.MapView);
  EXPECT_EQ(g.Cash, 0x01020304);
  EXPECT_EQ(g.MaxCargo, b.game.MaxCargo);
  EXPECT_EQ(g.FreeCargo, -1250);
  EXPECT_EQ(g.Speed, b.game.Speed);
  EXPECT_EQ(g.Reserved1[2], 9);
  EXPECT_EQ(g.PlayerName.Str(), "Garc\xED" "a Lorca");
  EXPECT_EQ(g.AgencyName.Str(), "Blue Eagle Inc.");
  EXPECT_EQ(g.CountryCount, 117);
  EXPECT_EQ(g.Day, 5);
  EXPECT_EQ(g.Hour, 14);
  EXPECT_EQ(g.Minute, 7);
  EXPECT_EQ(g.StartingCapital, b.game.StartingCapital);
  EXPECT_EQ(g.DaysPassed, 1);
  EXPECT_EQ(g.MapMode, 102);
  EXPECT_EQ(g.FlightDays, 1);
  EXPECT_EQ(g.FlightHours, 2);
  EXPECT_EQ(g.FlightMinutes, 3);
  EXPECT_EQ(g.DialogCode, 115);
  EXPECT_EQ(g.DialogArg1, -7);
  EXPECT_EQ(g.DialogArg2, 70000);
  EXPECT_EQ(g.Difficulty, 3);
  EXPECT_EQ(g.GoalType, b.game.GoalType);
  EXPECT_EQ(g.MissionResult, -1);
  EXPECT_EQ(g.GoalTarget, b.game.GoalTarget);
  EXPECT_EQ(g.GoalAmount, b.game.GoalAmount);
  EXPECT_EQ(g.DeadlineDay, b.game.DeadlineDay);
  EXPECT_EQ(g.RelationBias, -20);
  EXPECT_EQ(g.EncounterOutcome, 101);
  EXPECT_EQ(g.DebugMessages, 1);
  EXPECT_EQ(g.ScenarioName.Str(), LongTitle);  // the whole title, not only 18 characters
  EXPECT_EQ(g.ScenarioIndex, 3);
  EXPECT_EQ(g.Welcome, 0);
  EXPECT_EQ(g.BriefingVariant, 2);
  EXPECT_EQ(g.Score, 4242);  // not saved
  EXPECT_EQ(g.TutorialMode, 1);

  for (int c = 1; c <= 117; ++c) {
    SCOPED_TRACE("country " + std::to_string(c));
    const TCountry &k = camp.countries[c], &o = b.countries[c];
    EXPECT_EQ(k.Status, o.Status);
    EXPECT_EQ(k.StatusDay, o.StatusDay);
    EXPECT_EQ(k.StatusAllowed, o.StatusAllowed);
    EXPECT_EQ(k.Opponent, o.Opponent);
    EXPECT_EQ(k.StationIndex, o.StationIndex);
    EXPECT_EQ(k.StationType, o.StationType);
    EXPECT_EQ(k.Relation, o.Relation);
    EXPECT_EQ(k.PriceDrift, o.PriceDrift);
  }
  EXPECT_EQ(camp.countries[5].Relation, -100);
  EXPECT_EQ(camp.countries[6].PriceDrift, -3);

  // Goes up to slot 239, the range the file holds; slot 245 is checked apart, against memory.
  for (int s = 0; s < 240; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    const TAgencyUnit &u = camp.ownedUnits[s], &o = b.ownedUnits[s];
    EXPECT_EQ(u.Item, o.Item);
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(u.Skills[t], o.Skills[t]);
    EXPECT_EQ(u.Category, o.Category);
    EXPECT_EQ(u.Kind, o.Kind);
    EXPECT_EQ(u.Location, o.Location);
    EXPECT_EQ(u.Experience, o.Experience);
    EXPECT_EQ(u.Rank, o.Rank);
    EXPECT_EQ(u.CargoCapacity, o.CargoCapacity);
    EXPECT_EQ(u.Value, o.Value);
  }
  EXPECT_EQ(camp.ownedUnits[0].Item, 1);
  EXPECT_EQ(camp.ownedUnits[1].Skills[3], -5);
  EXPECT_EQ(camp.ownedUnits[2].Location, 12);
  EXPECT_EQ(camp.ownedUnits[0].Converted, 0);  // as memory held it
  EXPECT_EQ(camp.ownedUnits[245].Item, 3);

  EXPECT_EQ(camp.cargoItems[0].Id, 14);
  for (int i = 1; i <= 14; ++i) {
    SCOPED_TRACE("cargo " + std::to_string(i));
    const TItem &e = camp.cargoItems[i], &o = b.cargo[i];
    EXPECT_EQ(e.Id, o.Id);
    // The price paid is the one from the file. Name, weight and the like are compared with the
    // catalogue below, as the file does not carry them.
    EXPECT_EQ(e.Price, 1000 * i);
    EXPECT_EQ(e.OfferPrice, o.OfferPrice);
    EXPECT_EQ(e.Quantity, i);
    // The rest of the entry comes from the catalogue.
    EXPECT_EQ(e.Name.Str(), camp.catalogue[e.Id].Name.Str());
    EXPECT_EQ(e.Weight, camp.catalogue[e.Id].Weight);
    EXPECT_EQ(e.Category, camp.catalogue[e.Id].Category);
    EXPECT_EQ(e.Picture.Str(), camp.catalogue[e.Id].Picture.Str());
  }
  EXPECT_EQ(camp.cargoItems[247].Price, 99);

  for (int s = 1; s <= MaxStations; ++s) {
    const TStation &x = camp.stations[s], &o = b.stations[s];
    EXPECT_EQ(x.Country, o.Country);
    EXPECT_EQ(x.Type, o.Type);
    for (int t = 1; t <= 5; ++t) {
      EXPECT_EQ(x.BaseDefence[t], o.BaseDefence[t]);
      EXPECT_EQ(x.Defence[t], o.Defence[t]);
    }
  }
  EXPECT_EQ(camp.stations[1].Defence[5], 45);

  for (int n = 1; n <= MaxEnemyGroups; ++n) {
    SCOPED_TRACE("group " + std::to_string(n));
    const TEnemyGroup &x = camp.enemyGroups[n], &o = b.groups[n];
    EXPECT_EQ(x.Code, o.Code);
    EXPECT_EQ(x.Leader, o.Leader);
    EXPECT_EQ(x.Country, o.Country);
    EXPECT_EQ(x.Aggressive, o.Aggressive);
    EXPECT_EQ(x.HomeArea, o.HomeArea);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(x.Rows[r].Count, o.Rows[r].Count);
      EXPECT_EQ(x.Rows[r].Category, o.Rows[r].Category);
      EXPECT_EQ(x.Rows[r].Kind, o.Rows[r].Kind);
      EXPECT_EQ(x.Rows[r].Item, o.Rows[r].Item);
    }
  }
  EXPECT_EQ(camp.enemyGroups[2].UnitCountry, 33);

  // Starts at 0, since entry 0 holds the highest id, and runs through the unused ids too, whose Id
  // must still be 0.
  for (int id = 0; id <= camp.catalogue[0].Id; ++id) {
    SCOPED_TRACE("catalogue " + std::to_string(id));
    EXPECT_EQ(camp.catalogue[id].Id, b.catalogue[id].Id);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(camp.catalogue[id].Producers[p], b.catalogue[id].Producers[p]);
    EXPECT_EQ(camp.catalogue[id].Holder, b.catalogue[id].Holder);
    EXPECT_EQ(camp.catalogue[id].Unique, b.catalogue[id].Unique);
    EXPECT_EQ(camp.catalogue[id].Origin, menu->catalogue[id].Origin);  // where this run placed the persons
  }

  EXPECT_EQ(camp.missionLog[0].Value, 3);
  for (int e = 1; e <= 458; ++e) {
    EXPECT_EQ(camp.missionLog[e].Kind, b.log[e].Kind);
    EXPECT_EQ(camp.missionLog[e].Value, b.log[e].Value);
  }
  EXPECT_EQ(camp.missionLog[470].Value, 5);

  // Saved again, the game gives the same file.
  EXPECT_EQ(EncodeSavedGame(camp), file);
}

// A campaign other than the one in play saves its own fields.
TEST_F(SavedGames, ACampaignSavesItsOwnTables) {
  StartAwkwardMission();
  const std::string inPlay = EncodeSavedGame(camp);
  // An independent copy with three changes; whatever the encoder took from camp instead of its
  // argument would show the old values.
  auto other = std::make_unique<Campaign>(camp);
  other->game.Cash = 777;
  other->ownedUnits[4].Experience = 4321;
  const word id = UsedIdAfter(camp, 300);
  other->catalogue[id].Holder = 100;
  const std::string bytes = EncodeSavedGame(*other);
  EXPECT_EQ(NumberAt(bytes, 0, 4), 777);
  EXPECT_EQ(NumberAt(bytes, UnitRecord(4), 11), 4321);
  int record = HighestIdRecord;
  // Finds the record of an id by counting the used ids up to and including it, because gaps take
  // no record. Adding 470 + id directly would overshoot after the first gap.
  for (int k = 1; k <= id; ++k) record += camp.catalogue[k].Id != 0;
  EXPECT_EQ(NumberAt(bytes, record, 5), 100);
  // Encoding the other campaign, and changing it, must leave the one in play as it was.
  EXPECT_EQ(EncodeSavedGame(camp), inPlay);
  camp = *other;
  EXPECT_EQ(EncodeSavedGame(camp), bytes);
}

// A load reads the file against the campaign it is given and fills that one only; the campaign in play
// is neither read nor touched.
TEST_F(SavedGames, ALoadFillsOnlyTheCampaignItIsGiven) {
  StartAwkwardMission();
  const std::string bytes = EncodeSavedGame(camp);
  ResetWorld(camp);
  const std::string menu = EncodeSavedGame(camp);

  auto own = std::make_unique<Campaign>(camp);
  ASSERT_TRUE(DecodeSavedGame(*own, bytes, "own.sav").Loaded());
  EXPECT_EQ(EncodeSavedGame(*own), bytes);
  // The file has no section for the market, so a filled one must have been built by the load.
  // Entry 0's Id is the number of offers.
  EXPECT_GT(own->marketOffers[0].Id, 0);  // its market is built
  EXPECT_EQ(EncodeSavedGame(camp), menu);
  EXPECT_EQ(camp.marketOffers[0].Id, 0);

  // Its own world decides what fits: a file the campaign in play would take is foreign to a campaign
  // of another country count, and that campaign stays as it was.
  auto other = std::make_unique<Campaign>(camp);
  // One country fewer than the 117 in the file is enough to make the file foreign.
  other->game.CountryCount = 116;
  const std::string before = EncodeSavedGame(*other);
  EXPECT_EQ(DecodeSavedGame(*other, bytes, "own.sav").refusal, LoadRefusal::Foreign);
  EXPECT_EQ(EncodeSavedGame(*other), before);
  EXPECT_TRUE(DecodeSavedGame(camp, bytes, "own.sav").Loaded());
}

// A load is whole without the menu: the country the game stands in offers its goods, priced there.
TEST_F(SavedGames, ALoadBuildsTheMarketOfTheCountryTheAgencyStandsIn) {
  StartAwkwardMission();
  SaveToFile("game.sav");
  std::string damaged = ReadAll(dir / "game.sav");
  // Number 1 of record 0 is the current country.
  SetNumber(damaged, 0, 1, 0);  // no country: refused
  WriteAll(dir / "damaged.sav", damaged);
  ResetWorld(camp);
  // A made-up market of one offer, item 7 at price 1. The refused load must leave it, the good one
  // must replace it.
  camp.marketOffers[0].Id = 1;
  camp.marketOffers[1].Id = 7;
  camp.marketOffers[1].Price = 1;

  std::string error;
  EXPECT_FALSE(ReadSavedGame(camp, (dir / "damaged.sav").string(), error));
  EXPECT_EQ(camp.marketOffers[0].Id, 1);
  EXPECT_EQ(camp.marketOffers[1].Price, 1);

  ASSERT_TRUE(ReadSavedGame(camp, (dir / "game.sav").string(), error)) << error;
  ASSERT_EQ(camp.game.CurrentCountry, 40);
  std::vector<std::pair<word, int32_t>> loaded;
  // Copied out now, because BuildCountryMarket below overwrites the same table.
  for (int i = 0; i <= MaxListEntries; ++i) loaded.emplace_back(camp.marketOffers[i].Id, camp.marketOffers[i].Price);
  EXPECT_GT(loaded[0].first, 1);
  // Building again must give the same ids and prices. This holds only if the load called the
  // builder after all the fields it reads were restored.
  BuildCountryMarket(camp);
  for (int i = 0; i <= MaxListEntries; ++i) {
    EXPECT_EQ(loaded[i].first, camp.marketOffers[i].Id) << i;
    EXPECT_EQ(loaded[i].second, camp.marketOffers[i].Price) << i;
  }
}

// ---------------------------------------------------------------- layout

TEST_F(SavedGames, FileHas1105LittleEndianRecordsInTheSectionOrder) {
  StartAwkwardMission();
  EXPECT_EQ(SavedGameRecordCount(camp), 1105);
  const std::string f = SaveToFile("layout.sav");
  // 1105 records of 116 bytes make 128180. The assertion ends the test on another size, as the
  // checks below index straight into the string.
  ASSERT_EQ(f.size(), 128180u);

  // Section 1: the running game.
  EXPECT_EQ(NumberAt(f, 0, 1), 40);  // CurrentCountry at offset 4
  // Compares raw bytes instead of using NumberAt, so the byte order is checked independently of
  // the helper.
  EXPECT_EQ(f.substr(16, 4), std::string("\x04\x03\x02\x01", 4));  // Cash, least significant byte first
  EXPECT_EQ(NumberAt(f, 0, 2), 0);
  EXPECT_EQ(NumberAt(f, 0, 6), -1250);
  EXPECT_EQ(NumberAt(f, 0, 9), 9);  // the second reserved word
  EXPECT_EQ(NumberAt(f, 0, 11), 117);
  EXPECT_EQ(NumberAt(f, 0, 17), 2);  // the briefing variant, where the format writes 0
  EXPECT_EQ(NumberAt(f, 0, 18), 0);
  EXPECT_EQ(TextAt(f, 0, 76), "Garc\xED" "a Lorca");
  EXPECT_EQ(TextAt(f, 0, 95), "Blue Eagle Inc.");
  EXPECT_EQ(ByteAt(f, 0, 114), 1);
  EXPECT_EQ(ByteAt(f, 0, 115), 0);  // Welcome

  // Section 2: the mission; the title's first 18 characters, the rest in the second text.
  EXPECT_EQ(f.substr(SaveRecordSize + 48, 4), std::string("\xFF\xFF\xFF\xFF", 4));  // MissionResult -1
  EXPECT_EQ(NumberAt(f, 1, 17), -20);
  EXPECT_EQ(NumberAt(f, 1, 18), 3);
  // The 30 characters are split 18 and 12 over the texts at 76 and 95.
  EXPECT_EQ(TextAt(f, 1, 76), std::string(LongTitle).substr(0, 18));
  EXPECT_EQ(TextAt(f, 1, 95), std::string(LongTitle).substr(18));
  EXPECT_EQ(ByteAt(f, 1, 114), 1);  // DebugMessages
  EXPECT_EQ(ByteAt(f, 1, 115), 1);

  // Section 3: signed values go sign-extended; what a record does not use stays cleared.
  EXPECT_EQ(f.substr(CountryRecord(5) * SaveRecordSize + 16, 4), std::string("\x9C\xFF\xFF\xFF", 4));
  EXPECT_EQ(NumberAt(f, CountryRecord(6), 5), -3);
  EXPECT_EQ(NumberAt(f, CountryRecord(7), 1), 300);
  EXPECT_EQ(NumberAt(f, CountryRecord(12), 2), 1);
  // A country uses numbers 0 to 6; the others must be 0, not left over from another record.
  for (int n = 7; n <= 18; ++n) EXPECT_EQ(NumberAt(f, CountryRecord(5), n), 0);
  EXPECT_EQ(ByteAt(f, CountryRecord(5), 76), 0);
  EXPECT_EQ(ByteAt(f, CountryRecord(5), 115), 1);

  // Section 4: a strength is stored as its byte; section 5: four cargo entries a record.
  EXPECT_EQ(NumberAt(f, UnitRecord(0), 1), 1);
  // -5 as a byte is 256 - 5 = 251, with no sign extension, unlike the relation of -100 above.
  EXPECT_EQ(NumberAt(f, UnitRecord(1), 4), 251);
  EXPECT_EQ(NumberAt(f, UnitRecord(2), 10), 12);
  EXPECT_EQ(NumberAt(f, UnitRecord(239), 1), camp.ownedUnits[239].Item);
  EXPECT_EQ(NumberAt(f, CargoRecord(0), 0), 14);
  // Entry 5 is the second of record 1, because 5 = 4 * 1 + 1, and its price follows the id. Entry
  // 14 sits in record 3 at place 2, with its pieces as the fourth number.
  EXPECT_EQ(NumberAt(f, CargoRecord(1), 4 * 1 + 1), 5000);  // entry 5's price paid
  EXPECT_EQ(NumberAt(f, CargoRecord(3), 4 * 2 + 3), 14);    // entry 14's pieces
  // Four entries fill numbers 0 to 15, so 16 stays clear.
  EXPECT_EQ(NumberAt(f, CargoRecord(0), 16), 0);

  // Sections 6 to 10.
  EXPECT_EQ(NumberAt(f, StationRecord(1), 0), 12);
  EXPECT_EQ(NumberAt(f, StationRecord(1), 12), 45);
  EXPECT_EQ(NumberAt(f, GroupRecord(2), 2), 250);
  EXPECT_EQ(NumberAt(f, GroupRecord(2), 13), 4);  // row 3's count
  EXPECT_EQ(NumberAt(f, GroupRecord(2), 18), 203);
  EXPECT_EQ(ByteAt(f, GroupRecord(2), 114), 1);
  EXPECT_EQ(NumberAt(f, HighestIdRecord, 0), 597);
  EXPECT_EQ(NumberAt(f, HighestIdRecord + 1, 0), camp.catalogue[1].Producers[1]);
  EXPECT_EQ(NumberAt(f, LogRecord(0), 1), 3);
  EXPECT_EQ(NumberAt(f, LogRecord(0), 6), 1);
  EXPECT_EQ(NumberAt(f, LogRecord(0), 7), 597);
  // Nine entries fill numbers 0 to 17; the last number of the record is unused even in the last
  // log record.
  EXPECT_EQ(NumberAt(f, LogRecord(50), 18), 0);
}

TEST_F(SavedGames, FileWrittenWithoutTheLongTitleOrVariantStillLoads) {
  StartAwkwardMission();
  std::string f = SaveToFile("plain.sav");
  // As the format writes them: the second text of the mission empty, the briefing variant 0.
  f[SaveRecordSize + 95] = 0;
  SetNumber(f, 0, 17, 0);
  // A file longer than the game is read up to the game's end.
  f += std::string(500, '\x7F');
  // The 500 appended bytes are not 0, so reading past the game's end would bring in visible
  // values.
  WriteAll(dir / "plain.sav", f);
  ResetWorld(camp);
  std::string error;
  ASSERT_TRUE(ReadSavedGame(camp, (dir / "plain.sav").string(), error)) << error;
  // With the length byte of the second text at 0, the title ends after the 18 characters of the
  // first.
  EXPECT_EQ(camp.game.ScenarioName.Str(), std::string(LongTitle).substr(0, 18));
  EXPECT_EQ(camp.game.BriefingVariant, 0);
  EXPECT_EQ(camp.game.Cash, 0x01020304);
  EXPECT_EQ(camp.missionLog[3].Value, 597);
}

TEST_F(SavedGames, CountsBeyondTheSavedEntriesAreCutToWhatTheFileHolds) {
  StartAwkwardMission();
  // Both counts are larger than the file has room for: 243 cargo entries and 458 log entries. The
  // save writes the smaller number instead of failing.
  camp.cargoItems[0].Id = 250;
  camp.missionLog[0].Value = 500;
  const std::string f = SaveToFile("full.sav");
  EXPECT_EQ(NumberAt(f, CargoRecord(0), 0), 243);
  EXPECT_EQ(NumberAt(f, LogRecord(0), 1), 458);

  // A file whose counts name entries it does not hold loads with the counts it can fill.
  std::string g = f;
  // These counts are put back into the file by hand, so the load has to cut them itself. Counts of
  // 300 and 600 are no longer cut but refused as damaged, as the next test shows.
  SetNumber(g, CargoRecord(0), 0, 250);
  SetNumber(g, LogRecord(0), 1, 500);
  WriteAll(dir / "counts.sav", g);
  ResetWorld(camp);
  std::string error;
  ASSERT_TRUE(ReadSavedGame(camp, (dir / "counts.sav").string(), error)) << error;
  EXPECT_EQ(camp.cargoItems[0].Id, 243);
  EXPECT_EQ(camp.missionLog[0].Value, 458);
}

// ---------------------------------------------------------------- refused files

TEST_F(SavedGames, ShortForeignOrDamagedFilesAreRefusedAndChangeNothing) {
  StartAwkwardMission();
  const std::string good = SaveToFile("good.sav");
  ASSERT_EQ(good.size(), 128180u);
  // The highest id is 597 and 583 ids are in use, so the catalogue has gaps to choose from.
  const word unused = UnusedId(camp);
  ASSERT_NE(unused, 0);

  std::string noise(good.size(), '\0');
  uint32_t seed = 12345;
  for (char& c : noise) {
    // A linear congruential generator with a fixed seed, so the noise is the same in every run.
    // The top byte is used because the low bits of such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }

  struct Case {
    const char* what;
    std::function<std::string()> bytes;
    LoadRefusal refusal;  // None: any refusal (noise may read as either)
    // Compared as well, so for files that are too short or foreign the result has to report -1, no
    // single record.
    int record = -1;      // the damaged record
  };
  auto patched = [&](int record, int n, int32_t v) {
    // The lambda runs later, in the loop over the cases: the three numbers are copied into it,
    // while good is held by reference and has to outlive the table. Each call patches a fresh
    // copy, so the damage does not add up.
    return [=, &good] {
      std::string b = good;
      SetNumber(b, record, n, v);
      return b;
    };
  };
  // The damaged values sit mostly just past a limit: country 118 of 117, station 31 of 30. The 720
  // zero bytes are shorter than a game and yet foreign, not too short: once record 0 is complete,
  // its country count decides before the length does.
  const std::vector<Case> cases = {
      {"empty file", [] { return std::string(); }, LoadRefusal::TooShort},
      {"cut inside the first record", [&] { return good.substr(0, 50); }, LoadRefusal::TooShort},
      {"cut in the cargo", [&] { return good.substr(0, 400 * SaveRecordSize); }, LoadRefusal::TooShort},
      {"cut in the catalogue", [&] { return good.substr(0, 800 * SaveRecordSize + 7); }, LoadRefusal::TooShort},
      {"one byte short", [&] { return good.substr(0, good.size() - 1); }, LoadRefusal::TooShort},
      {"a score table", [] { return std::string(720, '\0'); }, LoadRefusal::Foreign},
      {"zeros", [&] { return std::string(good.size(), '\0'); }, LoadRefusal::Foreign},
      {"noise", [&] { return noise; }, LoadRefusal::None},
      {"another country count", patched(0, 11, 200), LoadRefusal::Foreign},
      {"another catalogue", patched(HighestIdRecord, 0, 5000), LoadRefusal::Foreign},
      {"current country 0", patched(0, 1, 0), LoadRefusal::Damaged, 0},
      {"current country past the countries", patched(0, 1, 118), LoadRefusal::Damaged, 0},
      {"hour beyond a byte", patched(0, 13, 300), LoadRefusal::Damaged, 0},
      {"mission number past the table", patched(1, 18, 40), LoadRefusal::Damaged, 1},
      {"political status 7", patched(CountryRecord(9), 0, 7), LoadRefusal::Damaged, CountryRecord(9)},
      {"station record 31", patched(CountryRecord(9), 2, 31), LoadRefusal::Damaged, CountryRecord(9)},
      {"unit beyond the catalogue", patched(UnitRecord(4), 1, 2000), LoadRefusal::Damaged, UnitRecord(4)},
      {"unit at country 200", patched(UnitRecord(2), 10, 200), LoadRefusal::Damaged, UnitRecord(2)},
      {"cargo count 300", patched(CargoRecord(0), 0, 300), LoadRefusal::Damaged, CargoRecord(0)},
      {"cargo of an empty catalogue slot", patched(CargoRecord(2), 0, unused), LoadRefusal::Damaged, CargoRecord(2)},
      {"station type 9", patched(StationRecord(3), 1, 9), LoadRefusal::Damaged, StationRecord(3)},
      {"group leader beyond the catalogue", patched(GroupRecord(1), 1, 60000), LoadRefusal::Damaged, GroupRecord(1)},
      {"producer past the countries", patched(HighestIdRecord + 5, 2, 140), LoadRefusal::Damaged, HighestIdRecord + 5},
      {"mission log count 600", patched(LogRecord(0), 1, 600), LoadRefusal::Damaged, LogRecord(0)},
      {"mission log entry 5000", patched(LogRecord(0), 3, 5000), LoadRefusal::Damaged, LogRecord(0)},
      {"day beyond a word", patched(0, 12, 70000), LoadRefusal::Damaged, 0},
      {"goal type 8", patched(1, 11, 8), LoadRefusal::Damaged, 1},
      {"goal target beyond the catalogue", patched(1, 13, 1001), LoadRefusal::Damaged, 1},
      {"opponent past the countries", patched(CountryRecord(9), 6, 118), LoadRefusal::Damaged, CountryRecord(9)},
      {"station building type 6", patched(CountryRecord(9), 3, 6), LoadRefusal::Damaged, CountryRecord(9)},
      {"unit skill beyond a byte", patched(UnitRecord(2), 3, 300), LoadRefusal::Damaged, UnitRecord(2)},
      {"unit category 11", patched(UnitRecord(2), 8, 11), LoadRefusal::Damaged, UnitRecord(2)},
      {"unit kind 11", patched(UnitRecord(2), 9, 11), LoadRefusal::Damaged, UnitRecord(2)},
      {"station in country 118", patched(StationRecord(3), 0, 118), LoadRefusal::Damaged, StationRecord(3)},
      {"group row category 11", patched(GroupRecord(1), 4, 11), LoadRefusal::Damaged, GroupRecord(1)},
      {"group row kind 11", patched(GroupRecord(1), 5, 11), LoadRefusal::Damaged, GroupRecord(1)},
      {"group row unit beyond the catalogue", patched(GroupRecord(1), 7, 2000), LoadRefusal::Damaged, GroupRecord(1)},
  };

  ResetWorld(camp);
  // Score is not saved, so the encoded state cannot show a change to it; it is compared on its
  // own.
  camp.game.Score = 77;
  const std::string state = EncodeSavedGame(camp);
  const std::string title = camp.game.ScenarioName.Str();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(dir / "bad.sav", c.bytes());
    std::string error;
    // The two forms of ReadSavedGame are run on the same file and must agree, down to the message
    // text.
    const LoadResult result = ReadSavedGame(camp, (dir / "bad.sav").string());
    EXPECT_FALSE(result.Loaded());
    if (c.refusal != LoadRefusal::None) {
      EXPECT_EQ(result.refusal, c.refusal) << result.message;
      EXPECT_EQ(result.record, c.record) << result.message;
    }
    EXPECT_FALSE(ReadSavedGame(camp, (dir / "bad.sav").string(), error));
    EXPECT_EQ(error, result.message);
    // rfind with start 0 can match only at the beginning, so this asks whether the message starts
    // with the prefix.
    EXPECT_EQ(error.rfind("Could not load the saved game " + (dir / "bad.sav").string() + ": ", 0), 0u) << error;
    EXPECT_EQ(EncodeSavedGame(camp), state);
    EXPECT_EQ(camp.game.ScenarioName.Str(), title);
    EXPECT_EQ(camp.game.Score, 77);
  }

  std::string error;
  EXPECT_EQ(ReadSavedGame(camp, (dir / "missing.sav").string()).refusal, LoadRefusal::Missing);
  EXPECT_FALSE(ReadSavedGame(camp, (dir / "missing.sav").string(), error));
  EXPECT_NE(error.find("cannot be opened"), std::string::npos);
  EXPECT_FALSE(ReadSavedGame(camp, dir.string(), error));  // a folder
  EXPECT_EQ(EncodeSavedGame(camp), state);
}

// ---------------------------------------------------------------- writing

TEST_F(SavedGames, WriteGoesThroughATemporaryFileRenamedOverTheOld) {
  StartAwkwardMission();
  const fs::path target = dir / "game.sav";
  WriteAll(target, "the earlier save");

  // The temporary file cannot be made: the earlier file stays whole and the failure is reported.
  fs::create_directory(dir / "game.sav.tmp");
  std::string error;
  // A folder under the temporary file's name blocks the write even for a user whom file
  // permissions would not stop.
  EXPECT_FALSE(WriteSavedGame(camp, target.string(), error));
  EXPECT_EQ(error.rfind("Could not save the game to " + target.string() + ": ", 0), 0u) << error;
  EXPECT_EQ(ReadAll(target), "the earlier save");

  fs::remove(dir / "game.sav.tmp");
  ASSERT_TRUE(WriteSavedGame(camp, target.string(), error)) << error;
  EXPECT_EQ(ReadAll(target), EncodeSavedGame(camp));
  // The rename uses up the temporary file; one left behind would mean the target was written some
  // other way.
  EXPECT_FALSE(fs::exists(dir / "game.sav.tmp"));

  // Saving does not create missing folders, so the second check finds none.
  EXPECT_FALSE(WriteSavedGame(camp, (dir / "no such folder" / "x.sav").string(), error));
  EXPECT_FALSE(fs::exists(dir / "no such folder"));
}

// ---------------------------------------------------------------- dialogs and paths

class SavedGamePaths : public CampaignTest {};

TEST_F(SavedGamePaths, ProposedNameAndFilePath) {
  struct Proposal {
    const char* title;
    word day;
    byte hour, minute;
    const char* expected;
  };
  // The loop overwrites title and time in the fixture's campaign; they are put back after it.
  const TGameState kept = camp.game;
  // Day, hour and minute follow the T without padding: 5, 14 and 7 give T5147, and 1, 0, 0 give
  // T100. An empty title leaves the space in front, and the long title is not cut.
  for (const Proposal& p : {Proposal{"Zero Hour", 5, 14, 7, "Zero Hour T5147"},
                            Proposal{"Zero Hour", 1, 0, 0, "Zero Hour T100"},
                            Proposal{"", 12, 9, 30, " T12930"},
                            Proposal{LongTitle, 120, 23, 59, "Operation Garc\xED" "a to Far Lands! T1202359"}}) {
    camp.game.ScenarioName = p.title;
    camp.game.Day = p.day;
    camp.game.Hour = p.hour;
    camp.game.Minute = p.minute;
    EXPECT_EQ(SavedGameProposedName(camp), p.expected);
  }
  camp.game = kept;

  struct PathCase {
    const char* chosen;
    const char* expected;
  };
  // Only the part after the last slash is put in lower case, so Anna and SAVE keep their capitals.
  // The ending is added even if the name has one already. The two-byte letter stays as it is while
  // the plain A changes.
  for (const PathCase& p : {PathCase{"/home/Anna/My Games/Zero HOUR T5147", "/home/Anna/My Games/zero hour t5147.sav"},
                            PathCase{"/data/SAVE/game.sav", "/data/SAVE/game.sav.sav"},
                            PathCase{"/data/SAVE/GAME.SAV", "/data/SAVE/game.sav.sav"},
                            PathCase{"/d/\xC3\x87" "A", "/d/\xC3\x87" "a.sav"},
                            PathCase{"NAME", "name.sav"}}) {
    EXPECT_EQ(SavedGamePath(p.chosen), p.expected);
  }
}

// The dialogs save and load the program's campaign.
class SavedGameDialogs : public WorldTest {
 protected:
  SaveFolder folder;
  const fs::path& dir = folder.dir;
};

TEST_F(SavedGameDialogs, SaveAndLoadThroughTheirDialogs) {
  // Works on Live, since SaveGame and LoadGame take no campaign argument.
  StartAwkwardMission(Live);
  Game.ScenarioName = "Zero Hour";
  fs::create_directory(dir / "My Saves");
  ScriptedDialogs& d = adapters.dialogs;

  // Cancelled: nothing written.
  SaveGame();
  // With no answer queued the dialog counts as cancelled, but the request is recorded, so the
  // proposed folder and name can be checked.
  ASSERT_EQ(d.SaveRequests.size(), 1u);
  EXPECT_EQ(d.SaveRequests[0].InitialDir, DataPath("\\SAVE"));
  EXPECT_EQ(d.SaveRequests[0].FileName, "Zero Hour T5147");
  EXPECT_TRUE(fs::is_empty(dir / "My Saves"));

  // The folder as chosen, the name in lower case with ".sav".
  d.FileAnswers.push_back((dir / "My Saves" / "Zero Hour T5147").string());
  SaveGame();
  const fs::path written = dir / "My Saves" / "zero hour t5147.sav";
  ASSERT_TRUE(fs::exists(written));
  // The size of a complete game, so the file was written to its end.
  EXPECT_EQ(fs::file_size(written), 128180u);
  EXPECT_TRUE(d.Messages.empty());

  // A folder that does not exist: an error box, no file.
  d.FileAnswers.push_back((dir / "Gone" / "x").string());
  SaveGame();
  // The successful save before this left no message, so the single one belongs to the folder that
  // does not exist.
  ASSERT_EQ(d.Messages.size(), 1u);
  EXPECT_EQ(d.Messages[0].Type, TMsgDlgType::mtError);
  EXPECT_FALSE(fs::exists(dir / "Gone"));

  // A title in single-byte text is proposed as a file name the dialog can show.
  Game.ScenarioName = "Garc\xED" "a/Lorca";
  Game.Day = 1;
  Game.Hour = 0;
  Game.Minute = 0;
  SaveGame();
  // The byte ED becomes the UTF-8 pair C3 AD, and the slash becomes a dash, since it would
  // otherwise separate a folder from the name. No answer is queued, so this save is cancelled and
  // writes nothing.
  EXPECT_EQ(d.SaveRequests.back().FileName, "Garc\xC3\xAD" "a-Lorca T100");

  ResetWorld(Live);
  const std::string menuState = EncodeSavedGame(Live);
  // Emptied so that the counts below cover the load dialogs only.
  d.Messages.clear();

  // Cancelled: false, nothing read.
  EXPECT_FALSE(LoadGame());
  ASSERT_EQ(d.OpenRequests.size(), 1u);
  EXPECT_EQ(d.OpenRequests[0].InitialDir, DataPath("\\SAVE"));
  EXPECT_EQ(EncodeSavedGame(Live), menuState);

  // A refused file: its error box, false, nothing changed.
  WriteAll(dir / "broken.sav", std::string(3000, 'x'));
  // 3000 equal bytes are far from a game. The box and the unchanged fingerprint show that the
  // refusal reached the player and left the campaign alone.
  d.FileAnswers.push_back((dir / "broken.sav").string());
  EXPECT_FALSE(LoadGame());
  ASSERT_EQ(d.Messages.size(), 1u);
  EXPECT_EQ(d.Messages[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(EncodeSavedGame(Live), menuState);

  // The file exactly as named.
  d.FileAnswers.push_back(written.string());
  EXPECT_TRUE(LoadGame());
  EXPECT_EQ(Game.ScenarioName.Str(), "Zero Hour");
  // The file was written before the day was changed to 1, so 5 can only come from the file.
  EXPECT_EQ(Game.Day, 5);
  EXPECT_EQ(Countries[5].Relation, -100);
  // Still the one message of the refused file: a load that succeeds shows no box.
  EXPECT_EQ(d.Messages.size(), 1u);
}
