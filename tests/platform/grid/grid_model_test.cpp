/*
 * Tests GridModel on its own: how the sizes and fixed counts create, keep or drop cells and mark
 * fixed ones, and the limit max_cells sets. It also covers how calls outside the grid are refused,
 * when changed and read-only marks appear, how ranges are cut, how alignment changes formats, and
 * what copies and emptied keep. grid_of sets the fixed counts before the sizes, so cells are
 * marked fixed as they are created.
 */
#include "platform/grid/grid_model.h"

#include <gtest/gtest.h>

namespace {

GridModel grid_of(int rows, int columns, int fixed_rows = 1, int fixed_columns = 1) {
  GridModel grid;
  grid.set_fixed_row_count(fixed_rows);
  grid.set_fixed_column_count(fixed_columns);
  grid.set_row_count(rows);
  grid.set_column_count(columns);
  return grid;
}

TEST(GridModel, NewCellsAreFreshAndFixedOnesMarked) {
  // With grid_of's one fixed row and column, only cells in rows 1 to 2 and columns 1 to 2 have
  // state 0.
  const GridModel grid = grid_of(3, 3);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const GridCell& cell = *grid.cell(row, column);
      EXPECT_EQ(cell.format, 0x824);
      EXPECT_EQ(cell.margin, 9);
      EXPECT_EQ(cell.background_colour, no_colour);
      EXPECT_EQ(cell.state, row == 0 || column == 0 ? cell_fixed : 0) << row << "," << column;
    }
  }
}

TEST(GridModel, GrowingKeepsCellsAndShrinkingDropsRows) {
  GridModel grid = grid_of(2, 2);
  grid.set_cell_text(1, 1, "b");
  grid.set_column_width(1, 160);
  grid.set_row_height(1, 40);
  ASSERT_TRUE(grid.set_row_count(4));
  EXPECT_EQ(grid.cell_text(1, 1), "b");
  EXPECT_EQ(grid.row_height(1), 24) << "every row has the default height after a row count change";
  EXPECT_EQ(grid.row_height(3), 24);
  ASSERT_TRUE(grid.set_column_count(3));
  EXPECT_EQ(grid.cell_text(1, 1), "b");
  EXPECT_EQ(grid.column_width(1), 160);
  EXPECT_EQ(grid.column_width(2), 100);
  EXPECT_EQ(grid.cell(3, 0)->state, cell_fixed);
  EXPECT_EQ(grid.cell(0, 2)->state, cell_fixed) << "a new column's cell in the fixed row";
  EXPECT_EQ(grid.cell(3, 2)->state, 0);
  ASSERT_TRUE(grid.set_column_count(2));
  EXPECT_EQ(grid.cell_text(1, 1), "b") << "shrinking keeps the columns left of the cut";
  ASSERT_TRUE(grid.set_row_count(1));
  EXPECT_EQ(grid.row_count(), 1);
  EXPECT_EQ(grid.cell(1, 1), nullptr);
  ASSERT_TRUE(grid.set_row_count(2));
  EXPECT_EQ(grid.cell_text(1, 1), "") << "a row dropped and made again is fresh";
}

TEST(GridModel, RefusesNegativeAndOversizedShapes) {
  GridModel grid = grid_of(2, 2);
  EXPECT_FALSE(grid.set_row_count(-1));
  // Both calls fail on the cell count, not on one size. 2 rows times max_cells columns, or 2
  // columns times max_cells / 2 + 1 rows, is more than max_cells, and the shape stays 2 by 2.
  EXPECT_FALSE(grid.set_column_count(static_cast<int>(GridModel::max_cells)));
  EXPECT_FALSE(grid.set_row_count(static_cast<int>(GridModel::max_cells / 2 + 1)));
  EXPECT_EQ(grid.row_count(), 2);
  EXPECT_EQ(grid.column_count(), 2);
  GridModel tall;
  // A grid already at max_cells rows cannot take 2 columns, since that would make 2 × max_cells
  // cells.
  EXPECT_TRUE(tall.set_row_count(static_cast<int>(GridModel::max_cells)));
  EXPECT_FALSE(tall.set_column_count(2));
}

TEST(GridModel, FixedCountsMarkAndUnmarkCells) {
  GridModel grid = grid_of(3, 3, 0, 0);
  // Raising the fixed row count marks the existing cells of the new fixed rows, and lowering it
  // unmarks them, while row 0 stays fixed.
  grid.set_fixed_row_count(2);
  EXPECT_EQ(grid.cell(1, 2)->state, cell_fixed);
  grid.set_fixed_row_count(1);
  EXPECT_EQ(grid.cell(1, 2)->state, 0);
  EXPECT_EQ(grid.cell(0, 2)->state, cell_fixed);
  grid.set_fixed_column_count(1);
  EXPECT_EQ(grid.cell(2, 0)->state, cell_fixed);
}

TEST(GridModel, OutsideTheGridNothingHappens) {
  GridModel grid = grid_of(2, 2);
  // Index 2 is one past the end of a 2-by-2 grid. Setters return false, and getters give an empty
  // text or a width of 0.
  EXPECT_FALSE(grid.set_cell_text(2, 0, "x"));
  EXPECT_FALSE(grid.set_cell_text(0, -1, "x"));
  EXPECT_EQ(grid.cell_text(5, 5), "");
  EXPECT_FALSE(grid.set_column_width(2, 10));
  EXPECT_EQ(grid.column_width(-1), 0);
  EXPECT_FALSE(grid.set_row_height(2, 10));
}

TEST(GridModel, ChangedMarkFollowsEditsAndLoadsButNotSetCellData) {
  GridModel grid = grid_of(2, 2);
  // set_cell_text changes the text without marking it. Only end_cell_edit with a different text,
  // which then returns true, and load_cell_text set cell_changed.
  grid.set_cell_text(1, 1, "a");
  EXPECT_EQ(grid.cell(1, 1)->state, 0);
  EXPECT_FALSE(grid.end_cell_edit(1, 1, "a"));
  EXPECT_EQ(grid.cell(1, 1)->state, 0) << "an edit ending with the same text marks nothing";
  EXPECT_TRUE(grid.end_cell_edit(1, 1, "b"));
  EXPECT_EQ(grid.cell(1, 1)->state, cell_changed);
  grid.load_cell_text(1, 0, "k");
  grid.load_cell_text(0, 1, "h");
  EXPECT_EQ(grid.cell(1, 0)->state, cell_fixed) << "only content cells get the mark";
  EXPECT_EQ(grid.cell(0, 1)->state, cell_fixed);
}

struct RangeCase {
  GridRange range;
  std::optional<GridRange> cut;
};

TEST(GridModel, RangesAreCutToTheGrid) {
  const GridModel grid = grid_of(11, 2);
  // Bottom and right are inclusive indexes. A range reaching past the grid is cut to row 10 and
  // column 1, while a range that is reversed, starts outside the grid or has a negative index
  // gives no range.
  const RangeCase cases[] = {
      {{0, 0, 11, 2}, GridRange{0, 0, 10, 1}},  // the whole grid, as the set-up passes it
      {{1, 0, 2, 0}, GridRange{1, 0, 2, 0}},
      {{2, 0, 2, 0}, GridRange{2, 0, 2, 0}},
      {{3, 0, 2, 0}, std::nullopt},  // row 2 before row 1
      {{0, 1, 5, 0}, std::nullopt},
      {{11, 0, 20, 1}, std::nullopt},  // below the last row
      {{0, 2, 0, 5}, std::nullopt},    // right of the last column
      {{-1, 0, 3, 1}, std::nullopt},
  };
  for (const RangeCase& c : cases) {
    EXPECT_EQ(grid.cut_range(c.range), c.cut)
        << c.range.top << "," << c.range.left << "," << c.range.bottom << "," << c.range.right;
  }
}

TEST(GridModel, AlignmentSetsHorizontalFlagAndCentresVertically) {
  GridModel grid = grid_of(2, 2);
  grid.cell(1, 1)->format = format_word_break | format_bottom | format_right;
  // The range is cut to the 2-by-2 grid, so every cell changes. The horizontal flag is replaced,
  // any vertical flag becomes format_vertical_center, and format_word_break is kept.
  ASSERT_TRUE(grid.set_alignment({0, 0, 9, 9}, grid_align_center));
  EXPECT_EQ(grid.cell(0, 0)->format, 0x825);
  EXPECT_EQ(grid.cell(1, 1)->format, format_word_break | format_vertical_center | format_center);
  ASSERT_TRUE(grid.set_alignment({1, 1, 1, 1}, grid_align_right));
  EXPECT_EQ(grid.cell(1, 1)->format, format_word_break | format_vertical_center | format_right);
  // Values just outside grid_align_left to grid_align_right are refused and leave formats
  // untouched.
  EXPECT_FALSE(grid.set_alignment({0, 0, 1, 1}, grid_align_right + 1));
  EXPECT_FALSE(grid.set_alignment({0, 0, 1, 1}, grid_align_left - 1));
  EXPECT_EQ(grid.cell(0, 0)->format, 0x825);
}

TEST(GridModel, ReadOnlyMarksAndEditability) {
  GridModel grid = grid_of(3, 2);
  // Fixed cells are never editable. A content cell stays editable until it gets cell_read_only or
  // the grid-wide editable setting is turned off.
  EXPECT_TRUE(grid.is_cell_editable(1, 1));
  EXPECT_FALSE(grid.is_cell_editable(1, 0));
  EXPECT_FALSE(grid.is_cell_editable(0, 1));
  ASSERT_TRUE(grid.set_read_only({1, 1, 1, 1}, true));
  EXPECT_EQ(grid.cell(1, 1)->state, cell_read_only);
  EXPECT_FALSE(grid.is_cell_editable(1, 1));
  ASSERT_TRUE(grid.set_read_only({1, 1, 1, 1}, false));
  EXPECT_TRUE(grid.is_cell_editable(1, 1));
  grid.settings().editable = false;
  EXPECT_FALSE(grid.is_cell_editable(1, 1));
}

TEST(GridModel, CopiesAreIndependentValues) {
  GridModel grid = grid_of(2, 2);
  grid.set_selection(GridRange{1, 1, 1, 1});
  grid.set_focus_cell(CellPos{1, 1});
  // A copy carries the selection and focus, and clearing them on the original leaves the copy's
  // focus in place.
  GridModel copy = grid;
  EXPECT_EQ(copy, grid);
  copy.set_cell_text(1, 1, "x");
  EXPECT_EQ(grid.cell_text(1, 1), "");
  grid.clear_selection_and_focus();
  EXPECT_FALSE(grid.selection());
  EXPECT_FALSE(grid.focus_cell());
  EXPECT_TRUE(copy.focus_cell());
}

TEST(GridModel, EmptiedKeepsSettingsAndDropsContents) {
  GridModel grid = grid_of(2, 2);
  grid.settings().grid_lines = 1;
  grid.first_further_list().push_back({1, 2, 3, 4});
  grid.second_further_list().push_back({1, 2, 3, 4});
  grid.merged_ranges().push_back({});
  grid.column_types().push_back({});
  // emptied keeps the settings and the first further list. It drops the shape, the second further
  // list, merged ranges and column types, the same split between the further lists that a load
  // shows.
  const GridModel empty = grid.emptied();
  EXPECT_EQ(empty.row_count(), 0);
  EXPECT_EQ(empty.column_count(), 0);
  EXPECT_EQ(empty.settings(), grid.settings());
  EXPECT_EQ(empty.first_further_list(), grid.first_further_list());
  EXPECT_TRUE(empty.second_further_list().empty());
  EXPECT_TRUE(empty.merged_ranges().empty());
  EXPECT_TRUE(empty.column_types().empty());
}

}  // namespace
