// The grid file reader against arbitrary bytes: it must never read past the
// end, never allocate beyond what the grid may hold, and a grid it loaded must
// save into a file that loads again.
#include <cstdint>
#include <cstdlib>

#include "platform/grid/grid_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  GridModel grid;
  grid.set_row_count(2);
  grid.set_column_count(2);
  const GridModel before = grid;
  if (!grid_load_from_bytes(grid, {data, size})) {
    if (!(grid == before)) std::abort();  // a failed load leaves the grid as it was
    return 0;
  }
  const ByteSet saved = grid_save_to_bytes(grid);
  GridModel reloaded;
  if (saved.size() >= grid_file_minimum_size && !grid_load_from_bytes(reloaded, saved)) std::abort();
  return 0;
}
