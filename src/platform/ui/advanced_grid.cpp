/*
 * Binds a QTableView to a GridItemModel that holds the GridModel state, and offers the grid
 * commands as free functions over it. State changes go through change_grid into the item model,
 * and each model reset runs show_sizes, which puts the grid-line settings and every row and column
 * size onto the headers. Size changes from border drags or commands go through resize_row and
 * resize_column, which change the state first and then only that one section on screen.
 */
#include "platform/ui/advanced_grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>

#include "platform/ui/grid_border_drag.h"
#include "platform/ui/grid_item_model.h"

namespace {

// The only data type that grid_set_cell_data accepts; any other returns false.
constexpr int text_data_type = 1;

// The colour is packed with red in the low byte: 0x0000FF gives rgb(255, 0, 0).
QString grid_line_style(GridColour colour) {
  return QStringLiteral("QTableView { gridline-color: rgb(%1, %2, %3); }")
      .arg(colour & 0xFF)
      .arg((colour >> 8) & 0xFF)
      .arg((colour >> 16) & 0xFF);
}

// Shows every section's size from the state: the default size as the
// header's own, then only the sections that differ from it, each set with the
// header's updates off. With updates on, every single resize works out its
// section's place on screen from all sections before it, which made a load of
// a million rows or columns take minutes.
template <typename SizeOf>
void show_section_sizes(QHeaderView& header, int default_size, SizeOf size_of) {
  header.setDefaultSectionSize(default_size);
  header.setUpdatesEnabled(false);
  for (int section = 0; section < header.count(); ++section) {
    const int size = size_of(section);
    if (header.sectionSize(section) != size) header.resizeSection(section, size);
  }
  header.setUpdatesEnabled(true);
}

}  // namespace

AdvancedGrid::AdvancedGrid(QWidget* parent, const QRect& place, GridModel definition)
    : QTableView(parent), items_(new GridItemModel(std::move(definition), this)) {
  setGeometry(place);
  setModel(items_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // A minimum of 0 on both headers lets a zero size from the state or from a drag be shown as it
  // is.
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setMinimumSectionSize(0);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setFocusPolicy(Qt::StrongFocus);
  // Each close of the delegate's editor reaches handlers.cell_edit_finished through edit_ended.
  connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { edit_ended(); });
  // After any model reset, the sizes and grid-line settings are shown again from the state.
  connect(items_, &QAbstractItemModel::modelReset, this, [this] { show_sizes(); });
  // The drag helper's resizes take the same path as the size commands, so the state and the
  // headers stay in step.
  new GridBorderDrag(*this, items_->grid(), [this](Qt::Orientation orientation, int section, int size) {
    if (orientation == Qt::Horizontal) {
      resize_column(section, size);
    } else {
      resize_row(section, size);
    }
  });  // owned by this grid
  // Shows the first state, since no reset has happened yet.
  show_sizes();
}

AdvancedGrid::~AdvancedGrid() = default;

const GridModel& AdvancedGrid::grid() const { return items_->grid(); }

void AdvancedGrid::set_grid(GridModel grid) {
  change_grid([&grid](GridModel& state) { state = std::move(grid); });
}

void AdvancedGrid::change_grid(const std::function<void(GridModel&)>& change) { items_->change(change); }

bool AdvancedGrid::resize_row(int row, int height) {
  // The state refuses a row that does not exist, and the view is then left untouched.
  if (!items_->set_row_height(row, height)) return false;
  setRowHeight(row, height);
  return true;
}

bool AdvancedGrid::resize_column(int column, int width) {
  if (!items_->set_column_width(column, width)) return false;
  setColumnWidth(column, width);
  return true;
}

void AdvancedGrid::show_sizes() {
  const GridModel& state = grid();
  setShowGrid(state.settings().grid_lines != 0);
  // Setting a style sheet polishes the grid again, even with the same sheet;
  // a load or a reset of the rows rarely changes the line colour.
  const QString style = grid_line_style(state.settings().grid_line_colour);
  if (styleSheet() != style) setStyleSheet(style);
  show_section_sizes(*verticalHeader(), state.default_row_height(),
                     [&state](int row) { return state.row_height(row); });
  show_section_sizes(*horizontalHeader(), state.default_column_width(),
                     [&state](int column) { return state.column_width(column); });
}

void AdvancedGrid::edit_ended() {
  if (handlers.cell_edit_finished) handlers.cell_edit_finished();
}

bool grid_set_cell_data(AdvancedGrid& grid, int row, int column, int data_type, const GbkText& value) {
  // The range is checked before change_grid, so a cell outside the grid runs no change at all.
  if (data_type != text_data_type || !grid.grid().contains(row, column)) return false;
  grid.change_grid([&](GridModel& state) { state.set_cell_text(row, column, value); });
  return true;
}

GbkText grid_get_cell_data(const AdvancedGrid& grid, int row, int column) {
  return grid.grid().cell_text(row, column);
}

bool grid_set_column_width(AdvancedGrid& grid, int column, int width) {
  return grid.resize_column(column, width);
}

bool grid_set_alignment(AdvancedGrid& grid, int row1, int column1, int row2, int column2, int alignment) {
  bool done = false;
  // done carries the model's verdict out of the change, since change_grid returns nothing.
  grid.change_grid([&](GridModel& state) {
    done = state.set_alignment({row1, column1, row2, column2}, alignment);
  });
  return done;
}

bool grid_set_read_only(AdvancedGrid& grid, int row1, int column1, int row2, int column2, bool read_only) {
  bool done = false;
  grid.change_grid([&](GridModel& state) {
    done = state.set_read_only({row1, column1, row2, column2}, read_only);
  });
  return done;
}

int grid_row_count(const AdvancedGrid& grid) { return grid.grid().row_count(); }

void set_grid_row_count(AdvancedGrid& grid, int rows) {
  grid.change_grid([rows](GridModel& state) { state.set_row_count(rows); });
}

int grid_column_count(const AdvancedGrid& grid) { return grid.grid().column_count(); }
