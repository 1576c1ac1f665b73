#pragma once

#include <QTableView>
#include <functional>

#include "platform/grid/grid_model.h"
#include "platform/runtime/gbk_text.h"

class GridItemModel;

// The advanced grid control: a view and in-place editor over a GridModel.
// Fixed rows and columns are drawn as headers; the user edits a cell by
// double-clicking it when the model allows it (never a fixed or read-only
// cell), and resizes columns and rows by dragging their borders in the fixed
// rows and columns when the settings allow it. The model is the grid's whole
// state; the view only shows it.
class AdvancedGrid : public QTableView {
  Q_OBJECT

 public:
  AdvancedGrid(QWidget* parent, const QRect& place, GridModel definition);
  ~AdvancedGrid() override;

  struct Handlers {
    // Whenever an in-place edit ends, after its text has been stored.
    std::function<void()> cell_edit_finished;
  } handlers;

  const GridModel& grid() const;
  // Replaces the whole state (an import swaps in a freshly loaded model).
  void set_grid(GridModel grid);
  // Runs a change on the state, then shows the result.
  void change_grid(const std::function<void(GridModel&)>& change);
  // Set one size in the state and on screen, leaving the rest of the view as
  // it is (an open editor, the focus cell). False for a row or column that
  // does not exist.
  bool resize_row(int row, int height);
  bool resize_column(int column, int width);

 private:
  void show_sizes();
  void edit_ended();

  GridItemModel* items_;
};

// The grid commands, with the grid's rows and columns counted from 0 and the
// fixed ones included. Data type 1 stores the value as the cell's text; other
// types are not used by this system and change nothing.
bool grid_set_cell_data(AdvancedGrid& grid, int row, int column, int data_type, const GbkText& value);
GbkText grid_get_cell_data(const AdvancedGrid& grid, int row, int column);
bool grid_set_column_width(AdvancedGrid& grid, int column, int width);
// Both act on (row1, column1)..(row2, column2), with row2 and column2 first cut
// down to the last row and column; an empty or outside range changes nothing.
// Alignment grid_align_left, _center or _right.
bool grid_set_alignment(AdvancedGrid& grid, int row1, int column1, int row2, int column2, int alignment);
bool grid_set_read_only(AdvancedGrid& grid, int row1, int column1, int row2, int column2, bool read_only);
int grid_row_count(const AdvancedGrid& grid);
// Every row then has the default height.
void set_grid_row_count(AdvancedGrid& grid, int rows);
int grid_column_count(const AdvancedGrid& grid);
