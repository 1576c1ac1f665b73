#include "platform/ui/kit_picture_box.h"

#include <QPainter>
#include <utility>

#include "platform/ui/picture_decoding.h"

KitPictureBox::KitPictureBox(QWidget* parent, const QRect& place, KitDisplayMode mode, ByteSet picture)
    : QWidget(parent), mode_(mode) {
  setGeometry(place);
  set_picture(std::move(picture));
}

void KitPictureBox::set_picture(const ByteSet& picture) {
  // Every page switch writes the base picture again: bytes it already holds
  // are not even copied.
  if (!show_again(picture)) replace_picture(ByteSet(picture));
}

void KitPictureBox::set_picture(ByteSet&& picture) {
  if (!show_again(picture)) replace_picture(std::move(picture));
}

bool KitPictureBox::show_again(const ByteSet& picture) {
  if (picture == picture_) return true;
  if (picture != previous_picture_) return false;
  std::swap(picture_, previous_picture_);
  std::swap(image_, previous_image_);
  update();
  return true;
}

void KitPictureBox::replace_picture(ByteSet&& picture) {
  previous_picture_ = std::exchange(picture_, std::move(picture));
  previous_image_ = std::exchange(image_, std::nullopt);
  update();
}

const QImage& KitPictureBox::image() const {
  // Decoded when first drawn or measured, so a template that is not composed
  // yet costs no decode at start. Kept in the format the painter draws fastest,
  // and a stretched picture larger than the box at the box's size: it is never
  // shown larger, and a page picture of many times a page's pixels would cost
  // its memory and its scaling at every capture.
  if (!image_) {
    QImage decoded = decode_picture(picture_);
    if (mode_ == KitDisplayMode::stretch && !size().isEmpty() &&
        (decoded.width() > width() || decoded.height() > height())) {
      decoded = decoded.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image_ = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
  }
  return *image_;
}

QRect KitPictureBox::picture_place() const {
  if (image().isNull()) return {};
  if (mode_ == KitDisplayMode::stretch) return rect();
  QSize size = image().size();
  if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
  return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()};
}

void KitPictureBox::paintEvent(QPaintEvent* /*event*/) {
  if (image().isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(picture_place(), image());
}
