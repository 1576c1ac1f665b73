#include "platform/ui/bmp_bytes.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "pixel rows are copied as little-endian words");

namespace {

void put_u16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put_u32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

BmpBytes image_to_bmp_bytes(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const auto width = static_cast<std::uint32_t>(rgb.width());
  const auto height = static_cast<std::uint32_t>(rgb.height());
  const std::uint32_t row_bytes = width * 4;
  const std::uint32_t pixel_bytes = row_bytes * height;

  BmpBytes bytes(bmp_pixel_data_offset + pixel_bytes, 0);
  std::uint8_t* out = bytes.data();
  out[0] = 'B';
  out[1] = 'M';
  put_u32(out + 2, static_cast<std::uint32_t>(bytes.size()));
  put_u32(out + 10, bmp_pixel_data_offset);
  put_u32(out + 14, bmp_info_block_size);
  put_u32(out + 18, width);
  put_u32(out + 22, height);  // positive: rows run bottom-up
  put_u16(out + 26, 1);
  put_u16(out + 28, 32);
  put_u32(out + 34, pixel_bytes);

  // Format_RGB32 rows in memory are B, G, R, 0xFF on little-endian machines;
  // the fourth byte carries nothing in the file, so it is written as 0.
  std::uint8_t* row_out = out + bmp_pixel_data_offset;
  for (int y = static_cast<int>(height) - 1; y >= 0; --y, row_out += row_bytes) {
    std::memcpy(row_out, rgb.constScanLine(y), row_bytes);
    for (std::uint32_t x = 3; x < row_bytes; x += 4) row_out[x] = 0;
  }
  return bytes;
}
