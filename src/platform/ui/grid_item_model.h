#pragma once

#include <QAbstractTableModel>

#include "platform/grid/grid_model.h"

// Presents a GridModel to Qt's item views: texts, alignment from each cell's
// format, header looks for fixed cells, editability from the model's rules.
class GridItemModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridItemModel(GridModel grid, QObject* parent = nullptr);

  const GridModel& grid() const { return grid_; }
  void change(const std::function<void(GridModel&)>& change);
  // Sizes are no item data: they change without a reset, and the view shows
  // them itself. False for a row or column that does not exist.
  bool set_row_height(int row, int height) { return grid_.set_row_height(row, height); }
  bool set_column_width(int column, int width) { return grid_.set_column_width(column, width); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  bool is_fixed(const QModelIndex& index) const;

  GridModel grid_;
};
