/*
 * Builds and runs a modal, non-native Qt open dialog from GBK arguments. The filter list becomes
 * Qt name filters, and the flags decide whether the chosen file must exist. The accepted choice is
 * checked for its GBK length before it is handed back as a native path. open_file_dialog_defaults
 * marks its optional arguments as given and supplies the default flags.
 */
#include "platform/ui/open_file_dialog.h"

#include <QFileDialog>

#include "platform/runtime/code_page.h"
#include "platform/ui/localised_file_columns.h"
#include "platform/ui/native_path.h"

namespace {

QString qt_text(const GbkText& text) { return QString::fromStdString(gbk_to_utf8(text)); }

// Description and pattern pairs as Qt's name filters: "Pictures (*.png *.jpg)".
QStringList name_filters(const std::vector<GbkText>& filters) {
  QStringList names;
  // Reads in pairs, so an odd trailing description is dropped. For example {"Pictures",
  // "*.png;*.jpg"} becomes "Pictures (*.png *.jpg)".
  for (std::size_t i = 0; i + 1 < filters.size(); i += 2) {
    QString patterns = qt_text(filters[i + 1]);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    names.append(qt_text(filters[i]) + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return names;
}

void set_filters(QFileDialog& dialog, const std::vector<GbkText>& filters, int filter_index) {
  const QStringList names = name_filters(filters);
  // Without a complete pair no filter is set, so every file shows.
  if (names.isEmpty()) return;
  dialog.setNameFilters(names);
  // An index out of range, 0 included, selects nothing, so the dialog keeps its first filter.
  if (filter_index >= 1 && filter_index <= names.size()) dialog.selectNameFilter(names.at(filter_index - 1));
}

}  // namespace

bool open_file_dialog(OptionalArg<QWidget*> owner, std::uint32_t flags, const GbkText& title,
                      const std::vector<GbkText>& filters, OptionalArg<int> filter_index,
                      const OptionalArg<GbkText>& initial_folder, std::filesystem::path& result_path) {
  // Cleared first, so every false return leaves it empty.
  result_path.clear();
  QFileDialog dialog(owner.value_or(nullptr), qt_text(title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The proxy is parented to the dialog and goes away with it.
  dialog.setProxyModel(new LocalisedFileColumns(&dialog));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode((flags & open_file_file_must_exist) != 0 ? QFileDialog::ExistingFile
                                                              : QFileDialog::AnyFile);
  set_filters(dialog, filters, filter_index.value_or(1));
  if (initial_folder.given && !initial_folder.value.empty())
    dialog.setDirectory(qt_text(initial_folder.value));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().constFirst();
  // The length is measured in GBK bytes, so a choice longer than 253 bytes counts as no choice.
  if (utf8_to_gbk(chosen.toStdString()).size() > open_file_max_path_bytes) return false;
  result_path = native_path(chosen);
  return true;
}

bool open_file_dialog_defaults(OptionalArg<QWidget*> owner, const GbkText& title,
                               const std::vector<GbkText>& filters, OptionalArg<int> filter_index,
                               const OptionalArg<GbkText>& initial_folder,
                               std::filesystem::path& result_path) {
  // Marking the arguments as given passes their held values on, so an index the caller left out
  // arrives as 0 rather than defaulting to 1.
  owner.given = true;
  filter_index.given = true;
  OptionalArg<GbkText> folder = initial_folder;
  folder.given = true;
  return open_file_dialog(owner, open_file_default_flags, title, filters, filter_index, folder, result_path);
}
