#include "compose/item_lookup.h"

#include "platform/grid/grid_model.h"
#include "platform/ui/advanced_grid.h"

GbkText lookup_item_content(const AdvancedGrid& grid, const GbkText& key,
                            const ProcessEvents& process_events) {
  const int row_count = grid_row_count(grid);
  const GridModel* rows = &grid.grid();
  for (int row = 1; row < row_count; ++row) {
    if ((row - 1) % rows_between_event_handling == 0) {
      if (process_events) process_events();
      rows = &grid.grid();  // as a handler that ran just now left it
    }
    // Compared in place: a key cell may hold a long text, and most rows do not match.
    const GridCell* key_cell = rows->cell(row, 0);
    if (key_cell != nullptr && key_cell->text == key) return grid_get_cell_data(grid, row, 1);
  }
  return {};
}
