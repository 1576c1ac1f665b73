#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "platform/grid/grid_model.h"

class QHeaderView;
class QMouseEvent;
class QTableView;

// Dragging the advanced grid's borders with the mouse, where the grid's
// settings allow it: in the fixed rows a column's right border resizes that
// column, in the fixed columns a row's bottom border resizes that row. Over a
// border that may be dragged the cursor shows the resize shape. The new sizes
// go to the grid through resize, which puts them into its state as its
// commands would.
class GridBorderDrag : public QObject {
 public:
  // Sets the size of the column (horizontal) or row (vertical) section.
  using Resize = std::function<void(Qt::Orientation orientation, int section, int size)>;

  // Watches the view's viewport; the view owns this object. state is the
  // grid's state as the view shows it, which lives as long as the view.
  GridBorderDrag(QTableView& view, const GridModel& state, Resize resize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Border {
    Qt::Orientation orientation;  // horizontal: a column's border, vertical: a row's
    int section;                  // the column or row that ends at the border
  };

  std::optional<Border> border_at(QPoint point) const;
  // A border of the orientation's sections where it crosses the fixed
  // sections of the other orientation, when the settings let it be dragged.
  std::optional<int> border_across_fixed(Qt::Orientation orientation, QPoint point) const;
  QHeaderView& header(Qt::Orientation orientation) const;
  int size_of(const Border& border) const;
  void show_cursor(QPoint point);
  bool pressed(const QMouseEvent& event);
  bool moved(const QMouseEvent& event);

  struct Drag {
    Border border;
    QPoint start;
    int start_size;
  };

  QTableView& view_;
  const GridModel& state_;
  Resize resize_;
  std::optional<Drag> drag_;
};
