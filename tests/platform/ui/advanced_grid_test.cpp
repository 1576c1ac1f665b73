/*
 * Drives an AdvancedGrid on a shown host widget, using synthetic mouse and key events and the grid
 * commands. The fixture fills a page grid with three item rows under a header row. It then records
 * the text of cell (1, 1) each time an edit finishes. The tests check which cells open an editor
 * and whether fixed cells can take the current index. They check when a finished edit marks a cell
 * changed, whether commands cut ranges to the grid, and whether sizes, alignment and line colour
 * follow the model.
 */
#include "platform/ui/advanced_grid.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <vector>

#include "platform/grid/page_grid.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/window_layer.h"
#include "support/qt_test_application.h"

namespace {

class AdvancedGridTest : public testing::Test {
 protected:
  // The application object must exist before any widget is made, and this runs once for the whole
  // suite.
  static void SetUpTestSuite() { ensure_test_application(); }

  void SetUp() override {
    host.resize(300, 450);
    grid = new AdvancedGrid(&host, QRect(8, 32, 248, 408), page_grid_definition());
    const std::vector<ItemRow> items = {{utf8_to_gbk("用户昵称"), utf8_to_gbk("青岚Studio")},
                                        {utf8_to_gbk("Lumo账号"), "3172094"},
                                        {utf8_to_gbk("条例位置"), "25"}};
    // Row 0 holds the header and column 0 holds the item names, so the cells that can be edited
    // are (1, 1) to (3, 1).
    grid->change_grid([&](GridModel& state) { fill_page_grid(state, items); });
    // Reads cell (1, 1) at the moment the handler runs, so the recorded text shows what the grid
    // held by then.
    grid->handlers.cell_edit_finished = [this] { edits_finished.push_back(grid->grid().cell_text(1, 1)); };
    host.show();
    process_events();
  }

  void double_click(int row, int column) {
    const QPoint centre = grid->visualRect(grid->model()->index(row, column)).center();
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
      // Press and double-click carry the held left button, but the release carries none, in the
      // order a real double-click arrives.
      QMouseEvent event(type, centre, grid->viewport()->mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(grid->viewport(), &event);
    }
    process_events();
  }

  // The first line edit under the grid. It can outlive an edit, which is why the first test also
  // checks that it is visible.
  QLineEdit* editor() const { return grid->findChild<QLineEdit*>(); }

  void type_and_press(const QString& text, Qt::Key key) {
    QLineEdit* line = editor();
    ASSERT_NE(line, nullptr);
    line->setText(text);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &press);
    process_events();
  }

  QWidget host;
  AdvancedGrid* grid = nullptr;
  std::vector<GbkText> edits_finished;
};

TEST_F(AdvancedGridTest, OnlyContentCellsStartAnEditOnDoubleClick) {
  struct Case {
    int row;
    int column;
    bool edits;
  };
  const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {2, 0, false},
                        {3, 0, false}, {1, 1, true},  {3, 1, true}};
  for (const Case& c : cases) {
    double_click(c.row, c.column);
    EXPECT_EQ(editor() != nullptr && editor()->isVisible(), c.edits) << c.row << "," << c.column;
    if (QLineEdit* line = editor(); line != nullptr) {
      // Escape closes each editor, so the next double-click starts with no edit open.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(line, &escape);
      process_events();
    }
  }
}

TEST_F(AdvancedGridTest, FixedCellsNeverBecomeTheFocusCell) {
  double_click(3, 1);
  if (QLineEdit* line = editor(); line != nullptr) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &escape);
  }
  double_click(2, 0);
  double_click(0, 1);
  // Double-clicks on the fixed cells (2, 0) and (0, 1) leave (3, 1) current.
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(3, 1));
}

TEST_F(AdvancedGridTest, AFinishedEditStoresTheTextMarksItChangedThenTellsTheHandler) {
  double_click(1, 1);
  type_and_press(QStringLiteral("新昵称"), Qt::Key_Return);
  ASSERT_EQ(edits_finished.size(), 1u);
  EXPECT_EQ(gbk_to_utf8(edits_finished[0]), "新昵称");
  EXPECT_EQ(grid->grid().cell(1, 1)->state & cell_changed, cell_changed);
}

TEST_F(AdvancedGridTest, AnEditEndingWithTheSameTextMarksNothing) {
  double_click(1, 1);
  // Entering the text the cell already holds still calls the handler once, but cell_changed stays
  // clear.
  type_and_press(QStringLiteral("青岚Studio"), Qt::Key_Return);
  EXPECT_EQ(edits_finished.size(), 1u);
  EXPECT_EQ(grid->grid().cell(1, 1)->state & cell_changed, 0);
}

TEST_F(AdvancedGridTest, CommandsActOnTheModelWithRangesCutToTheGrid) {
  EXPECT_TRUE(grid_set_cell_data(*grid, 2, 1, 1, "42"));
  EXPECT_EQ(grid_get_cell_data(*grid, 2, 1), "42");
  // With 2 in place of 1 as the fourth argument the command fails and "42" stays. This command
  // write left cell_changed clear.
  EXPECT_FALSE(grid_set_cell_data(*grid, 2, 1, 2, "43"));
  EXPECT_EQ(grid_get_cell_data(*grid, 2, 1), "42");
  EXPECT_EQ(grid->grid().cell(2, 1)->state & cell_changed, 0);

  EXPECT_EQ(grid_row_count(*grid), 4);
  EXPECT_EQ(grid_column_count(*grid), 2);
  set_grid_row_count(*grid, 6);
  EXPECT_EQ(grid_row_count(*grid), 6);
  // The two added rows get the same 24-pixel height as the filled rows.
  EXPECT_EQ(grid->rowHeight(5), 24);

  // (5, 0)..(2, 0) is empty; (1, 0)..(9, 9) is cut to the grid.
  EXPECT_FALSE(grid_set_read_only(*grid, 5, 0, 2, 0, true));
  EXPECT_EQ(grid->grid().cell(5, 0)->state & cell_read_only, 0);
  // Rows 1 to 9 and columns 0 to 9 are cut to rows 1 to 5 and columns 0 to 1. Cell (5, 1)
  // therefore gets right alignment, read as 0x2 in the low two bits of its format.
  EXPECT_TRUE(grid_set_alignment(*grid, 1, 0, 9, 9, grid_align_right));
  EXPECT_EQ(grid->grid().cell(5, 1)->format & 0x3, 0x2);

  EXPECT_TRUE(grid_set_column_width(*grid, 1, 120));
  EXPECT_EQ(grid->columnWidth(1), 120);
}

TEST_F(AdvancedGridTest, ShowsTheModelsSizesAndCentredTexts) {
  EXPECT_EQ(grid->columnWidth(0), 80);
  EXPECT_EQ(grid->columnWidth(1), 160);
  EXPECT_EQ(grid->rowHeight(0), 24);
  const auto alignment = grid->model()->index(3, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  EXPECT_EQ(alignment, Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("参数项目"));
}

// A change of the rows keeps the line colour; a change of the colour shows.
TEST_F(AdvancedGridTest, DrawsItsLinesInTheStatesColourAfterEveryChange) {
  const auto line_colour = [this] {
    const QImage picture = grid->viewport()->grab().toImage();
    const QRect first = grid->visualRect(grid->model()->index(1, 0));
    // The pixel just below the cell's bottom edge, where the horizontal grid line lies.
    return picture.pixelColor(first.center().x(), first.bottom() + 1);  // the line under the cell
  };
  struct Step {
    GridColour colour;  // 0x00BBGGRR
    QColor shown;
  };
  // Colours are stored as 0x00BBGGRR, so 0x000000FF shows red and 0x00FF0000 shows blue. Each
  // colour is checked after it is set and again after an unrelated text change.
  for (const Step& step : {Step{0x000000FF, QColor(255, 0, 0)}, Step{0x00FF0000, QColor(0, 0, 255)},
                           Step{0x00C0C0C0, QColor(192, 192, 192)}}) {
    grid->change_grid([&step](GridModel& state) { state.settings().grid_line_colour = step.colour; });
    EXPECT_EQ(line_colour(), step.shown) << step.colour;
    grid->change_grid([](GridModel& state) { state.set_cell_text(1, 1, "x"); });
    EXPECT_EQ(line_colour(), step.shown) << step.colour;
  }
}

}  // namespace
