/*
 * Builds small BMP files by hand. It checks that read_bmp decodes each listed header size, depth,
 * row order and mask layout, and that it gives a null image for damaged or unsupported input. A
 * last test checks that decode_picture reads both a BMP and a PNG, and gives a null image for
 * empty bytes or plain text.
 */
#include "platform/ui/bmp_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <cstring>

#include "platform/ui/picture_decoding.h"
#include "support/colour_printer.h"

namespace {

// Writes value little-endian into size bytes starting at at. The vector must already be long
// enough.
void put(ByteSet& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 2 x 2 BMP file: header size, depth, compression and height sign as given,
// the pixel rows and the bytes between the header and the rows (masks or a
// colour table) as given.
ByteSet bmp(std::uint32_t header_size, int bits, std::int32_t height, const ByteSet& between,
            const ByteSet& rows, std::uint32_t compression = 0) {
  // Pixel rows start after the 14-byte file header, the info header and the between bytes. For
  // example, a 40-byte header with an 8-byte table puts them at 62.
  const std::size_t offset = 14 + header_size + between.size();
  ByteSet b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  put(b, 10, static_cast<std::uint32_t>(offset), 4);
  put(b, 14, header_size, 4);
  put(b, 18, 2, 4);
  put(b, 22, static_cast<std::uint32_t>(height), 4);
  put(b, 26, 1, 2);
  put(b, 28, static_cast<std::uint32_t>(bits), 2);
  put(b, 30, compression, 4);
  std::memcpy(b.data() + 14 + header_size, between.data(), between.size());
  b.insert(b.end(), rows.begin(), rows.end());
  // The file size at byte 2 is written last, once the rows have been appended.
  put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  return b;
}

struct ReadCase {
  const char* name;
  ByteSet bytes;
  QColor bottom_left;
  QColor top_right;
};

TEST(BmpReader, ReadsEveryLayoutTheSystemMeets) {
  // With a positive height the bottom row comes first, and bytes 1, 2, 3 are blue, green, red. So
  // bottom-left reads (3, 2, 1) and the top row's second pixel reads (10, 20, 30).
  const ByteSet rows32{1, 2, 3, 0, 9, 9, 9, 0, 8, 8, 8, 0, 30, 20, 10, 0};
  // Two 3-byte pixels take 6 bytes, padded with two zeros to a 4-byte row.
  const ByteSet rows24{1, 2, 3, 9, 9, 9, 0, 0, 8, 8, 8, 30, 20, 10, 0, 0};
  // 5-5-5: red 31 = 0x7C00, blue 31 = 0x001F
  const ByteSet rows16{0x00, 0x7C, 0, 0, 0, 0, 0x1F, 0x00};
  const ByteSet palette{0, 0, 255, 0, 0, 255, 0, 0};  // 0 red, 1 green
  const ByteSet rows8{0, 1, 0, 0, 0, 1, 0, 0};
  // With compression 3 these masks read the same rows32 bytes 1, 2, 3 as red 1, green 2, blue 3.
  const ByteSet masks32{0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0};  // red in the lowest byte
  // With a height of -2 the first row is the top row, so bottom-left comes from the 8, 8, 8 pixel.
  const ReadCase cases[] = {
      {"44-byte block, 32 bits", bmp(44, 32, 2, {}, rows32), QColor(3, 2, 1), QColor(10, 20, 30)},
      {"40-byte block, 32 bits", bmp(40, 32, 2, {}, rows32), QColor(3, 2, 1), QColor(10, 20, 30)},
      {"124-byte block, 32 bits", bmp(124, 32, 2, {}, rows32), QColor(3, 2, 1), QColor(10, 20, 30)},
      {"top-down rows", bmp(44, 32, -2, {}, rows32), QColor(8, 8, 8), QColor(9, 9, 9)},
      {"24 bits, padded rows", bmp(40, 24, 2, {}, rows24), QColor(3, 2, 1), QColor(10, 20, 30)},
      {"16 bits, 5-5-5", bmp(44, 16, 2, {}, rows16), QColor(255, 0, 0), QColor(0, 0, 255)},
      {"8 bits with a table", bmp(40, 8, 2, palette, rows8), QColor(255, 0, 0), QColor(0, 255, 0)},
      {"bit-field masks, blue first", bmp(40, 32, 2, masks32, rows32, 3), QColor(1, 2, 3),
       QColor(30, 20, 10)},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = read_bmp(c.bytes);
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixelColor(0, 1), c.bottom_left);
    EXPECT_EQ(image.pixelColor(1, 0), c.top_right);
  }
}

TEST(BmpReader, RefusesWhatItCannotRead) {
  const ByteSet rows32(16, 0);
  ByteSet truncated = bmp(44, 32, 2, {}, rows32);
  truncated.resize(truncated.size() - 1);
  ByteSet offset_past_end = bmp(44, 32, 2, {}, rows32);
  // The offset and the header size both point far past the end of the 74-byte file.
  put(offset_past_end, 10, 0xFFFFFF00, 4);
  ByteSet header_past_end = bmp(44, 32, 2, {}, rows32);
  put(header_past_end, 14, 0x7FFFFFFF, 4);
  ByteSet zero_width = bmp(44, 32, 2, {}, rows32);
  put(zero_width, 18, 0, 4);
  const struct {
    const char* name;
    ByteSet bytes;
  } cases[] = {
      {"empty", {}},
      {"not BM", ByteSet{'P', 'K', 0, 0}},
      {"header only", ByteSet{'B', 'M', 0, 0, 0, 0}},
      {"truncated rows", truncated},
      {"pixel offset past the end", offset_past_end},
      {"header size past the end", header_past_end},
      {"zero width", zero_width},
      {"run-length compression", bmp(40, 8, 2, ByteSet(8, 0), ByteSet(8, 0), 1)},
      {"unknown depth", bmp(40, 7, 2, {}, ByteSet(16, 0))},
  };
  for (const auto& c : cases) EXPECT_TRUE(read_bmp(c.bytes).isNull()) << c.name;
}

TEST(PictureDecoding, SendsBmpToOurReaderAndTheRestToQt) {
  QImage png_source(4, 3, QImage::Format_RGB32);
  png_source.fill(QColor(0, 128, 255));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  png_source.save(&buffer, "PNG");
  // Encoded by Qt's PNG writer; decoding it must give back the same size and colour.
  const QImage from_png = decode_picture(ByteSet(png.begin(), png.end()));
  EXPECT_EQ(from_png.size(), QSize(4, 3));
  EXPECT_EQ(from_png.pixelColor(1, 1), QColor(0, 128, 255));

  const QImage from_bmp = decode_picture(bmp(44, 32, 2, {}, ByteSet(16, 0)));
  EXPECT_EQ(from_bmp.size(), QSize(2, 2));

  EXPECT_TRUE(decode_picture({}).isNull());
  EXPECT_TRUE(decode_picture(to_byte_set("<html>404 Not Found</html>")).isNull());
}

}  // namespace
