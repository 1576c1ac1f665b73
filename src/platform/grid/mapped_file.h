#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A regular file mapped read-only into memory for as long as the object
// lives. Mapping instead of reading means a huge file costs no allocation:
// only the pages actually looked at are read.
class MappedFile {
 public:
  // nullopt when the file cannot be opened, is not a regular file, or is
  // empty and so cannot be mapped.
  static std::optional<MappedFile> open(const std::string& path);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

 private:
  MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  void unmap();

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};
