#include "platform/ui/picture_box.h"

#include <QPainter>

#include "platform/ui/picture_decoding.h"

namespace {

const QColor border_colour(100, 100, 100);

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QRect& place) : QWidget(parent) {
  setGeometry(place);
  setFocusPolicy(Qt::NoFocus);
}

void PictureBox::set_picture(ByteSet picture) {
  QImage decoded = decode_picture(picture);
  set_picture(std::move(picture), std::move(decoded));
}

void PictureBox::set_picture(ByteSet picture, QImage decoded) {
  picture_ = std::move(picture);
  image_ = std::move(decoded);
  update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(border_colour);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(client_area(), image_);
}
