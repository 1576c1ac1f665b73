#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Writes the bytes as the whole contents of the file, creating it or replacing
// it. The bytes go to a new file beside it first, which then takes the name, so
// a failure at any step leaves the old file (or none) and no half-written one.
// False for the empty path, a folder that does not exist, a name that is a
// folder, and every failed write.
bool write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
