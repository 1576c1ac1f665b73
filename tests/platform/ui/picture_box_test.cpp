#include "platform/ui/picture_box.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/bmp_bytes.h"
#include "platform/ui/picture_decoding.h"
#include "support/qt_test_application.h"

namespace {

BmpBytes small_grey_bytes() {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(QColor(128, 128, 128));
  return image_to_bmp_bytes(picture);
}

QImage two_colour_picture() {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(QColor(200, 30, 10));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixelColor(x, y, QColor(10, 40, 220));
  return picture;
}

// A capture is shown as it is, and reads back as the bytes a capture into
// BmpBytes gives, however late they are read and whatever was written before.
TEST(PictureBox, ACaptureReadsBackAsItsBmpBytes) {
  ensure_test_application();
  struct Case {
    const char* name;
    QImage captured;
  };
  const Case cases[] = {
      {"a page", two_colour_picture()},
      {"nothing captured", QImage()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureBox box(nullptr, QRect(0, 0, 100, 80));
    box.set_picture(small_grey_bytes());
    box.set_capture(c.captured);
    EXPECT_EQ(box.image(), c.captured);
    const BmpBytes expected = image_to_bmp_bytes(c.captured);
    EXPECT_EQ(box.picture(), expected);
    EXPECT_EQ(box.picture(), expected);  // made once, kept
    EXPECT_EQ(decode_picture(box.picture()), c.captured);
  }
}

// Bytes written after a capture replace it, picture and bytes alike.
TEST(PictureBox, BytesWrittenAfterACaptureReplaceIt) {
  ensure_test_application();
  PictureBox box(nullptr, QRect(0, 0, 100, 80));
  box.set_capture(two_colour_picture());
  const BmpBytes small = small_grey_bytes();
  box.set_picture(small);
  EXPECT_EQ(box.picture(), small);
  EXPECT_EQ(box.image().size(), QSize(8, 8));
}

}  // namespace
