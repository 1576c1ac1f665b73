#include "platform/ui/kit_picture_box.h"

#include <QPainter>
#include <utility>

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

void KitPictureBox::set_picture(const EncodedPicture& picture) {
  set_picture(picture.bytes);
  if (!current_.image && !current_.decoded_ahead.valid()) current_.decoded_ahead = picture.decoded;
}

bool KitPictureBox::show_again(const ByteSet& picture) {
  if (picture == current_.picture) return true;
  if (picture != previous_.picture) return false;
  std::swap(current_, previous_);
  update();
  return true;
}

void KitPictureBox::replace_picture(ByteSet&& picture) {
  previous_ = std::exchange(current_, Held{std::move(picture), {}, {}});
  update();
}

const QImage& KitPictureBox::image() const {
  // Decoded when first drawn or measured, so a template that is not composed
  // yet costs no decode at start. Kept in the format the painter draws fastest,
  // and a stretched picture larger than the box at the box's size: it is never
  // shown larger, and a page picture of many times a page's pixels would cost
  // its memory and its scaling at every capture.
  if (!current_.image) {
    QImage decoded = current_.decoded_ahead.valid() ? std::exchange(current_.decoded_ahead, {}).get()
                                                    : decode_picture(current_.picture);
    if (mode_ == KitDisplayMode::stretch && !size().isEmpty() &&
        (decoded.width() > width() || decoded.height() > height())) {
      decoded = decoded.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    current_.image = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                       : QImage::Format_RGB32);
  }
  return *current_.image;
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
