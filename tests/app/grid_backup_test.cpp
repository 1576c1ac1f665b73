#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/backup_grid_to_file.h"
#include "app/main_window.h"
#include "app/message_window.h"
#include "app/program_globals.h"
#include "platform/grid/grid_file.h"
#include "platform/grid/grid_file_layout.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/file_dialog_answer.h"
#include "platform/ui/modal_answerer.h"
#include "platform/ui/window_layer.h"
#include "started_program.h"
#include "support/file_size_limit.h"

namespace {

// What one message box showed; the button's face tells the style.
struct ShownMessage {
  std::string text;
  QColor button_background;
  int width = 0;
};

const QColor style_1_button(110, 0, 0);
const QColor style_2_button(60, 150, 255);

const char* const success_text = "备份数据成功，请前往 ( 本程序根目录\\备份\\PC澜舟充值中心 ) 中进行查看！";
const char* const not_a_backup_text = "导入失败，所选文件无法读取或不是表格备份文件！";

QByteArray read_file(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::int32_t row_count_in(const QByteArray& file) {
  std::int32_t rows = 0;
  if (file.size() >= 16) std::memcpy(&rows, file.constData() + 12, sizeof rows);
  return rows;
}

QByteArray bytes_of(const GridModel& grid) {
  const ByteSet bytes = grid_save_to_bytes(grid);
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// True while this process holds the file open for the import's read, which
// opens it without waiting (O_NONBLOCK), unlike the dialog's looks at it.
bool import_reads(const std::filesystem::path& file) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    if (std::filesystem::read_symlink(entry.path(), error) != file) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string field;
    unsigned long flags = 0;
    while (info >> field && field != "flags:") {
    }
    if (info >> std::oct >> flags && (flags & O_NONBLOCK) != 0) return true;
  }
  return false;
}

// Another program: waits until the import reads the file, lets it go on for
// `delay`, then cuts the file short.
std::thread cut_short_while_imported(const std::filesystem::path& file, std::chrono::milliseconds delay) {
  return std::thread([file, delay] {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!import_reads(file) && std::chrono::steady_clock::now() < give_up) std::this_thread::yield();
    std::this_thread::sleep_for(delay);
    std::filesystem::resize_file(file, 1000);
  });
}

class GridBackup : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { started_program(); }

  void SetUp() override {
    saved_run_dir = program_globals().run_dir;
    use_run_dir(QStringLiteral("程序目录"));
    for (std::size_t i = 0; i < grids().size(); ++i) saved_grids[i] = grids()[i]->grid();
  }

  void TearDown() override {
    set_window_event_trace({});
    program_globals().run_dir = saved_run_dir;
    for (std::size_t i = 0; i < grids().size(); ++i) grids()[i]->set_grid(saved_grids[i]);
  }

  static MainWindow& main() { return *started_program().main_window; }
  static std::array<AdvancedGrid*, 3> grids() {
    return {main().service_grid, main().game_grid, main().account_grid};
  }

  // A run directory in the temporary folder that does not exist yet.
  void use_run_dir(const QString& name) {
    run_dir_name = name;
    program_globals().run_dir = run_dir().toStdString();
  }
  QString run_dir() const { return temp.filePath(run_dir_name); }
  QString caption_folder() const { return run_dir() + QStringLiteral("/备份/PC澜舟充值中心"); }

  // Runs action, answering the open-file dialog with answer_dialog and closing
  // every message box; gives what the boxes showed.
  static std::vector<ShownMessage> run(const std::function<void()>& action,
                                       const std::function<void(QFileDialog&)>& answer_dialog = {}) {
    std::vector<ShownMessage> shown;
    ModalAnswerer answerer([&](QWidget& modal) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
        if (answer_dialog) answer_dialog(*dialog);
        return;
      }
      auto* box = qobject_cast<MessageWindow*>(&modal);
      ASSERT_NE(box, nullptr) << modal.metaObject()->className();
      shown.push_back({gbk_to_utf8(box->message_label->text()),
                       box->message_confirm_button->current_look().background, box->width()});
      box->message_confirm_button->click();
    });
    action();
    QCoreApplication::processEvents();
    return shown;
  }

  static std::function<void(QFileDialog&)> choosing(const QString& path) {
    return [path](QFileDialog& dialog) { choose_in_file_dialog(dialog, path); };
  }

  // A grid file of the account page's rows, as a backup of it holds them.
  QString account_backup() const {
    const QString path = temp.filePath(QStringLiteral("账户备份.data"));
    GridModel account = main().account_grid->grid();
    EXPECT_TRUE(grid_save_to_file(account, path.toStdString()));
    return path;
  }

  QTemporaryDir temp;
  QString run_dir_name;
  std::filesystem::path saved_run_dir;
  std::array<GridModel, 3> saved_grids;
};

TEST_F(GridBackup, BackupWritesTheGridIntoTheDatedFolderAndSaysWhere) {
  AdvancedGrid& account = *main().account_grid;
  account.change_grid([](GridModel& grid) {
    grid.set_selection(GridRange{1, 1, 2, 1});
    grid.set_focus_cell(CellPos{2, 1});
  });
  account.setCurrentIndex(account.model()->index(2, 1));
  const LocalTime moment{2026, 3, 5, 9, 7, 2, 500};

  const std::vector<ShownMessage> shown = run([&] { backup_grid_to_file(main(), account, moment); });

  const QString file = caption_folder() + QStringLiteral("/20260305_090702/备份数据_1.data");
  const QByteArray written = read_file(file);
  EXPECT_EQ(row_count_in(written), 7);
  EXPECT_EQ(written, bytes_of(account.grid()));
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, success_text);
  EXPECT_EQ(shown[0].button_background, style_2_button);
  EXPECT_EQ(shown[0].width, 600);
  // No selection or focus mark, neither on screen nor in the grid's state.
  EXPECT_FALSE(account.currentIndex().isValid());
  EXPECT_FALSE(account.grid().selection().has_value());
  EXPECT_FALSE(account.grid().focus_cell().has_value());

  // A second backup in the same second, from another page, replaces the file.
  run([&] { backup_grid_to_file(main(), *main().service_grid, moment); });
  EXPECT_EQ(row_count_in(read_file(file)), 11);
  EXPECT_EQ(QDir(caption_folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// The program's folder may have a name that GBK cannot hold; the backup still
// lands under it, and no look-alike folder is made beside it.
TEST_F(GridBackup, BackupLandsUnderAProgramFolderWhoseNameHasNoGbkForm) {
  use_run_dir(QStringLiteral("prog😀Ω"));
  const std::vector<ShownMessage> shown = run([&] {
    backup_grid_to_file(main(), *main().account_grid, LocalTime{2026, 3, 5, 9, 7, 2, 0});
  });
  const QString file = caption_folder() + QStringLiteral("/20260305_090702/备份数据_1.data");
  EXPECT_EQ(read_file(file), bytes_of(main().account_grid->grid()));
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{run_dir_name});
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, success_text);
}

TEST_F(GridBackup, EachSaveButtonBacksItsOwnPageUp) {
  const struct {
    Button* button;
    AdvancedGrid* grid;
    int rows;
  } cases[] = {{main().service_save_button, main().service_grid, 11},
               {main().game_save_button, main().game_grid, 11},
               {main().account_save_button, main().account_grid, 7}};
  for (const auto& c : cases) {
    QDir(run_dir()).removeRecursively();
    const std::vector<ShownMessage> shown = run([&] { c.button->click(); });
    QDirIterator files(caption_folder(), {QStringLiteral("备份数据_1.data")}, QDir::Files,
                       QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << c.rows;
    const QString file = files.next();
    EXPECT_FALSE(files.hasNext());
    EXPECT_TRUE(
        QFileInfo(file).dir().dirName().contains(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}$"))));
    EXPECT_EQ(row_count_in(read_file(file)), c.rows);
    EXPECT_EQ(read_file(file), bytes_of(c.grid->grid()));
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, success_text);
  }
}

TEST_F(GridBackup, AFolderOrFileThatCannotBeWrittenIsToldInStyleOne) {
  const LocalTime moment{2026, 3, 5, 9, 7, 2, 0};
  const QString stamp_folder = caption_folder() + QStringLiteral("/20260305_090702");
  const struct {
    const char* name;
    std::function<void()> prepare;
    const char* text;
  } cases[] = {
      {"run directory is a file",
       [&] {
         QFile blocker(run_dir());
         ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
       },
       "备份失败，无法创建文件夹 ( 本程序根目录\\备份\\PC澜舟充值中心\\20260305_090702 )！"},
      {"backup file is a folder", [&] { QDir().mkpath(stamp_folder + QStringLiteral("/备份数据_1.data")); },
       "备份失败，无法写入文件 ( 本程序根目录\\备份\\PC澜舟充值中心\\20260305_090702\\备份数据_1.data )！"},
  };
  for (const auto& c : cases) {
    QDir(run_dir()).removeRecursively();
    QFile::remove(run_dir());
    c.prepare();
    const std::vector<ShownMessage> shown =
        run([&] { backup_grid_to_file(main(), *main().account_grid, moment); });
    ASSERT_EQ(shown.size(), 1U) << c.name;
    EXPECT_EQ(shown[0].text, c.text) << c.name;
    EXPECT_EQ(shown[0].button_background, style_1_button) << c.name;
    EXPECT_EQ(shown[0].width, 700) << c.name;
    EXPECT_FALSE(QFileInfo(stamp_folder + QStringLiteral("/备份数据_1.data")).isFile()) << c.name;
  }
}

// The disk fills while the file is written, or the process may not grow a file
// past 1000 bytes (a backup of the service page takes 1742): the program goes
// on with its grids as they were, the user is told, and no empty, partial or
// hidden temporary file stays.
TEST_F(GridBackup, ABackupThatCannotBeWrittenWholeLeavesNoFile) {
  main().service_grid->change_grid([](GridModel& grid) {
    grid.end_cell_edit(1, 1, "edited");  // an edit not saved anywhere else
    grid.clear_selection_and_focus();    // as the save leaves it
  });
  const std::array<GridModel, 3> before = {main().service_grid->grid(), main().game_grid->grid(),
                                           main().account_grid->grid()};
  std::vector<ShownMessage> shown;
  {
    const FileSizeLimit limit(1000);
    shown = run([&] {
      backup_grid_to_file(main(), *main().service_grid, LocalTime{2026, 3, 5, 9, 7, 2, 0});
    });
  }
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(
      shown[0].text,
      "备份失败，无法写入文件 ( 本程序根目录\\备份\\PC澜舟充值中心\\20260305_090702\\备份数据_1.data )！");
  EXPECT_EQ(shown[0].button_background, style_1_button);
  EXPECT_TRUE(QDir(caption_folder() + QStringLiteral("/20260305_090702"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .isEmpty());
  for (std::size_t i = 0; i < grids().size(); ++i) EXPECT_EQ(grids()[i]->grid(), before[i]) << i;
}

TEST_F(GridBackup, ImportReplacesThePagesGridAfterTheReturnRecomposedTheOldRows) {
  const QString file = account_backup();
  GridModel expected = main().service_grid->grid();
  ASSERT_TRUE(grid_load_from_file(expected, file.toStdString()));
  std::vector<int> rows_at_got_focus;
  set_window_event_trace([&](const Window& window, const char* event) {
    if (&window == &main() && std::string(event) == "got_focus")
      rows_at_got_focus.push_back(grid_row_count(*main().service_grid));
  });

  QString title;
  QWidget* owner = nullptr;
  const std::vector<ShownMessage> shown = run([] { main().service_import_button->click(); },
                                              [&](QFileDialog& dialog) {
                                                title = dialog.windowTitle();
                                                owner = dialog.parentWidget();
                                                choose_in_file_dialog(dialog, file);
                                              });

  EXPECT_EQ(title, QStringLiteral("请选择文件"));
  EXPECT_EQ(owner, &main());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(main().service_grid->grid(), expected);
  EXPECT_EQ(grid_row_count(*main().service_grid), 7);
  EXPECT_EQ(gbk_to_utf8(grid_get_cell_data(*main().service_grid, 3, 0)), "头像外链");
  // The main window got the focus back once, before the load.
  EXPECT_EQ(rows_at_got_focus, std::vector<int>{11});
}

TEST_F(GridBackup, EachImportButtonLoadsIntoItsOwnPage) {
  const QString file = account_backup();
  main().account_grid->set_grid(saved_grids[0]);  // the account page holds the service rows for a while
  const struct {
    Button* button;
    AdvancedGrid* grid;
  } cases[] = {{main().game_import_button, main().game_grid},
               {main().account_import_button, main().account_grid}};
  for (const auto& c : cases) {
    run([&] { c.button->click(); }, choosing(file));
    EXPECT_EQ(grid_row_count(*c.grid), 7);
  }
  EXPECT_EQ(main().service_grid->grid(), saved_grids[0]);
}

TEST_F(GridBackup, ARefusedFileChangesNothingAndIsTold) {
  const QByteArray good = read_file(account_backup());
  QByteArray bad_magic = good;
  bad_magic[0] = 'X';
  // Header, settings, 7 row heights and 2 column widths end at byte 512; a cut
  // at 600 passes the checks up front and breaks off inside the cell records.
  // A good file padded with zeros (sparse) past the largest grid file.
  const auto past_any_grid = static_cast<qint64>(grid_file_maximum_size + 1);
  const struct {
    const char* name;
    QByteArray contents;
    qint64 padded_to = 0;
  } cases[] = {{"bad magic", bad_magic},
               {"under 540 bytes", good.left(539)},
               {"cut in the cell records", good.left(600)},
               {"larger than any grid file", good, past_any_grid}};
  for (const auto& c : cases) {
    const QString path = temp.filePath(QString::fromUtf8(c.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.contents);
    if (c.padded_to != 0) {
      ASSERT_TRUE(file.resize(c.padded_to));
    }
    file.close();
    const std::vector<ShownMessage> shown =
        run([] { main().service_import_button->click(); }, choosing(path));
    EXPECT_EQ(main().service_grid->grid(), saved_grids[0]) << c.name;
    ASSERT_EQ(shown.size(), 1U) << c.name;
    EXPECT_EQ(shown[0].text, not_a_backup_text) << c.name;
    EXPECT_EQ(shown[0].button_background, style_1_button) << c.name;
  }
}

// A pipe that nobody writes to is refused at once instead of holding the
// program for ever.
TEST_F(GridBackup, ImportOfAPipeIsRefusedWithoutWaiting) {
  const QString pipe = temp.filePath(QStringLiteral("管道"));
  ASSERT_EQ(::mkfifo(pipe.toUtf8().constData(), 0600), 0);
  const std::vector<ShownMessage> shown = run([] { main().service_import_button->click(); }, choosing(pipe));
  EXPECT_EQ(main().service_grid->grid(), saved_grids[0]);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].text, not_a_backup_text);
}

// The file is cut short at moments from the start of its read to the end of
// its load: the import is refused or takes the whole file, never anything
// between, and the program goes on.
TEST_F(GridBackup, AFileCutShortDuringTheImportNeverEndsTheProgram) {
  GridModel big = saved_grids[1];
  ASSERT_TRUE(big.set_cell_text(1, 1, GbkText(std::size_t{24} << 20, 'x')));  // a load that takes a while
  const ByteSet whole = grid_save_to_bytes(big);
  GridModel imported = saved_grids[1];
  ASSERT_TRUE(grid_load_from_bytes(imported, whole));
  const QString path = temp.filePath(QStringLiteral("big.data"));
  for (const int delay_ms : {0, 1, 2, 4, 8, 100}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(whole.data()), static_cast<qint64>(whole.size()));
    file.close();
    std::thread cutter;
    const std::vector<ShownMessage> shown =
        run([] { main().game_import_button->click(); },
            [&](QFileDialog& dialog) {
              cutter = cut_short_while_imported(path.toStdString(), std::chrono::milliseconds(delay_ms));
              choose_in_file_dialog(dialog, path);
            });
    cutter.join();
    const bool taken = main().game_grid->grid() == imported;
    EXPECT_TRUE(taken || main().game_grid->grid() == saved_grids[1]) << delay_ms;
    EXPECT_EQ(shown.size(), taken ? 0U : 1U) << delay_ms;
    main().game_grid->set_grid(saved_grids[1]);
  }
}

TEST_F(GridBackup, CancelOrAnOverlongPathChangesNothingAndSaysNothing) {
  // A good backup whose path is longer than the dialog hands back.
  QString deep = temp.path();
  while (deep.toUtf8().size() < 260) deep += QStringLiteral("/") + QString(60, QLatin1Char('d'));
  QDir().mkpath(deep);
  const QString overlong = deep + QStringLiteral("/backup.data");
  ASSERT_TRUE(QFile::copy(account_backup(), overlong));
  const struct {
    const char* name;
    std::function<void(QFileDialog&)> answer;
  } cases[] = {{"cancelled", [](QFileDialog& dialog) { dialog.reject(); }},
               {"overlong path", choosing(overlong)}};
  for (const auto& c : cases) {
    const std::vector<ShownMessage> shown = run([] { main().service_import_button->click(); }, c.answer);
    EXPECT_EQ(main().service_grid->grid(), saved_grids[0]) << c.name;
    EXPECT_TRUE(shown.empty()) << c.name;
  }
}

}  // namespace
