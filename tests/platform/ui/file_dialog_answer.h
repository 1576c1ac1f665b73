#pragma once

#include <QFileDialog>
#include <QLineEdit>

// Answers an open-file dialog as a user who types the path into its file name
// box and presses Open. (selectFile leaves the box alone while it has the focus.)
inline void choose_in_file_dialog(QFileDialog& dialog, const QString& path) {
  auto* name_box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (name_box != nullptr) name_box->setText(path);
  static_cast<QDialog&>(dialog).accept();  // the file dialog's own accept checks the choice
}
