/*
 * Checks that dragging a border in an AdvancedGrid's viewport resizes the matching column or row,
 * both in the grid state and in the view. Each test builds a fresh page grid in a 300×450 host
 * widget. It then drives the mouse through press, two moves and release on the viewport, and
 * compares the state's sizes with expected lists. sizes() also asserts that the view agrees with
 * the state, size by size. Other cases read the viewport's cursor shape, or load a saved file to
 * turn the resize options on and off.
 */
#include "platform/ui/grid_border_drag.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCursor>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid/grid_file.h"
#include "platform/grid/page_grid.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/advanced_grid_file.h"
#include "platform/ui/window_layer.h"
#include "support/qt_test_application.h"

namespace {

// A page grid: a fixed header row 24 high, a fixed key column 80 wide, the
// content column 160 wide, three item rows.
class GridBorderDragTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }

  void SetUp() override { make_grid(); }

  void make_grid() {
    // Deleting the previous grid first makes every case start from the page grid's own sizes; on
    // the first call grid is still nullptr, which delete accepts.
    delete grid;
    host.resize(300, 450);
    grid = new AdvancedGrid(&host, QRect(8, 32, 248, 408), page_grid_definition());
    const std::vector<ItemRow> items = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    // The rows go in through change_grid, the same path any state change takes, so the view is
    // filled from the state.
    grid->change_grid([&](GridModel& state) { fill_page_grid(state, items); });
    host.show();
    // Lets show and layout take effect, so that the viewport coordinates used by the drags match
    // the drawn borders.
    process_events();
  }

  QWidget* viewport() const { return grid->viewport(); }

  void drag(QPoint from, QPoint to) {
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // The midpoint move means the grid sees a real movement with the button held, not just a press
    // and a release at two places.
    QTest::mouseMove(viewport(), (from + to) / 2);
    QTest::mouseMove(viewport(), to);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, to);
    process_events();
  }

  Qt::CursorShape cursor_over(QPoint point) {
    // Moving with no button held is what makes the viewport update its cursor; the shape is read
    // after pending events run.
    QTest::mouseMove(viewport(), point);
    process_events();
    return viewport()->cursor().shape();
  }

  // The state and the view agree on every column width (or row height); gives the state's.
  std::vector<int> sizes(Qt::Orientation orientation) const {
    const bool columns = orientation == Qt::Horizontal;
    const GridModel& state = grid->grid();
    std::vector<int> sizes;
    for (int i = 0; i < (columns ? state.column_count() : state.row_count()); ++i) {
      sizes.push_back(columns ? state.column_width(i) : state.row_height(i));
      // A mismatch is reported per index, with the orientation flag, while the state's size is
      // still the one returned.
      EXPECT_EQ(columns ? grid->columnWidth(i) : grid->rowHeight(i), sizes.back()) << columns << " " << i;
    }
    return sizes;
  }
  std::vector<int> column_widths() const { return sizes(Qt::Horizontal); }
  std::vector<int> row_heights() const { return sizes(Qt::Vertical); }

  QWidget host;
  AdvancedGrid* grid = nullptr;
};

// Column 0 ends at x 80, row 1 at y 48; the header row spans y 0-23 and the
// key column x 0-79.
TEST_F(GridBorderDragTest, BordersInTheFixedRowAndColumnResizeTheirColumnAndRow) {
  struct Case {
    const char* what;
    QPoint from;
    QPoint to;
    std::vector<int> widths;
    std::vector<int> heights;
  };
  // Sizes follow the pointer's offset from where it gripped. Gripped at 78, two pixels inside the
  // border at 80, and dragged to 58, column 0 becomes 80 + (58 − 78) = 60. A drag from 80 to −50
  // stops at 0. Borders outside the fixed row or column change nothing.
  const Case cases[] = {
      {"column 0 wider", {80, 12}, {120, 15}, {120, 160}, {24, 24, 24, 24}},
      {"column 0 gripped 2 pixels off its border", {78, 12}, {58, 12}, {60, 160}, {24, 24, 24, 24}},
      {"column 1, the last one", {240, 5}, {200, 5}, {80, 120}, {24, 24, 24, 24}},
      {"column 0 in the corner cell, past zero", {80, 3}, {-50, 3}, {0, 160}, {24, 24, 24, 24}},
      {"row 1 taller", {40, 48}, {40, 60}, {80, 160}, {24, 36, 24, 24}},
      {"row 0, the header row, shorter", {10, 24}, {10, 14}, {80, 160}, {14, 24, 24, 24}},
      {"a column border below the fixed row", {80, 40}, {120, 40}, {80, 160}, {24, 24, 24, 24}},
      {"a row border right of the fixed column", {120, 48}, {120, 60}, {80, 160}, {24, 24, 24, 24}},
      {"no border near", {50, 12}, {90, 12}, {80, 160}, {24, 24, 24, 24}},
  };
  for (const Case& c : cases) {
    // Rebuilt per case so one case's drag never carries into the next.
    make_grid();
    drag(c.from, c.to);
    EXPECT_EQ(column_widths(), c.widths) << c.what;
    EXPECT_EQ(row_heights(), c.heights) << c.what;
  }
}

TEST_F(GridBorderDragTest, ADragKeepsTheTextsAndTheFocusCell) {
  // Focus is put on row 2, column 1 (item "b", text "2") before the drag.
  grid->setCurrentIndex(grid->model()->index(2, 1));
  drag({80, 12}, {100, 12});
  EXPECT_EQ(grid->grid().column_width(0), 100);
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 1));
  EXPECT_EQ(grid->grid().cell_text(2, 1), "2");
}

TEST_F(GridBorderDragTest, TheCursorShowsTheResizeShapeOverADraggableBorder) {
  // One pixel past a border in the fixed row, or one above row 1's border at 48 in the fixed
  // column, still shows the split shape. The same spot below the fixed row shows the arrow.
  EXPECT_EQ(cursor_over({81, 12}), Qt::SplitHCursor);
  EXPECT_EQ(cursor_over({40, 47}), Qt::SplitVCursor);
  EXPECT_EQ(cursor_over({40, 12}), Qt::ArrowCursor);
  EXPECT_EQ(cursor_over({81, 40}), Qt::ArrowCursor);
  // With column resizing off in the state, the same spot over column 0's border no longer offers
  // the split shape.
  grid->change_grid([](GridModel& state) { state.settings().columns_resizable = false; });
  EXPECT_EQ(cursor_over({81, 12}), Qt::ArrowCursor);
}

// The options come with a loaded file as with any other state.
TEST_F(GridBorderDragTest, ALoadedFileDecidesWhichBordersMove) {
  struct Case {
    bool rows_resizable;
    bool columns_resizable;
    int width_after;
    int height_after;
  };
  // Each case drags column 0 by 20 (80 → 100) and row 1 by 10 (24 → 34); each change shows only
  // where its option is on.
  const Case cases[] = {{false, false, 80, 24}, {true, false, 80, 34}, {false, true, 100, 24}};
  // The process id in the name keeps test processes running side by side from sharing one file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("grid_border_drag_test_" + std::to_string(::getpid()) + ".data"))
                               .string();
  const GridModel original = grid->grid();
  for (const Case& c : cases) {
    // Saving from a copy of the untouched state means that loading also puts back the sizes that
    // the previous case's drags changed.
    GridModel saved = original;
    saved.settings().rows_resizable = c.rows_resizable;
    saved.settings().columns_resizable = c.columns_resizable;
    ASSERT_TRUE(grid_save_to_file(saved, path));
    ASSERT_TRUE(grid_load_from_file(*grid, path));
    drag({80, 12}, {100, 12});
    drag({40, 48}, {40, 58});
    EXPECT_EQ(column_widths(), (std::vector<int>{c.width_after, 160}))
        << c.rows_resizable << c.columns_resizable;
    EXPECT_EQ(row_heights()[1], c.height_after) << c.rows_resizable << c.columns_resizable;
  }
  // An ASSERT failure above returns before this line and leaves the file behind.
  std::filesystem::remove(path);
}

}  // namespace
