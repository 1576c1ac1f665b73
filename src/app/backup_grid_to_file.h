#pragma once

#include "platform/runtime/local_time.h"

class AdvancedGrid;
class Window;

// Backs the grid up to run_dir/备份/<window caption>/<YYYYMMDD_hhmmss>/备份数据_1.data,
// stamped with the given moment, making the folders as needed, and tells the
// user where to look in the message window (style 2, 600 wide) - or, when the
// folder or the file cannot be written, what failed (style 1, 700 wide).
void backup_grid_to_file(const Window& window, AdvancedGrid& grid, const LocalTime& now = local_time_now());
