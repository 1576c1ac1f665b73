#include "compose/picture_output.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/runtime/code_page.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/picture_decoding.h"

GbkText desktop_picture_name(const GbkText& caption, const GbkText& stamp) {
  return caption + "_" + stamp + ".jpg";
}

QString desktop_folder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  return folder;
}

PictureOutputResult save_picture_to_folder(const ByteSet& picture, const QString& folder,
                                           const GbkText& name) {
  const QImage image = decode_picture(picture);
  if (image.isNull()) return PictureOutputResult::no_picture;
  if (folder.isEmpty()) return PictureOutputResult::no_desktop_folder;
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", desktop_jpeg_quality)) return PictureOutputResult::write_failed;
  // Written aside and moved into place, so a failed write leaves no broken file.
  QSaveFile file(QDir(folder).filePath(QString::fromStdString(gbk_to_utf8(name))));
  if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit())
    return PictureOutputResult::write_failed;
  return PictureOutputResult::done;
}

PictureOutputResult copy_picture_to_clipboard(const ByteSet& picture) {
  const QImage image = decode_picture(picture);
  if (image.isNull()) return PictureOutputResult::no_picture;
  return put_image_on_clipboard(image) ? PictureOutputResult::done : PictureOutputResult::clipboard_refused;
}

GbkText save_message_text(PictureOutputResult result, const GbkText& name) {
  switch (result) {
    case PictureOutputResult::done:
      return utf8_to_gbk("保存到桌面成功！") + name;
    case PictureOutputResult::no_picture:
      return utf8_to_gbk("保存失败：预览中没有图片！");
    case PictureOutputResult::no_desktop_folder:
      return utf8_to_gbk("保存失败：找不到桌面文件夹！");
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
    default:
      return utf8_to_gbk("复制失败：剪贴板不可用！");
  }
}
