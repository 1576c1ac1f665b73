#include "platform/runtime/write_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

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
  const int fd = ::mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return false;
  if (fill(fd, bytes) && ::rename(aside.c_str(), path.c_str()) == 0) return true;
  ::unlink(aside.c_str());
  return false;
}
