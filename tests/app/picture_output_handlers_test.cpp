/*
 * Tests the handlers behind the preview, copy and save buttons. Preview puts a page's capture
 * bytes and image into the preview box, save writes a JPEG to the desktop, and copy puts the image
 * on the clipboard. Save and copy report through a message box, which message_of reads and closes
 * from inside its modal loop. Each test points HOME at a fresh temporary directory, so the desktop
 * resolves there; the fixture's destructor restores the old value.
 */
#include "app/picture_output_handlers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/main_window.h"
#include "app/message_window.h"
#include "app/page_previews.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/picture_box.h"
#include "started_program.h"
#include "support/colour_printer.h"

namespace {

struct SeenMessage {
  std::string text;
  QColor background;
};

// Runs the handler, reads the message box it opens and closes it with its button.
SeenMessage message_of(const std::function<void()>& handler) {
  SeenMessage seen;
  // Reads every visible box and clicks its button, which ends the modal loop the handler is
  // waiting in.
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<MessageWindow*>(widget);
      if (box == nullptr || !box->isVisible()) continue;
      seen = {gbk_to_utf8(box->message_label->text()), box->palette().color(QPalette::Window)};
      box->message_confirm_button->click();
    }
  });
  handler();
  return seen;
}

class PictureOutputHandlers : public ::testing::Test {
 protected:
  PictureOutputHandlers() : window(*started_program().main_window) {
    old_home = qgetenv("HOME");
    // Files saved under this HOME go away with the temporary directory.
    qputenv("HOME", home.path().toUtf8());
  }
  ~PictureOutputHandlers() override { qputenv("HOME", old_home); }

  MainWindow& window;
  QTemporaryDir home;
  QByteArray old_home;
};

TEST_F(PictureOutputHandlers, PreviewHoldsTheCaptureOfEachPage) {
  main_window_account_preview_button_clicked(window);
  // Exact byte counts of the captures; the service and game pages give captures of the same size.
  EXPECT_EQ(window.preview_picture_box->picture().size(), 3'773'498u);
  EXPECT_EQ(window.preview_picture_box->image().size(), QSize(1280, 737));
  main_window_service_preview_button_clicked(window);
  EXPECT_EQ(window.preview_picture_box->picture().size(), 4'689'978u);
  main_window_game_preview_button_clicked(window);
  EXPECT_EQ(window.preview_picture_box->picture().size(), 4'689'978u);
}

TEST_F(PictureOutputHandlers, PreviewFillsItsClientAreaWhateverThePagesShape) {
  main_window_account_preview_button_clicked(window);
  // A magenta fill would show through wherever the box paints nothing; the tolerance of 24 allows
  // for scaling.
  QImage shown(window.preview_picture_box->size(), QImage::Format_RGB32);
  shown.fill(Qt::magenta);
  window.preview_picture_box->render(&shown);
  const QImage& page = window.preview_picture_box->image();
  // Corners of the client area show the page's corners, stretched each way on its own.
  for (const auto& [in_box, in_page] :
       {std::pair{QPoint(1, 1), QPoint(0, 0)}, std::pair{QPoint(598, 398), QPoint(1279, 736)},
        std::pair{QPoint(300, 200), QPoint(640, 368)}}) {
    const QColor a = shown.pixelColor(in_box);
    const QColor b = page.pixelColor(in_page);
    EXPECT_NEAR(a.red(), b.red(), 24) << in_box.x() << "," << in_box.y();
    EXPECT_NEAR(a.green(), b.green(), 24);
    EXPECT_NEAR(a.blue(), b.blue(), 24);
  }
}

TEST_F(PictureOutputHandlers, SaveWritesAJpegOnTheDesktopAndSaysItsName) {
  main_window_service_preview_button_clicked(window);
  const SeenMessage seen = message_of([&] { main_window_save_to_desktop_button_clicked(window); });
  const QStringList files = QDir(home.filePath("Desktop")).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("PC澜舟充值中心_")));
  EXPECT_TRUE(files[0].endsWith(QStringLiteral(".jpg")));
  // The file name is the prefix, then 13 characters, then ".jpg".
  EXPECT_EQ(files[0].size(), QStringLiteral("PC澜舟充值中心_").size() + 13 + 4);
  EXPECT_EQ(seen.text, "保存到桌面成功！" + files[0].toStdString());
  EXPECT_EQ(seen.background, QColor(255, 255, 255));
  QImageReader reader(home.filePath("Desktop/" + files[0]));
  EXPECT_EQ(reader.format(), "jpeg");
  EXPECT_EQ(reader.size(), QSize(1280, 916));
}

TEST_F(PictureOutputHandlers, CopyPutsTheCaptureOnTheClipboard) {
  main_window_account_preview_button_clicked(window);
  const SeenMessage seen = message_of([&] { main_window_copy_button_clicked(window); });
  EXPECT_EQ(seen.text, "复制成功！Ctrl + V 键 进行粘贴分享给好友！");
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1280, 737));
}

TEST_F(PictureOutputHandlers, AnEmptyPreviewIsReportedNotSaved) {
  window.preview_picture_box->set_picture({});
  const SeenMessage save = message_of([&] { main_window_save_to_desktop_button_clicked(window); });
  EXPECT_EQ(save.text, "保存失败：预览中没有图片！");
  // A failure shows (30, 30, 30), the first colour of style 1, while a success shows white.
  EXPECT_EQ(save.background, QColor(30, 30, 30));
  EXPECT_TRUE(QDir(home.filePath("Desktop")).entryList(QDir::Files).isEmpty());
  // Closing the box activates the main window, which composes its page again.
  window.preview_picture_box->set_picture({});
  const SeenMessage copy = message_of([&] { main_window_copy_button_clicked(window); });
  EXPECT_EQ(copy.text, "复制失败：预览中没有图片！");
  // Fills the preview again so later tests start with a capture.
  main_window_service_preview_button_clicked(window);
}

}  // namespace
