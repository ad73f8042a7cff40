// Files the game rewrites whole: written beside the old one, synced, renamed over it.
#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

bool WriteAll(int fd, const std::string& bytes, int& err) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      err = w < 0 ? errno : EIO;
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// The rename reaches the disk only with the folder's own entry; a failure here cannot undo it.
void SyncFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What a write cut short (the program killed in the middle of it) leaves beside the file: its
// temporary, and those of other files of its kind (the same extension, other saved games or score
// tables), which are removed once they are older than any write still going on could be.
void RemoveStaleTemporaries(const std::string& path, const std::string& temp) {
  struct stat st {};
  if (::lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(temp.c_str());
  namespace fs = std::filesystem;
  const fs::path target(path);
  if (target.extension().empty()) return;  // no kind to know the others by
  const std::string suffix = target.extension().string() + ".tmp";
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::time_t now = std::time(nullptr);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    const std::string other = it->path().string();
    if (::lstat(other.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime >= StaleTemporarySeconds)
      ::unlink(other.c_str());
  }
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& cause) {
  const std::string temp = path + ".tmp";
  auto fail = [&](int err, bool created) {
    if (created) ::unlink(temp.c_str());
    cause = std::strerror(err);
    return false;
  };
  RemoveStaleTemporaries(path, temp);
  // Made anew: a link left in its place is never written through.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    int err = errno;
    // Only a folder of that name stays in the way: say so.
    struct stat st {};
    if (err == EEXIST && ::lstat(temp.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) err = EISDIR;
    return fail(err, false);
  }
  int err = 0;
  if (!WriteAll(fd, bytes, err) || ::fsync(fd) != 0) {
    if (err == 0) err = errno;
    ::close(fd);
    return fail(err, true);
  }
  if (::close(fd) != 0) return fail(errno, true);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno, true);
  SyncFolder(path);
  return true;
}

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }
