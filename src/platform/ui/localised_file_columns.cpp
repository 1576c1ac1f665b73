/*
 * Rewrites the display text of the size, type and date columns when the source is a
 * QFileSystemModel. Other roles, columns and sources pass through unchanged.
 */
#include "platform/ui/localised_file_columns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {

// QFileSystemModel's columns.
enum Column { size_column = 1, type_column = 2, date_column = 3 };

}  // namespace

QVariant LocalisedFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  // Only display text is replaced, so icons and every other role stay the file model's.
  if (files == nullptr || role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  switch (index.column()) {
    case size_column:
      // Folders get an empty size, and files get their size in the locale's data-size format.
      return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    case type_column:
      return files->isDir(source) ? QStringLiteral("文件夹") : files->data(source, role);
    case date_column:
      return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
      return files->data(source, role);
  }
}
