/*
 * Watches a table view's viewport and lets the user drag row and column borders inside the fixed
 * rows and columns. A press near such a border, where the state allows that resize, starts a drag
 * that records the start point and size. Each move then reports a new size to the resize callback,
 * and the left release ends the drag. Without a drag, moves only set the split cursor.
 */
#include "platform/ui/grid_border_drag.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace {

// How far from a border, either side, the mouse still grips it.
constexpr int grip = 3;

int end_of(const QHeaderView& header, int section) {
  return header.sectionViewportPosition(section) + header.sectionSize(section);
}

// The section whose far border lies within the grip of position; of several
// (sections of size 0), the last, so that a shrunk section can grow again.
std::optional<int> border_near(const QHeaderView& header, int position) {
  if (header.count() == 0) return std::nullopt;
  // For example, with sections 50 wide, position 98 looks up 101, which is section 2 (ending at
  // 150, past the grip), so section 1, ending at 100, is taken. Past the end, the last section
  // stands in.
  int section = header.logicalIndexAt(position + grip);
  if (section < 0) section = header.count() - 1;
  if (end_of(header, section) > position + grip) --section;
  if (section < 0 || end_of(header, section) < position - grip) return std::nullopt;
  return section;
}

// Whether position lies within the first `fixed` sections of the header.
bool within_fixed(const QHeaderView& header, int fixed, int position) {
  // fixed is capped at the header's count, and with no fixed sections nothing is within.
  const int last = std::min(fixed, header.count()) - 1;
  return last >= 0 && position >= header.sectionViewportPosition(0) && position < end_of(header, last);
}

int along(Qt::Orientation orientation, QPoint point) {
  return orientation == Qt::Horizontal ? point.x() : point.y();
}

}  // namespace

GridBorderDrag::GridBorderDrag(QTableView& view, const GridModel& state, Resize resize)
    : QObject(&view), view_(view), state_(state), resize_(std::move(resize)) {
  // Mouse tracking sends moves without a held button, which the cursor feedback needs.
  view.viewport()->setMouseTracking(true);
  // Filtering the viewport's events lets a press on a border be taken before the view acts on it
  // as a cell press.
  view.viewport()->installEventFilter(this);
}

QHeaderView& GridBorderDrag::header(Qt::Orientation orientation) const {
  return *(orientation == Qt::Horizontal ? view_.horizontalHeader() : view_.verticalHeader());
}

std::optional<int> GridBorderDrag::border_across_fixed(Qt::Orientation orientation, QPoint point) const {
  const bool columns = orientation == Qt::Horizontal;
  const Qt::Orientation across = columns ? Qt::Vertical : Qt::Horizontal;
  // Column borders are gripped within the fixed rows, and row borders within the fixed columns.
  const bool resizable = columns ? state_.settings().columns_resizable : state_.settings().rows_resizable;
  const int fixed = columns ? state_.fixed_row_count() : state_.fixed_column_count();
  if (!resizable || !within_fixed(header(across), fixed, along(across, point))) return std::nullopt;
  return border_near(header(orientation), along(orientation, point));
}

std::optional<GridBorderDrag::Border> GridBorderDrag::border_at(QPoint point) const {
  // Columns are tried first, so where both borders are in reach, a column wins.
  for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    if (const std::optional<int> section = border_across_fixed(orientation, point)) {
      return Border{orientation, *section};
    }
  }
  return std::nullopt;
}

int GridBorderDrag::size_of(const Border& border) const {
  return border.orientation == Qt::Horizontal ? state_.column_width(border.section)
                                              : state_.row_height(border.section);
}

void GridBorderDrag::show_cursor(QPoint point) {
  const std::optional<Border> border = border_at(point);
  if (!border) return view_.viewport()->unsetCursor();
  view_.viewport()->setCursor(border->orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

bool GridBorderDrag::pressed(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  const std::optional<Border> border = border_at(event.position().toPoint());
  if (!border) return false;
  // The start size is read from the state, and each move is measured from this press.
  drag_ = Drag{*border, event.position().toPoint(), size_of(*border)};
  return true;
}

bool GridBorderDrag::moved(const QMouseEvent& event) {
  if (!drag_) {
    show_cursor(event.position().toPoint());
    return false;
  }
  const Qt::Orientation orientation = drag_->border.orientation;
  // For example, a 20-pixel drag leftward from 50 gives 30; from 10 it gives 0.
  const int size = std::max(0, drag_->start_size + along(orientation, event.position().toPoint()) -
                                   along(orientation, drag_->start));
  resize_(orientation, drag_->border.section, size);
  return true;
}

bool GridBorderDrag::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return pressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return moved(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      // A release of another button, or one with no drag, goes on to the view.
      if (!drag_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      drag_.reset();
      return true;
    case QEvent::Leave:
      if (!drag_) view_.viewport()->unsetCursor();
      return false;
    default:
      return false;
  }
}
