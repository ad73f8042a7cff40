// Files the game rewrites whole: written beside the old one, synced, renamed over it.
#include "platform/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& cause) {
  const std::string temp = path + ".tmp";
  auto fail = [&](int err, bool created) {
    if (created) ::unlink(temp.c_str());
    cause = std::strerror(err);
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(errno, false);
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
