/*
 * Tests how a captured page leaves the program. desktop_picture_name builds the file name.
 * save_picture_to_folder writes the BMP capture as JPEG and reports a PictureOutputResult.
 * desktop_folder finds or makes the desktop under HOME, and copy_picture_to_clipboard hands the
 * picture to the clipboard. The message functions turn each result into the text the user sees.
 * Each test works inside its own temporary folder.
 */
#include "compose/picture_output.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>

#include "compose_fixture.h"
#include "platform/ui/bmp_bytes.h"
#include "support/environment_variable.h"
#include "support/file_size_limit.h"

namespace {

class PictureOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_test_application(); }

  // A picture shaped like a window capture: one colour throughout, encoded as BMP bytes as
  // capture_window_picture returns them.
  static BmpBytes capture_like(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    return image_to_bmp_bytes(image);
  }

  // The path is built from the UTF-8 bytes of toStdString, so folder names with characters outside
  // GBK reach the file system intact.
  static std::filesystem::path native(const QString& path) { return path.toStdString(); }

  QTemporaryDir folder;
};

TEST_F(PictureOutput, NameJoinsCaptionStampAndJpg) {
  EXPECT_EQ(gbk_to_utf8(desktop_picture_name(utf8_to_gbk("PC澜舟充值中心"), "1527307200045")),
            "PC澜舟充值中心_1527307200045.jpg");
}

// Into a desktop folder whose name GBK cannot hold.
TEST_F(PictureOutput, SavesTheCaptureAsJpegUnderItsName) {
  const QString desktop = folder.filePath(QStringLiteral("桌面😀Ω"));
  ASSERT_TRUE(QDir().mkpath(desktop));
  const GbkText name = desktop_picture_name(utf8_to_gbk("PC澜舟充值中心"), "1527307200045");
  ASSERT_EQ(save_picture_to_folder(capture_like(1280, 916), native(desktop), name),
            PictureOutputResult::done);
  const QString path = desktop + QStringLiteral("/PC澜舟充值中心_1527307200045.jpg");
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage saved = reader.read();
  ASSERT_EQ(saved.size(), QSize(1280, 916));
  const QColor middle = saved.pixelColor(640, 458);
  // JPEG is lossy, so each channel is allowed to differ by up to 4.
  EXPECT_NEAR(middle.red(), 40, 4);
  EXPECT_NEAR(middle.green(), 120, 4);
  EXPECT_NEAR(middle.blue(), 200, 4);

  // Saving again under the same name replaces the file.
  ASSERT_EQ(save_picture_to_folder(capture_like(1280, 737), native(desktop), name),
            PictureOutputResult::done);
  EXPECT_EQ(QImageReader(path).size(), QSize(1280, 737));
  // One file remains, so the second save left no extra file beside the replaced one.
  EXPECT_EQ(QDir(desktop).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(PictureOutput, FailuresAreNamedAndLeaveNoFile) {
  const std::filesystem::path missing_parent = native(folder.filePath("no/such/folder"));
  QFile blocker(folder.filePath("a_file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const struct {
    const char* name;
    ByteSet picture;
    std::filesystem::path folder;
    PictureOutputResult expected;
  } cases[] = {
      {"empty preview", {}, native(folder.path()), PictureOutputResult::no_picture},
      {"bytes that are no picture", to_byte_set("<html>"), native(folder.path()),
       PictureOutputResult::no_picture},
      {"no desktop folder", capture_like(8, 8), {}, PictureOutputResult::no_desktop_folder},
      {"folder missing", capture_like(8, 8), missing_parent, PictureOutputResult::write_failed},
      {"folder is a file", capture_like(8, 8), native(blocker.fileName()), PictureOutputResult::write_failed},
  };
  // Every case uses the name "x.jpg"; empty bytes and bytes that decode to no picture both give
  // no_picture.
  for (const auto& c : cases)
    EXPECT_EQ(save_picture_to_folder(c.picture, c.folder, "x.jpg"), c.expected) << c.name;
  {
    // A disk that fills during the write: the process may not grow a file past 100 bytes.
    const FileSizeLimit limit(100);
    // The save must report write_failed when the file cannot grow past the limit.
    EXPECT_EQ(save_picture_to_folder(capture_like(64, 64), native(folder.path()), "x.jpg"),
              PictureOutputResult::write_failed);
  }
  // After every failure only the blocker file is left: no x.jpg, not even from the write that was
  // cut short.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a_file")});
}

// The desktop lies in the home folder; what is missing below the home is made.
// No home, or one that is missing or a file, is no desktop: a desktop made
// there (at the file system's root, or a whole made-up chain) would be one no
// user looks at.
TEST_F(PictureOutput, DesktopFolderIsMadeInTheHomeFolderOnly) {
  const std::string home = folder.filePath(QStringLiteral("home😀Ω")).toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home)));
  const std::string a_file = folder.filePath("a_file").toStdString();
  QFile(QString::fromStdString(a_file)).open(QIODevice::WriteOnly);
  const std::string missing = folder.filePath("no/such/home").toStdString();
  // Points the config lookup at a folder inside the temporary folder, away from the real user's
  // settings.
  const EnvironmentVariable config("XDG_CONFIG_HOME", folder.filePath("config").toStdString());
  const struct {
    const char* name;
    std::optional<std::string> home;
    std::filesystem::path expected;
  } cases[] = {
      {"home without a desktop", home, std::filesystem::path(home) / "Desktop"},
      {"home missing", missing, {}},
      {"home is a file", a_file, {}},
      {"home empty", "", {}},
      {"home unset", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    // std::nullopt stands for HOME being unset; each case sets HOME only for its own pass through
    // the loop.
    const EnvironmentVariable home_variable("HOME", c.home);
    const std::filesystem::path desktop = desktop_folder();
    EXPECT_EQ(desktop, c.expected) << c.name;
    // A desktop that is returned must exist afterwards; in the first case the call itself made
    // Desktop.
    if (!desktop.empty()) EXPECT_TRUE(std::filesystem::is_directory(desktop)) << c.name;
  }
  // The missing-home case made nothing, not even the missing chain of folders.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(PictureOutput, CopyPutsTheFullSizePictureOnTheClipboard) {
  ASSERT_EQ(copy_picture_to_clipboard(capture_like(1280, 916)), PictureOutputResult::done);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1280, 916));
  // An empty picture is refused as no_picture before anything reaches the clipboard.
  EXPECT_EQ(copy_picture_to_clipboard({}), PictureOutputResult::no_picture);
}

TEST_F(PictureOutput, MessagesSaySuccessOrWhatFailed) {
  const GbkText name = utf8_to_gbk("PC澜舟充值中心_1527307200045.jpg");
  EXPECT_EQ(gbk_to_utf8(save_message_text(PictureOutputResult::done, name)),
            "保存到桌面成功！PC澜舟充值中心_1527307200045.jpg");
  EXPECT_EQ(gbk_to_utf8(copy_message_text(PictureOutputResult::done)),
            "复制成功！Ctrl + V 键 进行粘贴分享给好友！");
  for (const PictureOutputResult failure :
       {PictureOutputResult::no_picture, PictureOutputResult::no_desktop_folder,
        PictureOutputResult::write_failed}) {
    const std::string text = gbk_to_utf8(save_message_text(failure, name));
    // rfind from position 0 tests for a prefix: each save failure message must begin with 保存失败.
    EXPECT_EQ(text.rfind("保存失败", 0), 0u) << text;
  }
  // The write-failure message also names the file that could not be written.
  EXPECT_NE(
      gbk_to_utf8(save_message_text(PictureOutputResult::write_failed, name)).find("_1527307200045.jpg"),
      std::string::npos);
  for (const PictureOutputResult failure :
       {PictureOutputResult::no_picture, PictureOutputResult::clipboard_refused})
    EXPECT_EQ(gbk_to_utf8(copy_message_text(failure)).rfind("复制失败", 0), 0u);
}

}  // namespace
