// Saved games: the file of 116-byte records, its writer and its checked reader.
#include "shell/SavedGames.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <variant>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "shell/SaveFields.h"
#include "state/Codes.h"
#include "world/Market.h"

namespace {

// ---------------------------------------------------------------- texts

// Paths are UTF-8, game texts single-byte: the two meet in the proposed name and in messages.
std::string Latin1ToUtf8(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

std::string Utf8ToLatin1(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) {
      r += static_cast<char>(c);  // plain, or not UTF-8: kept as it is
      ++i;
      continue;
    }
    uint32_t cp = c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      r += static_cast<char>(c);
      ++i;
      continue;
    }
    r += cp <= 0xFF ? static_cast<char>(cp) : '?';
    i += extra + 1;
  }
  return r;
}

// ---------------------------------------------------------------- records on disk

void Put32(char* p, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int b = 0; b < 4; ++b) p[b] = static_cast<char>((u >> (8 * b)) & 0xFF);
}

int32_t Get32(const char* p) {
  uint32_t u = 0;
  for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>(static_cast<unsigned char>(p[b])) << (8 * b);
  return static_cast<int32_t>(u);
}

constexpr int Text1At = 76, Text2At = 95, Flag1At = 114, Flag2At = 115;

void EncodeRecord(const TSaveRecord& r, char* out) {
  for (int k = 0; k <= 18; ++k) Put32(out + 4 * k, r.Numbers[k]);
  out[Text1At] = static_cast<char>(r.Text1.Len);
  std::memcpy(out + Text1At + 1, r.Text1.Chars, 18);
  out[Text2At] = static_cast<char>(r.Text2.Len);
  std::memcpy(out + Text2At + 1, r.Text2.Chars, 18);
  out[Flag1At] = static_cast<char>(r.Flag1);
  out[Flag2At] = static_cast<char>(r.Flag2);
}

TSaveRecord DecodeRecord(const char* in) {
  TSaveRecord r;
  for (int k = 0; k <= 18; ++k) r.Numbers[k] = Get32(in + 4 * k);
  r.Text1.SetRaw(static_cast<uint8_t>(in[Text1At]), in + Text1At + 1);
  r.Text2.SetRaw(static_cast<uint8_t>(in[Text2At]), in + Text2At + 1);
  r.Flag1 = static_cast<byte>(in[Flag1At]);
  r.Flag2 = static_cast<byte>(in[Flag2At]);
  return r;
}

// A byte or word goes into a number as its unsigned value; signed fields go sign-extended.
int32_t AsUnsigned(unsigned v) { return static_cast<int32_t>(v); }
int32_t AsSigned(sbyte v) { return static_cast<int32_t>(v); }
int32_t RawByte(sbyte v) { return static_cast<int32_t>(static_cast<uint8_t>(v)); }

int HighestId(const Campaign& c) { return std::min<int>(c.catalogue[0].Id, MaxCatalogue); }

// ---------------------------------------------------------------- writing

class RecordWriter {
 public:
  TSaveRecord r;
  void Begin() { ClearSaveRecord(r); }
  void End() {
    char buf[SaveRecordSize];
    EncodeRecord(r, buf);
    bytes.append(buf, SaveRecordSize);
  }
  std::string bytes;
};

// ---------------------------------------------------------------- reading

// Why a file is refused; the state in memory has not been touched when one is raised.
struct LoadFailure {
  LoadRefusal kind;
  std::string reason;
  int record = -1;
};

LoadFailure Damaged(int record) {
  return LoadFailure{LoadRefusal::Damaged, "the file is damaged (record " + std::to_string(record + 1) + ")", record};
}
LoadFailure Foreign() { return LoadFailure{LoadRefusal::Foreign, "the file is not a saved game of this world"}; }

// Reads the records of a file against the campaign it is to replace: the file must match its tables.
class RecordReader {
 public:
  RecordReader(const std::string& bytes, const Campaign& world) : bytes_(bytes), world_(world) {}

  // The next record; a file that ends before it is refused.
  const TSaveRecord& Next() {
    const std::size_t at = static_cast<std::size_t>(index_ + 1) * SaveRecordSize;
    if (at + SaveRecordSize > bytes_.size()) throw LoadFailure{LoadRefusal::TooShort, "the file ends before the saved game does"};
    ++index_;
    r_ = DecodeRecord(bytes_.data() + at);
    return r_;
  }
  int Index() const { return index_; }

  // Field readers: a number that cannot hold its field's value marks a damaged file. The low bits
  // are kept, so a byte stored either unsigned or sign-extended comes back the same.
  int32_t Int(int n) const { return r_.Numbers[n]; }
  byte Byte(int n, int hi = 255) const {
    const int32_t v = r_.Numbers[n];
    if (v < -128 || v > 255) throw Damaged(index_);
    const byte b = static_cast<byte>(v & 0xFF);
    if (b > hi) throw Damaged(index_);
    return b;
  }
  sbyte SByte(int n) const { return static_cast<sbyte>(Byte(n)); }
  word Word(int n, int hi = 65535) const {
    const int32_t v = r_.Numbers[n];
    if (v < -32768 || v > 65535) throw Damaged(index_);
    const word w = static_cast<word>(v & 0xFFFF);
    if (w > hi) throw Damaged(index_);
    return w;
  }
  // A catalogue id: 0, or an entry of the catalogue in use.
  word Item(int n) const {
    const word id = Word(n, MaxCatalogue);
    if (id != 0 && world_.catalogue[id].Id == 0) throw Damaged(index_);
    return id;
  }
  const TSaveRecord& Rec() const { return r_; }
  const Campaign& World() const { return world_; }

 private:
  const std::string& bytes_;
  const Campaign& world_;
  int index_ = -1;
  TSaveRecord r_;
};

// ---------------------------------------------------------------- the field table's walks

using K = SaveKind;

template <class Rec>
int Highest(const SaveField<Rec>& f, int width, const Campaign& world) {
  switch (f.range) {
    case SaveRange::Width: return width;
    case SaveRange::Countries: return world.game.CountryCount;
    case SaveRange::Scenarios: return world.scenarioCount;
    case SaveRange::Stations: return MaxStations;
    case SaveRange::Catalogue: return MaxCatalogue;
    case SaveRange::Fixed: return f.highest;
  }
  return width;
}

// Writes the rows' fields of rec into the record; base is the first number of the entry.
template <class Rec>
void Put(const std::vector<SaveField<Rec>>& rows, const Rec& rec, TSaveRecord& r, int base = 0) {
  Rec& from = const_cast<Rec&>(rec);  // the rows' accessors serve both ways; writing only reads through them
  for (const SaveField<Rec>& f : rows) {
    const SaveFieldRef ref = f.at(from, f.index);
    const int n = base + f.slot;
    switch (f.kind) {
      case K::Int: r.Numbers[n] = *std::get<int32_t*>(ref); break;
      case K::Word:
      case K::Item: r.Numbers[n] = AsUnsigned(*std::get<word*>(ref)); break;
      case K::Byte: r.Numbers[n] = AsUnsigned(*std::get<byte*>(ref)); break;
      case K::SByte: r.Numbers[n] = AsSigned(*std::get<sbyte*>(ref)); break;
      case K::RawSByte: r.Numbers[n] = RawByte(*std::get<sbyte*>(ref)); break;
      case K::Text1: r.Text1 = *std::get<ShortString<18>*>(ref); break;
      case K::Text2: r.Text2 = *std::get<ShortString<18>*>(ref); break;
      case K::Flag1: r.Flag1 = *std::get<byte*>(ref); break;
      case K::Flag2: r.Flag2 = *std::get<byte*>(ref); break;
    }
  }
}

// Reads the rows' fields of the current record into rec, each checked against its range.
template <class Rec>
void Take(const std::vector<SaveField<Rec>>& rows, const RecordReader& in, Rec& rec, int base = 0) {
  for (const SaveField<Rec>& f : rows) {
    const SaveFieldRef ref = f.at(rec, f.index);
    const int n = base + f.slot;
    switch (f.kind) {
      case K::Int: *std::get<int32_t*>(ref) = in.Int(n); break;
      case K::Word: *std::get<word*>(ref) = in.Word(n, Highest(f, 65535, in.World())); break;
      case K::Item: *std::get<word*>(ref) = in.Item(n); break;
      case K::Byte: *std::get<byte*>(ref) = in.Byte(n, Highest(f, 255, in.World())); break;
      case K::SByte:
      case K::RawSByte: *std::get<sbyte*>(ref) = in.SByte(n); break;
      case K::Text1: *std::get<ShortString<18>*>(ref) = in.Rec().Text1; break;
      case K::Text2: *std::get<ShortString<18>*>(ref) = in.Rec().Text2; break;
      case K::Flag1: *std::get<byte*>(ref) = in.Rec().Flag1; break;
      case K::Flag2: *std::get<byte*>(ref) = in.Rec().Flag2; break;
    }
  }
}

// Fills st, a copy of world; world is read only for the tables the file must match.
void ReadInto(const std::string& bytes, const Campaign& world, Campaign& st) {
  RecordReader in(bytes, world);
  TGameState& g = st.game;
  const int countryCount = world.game.CountryCount;

  // 1. the running game
  in.Next();
  // A file of another world (or no saved game at all) does not line up with the tables in memory.
  if (in.Byte(11) != countryCount || countryCount < 1 || countryCount > MaxCountries) throw Foreign();
  Take(RunningGameFields(), in, g);
  if (g.CurrentCountry == 0) throw Damaged(in.Index());

  // 2. the mission
  in.Next();
  Take(MissionFields(), in, g);
  if (g.ScenarioIndex == 0) throw Damaged(in.Index());
  // The goal's target and amount are looked up in the tables by goal type.
  if ((g.GoalType == GoalType::Eliminate && g.GoalAmount > MaxEnemyGroups) ||
      (g.GoalType == GoalType::Stations && g.GoalTarget > 5) ||
      ((g.GoalType == GoalType::RobBank || g.GoalType == GoalType::Coup) && g.GoalTarget > countryCount))
    throw Damaged(in.Index());
  // The title's first 18 characters, then the rest where older files hold nothing.
  g.ScenarioName = in.Rec().Text1.Str() + in.Rec().Text2.Str();

  // 3. the countries
  for (int c = 1; c <= countryCount; ++c) {
    in.Next();
    Take(CountryFields(), in, st.countries[c]);
  }

  // 4. the agency's units
  for (int s = 0; s < SavedUnitSlots; ++s) {
    in.Next();
    Take(UnitFields(), in, st.ownedUnits[s]);
  }

  // 5. the cargo, four entries a record; item entries are rebuilt from the catalogue
  for (int j = 0; j < SavedCargoRecords; ++j) {
    in.Next();
    for (int k = 0; k < 4; ++k) {
      const int e = 4 * j + k;
      TItem& item = st.cargoItems[e];
      word id = 0;
      if (e == 0) {
        id = in.Word(4 * k, MaxListEntries);
        id = static_cast<word>(std::min<int>(id, SavedCargoEntries));  // the entries after 243 are not in the file
      } else {
        id = in.Item(4 * k);
        if (id != 0) item = world.catalogue[id];
      }
      item.Id = id;
      Take(CargoEntryFields(), in, item, 4 * k);
    }
  }

  // 6. the stations
  for (int s = 1; s <= MaxStations; ++s) {
    in.Next();
    Take(StationFields(), in, st.stations[s]);
  }

  // 7. the enemy groups
  for (int n = 1; n <= MaxEnemyGroups; ++n) {
    in.Next();
    Take(EnemyGroupFields(), in, st.enemyGroups[n]);
  }

  // 8. the highest catalogue id: the file's catalogue records line up only with the same catalogue
  in.Next();
  if (in.Int(0) != world.catalogue[0].Id) throw Foreign();
  const int highest = HighestId(world);

  // 9. the catalogue's changing fields, one record per id in use
  for (int id = 1; id <= highest; ++id) {
    if (world.catalogue[id].Id == 0) continue;
    in.Next();
    Take(CatalogueFields(), in, st.catalogue[id]);
  }

  // 10. the mission log, nine entries a record
  const int logStart = in.Index() + 1;
  for (int r = 0; r < SavedLogRecords; ++r) {
    in.Next();
    for (int k = 0; k < 9; ++k) {
      TMissionLogEntry& e = st.missionLog[9 * r + k];
      Take(LogEntryFields(), in, e, 2 * k);
      if (r == 0 && k == 0) {
        if (e.Value > MaxMissionLog) throw Damaged(in.Index());
        e.Value = static_cast<word>(std::min<int>(e.Value, SavedLogEntries));
      }
    }
  }
  // An entry's value is a catalogue id or a country: both are looked up.
  for (int e = 1; e <= st.missionLog[0].Value; ++e)
    if (st.missionLog[e].Value > MaxCatalogue) throw Damaged(logStart + e / 9);
  // Whatever follows the mission log is not part of the game.
}

std::string LoadMessage(const std::string& name, const std::string& reason) {
  return "Could not load the saved game " + Utf8ToLatin1(name) + ": " + reason + ".";
}

}  // namespace

void ClearSaveRecord(TSaveRecord& r) {
  for (int k = 0; k <= 18; ++k) r.Numbers[k] = 0;
  r.Text1 = "";
  r.Text2 = "";
  r.Flag1 = 1;
  r.Flag2 = 1;
}

int SavedGameRecordCount(const Campaign& c) {
  int used = 0;
  for (int id = 1; id <= HighestId(c); ++id)
    if (c.catalogue[id].Id != 0) ++used;
  return 2 + c.game.CountryCount + SavedUnitSlots + SavedCargoRecords + MaxStations + MaxEnemyGroups + 1 + used +
         SavedLogRecords;
}

std::string SavedGameProposedName(const Campaign& c) {
  const ShortString<32> title = c.game.ScenarioName + " T";
  return title.Str() + std::to_string(c.game.Day) + std::to_string(c.game.Hour) + std::to_string(c.game.Minute);
}

std::string SavedGameProposedFileName(const Campaign& c) {
  std::string proposed = Latin1ToUtf8(SavedGameProposedName(c));
  std::replace(proposed.begin(), proposed.end(), '/', '-');  // a title must not turn into a folder
  return proposed;
}

std::string SavedGamePath(const std::string& chosen) {
  const std::size_t slash = chosen.find_last_of('/');
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  std::string name = chosen.substr(nameAt);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return chosen.substr(0, nameAt) + name + ".sav";
}

std::string EncodeSavedGame(const Campaign& c) {
  RecordWriter out;
  TSaveRecord& r = out.r;
  auto& n = r.Numbers;
  const TGameState& g = c.game;
  const int highest = std::min<int>(c.catalogue[0].Id, MaxCatalogue);

  // 1. the running game
  out.Begin();
  Put(RunningGameFields(), g, r);
  out.End();

  // 2. the mission; the title's characters after the 18th go where the record has room
  out.Begin();
  Put(MissionFields(), g, r);
  const std::string_view title = g.ScenarioName.View();
  r.Text1 = title.substr(0, std::min<std::size_t>(18, title.size()));
  if (title.size() > 18) r.Text2 = title.substr(18);
  out.End();

  // 3. the countries
  for (int k = 1; k <= std::min<int>(g.CountryCount, MaxCountries); ++k) {
    out.Begin();
    Put(CountryFields(), c.countries[k], r);
    out.End();
  }

  // 4. the agency's units
  for (int s = 0; s < SavedUnitSlots; ++s) {
    out.Begin();
    Put(UnitFields(), c.ownedUnits[s], r);
    out.End();
  }

  // 5. the cargo; a count beyond the entries the file holds would name entries it does not have
  for (int j = 0; j < SavedCargoRecords; ++j) {
    out.Begin();
    for (int k = 0; k < 4; ++k) {
      const TItem& item = c.cargoItems[4 * j + k];
      n[4 * k] = j == 0 && k == 0 ? std::min<int>(item.Id, SavedCargoEntries) : AsUnsigned(item.Id);
      Put(CargoEntryFields(), item, r, 4 * k);
    }
    out.End();
  }

  // 6. the stations
  for (int s = 1; s <= MaxStations; ++s) {
    out.Begin();
    Put(StationFields(), c.stations[s], r);
    out.End();
  }

  // 7. the enemy groups
  for (int e = 1; e <= MaxEnemyGroups; ++e) {
    out.Begin();
    Put(EnemyGroupFields(), c.enemyGroups[e], r);
    out.End();
  }

  // 8. the highest catalogue id
  out.Begin();
  n[0] = AsUnsigned(c.catalogue[0].Id);
  out.End();

  // 9. the catalogue's changing fields
  for (int id = 1; id <= highest; ++id) {
    if (c.catalogue[id].Id == 0) continue;
    out.Begin();
    Put(CatalogueFields(), c.catalogue[id], r);
    out.End();
  }

  // 10. the mission log; its count is cut to the entries the file holds
  for (int rec = 0; rec < SavedLogRecords; ++rec) {
    out.Begin();
    for (int k = 0; k < 9; ++k) {
      TMissionLogEntry e = c.missionLog[9 * rec + k];
      if (rec == 0 && k == 0) e.Value = static_cast<word>(std::min<int>(e.Value, SavedLogEntries));
      Put(LogEntryFields(), e, r, 2 * k);
    }
    out.End();
  }
  return out.bytes;
}

bool WriteSavedGame(const Campaign& c, const std::string& path, std::string& error) {
  std::string cause;
  if (ReplaceFile(path, EncodeSavedGame(c), cause)) return true;
  error = "Could not save the game to " + Utf8ToLatin1(path) + ": " + cause + ".";
  return false;
}

LoadResult DecodeSavedGame(Campaign& c, const std::string& bytes, const std::string& name) {
  // All or nothing: the file is read into a copy of the campaign, which replaces it only when sound.
  auto staged = std::make_unique<Campaign>(c);
  try {
    ReadInto(bytes, c, *staged);
  } catch (const LoadFailure& r) {
    return LoadResult{r.kind, r.record, LoadMessage(name, r.reason)};
  }
  c = *staged;
  // The market is not saved: the country the agency stands in offers anew, so a loaded game is whole.
  BuildCountryMarket(c);
  return LoadResult{};
}

LoadResult ReadSavedGame(Campaign& c, const std::string& path) {
  std::ifstream in;
  if (FileExists(path)) in.open(path, std::ios::binary);
  if (!in.is_open()) return LoadResult{LoadRefusal::Missing, -1, LoadMessage(path, "the file cannot be opened")};
  // Only as much as a saved game of this world can hold is read; anything after it is not looked at.
  const std::size_t wanted = static_cast<std::size_t>(SavedGameRecordCount(c)) * SaveRecordSize;
  std::string bytes(wanted, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(wanted));
  if (in.bad()) return LoadResult{LoadRefusal::Missing, -1, LoadMessage(path, "the file cannot be read")};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeSavedGame(c, bytes, path);
}

bool DecodeSavedGame(Campaign& c, const std::string& bytes, const std::string& name, std::string& error) {
  LoadResult r = DecodeSavedGame(c, bytes, name);
  if (!r.Loaded()) error = r.message;
  return r.Loaded();
}

bool ReadSavedGame(Campaign& c, const std::string& path, std::string& error) {
  LoadResult r = ReadSavedGame(c, path);
  if (!r.Loaded()) error = r.message;
  return r.Loaded();
}
