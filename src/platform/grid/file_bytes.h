#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/runtime/byte_set.h"

// The contents of a regular file, held for as long as the object lives. Small
// files are read into memory; large ones are mapped read-only, so a huge file
// costs no allocation and only the pages actually looked at are read.
class FileBytes {
 public:
  static constexpr std::size_t read_limit = std::size_t{16} << 20;

  // nullopt when the file cannot be opened or read, is not a regular file, or
  // is empty.
  static std::optional<FileBytes> open(const std::string& path);

  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  std::span<const std::uint8_t> bytes() const {
    return mapped_ ? std::span<const std::uint8_t>(mapped_, mapped_size_)
                   : std::span<const std::uint8_t>(read_);
  }

 private:
  FileBytes() = default;
  void unmap();

  ByteSet read_;
  const std::uint8_t* mapped_ = nullptr;
  std::size_t mapped_size_ = 0;
};
