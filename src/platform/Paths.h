// Paths under the data folder: both separators, names matched without regard to case.
#pragma once

#include <string>

// The folder the game reads its pictures, sounds and help from and writes its own files to.
extern std::string DataFolder;

// Resolves rel (written with "\" or "/", empty components ignored) under base. Each component is
// matched against the entries of the directory reached so far: an exact match wins, else the first
// entry (in name order) equal to it ignoring ASCII case. Components that match nothing are kept as
// written, so the result also serves for files that are about to be created.
std::string ResolvePath(const std::string& base, const std::string& rel);

// DataFolder + rel, resolved as above.
std::string DataPath(const std::string& rel);

// True when path names an existing regular file.
bool FileExists(const std::string& path);
// True when path names an existing directory.
bool DirectoryExists(const std::string& path);
