// The names file: the last player's and agency's names, offered again at the next game.
#include "shell/NameFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "game/GameState.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

constexpr std::size_t NameRecord = 19;  // a length byte and 18 characters

void PutRecord(char* at, const std::string& text) {
  ShortString<18> s(text);
  at[0] = static_cast<char>(s.Len);
  std::memcpy(at + 1, s.Chars, 18);
}

std::string GetRecord(const char* at) {
  ShortString<18> s;
  // A length byte beyond the field never reads past it.
  s.SetRaw(static_cast<uint8_t>(at[0]), at + 1);
  return s.Str();
}


}  // namespace

std::string NameFilePath() { return DataPath("/BIN/BAZ/NAME.OBJ"); }

bool LoadNameFile(std::string& player, std::string& agency) {
  const std::string path = NameFilePath();
  if (!FileExists(path)) return false;
  std::ifstream in(path, std::ios::binary);
  char data[2 * NameRecord] = {};
  // A short or unreadable file proposes no names, as a missing one: the next "Confirm" writes it
  // whole again instead of it being refused at every new game.
  if (!in || !in.read(data, sizeof data)) return false;
  player = GetRecord(data);
  agency = GetRecord(data + NameRecord);
  return true;
}

void SaveNameFile(const std::string& player, const std::string& agency) {
  const std::string path = NameFilePath();
  std::string data(2 * NameRecord, '\0');
  PutRecord(data.data(), player);
  PutRecord(data.data() + NameRecord, agency);
  std::string cause;
  if (!ReplaceFile(path, data, cause)) throw EInOutError("Could not write the names file " + path + ": " + cause + ".");
}

void WriteDefaultNameFile() { SaveNameFile("Alex Morgan", "Blue Eagle Inc."); }
