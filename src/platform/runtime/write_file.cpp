#include "platform/runtime/write_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

// A write past the process's file-size limit (RLIMIT_FSIZE) raises SIGXFSZ,
// whose default action ends the process. Held back on this thread while the
// file is written, the write fails with EFBIG like a write to a full disk, and
// the signal it raised is taken off again before it could be delivered. A
// caller that holds the signal back itself keeps whatever is pending.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &before_);
  }
  ~FileSizeSignalHeld() {
    if (sigismember(&before_, SIGXFSZ) == 0) {
      const timespec no_wait{};
      while (sigtimedwait(&signal_, nullptr, &no_wait) == SIGXFSZ) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

 private:
  sigset_t signal_{};
  sigset_t before_{};
};

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// A new file gets the permissions any other new file would get.
bool give_usual_permissions(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0;
}

bool fill(int fd, std::span<const std::uint8_t> bytes) {
  const bool filled = give_usual_permissions(fd) && write_all(fd, bytes) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && filled;
}

}  // namespace

bool write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (path.empty() || !path.has_filename()) return false;
  std::string aside = path.parent_path() / ("." + path.filename().string() + ".XXXXXX");
  const FileSizeSignalHeld held;
  const int fd = ::mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return false;
  if (fill(fd, bytes) && ::rename(aside.c_str(), path.c_str()) == 0) return true;
  ::unlink(aside.c_str());
  return false;
}
