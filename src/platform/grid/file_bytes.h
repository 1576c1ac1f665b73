#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/runtime/byte_set.h"

// The contents of a regular file, read whole into memory, so that nothing
// another program does to the file afterwards reaches the caller. Anything
// else (a pipe, a socket, a device, a folder) is refused without waiting on
// it. A file larger than max_size is refused before any of it is read. A file
// that does not begin with `start` is refused once its first bytes are read, so
// a large file of another kind costs no time. A file that another program
// changes while it is read (its size, or its times) is refused.
// nullopt when the file cannot be opened or read, is no regular file, is empty
// or larger than max_size, does not begin with `start`, changes while it is
// read or does not fit in memory.
std::optional<ByteSet> read_file_bytes(const std::filesystem::path& path, std::span<const std::uint8_t> start,
                                       std::uint64_t max_size);
