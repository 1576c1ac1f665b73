#include "platform/grid/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// Closes the descriptor when the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads into out from byte `done` to its end, or as far as the file goes.
std::size_t read_into(int fd, ByteSet& out, std::size_t done) {
  while (done < out.size()) {
    const ssize_t got = ::read(fd, out.data() + done, out.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

// Makes room for the whole file; a size beyond what memory holds is refused.
bool make_room(ByteSet& bytes, std::size_t size) {
  try {
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool same_version(const struct stat& before, const struct stat& after) {
  const auto same_time = [](const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  };
  return before.st_size == after.st_size && same_time(before.st_mtim, after.st_mtim) &&
         same_time(before.st_ctim, after.st_ctim);
}

}  // namespace

std::optional<ByteSet> read_file_bytes(const std::filesystem::path& path, std::span<const std::uint8_t> start,
                                       std::uint64_t max_size) {
  // Looked at before it is opened: opening a pipe waits for a writer, and
  // opening a device may act on it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Should the name have been replaced meanwhile, the open still does not wait
  // and the check on the open file refuses it.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      static_cast<std::uint64_t>(info.st_size) > max_size) {
    return std::nullopt;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  ByteSet bytes(std::min(start.size(), size));
  if (read_into(file.fd, bytes, 0) < start.size() || !std::equal(start.begin(), start.end(), bytes.begin())) {
    return std::nullopt;
  }
  if (!make_room(bytes, size) || read_into(file.fd, bytes, start.size()) != size) return std::nullopt;
  // A read that meets a cut made meanwhile may give zeros for bytes the file
  // held, at full length, so the file must be as it was when the read began.
  struct stat after {};
  if (::fstat(file.fd, &after) != 0 || !same_version(info, after)) return std::nullopt;
  return bytes;
}
