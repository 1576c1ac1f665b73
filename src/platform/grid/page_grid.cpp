/*
 * Builds a page grid from its definition and fills it with a header row and one row per item,
 * growing the grid by one row at a time.
 */
#include "platform/grid/page_grid.h"

#include "platform/runtime/code_page.h"

GridModel page_grid_definition() {
  GridModel grid;
  grid.set_default_row_height(24);
  grid.set_default_column_width(100);
  grid.set_fixed_row_count(1);
  grid.set_fixed_column_count(1);
  // The fixed counts are set before any rows or columns exist, so new cells get the fixed mark as
  // set_row_count and set_column_count create them.
  grid.set_row_count(1);
  grid.set_column_count(2);
  return grid;
}

void add_grid_item_row(GridModel& grid, int row, const GbkText& key, const GbkText& content) {
  // The row must exist before its texts are written, since set_cell_text does nothing outside the
  // grid.
  grid.set_row_count(grid.row_count() + 1);
  grid.set_cell_text(row, 0, key);
  grid.set_read_only({row, 0, 2, 0}, true);
  grid.set_cell_text(row, 1, content);
}

void fill_page_grid(GridModel& grid, std::span<const ItemRow> items) {
  static const GbkText header_key = utf8_to_gbk("参数项目");
  static const GbkText header_content = utf8_to_gbk("项目内容");
  grid.set_cell_text(0, 0, header_key);
  grid.set_cell_text(0, 1, header_content);
  grid.set_column_width(0, 80);
  grid.set_column_width(1, 160);
  int row = 1;
  for (const ItemRow& item : items) add_grid_item_row(grid, row++, item.key, item.content);
  // The range ends one past the last row and column; cut_range clamps it, so every cell is
  // centred.
  grid.set_alignment({0, 0, grid.row_count(), grid.column_count()}, grid_align_center);
}
