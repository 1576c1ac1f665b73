#include "platform/ui/bmp_bytes.h"

#include <array>
#include <bit>
#include <vector>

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

  std::array<std::uint8_t, bmp_pixel_data_offset> header{};
  header[0] = 'B';
  header[1] = 'M';
  put_u32(&header[2], bmp_pixel_data_offset + pixel_bytes);
  put_u32(&header[10], bmp_pixel_data_offset);
  put_u32(&header[14], bmp_info_block_size);
  put_u32(&header[18], width);
  put_u32(&header[22], height);  // positive: rows run bottom-up
  put_u16(&header[26], 1);
  put_u16(&header[28], 32);
  put_u32(&header[34], pixel_bytes);

  // The bytes are appended row by row rather than zeroed first and then
  // overwritten: a page is 4.7 MB. Format_RGB32 rows in memory are B, G, R,
  // 0xFF on little-endian machines; the fourth byte carries nothing in the
  // file, so it is written as 0.
  BmpBytes bytes;
  bytes.reserve(bmp_pixel_data_offset + pixel_bytes);
  bytes.insert(bytes.end(), header.begin(), header.end());
  std::vector<std::uint32_t> row(width);
  for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) row[x] = pixels[x] & 0x00FFFFFFU;
    const auto* row_begin = reinterpret_cast<const std::uint8_t*>(row.data());
    bytes.insert(bytes.end(), row_begin, row_begin + row_bytes);
  }
  return bytes;
}
