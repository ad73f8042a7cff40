// The score table files: one file of the ten best scores per mission.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// One row of a table file: 72 bytes, little-endian (see WriteScoreRecord).
struct TScoreEntry {
  ShortString<25> PlayerName;
  ShortString<25> AgencyName;
  int32_t Score = 0;  // a row with 0 or less is empty
  byte Marker = 0;    // 101 in a row an insertion wrote
  word Days = 0;
  byte Hours = 0;
  int32_t Spare1 = 0;  // never set; kept as read
  word Spare2 = 0;     // never set; kept as read
};

constexpr int ScoreRows = 10;
constexpr int ScoreRecordSize = 72;
constexpr byte ScoreMarker = 101;

// The rows of one table, 1..10, best first.
using ScoreRowTable = Arr<TScoreEntry, 1, ScoreRows>;

// The file of table n: DataFolder + "/BIN/BAZ/SK" + n + ".OBJ", resolved without regard to case.
std::string ScoreTableFile(byte n);

// The 72 bytes of a row, and a row from them (string lengths past 25 are cut to 25).
void WriteScoreRecord(const TScoreEntry& e, unsigned char* out);
TScoreEntry ReadScoreRecord(const unsigned char* in);

// table := the ten rows of table n. A missing, short or unreadable file reads as an empty table
// and returns false.
bool LoadScoreTable(byte n, ScoreRowTable& table);
// Enters the campaign's score with the player's names and the time played into table, loaded from
// file n, when it beats a row; rewrites the file (created when missing). True when the score entered.
// A failed write raises EInOutError and leaves both the file and table as they were.
bool InsertScore(const Campaign& c, byte n, ScoreRowTable& table);
// Writes table n empty (ten zero rows).
void ResetScoreTable(byte n);
// Developer: every mission's table written empty.
void ResetAllScoreTables(const Campaign& c);

// Whether record m of the mission table holds a mission.
bool MissionInUse(const Campaign& c, int m);
// The mission of the k-th mission record in use (k from 1); 0 when there is none.
byte NthPresentScenario(const Campaign& c, int k);
