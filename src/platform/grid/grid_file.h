#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/grid/grid_model.h"
#include "platform/runtime/byte_set.h"

// The advanced grid's own file format, "EGRD". Written as version 6; versions
// 1 to 6 are read. Paths are the file system's own names, never GBK texts.

inline constexpr std::int32_t grid_file_version = 6;
inline constexpr std::size_t grid_file_minimum_size = 540;  // shorter files are refused

// The grid's state as a version-6 file. Selection and focus are not part of it.
ByteSet grid_save_to_bytes(const GridModel& grid);

// Replaces grid by the state the bytes hold. True when every section was read;
// otherwise false and grid is left exactly as it was, whether the bytes were
// refused by the checks up front or failed part-way.
bool grid_load_from_bytes(GridModel& grid, std::span<const std::uint8_t> bytes);

// Clears the grid's selection and focus cell, then writes the file, creating
// it or replacing it (write_file). False when it cannot be written; a file of
// that name keeps what it held, and no other file is left behind.
bool grid_save_to_file(GridModel& grid, const std::filesystem::path& path);

// Loads the file as grid_load_from_bytes does. False (grid unchanged) when the
// path is empty, the file cannot be opened or is no regular file, or its
// contents are refused or fail.
bool grid_load_from_file(GridModel& grid, const std::filesystem::path& path);
