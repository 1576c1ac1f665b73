#pragma once

#include <QImage>
#include <QWidget>

#include "platform/runtime/byte_set.h"

// How a kit picture box lays its picture out.
enum class KitDisplayMode {
  stretch = 1,      // over the whole box
  fit_centred = 2,  // shrunk to fit keeping its proportions when larger, centred either way
};

// The kit's picture box: holds encoded picture bytes and shows them decoded,
// without a frame, on a transparent background. Bytes that do not decode show
// nothing.
class KitPictureBox : public QWidget {
  Q_OBJECT

 public:
  KitPictureBox(QWidget* parent, const QRect& place, KitDisplayMode mode, ByteSet picture = {});

  // Keeps its own copy, decodes it and redraws.
  void set_picture(ByteSet picture);
  const ByteSet& picture() const { return picture_; }
  const QImage& image() const { return image_; }

  // Where the picture stands inside the box under the display mode.
  QRect picture_place() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KitDisplayMode mode_;
  ByteSet picture_;
  QImage image_;
};
