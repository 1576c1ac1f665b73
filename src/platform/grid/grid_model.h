#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/grid/grid_cell.h"
#include "platform/grid/grid_settings.h"
#include "platform/runtime/gbk_text.h"

struct CellPos {
  int row = 0;
  int column = 0;

  bool operator==(const CellPos&) const = default;
};

// Cells from (top, left) to (bottom, right), both corners included.
struct GridRange {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  bool operator==(const GridRange&) const = default;
};

// A column's cell type; the grid file carries it, the page grids have none.
struct ColumnType {
  std::int32_t column = 0;
  std::int32_t type = 0;
  std::array<char, 8> first_text{};
  std::array<char, 12> second_text{};
  std::int32_t first_number = 0;
  std::int32_t second_number = 0;
  std::vector<std::array<char, 100>> items;

  bool operator==(const ColumnType&) const = default;
};

struct MergedRange {
  std::int32_t master_row = 0;
  std::int32_t master_column = 0;
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t bottom = 0;
  std::int32_t right = 0;

  bool operator==(const MergedRange&) const = default;
};

// The alignments of the grid's alignment command, as its callers number them.
inline constexpr int grid_align_left = 1;
inline constexpr int grid_align_center = 2;
inline constexpr int grid_align_right = 3;

// A record of one of the two further lists; only carried, never interpreted.
using FurtherRecord = std::array<std::int32_t, 4>;

// The advanced grid's whole state without any widget: shape, sizes, cells,
// settings, selection. A plain value: copy it, build a new one and swap it in.
// Rows and columns count from 0 and include the fixed ones.
class GridModel {
 public:
  // Rows times columns (each counted as at least 1) never exceeds this, so a
  // hostile count cannot make the grid allocate without bound.
  static constexpr std::int64_t max_cells = std::int64_t{1} << 20;

  int row_count() const { return rows_; }
  int column_count() const { return columns_; }
  // Kept rows keep their cells; new rows get fresh cells. Every row then has
  // the default height. False (and no change) when negative or over max_cells.
  bool set_row_count(int rows);
  // Kept columns keep their cells and widths; new ones get fresh cells and the
  // default width. False (and no change) when negative or over max_cells.
  bool set_column_count(int columns);
  static bool shape_fits(std::int64_t rows, std::int64_t columns);

  // Cells of fixed rows and columns carry the fixed mark from when they are
  // made or the fixed counts grow over them, and lose it when they shrink away.
  int fixed_row_count() const { return fixed_rows_; }
  int fixed_column_count() const { return fixed_columns_; }
  void set_fixed_row_count(int rows);  // below 0 counts as 0
  void set_fixed_column_count(int columns);

  int default_row_height() const { return default_row_height_; }
  int default_column_width() const { return default_column_width_; }
  void set_default_row_height(int height) { default_row_height_ = height; }
  void set_default_column_width(int width) { default_column_width_ = width; }

  // Sizes in pixels; 0 for a row or column that does not exist, whose set does nothing.
  int row_height(int row) const;
  int column_width(int column) const;
  bool set_row_height(int row, int height);
  bool set_column_width(int column, int width);

  bool contains(int row, int column) const;
  // nullptr outside the grid.
  const GridCell* cell(int row, int column) const;
  GridCell* cell(int row, int column);

  GbkText cell_text(int row, int column) const;  // empty outside the grid
  // The set-cell-data command: stores the text and sets no changed mark.
  bool set_cell_text(int row, int column, GbkText text);
  // An in-place edit ended with this text: stores it and, when it differs,
  // marks a content cell changed. True when the text differs.
  bool end_cell_edit(int row, int column, GbkText text);
  // A load sets the text: it always marks a content cell changed.
  bool load_cell_text(int row, int column, GbkText text);
  // Content cells are those below row 0 and right of column 0.
  static bool is_content_cell(int row, int column) { return row > 0 && column > 0; }
  // Whether the user may start an in-place edit in the cell.
  bool is_cell_editable(int row, int column) const;

  // The range commands cut the bottom row and right column down to the last
  // row and column; nothing changes (result false) when the range is then
  // empty or lies outside the grid.
  std::optional<GridRange> cut_range(const GridRange& range) const;
  // Alignment grid_align_left, _center or _right: sets the horizontal flag,
  // centres vertically and keeps the other format flags. Other values change nothing.
  bool set_alignment(const GridRange& range, int alignment);
  // Sets or clears the read-only mark.
  bool set_read_only(const GridRange& range, bool read_only);

  const std::optional<GridRange>& selection() const { return selection_; }
  const std::optional<CellPos>& focus_cell() const { return focus_cell_; }
  void set_selection(std::optional<GridRange> range) { selection_ = range; }
  void set_focus_cell(std::optional<CellPos> pos) { focus_cell_ = pos; }
  void clear_selection_and_focus();

  GridSettings& settings() { return settings_; }
  const GridSettings& settings() const { return settings_; }
  std::vector<ColumnType>& column_types() { return column_types_; }
  const std::vector<ColumnType>& column_types() const { return column_types_; }
  std::vector<MergedRange>& merged_ranges() { return merged_ranges_; }
  const std::vector<MergedRange>& merged_ranges() const { return merged_ranges_; }
  std::vector<FurtherRecord>& first_further_list() { return first_further_list_; }
  const std::vector<FurtherRecord>& first_further_list() const { return first_further_list_; }
  std::vector<FurtherRecord>& second_further_list() { return second_further_list_; }
  const std::vector<FurtherRecord>& second_further_list() const { return second_further_list_; }

  // The grid as a load empties it: settings, default sizes and the first
  // further list stay; rows, columns, cells, column types, merged ranges, the
  // second further list, selection and focus go.
  GridModel emptied() const;

  bool operator==(const GridModel&) const = default;

 private:
  bool is_fixed_position(int row, int column) const;
  void remark_fixed(const GridRange& band);
  template <typename Change>
  bool for_each_in_range(const GridRange& range, Change change);

  int rows_ = 0;
  int columns_ = 0;
  int fixed_rows_ = 0;
  int fixed_columns_ = 0;
  int default_row_height_ = 24;
  int default_column_width_ = 100;
  std::vector<int> row_heights_;
  std::vector<int> column_widths_;
  std::vector<GridCell> cells_;  // row-major, rows_ * columns_
  GridSettings settings_;
  std::vector<ColumnType> column_types_;
  std::vector<MergedRange> merged_ranges_;
  std::vector<FurtherRecord> first_further_list_;
  std::vector<FurtherRecord> second_further_list_;
  std::optional<GridRange> selection_;
  std::optional<CellPos> focus_cell_;
};
