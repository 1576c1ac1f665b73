#include "platform/grid/grid_file.h"

#include <array>
#include <optional>

#include "platform/grid/file_bytes.h"
#include "platform/grid/grid_file_layout.h"
#include "platform/runtime/write_file.h"

bool grid_save_to_file(GridModel& grid, const std::filesystem::path& path) {
  grid.clear_selection_and_focus();
  return write_file(path, grid_save_to_bytes(grid));
}

namespace {

// The format's mark as the file's first bytes (little-endian), so that a file
// of another kind is refused before the rest of it is read.
constexpr std::array<std::uint8_t, 4> grid_file_start = {
    grid_file_magic & 0xFF, (grid_file_magic >> 8) & 0xFF, (grid_file_magic >> 16) & 0xFF,
    grid_file_magic >> 24};

}  // namespace

bool grid_load_from_file(GridModel& grid, const std::filesystem::path& path) {
  const std::optional<ByteSet> bytes = read_file_bytes(path, grid_file_start, grid_file_maximum_size);
  return bytes && grid_load_from_bytes(grid, *bytes);
}
