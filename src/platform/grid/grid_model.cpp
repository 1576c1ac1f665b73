/*
 * Keeps the grid's cells in one row-major vector whose stride is the column count, so every lookup
 * goes through cell(), which returns null outside the grid. Changing the row count resizes that
 * vector in place, while changing the column count has to rebuild it with the new stride. After
 * any change to the shape or to the fixed counts, remark_fixed revisits only the band of cells
 * whose fixed status may have changed. Range commands clip their range through cut_range and apply
 * a per-cell change through for_each_in_range. The three text setters differ in when they set the
 * changed mark.
 */
#include "platform/grid/grid_model.h"

#include <algorithm>
#include <utility>

// An empty dimension counts as 1 in the product, and each side is also capped on its own: 1024 by
// 1024 gives 1048576 and fits, while 0 by 2000000 fails.
bool GridModel::shape_fits(std::int64_t rows, std::int64_t columns) {
  return rows >= 0 && columns >= 0 && rows <= max_cells && columns <= max_cells &&
         std::max<std::int64_t>(rows, 1) * std::max<std::int64_t>(columns, 1) <= max_cells;
}

bool GridModel::is_fixed_position(int row, int column) const {
  // Decided by position alone, whatever fixed mark the cell has stored.
  return row < fixed_rows_ || column < fixed_columns_;
}

// New cells are made in place, fresh, and then given the fixed mark where the
// fixed rows and columns cover them: a load makes up to a million of them.
bool GridModel::set_row_count(int rows) {
  if (!shape_fits(rows, columns_)) return false;
  const int old_rows = std::exchange(rows_, rows);
  // Because storage is row-major, shrinking drops whole trailing rows and growing appends fresh
  // cells, so existing rows stay in place.
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_));
  // Only the new rows need marking; when shrinking, top exceeds bottom and nothing is visited.
  remark_fixed({old_rows, 0, rows - 1, columns_ - 1});
  // Every row, kept or new, goes back to the default height.
  row_heights_.assign(static_cast<std::size_t>(rows), default_row_height_);
  return true;
}

bool GridModel::set_column_count(int columns) {
  if (!shape_fits(rows_, columns)) return false;
  // A new stride moves every cell, so a new vector is built and the kept columns are moved into
  // it.
  std::vector<GridCell> cells(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns));
  const int kept = std::min(columns, columns_);
  for (int row = 0; row < rows_; ++row) {
    const std::size_t start = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
    for (int column = 0; column < kept; ++column) {
      // cell() still uses the old column count here, which is why columns_ is only updated after
      // the copy.
      cells[start + static_cast<std::size_t>(column)] = std::move(*cell(row, column));
    }
  }
  cells_ = std::move(cells);
  const int old_columns = std::exchange(columns_, columns);
  // Marks only the new columns; when shrinking, the band is empty.
  remark_fixed({0, old_columns, rows_ - 1, columns - 1});
  // Kept columns keep their widths, and new ones take the default.
  column_widths_.resize(static_cast<std::size_t>(columns), default_column_width_);
  return true;
}

void GridModel::remark_fixed(const GridRange& band) {
  // The band is clamped to the grid, so callers may pass bounds beyond its edges.
  for (int row = std::max(band.top, 0); row <= std::min(band.bottom, rows_ - 1); ++row) {
    for (int column = std::max(band.left, 0); column <= std::min(band.right, columns_ - 1); ++column) {
      GridCell& target = *cell(row, column);
      // Sets or clears cell_fixed from the current counts, so the same routine serves both growing
      // and shrinking.
      target.state = is_fixed_position(row, column) ? target.state | cell_fixed : target.state & ~cell_fixed;
    }
  }
}

void GridModel::set_fixed_row_count(int rows) {
  rows = std::max(rows, 0);
  const int old_rows = std::exchange(fixed_rows_, rows);
  // Only rows between the old and new counts change status: going from 1 to 3 fixed rows, or from
  // 3 to 1, remarks rows 1 and 2.
  remark_fixed({std::min(old_rows, rows), 0, std::max(old_rows, rows) - 1, columns_ - 1});
}

void GridModel::set_fixed_column_count(int columns) {
  columns = std::max(columns, 0);
  const int old_columns = std::exchange(fixed_columns_, columns);
  remark_fixed({0, std::min(old_columns, columns), rows_ - 1, std::max(old_columns, columns) - 1});
}

int GridModel::row_height(int row) const {
  // A row outside the grid reads as 0 instead of failing.
  return row >= 0 && row < rows_ ? row_heights_[static_cast<std::size_t>(row)] : 0;
}

int GridModel::column_width(int column) const {
  return column >= 0 && column < columns_ ? column_widths_[static_cast<std::size_t>(column)] : 0;
}

bool GridModel::set_row_height(int row, int height) {
  if (row < 0 || row >= rows_) return false;
  row_heights_[static_cast<std::size_t>(row)] = height;
  return true;
}

bool GridModel::set_column_width(int column, int width) {
  if (column < 0 || column >= columns_) return false;
  column_widths_[static_cast<std::size_t>(column)] = width;
  return true;
}

bool GridModel::contains(int row, int column) const {
  return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

const GridCell* GridModel::cell(int row, int column) const {
  if (!contains(row, column)) return nullptr;
  return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                 static_cast<std::size_t>(column)];
}

GridCell* GridModel::cell(int row, int column) {
  // Reuses the const lookup; the object is non-const here, so removing const from the result is
  // allowed.
  return const_cast<GridCell*>(std::as_const(*this).cell(row, column));
}

GbkText GridModel::cell_text(int row, int column) const {
  const GridCell* found = cell(row, column);
  return found ? found->text : GbkText{};
}

bool GridModel::set_cell_text(int row, int column, GbkText text) {
  GridCell* target = cell(row, column);
  if (!target) return false;
  target->text = std::move(text);
  return true;
}

bool GridModel::end_cell_edit(int row, int column, GbkText text) {
  GridCell* target = cell(row, column);
  // Returns false with no change when the cell is missing or the text is the same.
  if (!target || target->text == text) return false;
  target->text = std::move(text);
  if (is_content_cell(row, column)) target->state |= cell_changed;
  return true;
}

bool GridModel::load_cell_text(int row, int column, GbkText text) {
  if (!set_cell_text(row, column, std::move(text))) return false;
  // Unlike end_cell_edit, this marks a content cell changed even when the text is the same.
  if (is_content_cell(row, column)) cell(row, column)->state |= cell_changed;
  return true;
}

bool GridModel::is_cell_editable(int row, int column) const {
  const GridCell* found = cell(row, column);
  // Requires editing to be enabled grid-wide, a non-fixed position, and neither the fixed nor the
  // read-only mark on the cell.
  return found && settings_.editable && !is_fixed_position(row, column) &&
         (found->state & (cell_fixed | cell_read_only)) == 0;
}

std::optional<GridRange> GridModel::cut_range(const GridRange& range) const {
  GridRange cut = range;
  // Only bottom and right are clamped: on a 3 by 2 grid, {0, 0, 5, 5} becomes {0, 0, 2, 1}, while
  // a negative top or left, or an empty grid where bottom becomes -1, gives nullopt.
  cut.bottom = std::min(cut.bottom, rows_ - 1);
  cut.right = std::min(cut.right, columns_ - 1);
  if (cut.top < 0 || cut.left < 0 || cut.bottom < cut.top || cut.right < cut.left) return std::nullopt;
  return cut;
}

template <typename Change>
bool GridModel::for_each_in_range(const GridRange& range, Change change) {
  const std::optional<GridRange> cut = cut_range(range);
  if (!cut) return false;
  for (int row = cut->top; row <= cut->bottom; ++row) {
    for (int column = cut->left; column <= cut->right; ++column) change(*cell(row, column));
  }
  return true;
}

bool GridModel::set_alignment(const GridRange& range, int alignment) {
  static constexpr std::int32_t horizontal[] = {format_left, format_center, format_right};
  if (alignment < grid_align_left || alignment > grid_align_right) return false;
  // Alignments 1 to 3 index the table from 0, so grid_align_center, which is 2, picks
  // format_center.
  const std::int32_t flag = horizontal[alignment - grid_align_left];
  return for_each_in_range(range, [flag](GridCell& target) {
    // Clears the centre, right and bottom flags so that the new horizontal flag and the vertical
    // centring replace the old ones.
    const std::int32_t kept = target.format & ~(format_center | format_right | format_bottom);
    target.format = kept | flag | format_vertical_center;
  });
}

bool GridModel::set_read_only(const GridRange& range, bool read_only) {
  return for_each_in_range(range, [read_only](GridCell& target) {
    target.state = read_only ? target.state | cell_read_only : target.state & ~cell_read_only;
  });
}

void GridModel::clear_selection_and_focus() {
  selection_.reset();
  focus_cell_.reset();
}

GridModel GridModel::emptied() const {
  // Starts from a default model, so rows, columns, cells and every member not copied below return
  // to their defaults.
  GridModel empty;
  empty.fixed_rows_ = fixed_rows_;
  empty.fixed_columns_ = fixed_columns_;
  empty.default_row_height_ = default_row_height_;
  empty.default_column_width_ = default_column_width_;
  empty.settings_ = settings_;
  empty.first_further_list_ = first_further_list_;
  return empty;
}
