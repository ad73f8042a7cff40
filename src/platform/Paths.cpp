// Case-insensitive resolution of data paths written with either separator.
#include "platform/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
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

// The names in a folder, sorted. A folder's listing is kept while the folder's change time stays
// what it was; one listed within a few seconds of its last change is listed again next time, since
// an entry added in the same clock tick would not move that time.
struct TListing {
  timespec Changed{};
  bool Quiet = false;
  std::vector<std::string> Names;
};

const std::vector<std::string>& FolderNames(const std::string& folder) {
  static std::map<std::string, TListing> listings;
  struct stat st {};
  TListing& l = listings[folder];
  if (::stat(folder.c_str(), &st) != 0) {
    l = TListing{};
    return l.Names;
  }
  if (l.Quiet && st.st_mtim.tv_sec == l.Changed.tv_sec && st.st_mtim.tv_nsec == l.Changed.tv_nsec) return l.Names;
  l.Changed = st.st_mtim;
  l.Names.clear();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    l.Names.push_back(it->path().filename().string());
  std::sort(l.Names.begin(), l.Names.end());
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  l.Quiet = std::chrono::duration_cast<std::chrono::seconds>(now).count() > st.st_mtim.tv_sec + 2;
  return l.Names;
}

}  // namespace

std::string ResolvePath(const std::string& base, const std::string& rel) {
  std::string cur = base.empty() ? std::string(".") : base;
  while (cur.size() > 1 && (cur.back() == '/' || cur.back() == '\\')) cur.pop_back();
  const std::vector<std::string> parts = SplitComponents(rel);
  // A path that exists as it is spelled keeps every name as spelled (each folder on its way exists
  // too): one query answers for all its parts, where most paths the game asks for are spelled so.
  std::string spelled = cur;
  for (const std::string& part : parts) spelled += "/" + part;
  if (std::error_code ec; fs::exists(spelled, ec)) return spelled;
  bool matching = true;  // false once a component was not found: the rest cannot exist
  for (const std::string& part : parts) {
    std::string next = cur + "/" + part;
    if (matching && part != "." && part != "..") {
      std::error_code ec;
      if (!fs::exists(next, ec)) {
        // The first of the names that match, in sorted order.
        const std::vector<std::string>& names = FolderNames(cur);
        auto found = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return SameIgnoringCase(n, part); });
        if (found == names.end()) {
          matching = false;
        } else {
          next = cur + "/" + *found;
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
