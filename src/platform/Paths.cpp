// Case-insensitive resolution of data paths written with either separator.
#include "platform/Paths.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

// Finds data files on disk when a path's letter case or separators differ from the real names.
// ResolvePath splits the relative path and walks down from the base one component at a time,
// listing a directory only when the exact name is not there. DataPath starts that walk at
// DataFolder, and an empty DataFolder means the current directory.
std::string DataFolder;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    // Only ASCII letters are folded; other bytes must be equal, whatever the locale.
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> SplitComponents(const std::string& rel) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : rel) {
    if (c == '/' || c == '\\') {
      // Leading and doubled separators yield nothing, so "\SLI\\SCR" gives "SLI" and "SCR" and
      // stays relative to the base.
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

}  // namespace

std::string ResolvePath(const std::string& base, const std::string& rel) {
  std::string cur = base.empty() ? std::string(".") : base;
  while (cur.size() > 1 && (cur.back() == '/' || cur.back() == '\\')) cur.pop_back();
  bool matching = true;  // false once a component was not found: the rest cannot exist
  for (const std::string& part : SplitComponents(rel)) {
    std::string next = cur + "/" + part;
    if (matching && part != "." && part != "..") {
      std::error_code ec;
      if (!fs::exists(next, ec)) {
        std::vector<std::string> candidates;
        // A directory that cannot be read sets ec and ends the loop, which then counts as no match
        // instead of throwing.
        for (fs::directory_iterator it(cur, ec), end; !ec && it != end; it.increment(ec)) {
          std::string name = it->path().filename().string();
          if (SameIgnoringCase(name, part)) candidates.push_back(name);
        }
        if (candidates.empty()) {
          matching = false;
        } else {
          // Directory order is unspecified, so sorting makes the choice repeatable: of "map.jpg"
          // and "MAP.JPG", the upper-case name comes first.
          std::sort(candidates.begin(), candidates.end());
          next = cur + "/" + candidates.front();
        }
      }
    }
    cur = next;
  }
  return cur;
}

std::string DataPath(const std::string& rel) { return ResolvePath(DataFolder, rel); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}
