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

// How many records a saved game of the world in memory has (1105 with the built-in world).
int SavedGameRecordCount();

// The name the save dialog proposes: the mission title, " T", then day, hour and minute unpadded.
std::string SavedGameProposedName();

// Where a game is written for the path the save dialog returned: the directory as it stands, the file
// name lower-cased (A..Z only) with ".sav" appended, whatever it already ends with.
std::string SavedGamePath(const std::string& chosen);

// The bytes a save of the game in memory writes.
std::string EncodeSavedGame();

// Writes the game in memory to path through a temporary file renamed over the old one, so a failed
// write leaves any earlier file of that name whole. False with a message in error on failure.
bool WriteSavedGame(const std::string& path, std::string& error);

// Reads and checks the whole file, then puts it into the game in memory and builds the market of the
// country the agency stands in. A file that is missing, too short, of another world or damaged is
// refused (false, a message in error) and nothing changes.
bool ReadSavedGame(const std::string& path, std::string& error);
// The same for bytes already read; name is used in the messages.
bool DecodeSavedGame(const std::string& bytes, const std::string& name, std::string& error);

// The map's "Save": the save dialog, then the file; a failure is shown in a message box.
void SaveGame();
// The menu's "Load Game": true when a game was loaded; false when the dialog was cancelled or the
// file was refused (after its message box), so the menu stays as it was.
bool LoadGame();
