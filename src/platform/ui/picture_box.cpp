/*
 * Keeps a picture both as a decoded image and as bytes. set_picture decodes written bytes at once,
 * and set_capture keeps only the image, making the BMP bytes when they are first read. Painting
 * draws a grey frame, then the image stretched into the inner area.
 */
#include "platform/ui/picture_box.h"

#include <QPainter>

#include "platform/ui/bmp_bytes.h"
#include "platform/ui/picture_decoding.h"

namespace {

const QColor border_colour(100, 100, 100);

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& place) : QWidget(parent) {
  setGeometry(place);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::set_picture(ByteSet picture) {
  image_ = decode_picture(picture);
  picture_ = std::move(picture);
  update();
}

void PictureBox::set_capture(QImage captured) {
  image_ = std::move(captured);
  picture_.reset();
  update();
}

const ByteSet& PictureBox::picture() const {
  // Stored in the mutable field, so later reads reuse these bytes until the next write.
  if (!picture_) picture_ = image_to_bmp_bytes(image_);
  return *picture_;
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(border_colour);
  // Shrunk by one so the one-pixel frame's right and bottom edges fall inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(client_area(), image_);
}
