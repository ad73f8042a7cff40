// Saved games: the file of 116-byte records, its writer and its checked reader.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

constexpr int SaveRecordSize = 116;
constexpr int SavedUnitSlots = 240;     // OwnedUnits slots 0..239
constexpr int SavedCargoRecords = 61;   // cargo entries 0..243, four a record
constexpr int SavedCargoEntries = 4 * SavedCargoRecords - 1;  // 243: the last entry a file holds
constexpr int SavedLogRecords = 51;     // mission-log entries 0..458, nine a record
constexpr int SavedLogEntries = 9 * SavedLogRecords - 1;      // 458

// One record of the file: 19 little-endian integers, two strings of 18, two flag bytes.
struct TSaveRecord {
  Arr<int32_t, 0, 18> Numbers;
  ShortString<18> Text1;
  ShortString<18> Text2;
  byte Flag1 = 1;
  byte Flag2 = 1;
};

// Numbers 0, strings empty, both flags 1: what a record holds before its section fills it.
void ClearSaveRecord(TSaveRecord& r);

// How many records a saved game of the campaign's world has (1105 with the built-in world).
int SavedGameRecordCount(const Campaign& c);

// The name the save dialog proposes: the mission title, " T", then day, hour and minute unpadded.
std::string SavedGameProposedName(const Campaign& c);

// The proposed name as the system's file name: UTF-8, a slash turned into a dash.
std::string SavedGameProposedFileName(const Campaign& c);

// Where a game is written for the path the save dialog returned: the directory as it stands, the file
// name lower-cased (A..Z only) with ".sav" appended, whatever it already ends with.
std::string SavedGamePath(const std::string& chosen);

// The bytes a save of a campaign writes.
std::string EncodeSavedGame(const Campaign& c);

// Writes the campaign to path through a temporary file renamed over the old one, so a failed
// write leaves any earlier file of that name whole. False with a message in error on failure.
bool WriteSavedGame(const Campaign& c, const std::string& path, std::string& error);

// Why a load was refused: the file cannot be opened or read, ends early, is of another world, or holds
// a value its field cannot take.
enum class LoadRefusal : byte { None, Missing, TooShort, Foreign, Damaged };
struct LoadResult {
  LoadRefusal refusal = LoadRefusal::None;
  int record = -1;      // the damaged record, counted from 0
  std::string message;  // what the player is told
  bool Loaded() const { return refusal == LoadRefusal::None; }
};

// Reads and checks the whole file against the campaign's world, then puts it into the campaign and
// builds the market of the country the agency stands in. A file that is missing, too short, of another
// world or damaged is refused and nothing of the campaign changes.
LoadResult ReadSavedGame(Campaign& c, const std::string& path);
// The same for bytes already read; name is used in the messages.
LoadResult DecodeSavedGame(Campaign& c, const std::string& bytes, const std::string& name);
// The same, false with the message in error on a refusal.
bool ReadSavedGame(Campaign& c, const std::string& path, std::string& error);
bool DecodeSavedGame(Campaign& c, const std::string& bytes, const std::string& name, std::string& error);
