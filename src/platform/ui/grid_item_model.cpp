/*
 * Adapts the held GridModel to Qt's table-model interface: counts, per-role cell data converted
 * from GBK text, the grid's packed colours and font records, and item flags derived from whether a
 * cell is fixed or editable. Edits reach the grid in two ways. change resets the whole model
 * around the caller's edit. setData ends a single cell edit in the grid and signals only that
 * index.
 */
#include "platform/ui/grid_item_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "platform/runtime/code_page.h"

namespace {

// The low byte is red, the next green and the next blue, so 0x00FF8040 gives red 0x40, green 0x80
// and blue 0xFF.
QColor colour_of(GridColour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// Right is checked after centre, so it wins when both bits are set, and vertical centre wins over
// bottom.
Qt::Alignment alignment_of(std::int32_t format) {
  Qt::Alignment alignment = Qt::AlignLeft;
  if (format & format_center) alignment = Qt::AlignHCenter;
  if (format & format_right) alignment = Qt::AlignRight;
  if (format & format_vertical_center) return alignment | Qt::AlignVCenter;
  return alignment | ((format & format_bottom) ? Qt::AlignBottom : Qt::AlignTop);
}

// A negative height counts by its magnitude, so -16 gives 16 pixels, and zero falls back to 12. A
// weight of 700 or more is bold.
QFont font_of(const LogFont& font) {
  QFont qt_font(QString::fromStdString(gbk_to_utf8(std::string(font.face_name.data()))));
  qt_font.setPixelSize(font.height < 0 ? -font.height : (font.height > 0 ? font.height : 12));
  qt_font.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
  qt_font.setItalic(font.italic != 0);
  qt_font.setUnderline(font.underline != 0);
  qt_font.setStrikeOut(font.strike_out != 0);
  return qt_font;
}

// The face colour of the platform's header cells.
const QColor header_face(240, 240, 240);

}  // namespace

GridItemModel::GridItemModel(GridModel grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(std::move(grid)) {}

// The reset brackets the caller's whole edit, so views drop their cached rows and columns and read
// everything again afterwards.
void GridItemModel::change(const std::function<void(GridModel&)>& change) {
  beginResetModel();
  change(grid_);
  endResetModel();
}

int GridItemModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.row_count();
}
int GridItemModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.column_count();
}

bool GridItemModel::is_fixed(const QModelIndex& index) const {
  return index.row() < grid_.fixed_row_count() || index.column() < grid_.fixed_column_count();
}

QVariant GridItemModel::data(const QModelIndex& index, int role) const {
  const GridCell* cell = grid_.cell(index.row(), index.column());
  // An index with no cell in the grid gives no data for any role.
  if (cell == nullptr) return {};
  const GridSettings& settings = grid_.settings();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(gbk_to_utf8(cell->text));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(alignment_of(cell->format));
    case Qt::FontRole:
      return font_of(cell->font.value_or(settings.default_font));
    case Qt::BackgroundRole:
      // A cell's own real colour comes first, then the header face for fixed cells, then the
      // grid's background setting.
      if (is_real_colour(cell->background_colour)) return QBrush(colour_of(cell->background_colour));
      return QBrush(is_fixed(index) ? header_face : colour_of(settings.background_colour));
    case Qt::ForegroundRole:
      return QBrush(colour_of(is_real_colour(cell->text_colour) ? cell->text_colour : settings.text_colour));
    default:
      return {};
  }
}

bool GridItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only edit-role writes to cells the grid reports editable are taken. The text goes back to GBK
  // before the grid ends the edit.
  if (role != Qt::EditRole || !grid_.is_cell_editable(index.row(), index.column())) return false;
  grid_.end_cell_edit(index.row(), index.column(), utf8_to_gbk(value.toString().toStdString()));
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Fixed cells are headers: no edit, no selection, never the focus cell.
  if (is_fixed(index)) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (grid_.is_cell_editable(index.row(), index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}
