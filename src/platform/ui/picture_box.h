#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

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
  // The write of a window capture, whose bytes are its BmpBytes: the box shows
  // the picture as it is and makes the bytes when they are first read, since a
  // preview is looked at far more often than it is saved or copied.
  void set_capture(QImage captured);
  const ByteSet& picture() const;
  const QImage& image() const { return image_; }

  // The area inside the border.
  QRect client_area() const { return rect().adjusted(1, 1, -1, -1); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mutable std::optional<ByteSet> picture_;  // none until a capture's bytes are read
  QImage image_;
};
