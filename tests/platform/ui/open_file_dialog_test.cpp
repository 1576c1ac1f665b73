#include "platform/ui/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <filesystem>
#include <map>
#include <string>

#include "platform/runtime/code_page.h"
#include "platform/ui/file_dialog_answer.h"
#include "platform/ui/modal_answerer.h"
#include "platform/ui/standard_dialog_texts.h"
#include "support/qt_test_application.h"

namespace {

class OpenFileDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }

  // Makes an empty file at the folder's relative path, folders included.
  QString make_file(const QString& relative) const {
    const QString path = folder.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }

  // A file whose absolute path is exactly length bytes long (ASCII only).
  QString file_with_path_length(int length) const {
    QString relative;
    const int base = static_cast<int>(folder.path().toUtf8().size()) + 1;
    while (base + relative.size() + 100 < length)
      relative += QString(90, QLatin1Char('d')) + QLatin1Char('/');
    relative += QString(length - base - static_cast<int>(relative.size()), QLatin1Char('f'));
    const QString path = make_file(relative);
    EXPECT_EQ(path.toUtf8().size(), length);
    return path;
  }

  // Runs the dialog with the default flags, answering it with answer; the
  // dialog's looks are kept for the checks.
  bool run(const std::function<void(QFileDialog&)>& answer, std::filesystem::path& path,
           const std::vector<GbkText>& filters = {}, OptionalArg<int> filter_index = {},
           const OptionalArg<GbkText>& initial_folder = {}) {
    ModalAnswerer answerer([&](QWidget& modal) {
      auto* dialog = qobject_cast<QFileDialog*>(&modal);
      ASSERT_NE(dialog, nullptr);
      seen = {dialog->windowTitle(),
              dialog->parentWidget(),
              dialog->fileMode(),
              dialog->testOption(QFileDialog::DontUseNativeDialog),
              dialog->nameFilters(),
              dialog->selectedNameFilter(),
              dialog->directory().absolutePath(),
              dialog->windowModality()};
      answer(*dialog);
    });
    return open_file_dialog_defaults(&owner, utf8_to_gbk("请选择文件"), filters, filter_index, initial_folder,
                                     path);
  }

  struct Seen {
    QString title;
    QWidget* parent = nullptr;
    QFileDialog::FileMode mode{};
    bool own_widget = false;
    QStringList name_filters;
    QString selected_filter;
    QString directory;
    Qt::WindowModality modality{};
  } seen;

  QTemporaryDir folder;
  QWidget owner;
};

// The path as the file system names it, even where GBK has no form for a
// character of it.
TEST_F(OpenFileDialog, GivesTheChosenFilesFullNativePath) {
  const QString chosen = make_file(QStringLiteral("prog😀Ω/备份/PC澜舟充值中心/备份数据_1.data"));
  std::filesystem::path path = "left over";
  ASSERT_TRUE(run([&](QFileDialog& dialog) { choose_in_file_dialog(dialog, chosen); }, path));
  EXPECT_EQ(path, std::filesystem::path(chosen.toStdString()));
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_EQ(seen.title, QStringLiteral("请选择文件"));
  EXPECT_EQ(seen.parent, &owner);
  EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
  EXPECT_TRUE(seen.own_widget);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  // No filters of our own: every file is shown.
  EXPECT_EQ(seen.name_filters, QStringList{QStringLiteral("All Files (*)")});
}

TEST_F(OpenFileDialog, CancelOrAPathBeyond253BytesIsNoChoice) {
  const QString longest = file_with_path_length(253);
  const QString too_long = file_with_path_length(254);
  std::filesystem::path path;
  ASSERT_TRUE(run([&](QFileDialog& dialog) { choose_in_file_dialog(dialog, longest); }, path));
  EXPECT_EQ(path, std::filesystem::path(longest.toStdString()));

  const struct {
    const char* name;
    std::function<void(QFileDialog&)> answer;
  } cases[] = {
      {"cancelled", [](QFileDialog& dialog) { dialog.reject(); }},
      {"254 bytes", [&](QFileDialog& dialog) { choose_in_file_dialog(dialog, too_long); }},
  };
  for (const auto& c : cases) {
    path = "left over";
    EXPECT_FALSE(run(c.answer, path)) << c.name;
    EXPECT_TRUE(path.empty()) << c.name;
  }
}

TEST_F(OpenFileDialog, FiltersPairDescriptionsWithPatternsAndStartInTheGivenFolder) {
  const QString inner = QFileInfo(make_file(QStringLiteral("inner/x.png"))).absolutePath();
  const std::vector<GbkText> filters = {utf8_to_gbk("图片"), "*.png;*.jpg", utf8_to_gbk("全部"), "*.*"};
  std::filesystem::path path;
  run([](QFileDialog& dialog) { dialog.reject(); }, path, filters, 2, utf8_to_gbk(inner.toStdString()));
  EXPECT_EQ(seen.name_filters,
            (QStringList{QStringLiteral("图片 (*.png *.jpg)"), QStringLiteral("全部 (*.*)")}));
  EXPECT_EQ(seen.selected_filter, QStringLiteral("全部 (*.*)"));
  EXPECT_EQ(seen.directory, inner);
  // An index not given reaches the dialog as 0: the first filter shows.
  run([](QFileDialog& dialog) { dialog.reject(); }, path, filters);
  EXPECT_EQ(seen.selected_filter, QStringLiteral("图片 (*.png *.jpg)"));
}

}  // namespace

namespace {

// The texts of the dialog's labels and buttons, as the user reads them.
QStringList dialog_texts(QFileDialog& dialog) {
  QStringList texts;
  for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const auto* button : dialog.findChildren<QPushButton*>()) texts << button->text();
  return texts;
}

// The file list's rows by name: "size|type|date" as shown, once the list
// holds rows rows (the dialog reads the folder on a thread of its own).
std::map<std::string, std::string> file_list(QFileDialog& dialog, int rows) {
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (list == nullptr) return {};
  const QAbstractItemModel& model = *list->model();
  const QDeadlineTimer deadline(10'000);
  while (model.rowCount(list->rootIndex()) < rows && !deadline.hasExpired())
    QCoreApplication::processEvents();
  std::map<std::string, std::string> shown;
  for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
    const QModelIndex name = model.index(row, 0, list->rootIndex());
    QStringList columns;
    for (int column = 1; column < model.columnCount(list->rootIndex()); ++column)
      columns << name.siblingAtColumn(column).data().toString();
    shown[name.data().toString().toStdString()] = columns.join(QLatin1Char('|')).toStdString();
  }
  return shown;
}

}  // namespace

// Qt's standard dialog speaks the program's language once its translation is
// in; without one it keeps Qt's own texts.
TEST_F(OpenFileDialog, ItsLabelsAndButtonsAreChineseWhereQtsTranslationIsInstalled) {
  QTemporaryDir empty;
  EXPECT_FALSE(use_standard_dialog_texts_from(empty.path()));
  QStringList texts;
  std::filesystem::path path;
  run([&](QFileDialog& dialog) { texts = dialog_texts(dialog), dialog.reject(); }, path);
  EXPECT_TRUE(texts.contains(QStringLiteral("Cancel"))) << texts.join(QLatin1Char('|')).toStdString();

  ASSERT_TRUE(use_standard_dialog_texts_from(QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      << "scripts/install-deps.sh installs Qt's translations";
  run([&](QFileDialog& dialog) { texts = dialog_texts(dialog), dialog.reject(); }, path);
  const QString joined = texts.join(QLatin1Char('|'));
  for (const char* english : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"}) {
    EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english << " in " << joined.toStdString();
  }
  EXPECT_TRUE(joined.contains(QStringLiteral("取消"))) << joined.toStdString();
}

// The file list too: sizes, types and dates in Chinese, whatever the C
// library's locale (C here, in which Qt's list writes English).
TEST_F(OpenFileDialog, ItsFileListIsChineseThroughout) {
  use_chinese_standard_dialog_texts();
  make_file(QStringLiteral("sub/x.txt"));
  const QString text_file = make_file(QStringLiteral("notes.txt"));
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  const auto date_of = [&](const QString& path) {
    return chinese.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat).toStdString();
  };
  std::map<std::string, std::string> shown;
  std::filesystem::path path;
  run([&](QFileDialog& dialog) { shown = file_list(dialog, 2), dialog.reject(); }, path, {}, {},
      utf8_to_gbk(folder.path().toStdString()));
  const std::map<std::string, std::string> expected = {
      {"sub", "|文件夹|" + date_of(folder.filePath("sub"))},
      {"notes.txt", "0 字节|纯文本文档|" + date_of(text_file)},
  };
  EXPECT_EQ(shown, expected);
}
