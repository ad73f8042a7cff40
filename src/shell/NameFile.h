// The names file: the last player's and agency's names, offered again at the next game.
#pragma once

#include <string>

// The names file, DataFolder + "/BIN/BAZ/NAME.OBJ": two records of a length byte and 18 characters.
std::string NameFilePath();
// Reads both names; false when there is no names file yet (a fresh installation) or it is short or
// unreadable (damaged): no names are proposed then, and the next write replaces the file whole.
bool LoadNameFile(std::string& player, std::string& agency);
// Writes both names, each cut to 18 characters, through a temporary file renamed over the old one,
// so a failed write leaves the previous file whole. Throws EInOutError.
void SaveNameFile(const std::string& player, const std::string& agency);
// Developer button of the menu: a default player name and "Blue Eagle Inc.".
void WriteDefaultNameFile();
