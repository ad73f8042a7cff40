// Saved games: the file of 116-byte records, its writer and its checked reader.
#include "shell/SavedGames.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Paths.h"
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

int HighestId() { return std::min<int>(Catalogue[0].Id, MaxCatalogue); }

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
  std::string reason;
};

LoadFailure Damaged(int record) {
  return LoadFailure{"the file is damaged (record " + std::to_string(record + 1) + ")"};
}
LoadFailure Foreign() { return LoadFailure{"the file is not a saved game of this world"}; }

class RecordReader {
 public:
  explicit RecordReader(const std::string& bytes) : bytes_(bytes) {}

  // The next record; a file that ends before it is refused.
  const TSaveRecord& Next() {
    const std::size_t at = static_cast<std::size_t>(index_ + 1) * SaveRecordSize;
    if (at + SaveRecordSize > bytes_.size()) throw LoadFailure{"the file ends before the saved game does"};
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
    if (id != 0 && Catalogue[id].Id == 0) throw Damaged(index_);
    return id;
  }
  const TSaveRecord& Rec() const { return r_; }

 private:
  const std::string& bytes_;
  int index_ = -1;
  TSaveRecord r_;
};

// Everything a file holds, filled over a copy of the game in memory and put in place only when the
// whole file has been read and found sound.
struct StagedGame {
  TGameState game;
  TCountry countries[MaxCountries + 1];
  TAgencyUnit ownedUnits[251];
  TItem cargo[MaxListEntries + 1];
  Arr<TStation, 1, MaxStations> stations;
  Arr<TEnemyGroup, 1, MaxEnemyGroups> groups;
  struct CatalogueFields {
    Arr<byte, 1, 5> producers;
    byte holder = 0;
    byte unique = 0;
  };
  CatalogueFields catalogue[MaxCatalogue + 1];
  TMissionLogEntry log[MaxMissionLog + 1];

  void TakeLive() {
    game = Game;
    std::copy(std::begin(Countries), std::end(Countries), std::begin(countries));
    std::copy(std::begin(OwnedUnits), std::end(OwnedUnits), std::begin(ownedUnits));
    std::copy(std::begin(CargoItems), std::end(CargoItems), std::begin(cargo));
    stations = Stations;
    groups = EnemyGroups;
    for (int id = 0; id <= MaxCatalogue; ++id)
      catalogue[id] = CatalogueFields{Catalogue[id].Producers, Catalogue[id].Holder, Catalogue[id].Unique};
    std::copy(std::begin(MissionLog), std::end(MissionLog), std::begin(log));
  }

  void PutLive() const {
    Game = game;
    std::copy(std::begin(countries), std::end(countries), std::begin(Countries));
    std::copy(std::begin(ownedUnits), std::end(ownedUnits), std::begin(OwnedUnits));
    std::copy(std::begin(cargo), std::end(cargo), std::begin(CargoItems));
    Stations = stations;
    EnemyGroups = groups;
    for (int id = 1; id <= MaxCatalogue; ++id) {
      Catalogue[id].Producers = catalogue[id].producers;
      Catalogue[id].Holder = catalogue[id].holder;
      Catalogue[id].Unique = catalogue[id].unique;
    }
    std::copy(std::begin(log), std::end(log), std::begin(MissionLog));
  }
};

void ReadInto(const std::string& bytes, StagedGame& st) {
  RecordReader in(bytes);
  TGameState& g = st.game;
  const int countryCount = Game.CountryCount;

  // 1. the running game
  in.Next();
  g.CountryCount = in.Byte(11);
  // A file of another world (or no saved game at all) does not line up with the tables in memory.
  if (g.CountryCount != countryCount || countryCount < 1 || countryCount > MaxCountries) throw Foreign();
  g.CombatPhase = in.Word(0);
  g.CurrentCountry = in.Byte(1, countryCount);
  if (g.CurrentCountry == 0) throw Damaged(in.Index());
  g.MapView = in.Byte(3);
  g.Cash = in.Int(4);
  g.MaxCargo = in.Int(5);
  g.FreeCargo = in.Int(6);
  g.Speed = in.Word(7);
  for (int k = 1; k <= 3; ++k) g.Reserved1[k] = in.Word(7 + k);
  g.Day = in.Word(12);
  g.Hour = in.Byte(13);
  g.Minute = in.Byte(14);
  g.StartingCapital = in.Int(15);
  g.DaysPassed = in.Byte(16);
  g.BriefingVariant = in.Byte(17);  // 0 in files that do not keep it, as after a reset
  g.PlayerName = in.Rec().Text1;
  g.AgencyName = in.Rec().Text2;
  g.Welcome = in.Rec().Flag2;

  // 2. the mission
  in.Next();
  g.MapMode = in.Byte(0);
  g.FlightDays = in.Byte(1);
  g.FlightHours = in.Byte(2);
  g.FlightMinutes = in.Byte(3);
  g.Reserved2 = in.Byte(4);
  g.DialogCode = in.Int(5);
  g.DialogArg1 = in.Int(6);
  g.DialogArg2 = in.Int(7);
  g.Reserved3 = in.Int(8);
  g.Reserved4 = in.Byte(9);
  g.Difficulty = in.Byte(10);
  g.GoalType = in.Byte(11, 7);
  g.MissionResult = in.SByte(12);
  g.GoalTarget = in.Word(13, MaxCatalogue);
  g.GoalAmount = in.Word(14);
  g.DeadlineDay = in.Word(15);
  g.EncounterOutcome = in.Byte(16);
  g.RelationBias = in.SByte(17);
  g.ScenarioIndex = in.Byte(18, ScenarioCount);
  if (g.ScenarioIndex == 0) throw Damaged(in.Index());
  // The goal's target and amount are looked up in the tables by goal type.
  if ((g.GoalType == GoalType::Eliminate && g.GoalAmount > MaxEnemyGroups) ||
      (g.GoalType == GoalType::Stations && g.GoalTarget > 5) ||
      ((g.GoalType == GoalType::RobBank || g.GoalType == GoalType::Coup) && g.GoalTarget > countryCount))
    throw Damaged(in.Index());
  // The title's first 18 characters, then the rest where older files hold nothing.
  g.ScenarioName = in.Rec().Text1.Str() + in.Rec().Text2.Str();
  g.DebugMessages = in.Rec().Flag1;

  // 3. the countries
  for (int c = 1; c <= countryCount; ++c) {
    in.Next();
    TCountry& k = st.countries[c];
    k.Status = in.Byte(0, 5);
    k.StatusDay = in.Word(1);
    k.StationIndex = in.Byte(2, MaxStations);
    k.StationType = in.Byte(3, 5);
    k.Relation = in.SByte(4);
    k.PriceDrift = in.SByte(5);
    k.Opponent = in.Byte(6, countryCount);
    k.StatusAllowed = in.Rec().Flag1;
  }

  // 4. the agency's units
  for (int s = 0; s < SavedUnitSlots; ++s) {
    in.Next();
    TAgencyUnit& u = st.ownedUnits[s];
    u.Reserved1 = in.Word(0);
    u.Item = in.Item(1);
    for (int t = 1; t <= 5; ++t) u.Skills[t] = in.SByte(1 + t);
    u.Reserved2 = in.Byte(7);
    u.Category = in.Byte(8, 10);
    u.Kind = in.Byte(9, 10);
    u.Location = in.Byte(10, countryCount);
    u.Experience = in.Word(11);
    u.Rank = in.Byte(12);
    u.CargoCapacity = in.Byte(13);
    u.Value = in.Int(14);
  }

  // 5. the cargo, four entries a record; item entries are rebuilt from the catalogue
  for (int j = 0; j < SavedCargoRecords; ++j) {
    in.Next();
    for (int k = 0; k < 4; ++k) {
      const int e = 4 * j + k;
      TItem& item = st.cargo[e];
      word id = 0;
      if (e == 0) {
        id = in.Word(4 * k, MaxListEntries);
        id = static_cast<word>(std::min<int>(id, SavedCargoEntries));  // the entries after 243 are not in the file
      } else {
        id = in.Item(4 * k);
        if (id != 0) item = Catalogue[id];
      }
      item.Id = id;
      item.Price = in.Int(4 * k + 1);
      item.OfferPrice = in.Int(4 * k + 2);
      item.Quantity = in.Byte(4 * k + 3);
    }
  }

  // 6. the stations
  for (int s = 1; s <= MaxStations; ++s) {
    in.Next();
    TStation& b = st.stations[s];
    b.Country = in.Byte(0, countryCount);
    b.Type = in.Byte(1, 5);
    b.Reserved = in.Byte(2);
    for (int t = 1; t <= 5; ++t) {
      b.BaseDefence[t] = in.Byte(2 + t);
      b.Defence[t] = in.Byte(7 + t);
    }
  }

  // 7. the enemy groups
  for (int n = 1; n <= MaxEnemyGroups; ++n) {
    in.Next();
    TEnemyGroup& grp = st.groups[n];
    grp.Code = in.Byte(0);
    grp.Leader = in.Item(1);
    grp.Country = in.Byte(2);
    grp.Aggressive = in.Rec().Flag1;
    for (int r = 1; r <= 3; ++r) {
      TEnemyGroupRow& row = grp.Rows[r];
      row.Count = in.Byte(5 * r - 2);
      row.Category = in.Byte(5 * r - 1, 10);
      row.Kind = in.Byte(5 * r, 10);
      row.Reserved = in.Byte(5 * r + 1);
      row.Item = in.Item(5 * r + 2);
    }
    grp.HomeArea = in.Byte(18);
  }

  // 8. the highest catalogue id: the file's catalogue records line up only with the same catalogue
  in.Next();
  if (in.Int(0) != Catalogue[0].Id) throw Foreign();
  const int highest = HighestId();

  // 9. the catalogue's changing fields, one record per id in use
  for (int id = 1; id <= highest; ++id) {
    if (Catalogue[id].Id == 0) continue;
    in.Next();
    StagedGame::CatalogueFields& f = st.catalogue[id];
    for (int p = 1; p <= 5; ++p) f.producers[p] = in.Byte(p - 1, countryCount);
    f.holder = in.Byte(5);
    f.unique = in.Rec().Flag1;
  }

  // 10. the mission log, nine entries a record
  const int logStart = in.Index() + 1;
  for (int r = 0; r < SavedLogRecords; ++r) {
    in.Next();
    for (int k = 0; k < 9; ++k) {
      TMissionLogEntry& e = st.log[9 * r + k];
      e.Kind = in.Byte(2 * k);
      e.Value = in.Word(2 * k + 1);
      if (r == 0 && k == 0) {
        if (e.Value > MaxMissionLog) throw Damaged(in.Index());
        e.Value = static_cast<word>(std::min<int>(e.Value, SavedLogEntries));
      }
    }
  }
  // An entry's value is a catalogue id or a country: both are looked up.
  for (int e = 1; e <= st.log[0].Value; ++e)
    if (st.log[e].Value > MaxCatalogue) throw Damaged(logStart + e / 9);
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

int SavedGameRecordCount() {
  int used = 0;
  for (int id = 1; id <= HighestId(); ++id)
    if (Catalogue[id].Id != 0) ++used;
  return 2 + Game.CountryCount + SavedUnitSlots + SavedCargoRecords + MaxStations + MaxEnemyGroups + 1 + used +
         SavedLogRecords;
}

std::string SavedGameProposedName() {
  const ShortString<32> title = Game.ScenarioName + " T";
  return title.Str() + std::to_string(Game.Day) + std::to_string(Game.Hour) + std::to_string(Game.Minute);
}

std::string SavedGamePath(const std::string& chosen) {
  const std::size_t slash = chosen.find_last_of('/');
  const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  std::string name = chosen.substr(nameAt);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return chosen.substr(0, nameAt) + name + ".sav";
}

std::string EncodeSavedGame() {
  RecordWriter out;
  TSaveRecord& r = out.r;
  auto& n = r.Numbers;
  const TGameState& g = Game;

  // 1. the running game
  out.Begin();
  n[0] = AsUnsigned(g.CombatPhase);
  n[1] = AsUnsigned(g.CurrentCountry);
  n[3] = AsUnsigned(g.MapView);
  n[4] = g.Cash;
  n[5] = g.MaxCargo;
  n[6] = g.FreeCargo;
  n[7] = AsUnsigned(g.Speed);
  for (int k = 1; k <= 3; ++k) n[7 + k] = AsUnsigned(g.Reserved1[k]);
  n[11] = AsUnsigned(g.CountryCount);
  n[12] = AsUnsigned(g.Day);
  n[13] = AsUnsigned(g.Hour);
  n[14] = AsUnsigned(g.Minute);
  n[15] = g.StartingCapital;
  n[16] = AsUnsigned(g.DaysPassed);
  n[17] = AsUnsigned(g.BriefingVariant);
  r.Text1 = g.PlayerName;
  r.Text2 = g.AgencyName;
  r.Flag2 = g.Welcome;
  out.End();

  // 2. the mission; the title's characters after the 18th go where the record has room
  out.Begin();
  n[0] = AsUnsigned(g.MapMode);
  n[1] = AsUnsigned(g.FlightDays);
  n[2] = AsUnsigned(g.FlightHours);
  n[3] = AsUnsigned(g.FlightMinutes);
  n[4] = AsUnsigned(g.Reserved2);
  n[5] = g.DialogCode;
  n[6] = g.DialogArg1;
  n[7] = g.DialogArg2;
  n[8] = g.Reserved3;
  n[9] = AsUnsigned(g.Reserved4);
  n[10] = AsUnsigned(g.Difficulty);
  n[11] = AsUnsigned(g.GoalType);
  n[12] = AsSigned(g.MissionResult);
  n[13] = AsUnsigned(g.GoalTarget);
  n[14] = AsUnsigned(g.GoalAmount);
  n[15] = AsUnsigned(g.DeadlineDay);
  n[16] = AsUnsigned(g.EncounterOutcome);
  n[17] = AsSigned(g.RelationBias);
  n[18] = AsUnsigned(g.ScenarioIndex);
  const std::string_view title = g.ScenarioName.View();
  r.Text1 = title.substr(0, std::min<std::size_t>(18, title.size()));
  if (title.size() > 18) r.Text2 = title.substr(18);
  r.Flag1 = g.DebugMessages;
  out.End();

  // 3. the countries
  for (int c = 1; c <= std::min<int>(g.CountryCount, MaxCountries); ++c) {
    const TCountry& k = Countries[c];
    out.Begin();
    n[0] = AsUnsigned(k.Status);
    n[1] = AsUnsigned(k.StatusDay);
    n[2] = AsUnsigned(k.StationIndex);
    n[3] = AsUnsigned(k.StationType);
    n[4] = AsSigned(k.Relation);
    n[5] = AsSigned(k.PriceDrift);
    n[6] = AsUnsigned(k.Opponent);
    r.Flag1 = k.StatusAllowed;
    out.End();
  }

  // 4. the agency's units
  for (int s = 0; s < SavedUnitSlots; ++s) {
    const TAgencyUnit& u = OwnedUnits[s];
    out.Begin();
    n[0] = AsUnsigned(u.Reserved1);
    n[1] = AsUnsigned(u.Item);
    for (int t = 1; t <= 5; ++t) n[1 + t] = RawByte(u.Skills[t]);
    n[7] = AsUnsigned(u.Reserved2);
    n[8] = AsUnsigned(u.Category);
    n[9] = AsUnsigned(u.Kind);
    n[10] = AsUnsigned(u.Location);
    n[11] = AsUnsigned(u.Experience);
    n[12] = AsUnsigned(u.Rank);
    n[13] = AsUnsigned(u.CargoCapacity);
    n[14] = u.Value;
    out.End();
  }

  // 5. the cargo; a count beyond the entries the file holds would name entries it does not have
  for (int j = 0; j < SavedCargoRecords; ++j) {
    out.Begin();
    for (int k = 0; k < 4; ++k) {
      const TItem& item = CargoItems[4 * j + k];
      n[4 * k] = j == 0 && k == 0 ? std::min<int>(item.Id, SavedCargoEntries) : AsUnsigned(item.Id);
      n[4 * k + 1] = item.Price;
      n[4 * k + 2] = item.OfferPrice;
      n[4 * k + 3] = AsUnsigned(item.Quantity);
    }
    out.End();
  }

  // 6. the stations
  for (int s = 1; s <= MaxStations; ++s) {
    const TStation& b = Stations[s];
    out.Begin();
    n[0] = AsUnsigned(b.Country);
    n[1] = AsUnsigned(b.Type);
    n[2] = AsUnsigned(b.Reserved);
    for (int t = 1; t <= 5; ++t) {
      n[2 + t] = AsUnsigned(b.BaseDefence[t]);
      n[7 + t] = AsUnsigned(b.Defence[t]);
    }
    out.End();
  }

  // 7. the enemy groups
  for (int e = 1; e <= MaxEnemyGroups; ++e) {
    const TEnemyGroup& grp = EnemyGroups[e];
    out.Begin();
    n[0] = AsUnsigned(grp.Code);
    n[1] = AsUnsigned(grp.Leader);
    n[2] = AsUnsigned(grp.Country);
    r.Flag1 = grp.Aggressive;
    for (int row = 1; row <= 3; ++row) {
      const TEnemyGroupRow& x = grp.Rows[row];
      n[5 * row - 2] = AsUnsigned(x.Count);
      n[5 * row - 1] = AsUnsigned(x.Category);
      n[5 * row] = AsUnsigned(x.Kind);
      n[5 * row + 1] = AsUnsigned(x.Reserved);
      n[5 * row + 2] = AsUnsigned(x.Item);
    }
    n[18] = AsUnsigned(grp.HomeArea);
    out.End();
  }

  // 8. the highest catalogue id
  out.Begin();
  n[0] = AsUnsigned(Catalogue[0].Id);
  out.End();

  // 9. the catalogue's changing fields
  for (int id = 1; id <= HighestId(); ++id) {
    const TItem& item = Catalogue[id];
    if (item.Id == 0) continue;
    out.Begin();
    for (int p = 1; p <= 5; ++p) n[p - 1] = AsUnsigned(item.Producers[p]);
    n[5] = AsUnsigned(item.Holder);
    r.Flag1 = item.Unique;
    out.End();
  }

  // 10. the mission log
  for (int rec = 0; rec < SavedLogRecords; ++rec) {
    out.Begin();
    for (int k = 0; k < 9; ++k) {
      const TMissionLogEntry& e = MissionLog[9 * rec + k];
      n[2 * k] = AsUnsigned(e.Kind);
      n[2 * k + 1] = rec == 0 && k == 0 ? std::min<int>(e.Value, SavedLogEntries) : AsUnsigned(e.Value);
    }
    out.End();
  }
  return out.bytes;
}

bool WriteSavedGame(const std::string& path, std::string& error) {
  std::string cause;
  if (ReplaceFile(path, EncodeSavedGame(), cause)) return true;
  error = "Could not save the game to " + Utf8ToLatin1(path) + ": " + cause + ".";
  return false;
}

bool DecodeSavedGame(const std::string& bytes, const std::string& name, std::string& error) {
  auto staged = std::make_unique<StagedGame>();
  staged->TakeLive();
  try {
    ReadInto(bytes, *staged);
  } catch (const LoadFailure& r) {
    error = LoadMessage(name, r.reason);
    return false;
  }
  staged->PutLive();
  // The market is not saved: the country the agency stands in offers anew, so a loaded game is whole.
  BuildCountryMarket();
  return true;
}

bool ReadSavedGame(const std::string& path, std::string& error) {
  std::ifstream in;
  if (FileExists(path)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    error = LoadMessage(path, "the file cannot be opened");
    return false;
  }
  // Only as much as a saved game of this world can hold is read; anything after it is not looked at.
  const std::size_t wanted = static_cast<std::size_t>(SavedGameRecordCount()) * SaveRecordSize;
  std::string bytes(wanted, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(wanted));
  if (in.bad()) {
    error = LoadMessage(path, "the file cannot be read");
    return false;
  }
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeSavedGame(bytes, path, error);
}

void SaveGame() {
  TFileDialogRequest req;
  req.InitialDir = DataPath("\\SAVE");
  std::string proposed = Latin1ToUtf8(SavedGameProposedName());
  std::replace(proposed.begin(), proposed.end(), '/', '-');  // a title must not turn into a folder
  req.FileName = proposed;
  const std::string chosen = Dialogs().SaveFileDialog(req);
  if (chosen.empty()) return;
  std::string error;
  if (!WriteSavedGame(SavedGamePath(chosen), error)) MessageDlg(error, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
}

bool LoadGame() {
  TFileDialogRequest req;
  req.InitialDir = DataPath("\\SAVE");
  const std::string path = Dialogs().OpenFileDialog(req);
  if (path.empty()) return false;
  std::string error;
  if (!ReadSavedGame(path, error)) {
    MessageDlg(error, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    return false;
  }
  return true;
}
