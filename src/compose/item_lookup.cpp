#include "compose/item_lookup.h"

#include "platform/ui/advanced_grid.h"

GbkText lookup_item_content(const AdvancedGrid& grid, const GbkText& key,
                            const ProcessEvents& process_events) {
  const int row_count = grid_row_count(grid);
  for (int row = 1; row < row_count; ++row) {
    if (process_events) process_events();
    if (row >= grid_row_count(grid)) continue;  // removed by a handler that ran just now
    if (grid_get_cell_data(grid, row, 0) == key) return grid_get_cell_data(grid, row, 1);
  }
  return {};
}
