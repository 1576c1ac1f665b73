#include "platform/ui/advanced_grid_file.h"

#include "platform/grid/grid_file.h"
#include "platform/ui/advanced_grid.h"

bool grid_save_to_file(AdvancedGrid& grid, const std::filesystem::path& path) {
  grid.clearSelection();
  grid.setCurrentIndex({});
  bool saved = false;
  grid.change_grid([&](GridModel& state) { saved = grid_save_to_file(state, path); });
  return saved;
}

bool grid_load_from_file(AdvancedGrid& grid, const std::filesystem::path& path) {
  // What a load keeps of the grid; a copy of all its cells would cost as much
  // as the load itself when the grid is large.
  GridModel loaded = grid.grid().emptied();
  if (!grid_load_from_file(loaded, path)) return false;
  grid.set_grid(std::move(loaded));
  return true;
}
