#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

// While it lives, no file of this process grows past max_bytes, as under
// `prlimit --fsize`. SIGXFSZ has its default action meanwhile, which ends the
// process: the code under test must make a write beyond the limit fail (EFBIG)
// as on a full disk. Pipes and terminals, such as the test's own output, are
// not limited.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t max_bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_DFL);
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    rlimit limit = old_limit_;
    limit.rlim_cur = max_bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  void (*old_handler_)(int) = nullptr;
};
