#pragma once

#include <QImage>
#include <QWidget>

#include "platform/runtime/byte_set.h"

// The window layer's picture box with a single-line border: it holds encoded
// picture bytes and paints them stretched over its whole client area, without
// keeping the aspect ratio. Bytes that do not decode show an empty box.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(QWidget* parent, const QRect& place);

  // picture_box_picture: a write keeps a copy and shows it; a read gives back
  // the bytes last written, or the empty byte set.
  void set_picture(ByteSet picture);
  // The same write for bytes whose decoded picture is already at hand (a
  // capture): the box shows `decoded` instead of decoding the bytes again.
  void set_picture(ByteSet picture, QImage decoded);
  const ByteSet& picture() const { return picture_; }
  const QImage& image() const { return image_; }

  // The area inside the border.
  QRect client_area() const { return rect().adjusted(1, 1, -1, -1); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ByteSet picture_;
  QImage image_;
};
