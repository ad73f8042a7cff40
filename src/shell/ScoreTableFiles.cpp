// The score table files: reading, entering and resetting the ten best of a mission.
#include "shell/ScoreTableFiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

// Shifting the bytes out fixes the stored order as low byte first whatever the machine's own
// order: 0x01020304 is written as 04 03 02 01.
void Put32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
// Each byte is widened before its shift; a plain byte would be promoted to int, where a top byte
// of 128 or more moved up by 24 reaches the sign bit.
uint32_t Get32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

template <std::size_t N>
void PutString(unsigned char* p, const ShortString<N>& s) {
  // The length byte is followed by all N character slots, so the field takes N + 1 bytes however
  // short the text is: 26 for a name, which is why the second one starts at offset 26.
  p[0] = s.Len;
  std::memcpy(p + 1, s.Chars, N);
}

// The whole table replaces the file at once, so a failed write never destroys the table that was there.
void WriteTableFile(byte n, const ScoreRowTable& rows) {
  std::string data(ScoreRows * ScoreRecordSize, '\0');
  for (int k = 1; k <= ScoreRows; ++k)
    WriteScoreRecord(rows[k], reinterpret_cast<unsigned char*>(data.data()) + (k - 1) * ScoreRecordSize);
  const std::string path = ScoreTableFile(n);
  std::error_code ec;
  // The error code only keeps this call from throwing. It is not examined, because a folder that
  // could not be made shows up as a failed write below.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string cause;
  if (!ReplaceFile(path, data, cause)) throw EInOutError("Could not write the score table " + path + ": " + cause + ".");
}

}  // namespace

bool MissionInUse(const Campaign& c, int m) { return m >= 1 && m <= MaxScenarios && c.scenarios[m].Id != 0; }

std::string ScoreTableFile(byte n) { return DataPath("/BIN/BAZ/SK" + std::to_string(n) + ".OBJ"); }

void WriteScoreRecord(const TScoreEntry& e, unsigned char* out) {
  // The bytes no field covers (57, 61 to 63, 70 and 71) stay zero, so equal rows give equal
  // records.
  std::memset(out, 0, ScoreRecordSize);
  PutString(out, e.PlayerName);
  PutString(out + 26, e.AgencyName);
  Put32(out + 52, static_cast<uint32_t>(e.Score));
  out[56] = e.Marker;
  Put16(out + 58, e.Days);
  out[60] = e.Hours;
  Put32(out + 64, static_cast<uint32_t>(e.Spare1));
  Put16(out + 68, e.Spare2);
}

TScoreEntry ReadScoreRecord(const unsigned char* in) {
  TScoreEntry e;
  e.PlayerName.SetRaw(in[0], reinterpret_cast<const char*>(in + 1));
  e.AgencyName.SetRaw(in[26], reinterpret_cast<const char*>(in + 27));
  e.Score = static_cast<int32_t>(Get32(in + 52));
  e.Marker = in[56];
  e.Days = Get16(in + 58);
  e.Hours = in[60];
  e.Spare1 = static_cast<int32_t>(Get32(in + 64));
  e.Spare2 = Get16(in + 68);
  return e;
}

bool LoadScoreTable(byte n, ScoreRowTable& table) {
  // Cleared before anything can fail, so both false returns hand back an empty table and not the
  // caller's old rows.
  table = ScoreRowTable{};
  const std::string path = ScoreTableFile(n);
  if (!FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  unsigned char data[ScoreRows * ScoreRecordSize];
  // A short or unreadable table counts as empty, like a missing one: the next score rewrites it
  // whole instead of being refused for good.
  if (!in || !in.read(reinterpret_cast<char*>(data), sizeof data)) return false;
  for (int k = 1; k <= ScoreRows; ++k) table[k] = ReadScoreRecord(data + (k - 1) * ScoreRecordSize);
  return true;
}

bool InsertScore(const Campaign& c, byte n, ScoreRowTable& table) {
  // Finds the first row strictly below the new score, so a tie ranks under the older entry: 300
  // against 500, 300, 300, 0 stops at row 4. A score of 0 or less does not beat an empty row,
  // which holds 0.
  int k = 1;
  while (k <= ScoreRows && !(table[k].Score < c.game.Score)) ++k;
  if (k > ScoreRows) return false;
  ScoreRowTable rows = table;
  // Runs from the bottom up so that a row is copied before it is overwritten. With k = 4, row 9
  // goes to 10 first and row 4 to 5 last; the old tenth row drops out.
  for (int r = ScoreRows; r > k; --r) rows[r] = rows[r - 1];
  TScoreEntry& e = rows[k];
  e.PlayerName = c.game.PlayerName;
  e.AgencyName = c.game.AgencyName;
  e.Score = c.game.Score;
  e.Marker = ScoreMarker;
  e.Days = static_cast<word>(c.game.Day - 1);
  e.Hours = c.game.Hour;
  // Writes before touching the caller's table: an exception here skips the assignment below.
  WriteTableFile(n, rows);
  table = rows;
  return true;
}

void ResetScoreTable(byte n) { WriteTableFile(n, ScoreRowTable{}); }

void ResetAllScoreTables(const Campaign& c) {
  for (int m = 1; m <= MaxScenarios; ++m)
    if (MissionInUse(c, m)) ResetScoreTable(c.scenarios[m].ScoreTableNo);
}

// Only records in use count k down, since the && stops before the decrement for the others. With
// records 1, 3 and 4 in use, k = 2 gives 3.
byte NthPresentScenario(const Campaign& c, int k) {
  if (k < 1) return 0;
  for (int m = 1; m <= MaxScenarios; ++m)
    if (MissionInUse(c, m) && --k == 0) return static_cast<byte>(m);
  return 0;
}
