#pragma once

#include <QIdentityProxyModel>

// The file list of Qt's file dialog as the program's locale (the default
// QLocale) writes it. Qt's own list writes sizes and dates in the system's
// locale, which follows the C library's (English in the C locale), and names a
// folder's type with a text that its Chinese translation lacks.
class LocalisedFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
