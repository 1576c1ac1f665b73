/*
 * Checks the shape, texts, formats and marks that fill_page_grid gives a page grid, and which
 * cells the user may edit.
 */
#include "platform/grid/page_grid.h"

#include <gtest/gtest.h>

#include "platform/grid/page_grid_fixture.h"

namespace {

TEST(PageGrid, ServiceGridAfterSetUp) {
  const GridModel grid = page_grid_with(service_items());
  ASSERT_EQ(grid.row_count(), 11);
  ASSERT_EQ(grid.column_count(), 2);
  EXPECT_EQ(grid.fixed_row_count(), 1);
  EXPECT_EQ(grid.fixed_column_count(), 1);
  EXPECT_EQ(grid.column_width(0), 80);
  EXPECT_EQ(grid.column_width(1), 160);
  EXPECT_EQ(grid.cell_text(0, 0), utf8_to_gbk("参数项目"));
  EXPECT_EQ(grid.cell_text(0, 1), utf8_to_gbk("项目内容"));
  EXPECT_EQ(grid.cell_text(10, 0), utf8_to_gbk("提示内容"));
  EXPECT_EQ(grid.cell_text(10, 1), utf8_to_gbk("成功开通1个月超级会员"));
  for (int row = 0; row < 11; ++row) {
    EXPECT_EQ(grid.row_height(row), 24);
    for (int column = 0; column < 2; ++column) EXPECT_EQ(grid.cell(row, column)->format, 0x825);
    // Besides being fixed, the key cells of rows 1 and 2 are read-only, while content cells below
    // the header have no mark.
    const int key_state = row == 1 || row == 2 ? cell_fixed | cell_read_only : cell_fixed;
    EXPECT_EQ(grid.cell(row, 0)->state, key_state) << row;
    EXPECT_EQ(grid.cell(row, 1)->state, row == 0 ? cell_fixed : 0) << row;
  }
}

TEST(PageGrid, UserMayEditContentsOnly) {
  const GridModel grid = page_grid_with(account_items());
  ASSERT_EQ(grid.row_count(), 7);
  for (int row = 0; row < 7; ++row) {
    EXPECT_FALSE(grid.is_cell_editable(row, 0));
    // Only content cells below the header row are editable, since the key column and row 0 are
    // fixed.
    EXPECT_EQ(grid.is_cell_editable(row, 1), row > 0);
  }
}

}  // namespace
