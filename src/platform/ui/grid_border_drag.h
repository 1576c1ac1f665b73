#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

class AdvancedGrid;
class QHeaderView;
class QMouseEvent;

// Dragging the advanced grid's borders with the mouse, where the grid's
// settings allow it: in the fixed rows a column's right border resizes that
// column, in the fixed columns a row's bottom border resizes that row. Over a
// border that may be dragged the cursor shows the resize shape. The new sizes
// go into the grid's state, as its commands would put them.
class GridBorderDrag : public QObject {
 public:
  // Watches the grid's viewport; the grid owns this object.
  explicit GridBorderDrag(AdvancedGrid& grid);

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

  AdvancedGrid& grid_;
  std::optional<Drag> drag_;
};
