/*
 * Sends the preview picture out of the program, either as a JPEG file in the desktop folder or as
 * an image on the clipboard, and words the message for each outcome. Both outputs decode the
 * stored bytes first, so empty or undecodable bytes report no_picture before anything else is
 * tried. Saving then checks the folder, encodes the JPEG in memory and writes the file, in that
 * order.
 */
#include "compose/picture_output.h"

#include <QBuffer>
#include <QImage>
#include <QStandardPaths>
#include <cstdint>
#include <span>
#include <system_error>

#include "platform/runtime/code_page.h"
#include "platform/runtime/ensure_directory_exists.h"
#include "platform/runtime/home_folder.h"
#include "platform/runtime/write_file.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/native_path.h"
#include "platform/ui/picture_decoding.h"

GbkText desktop_picture_name(const GbkText& caption, const GbkText& stamp) {
  // For example, caption "A" and stamp "S" give "A_S.jpg".
  return caption + "_" + stamp + ".jpg";
}

std::filesystem::path desktop_folder() {
  // Without a home Qt takes the file system's root, and it would make a
  // missing home whole: a desktop there is one no user looks at.
  const std::filesystem::path home = home_folder();
  std::error_code error;
  // The error_code overload keeps is_directory from throwing; an error counts as not a directory.
  if (home.empty() || !std::filesystem::is_directory(home, error)) return {};
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // An empty location means Qt knows of no desktop folder.
  if (folder.isEmpty()) return {};
  std::filesystem::path native = native_path(folder);
  // A folder that cannot be made gives the empty path, which save_picture_to_folder reports as
  // no_desktop_folder.
  return ensure_directory_exists(native) ? native : std::filesystem::path();
}

PictureOutputResult save_picture_to_folder(const ByteSet& picture, const std::filesystem::path& folder,
                                           const GbkText& name) {
  const QImage image = decode_picture(picture);
  if (image.isNull()) return PictureOutputResult::no_picture;
  if (folder.empty()) return PictureOutputResult::no_desktop_folder;
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  // The JPEG is encoded into memory so that the bytes can go through write_file.
  buffer.open(QIODevice::WriteOnly);
  // A failed encoding is reported as write_failed, the same as a failed write.
  if (!image.save(&buffer, "JPG", desktop_jpeg_quality)) return PictureOutputResult::write_failed;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                                            static_cast<std::size_t>(jpeg.size()));
  // The GBK name is converted to UTF-8 for the file-system path.
  return write_file(folder / gbk_to_utf8(name), bytes) ? PictureOutputResult::done
                                                       : PictureOutputResult::write_failed;
}

PictureOutputResult copy_picture_to_clipboard(const ByteSet& picture) {
  const QImage image = decode_picture(picture);
  if (image.isNull()) return PictureOutputResult::no_picture;
  return put_image_on_clipboard(image) ? PictureOutputResult::done : PictureOutputResult::clipboard_refused;
}

GbkText save_message_text(PictureOutputResult result, const GbkText& name) {
  switch (result) {
    case PictureOutputResult::done:
      // The success text is followed by the saved file's name.
      return utf8_to_gbk("保存到桌面成功！") + name;
    case PictureOutputResult::no_picture:
      return utf8_to_gbk("保存失败：预览中没有图片！");
    case PictureOutputResult::no_desktop_folder:
      return utf8_to_gbk("保存失败：找不到桌面文件夹！");
    // Covers write_failed and clipboard_refused; both name the file.
    default:
      return utf8_to_gbk("保存失败：无法写入文件 ") + name;
  }
}

GbkText copy_message_text(PictureOutputResult result) {
  switch (result) {
    case PictureOutputResult::done:
      return utf8_to_gbk("复制成功！Ctrl + V 键 进行粘贴分享给好友！");
    case PictureOutputResult::no_picture:
      return utf8_to_gbk("复制失败：预览中没有图片！");
    // Covers every result other than done and no_picture.
    default:
      return utf8_to_gbk("复制失败：剪贴板不可用！");
  }
}
