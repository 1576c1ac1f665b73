/*
 * Checks image_to_bmp_bytes against the BMP layout: a 58-byte head, then bottom-up rows of four
 * bytes per pixel, with fields at fixed offsets. It also reads the bytes back through read_bmp to
 * compare pixels.
 */
#include "platform/ui/bmp_bytes.h"

#include <gtest/gtest.h>

#include "platform/ui/bmp_reader.h"
#include "support/colour_printer.h"

namespace {

// Reads a little-endian 32-bit field, the form the BMP header uses.
std::uint32_t u32_at(const ByteSet& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

QImage filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(BmpBytes, TemplateSizesGiveTheKnownFileSizes) {
  struct Case {
    int width, height;
    std::size_t pixel_bytes, total;
  };
  // Each pixel takes four bytes, so 1280 × 916 gives 4,689,920 pixel bytes, and the 58-byte head
  // makes 4,689,978. Bytes 2, 34, 18 and 22 hold the total, the pixel bytes, the width and the
  // height.
  for (const Case& c : {Case{1280, 916, 4'689'920, 4'689'978}, Case{1280, 737, 3'773'440, 3'773'498}}) {
    const BmpBytes bytes = image_to_bmp_bytes(filled(c.width, c.height, Qt::white));
    ASSERT_EQ(bytes.size(), c.total);
    EXPECT_EQ(u32_at(bytes, 2), c.total);
    EXPECT_EQ(u32_at(bytes, 34), c.pixel_bytes);
    EXPECT_EQ(u32_at(bytes, 18), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(u32_at(bytes, 22), static_cast<std::uint32_t>(c.height));
  }
}

TEST(BmpBytes, HeaderBytesAreFixed) {
  const BmpBytes bytes = image_to_bmp_bytes(filled(3, 2, Qt::red));
  const ByteSet expected_head{'B', 'M', 82, 0, 0, 0, 0, 0, 0, 0,  58, 0, 0, 0, 44, 0,  0, 0, 3,
                              0,   0,   0,  2, 0, 0, 0, 1, 0, 32, 0,  0, 0, 0, 0,  24, 0, 0, 0};
  // A 3 × 2 image has 24 pixel bytes, so the file is 82 bytes long, the value stored at byte 2.
  ASSERT_EQ(bytes.size(), 58u + 3 * 2 * 4);
  EXPECT_EQ(ByteSet(bytes.begin(), bytes.begin() + 38), expected_head);
  // resolutions, colour counts and the one colour entry stay zero
  for (std::size_t at = 38; at < 58; ++at) EXPECT_EQ(bytes[at], 0) << at;
}

TEST(BmpBytes, RowsRunBottomUpAsBlueGreenRedZero) {
  QImage image = filled(2, 2, Qt::white);
  image.setPixelColor(0, 1, QColor(10, 20, 30));  // bottom-left
  image.setPixelColor(1, 0, QColor(40, 50, 60));  // top-right
  const BmpBytes bytes = image_to_bmp_bytes(image);
  // The file's first row is the image's bottom row and starts at byte 58. The top row starts 8
  // bytes later at 66, so its right-hand pixel sits at 70.
  EXPECT_EQ(ByteSet(bytes.begin() + 58, bytes.begin() + 62), (ByteSet{30, 20, 10, 0}));
  EXPECT_EQ(ByteSet(bytes.begin() + 70, bytes.begin() + 74), (ByteSet{60, 50, 40, 0}));
}

TEST(BmpBytes, NullImageGivesNoBytes) { EXPECT_TRUE(image_to_bmp_bytes(QImage()).empty()); }

TEST(BmpBytes, ReadBackGivesTheSamePixels) {
  QImage image = filled(5, 3, QColor(1, 2, 3));
  image.setPixelColor(4, 2, QColor(200, 100, 50));
  const QImage back = read_bmp(image_to_bmp_bytes(image));
  ASSERT_EQ(back.size(), image.size());
  EXPECT_EQ(back.pixelColor(4, 2), QColor(200, 100, 50));
  EXPECT_EQ(back.pixelColor(0, 0), QColor(1, 2, 3));
}

}  // namespace
