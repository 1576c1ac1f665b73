/*
 * Parses a BMP file's headers into a BmpLayout, checks it, then decodes its rows into a
 * Format_RGB32 QImage. read_layout reads either the 12-byte core header or an info header of 40
 * bytes or more, places the masks and palette, and refuses other compression. valid bounds the bit
 * depth and size. decode_rows makes sure the pixels and palette lie within the bytes before it
 * reads any pixel.
 */
#include "platform/ui/bmp_reader.h"

#include <QImageReader>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr std::uint32_t core_header_size = 12;  // the old OS/2 layout with 16-bit sizes
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t compression_rgb = 0;
constexpr std::uint32_t compression_bitfields = 3;
// valid refuses any width or row count above this.
constexpr std::int64_t max_side = 32767;

// Little-endian reads; the caller must already have checked that every byte read lies within b.
std::uint32_t u16_at(const ByteSet& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t u32_at(const ByteSet& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows run top-down
  std::uint32_t bits = 0;
  std::uint32_t compression = compression_rgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  std::size_t palette_at = 0;
  std::size_t palette_entry_size = 4;
  std::size_t palette_count = 0;
  std::size_t pixels_at = 0;
};

// The masks of a file without bit fields: 5-5-5 at 16 bits, 8-8-8 otherwise (palette depths do not
// use them).
std::array<std::uint32_t, 3> default_masks(std::uint32_t bits) {
  if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0x00FF0000, 0x0000FF00, 0x000000FF};
}

std::optional<BmpLayout> read_layout(const ByteSet& b) {
  // The file header and the smallest info header must be present before any field is read.
  if (b.size() < 14 + core_header_size || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  BmpLayout layout;
  layout.pixels_at = u32_at(b, 10);
  const std::uint32_t header_size = u32_at(b, 14);
  // A header longer than the remaining bytes is refused, so every header field read below lies
  // within b.
  if (header_size < core_header_size || header_size > b.size() - 14) return std::nullopt;
  if (header_size == core_header_size) {
    // The core header has unsigned 16-bit sizes, so its rows always run bottom-up, and its palette
    // entries are 3 bytes.
    layout.width = u16_at(b, 18);
    layout.height = u16_at(b, 20);
    layout.bits = u16_at(b, 24);
    layout.palette_entry_size = 3;
  } else if (header_size >= info_header_size) {
    layout.width = static_cast<std::int32_t>(u32_at(b, 18));
    layout.height = static_cast<std::int32_t>(u32_at(b, 22));
    layout.bits = u16_at(b, 28);
    layout.compression = u32_at(b, 30);
    layout.palette_count = u32_at(b, 46);
  } else {
    return std::nullopt;
  }
  layout.masks = default_masks(layout.bits);
  std::size_t after_header = 14 + header_size;
  if (layout.compression == compression_bitfields) {
    // Masks sit inside a larger header, or right behind a plain 40-byte one.
    const std::size_t masks_at = header_size >= 52 ? 14 + info_header_size : after_header;
    if (masks_at + 12 > b.size()) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) layout.masks[i] = u32_at(b, masks_at + 4 * i);
    if (header_size < 52) after_header += 12;
  } else if (layout.compression != compression_rgb) {
    return std::nullopt;
  }
  layout.palette_at = after_header;
  if (layout.bits <= 8 && layout.palette_count == 0) {
    // No count given: a full table, or as much of one as lies before the pixels.
    const std::size_t room =
        layout.pixels_at > after_header ? (layout.pixels_at - after_header) / layout.palette_entry_size : 0;
    // For example, 8 bits, no count and 512 bytes before the pixels at 4 bytes an entry gives
    // min(256, 128) = 128 entries.
    layout.palette_count = std::min(std::size_t{1} << layout.bits, room);
  }
  return layout;
}

// Qt's readers refuse a picture whose pixels would need more than their
// allocation limit; ours keeps the same bound, or a small file of one bit a
// pixel could ask for gigabytes once decoded.
bool within_allocation_limit(std::int64_t width, std::int64_t rows) {
  const std::int64_t limit_mb = QImageReader::allocationLimit();
  // The RGB32 bytes are checked against the limit in megabytes, and a limit of 0 or less means
  // none. With a limit of 256, 32767 × 32767 × 4 ≈ 4.3 GB is refused.
  return limit_mb <= 0 || width * rows * 4 <= limit_mb * 1024 * 1024;
}

bool valid(const BmpLayout& l) {
  const bool known_bits =
      l.bits == 1 || l.bits == 4 || l.bits == 8 || l.bits == 16 || l.bits == 24 || l.bits == 32;
  // Bit fields are accepted only at 16 and 32 bits.
  const bool masked_bits = l.compression == compression_rgb || l.bits == 16 || l.bits == 32;
  const std::int64_t rows = l.height < 0 ? -l.height : l.height;
  return known_bits && masked_bits && l.width > 0 && l.width <= max_side && rows > 0 && rows <= max_side &&
         (l.bits > 8 || l.palette_count <= 256) && within_allocation_limit(l.width, rows);
}

// Scales a masked field to 0..255.
int channel(std::uint32_t pixel, std::uint32_t mask) {
  // For mask 0x7C00 the shift is 10 and max is 31, so a field of 31 gives 255 and a field of 16
  // gives 131.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

std::uint32_t packed_pixel(const std::uint8_t* row, std::int64_t x, std::uint32_t bits) {
  switch (bits) {
    case 32:
      return row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) |
             (static_cast<std::uint32_t>(row[4 * x + 3]) << 24);
    case 24:
      return row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
    case 16:
      return row[2 * x] | (row[2 * x + 1] << 8);
    default: {
      const std::int64_t bit = x * bits;
      // Depths below 8 pack from the high bit: at 4 bits, x = 3 is bit 12, in byte 1, with shift 8
      // - 4 - 4 = 0, the low nibble.
      const int shift = static_cast<int>(8 - bits - bit % 8);
      return (row[bit / 8] >> shift) & ((1U << bits) - 1);
    }
  }
}

bool plain_32_bit(const BmpLayout& l) { return l.bits == 32 && l.masks == default_masks(32); }

QImage decode_rows(const ByteSet& b, const BmpLayout& l) {
  const std::int64_t rows = l.height < 0 ? -l.height : l.height;
  // Rows are padded to whole 4-byte words: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32 * 4
  // = 12 bytes.
  const std::int64_t row_bytes = (l.width * l.bits + 31) / 32 * 4;
  // This is checked before the image is allocated, so every row read below lies within b.
  if (l.pixels_at > b.size() || row_bytes * rows > static_cast<std::int64_t>(b.size() - l.pixels_at))
    return {};
  if (l.bits <= 8 && l.palette_at + l.palette_count * l.palette_entry_size > b.size()) return {};

  QImage image(static_cast<int>(l.width), static_cast<int>(rows), QImage::Format_RGB32);
  for (std::int64_t y = 0; y < rows; ++y) {
    // A bottom-up file stores the image's last row first.
    const std::int64_t file_row = l.height < 0 ? y : rows - 1 - y;
    const std::uint8_t* row = b.data() + l.pixels_at + file_row * row_bytes;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    if (plain_32_bit(l)) {
      // The common case, a capture: B-G-R-x words are QRgb once the top byte is set.
      std::memcpy(out, row, static_cast<std::size_t>(l.width) * 4);
      for (std::int64_t x = 0; x < l.width; ++x) out[x] |= 0xFF000000U;
      continue;
    }
    for (std::int64_t x = 0; x < l.width; ++x) {
      const std::uint32_t pixel = packed_pixel(row, x, l.bits);
      if (l.bits <= 8) {
        // An index past the palette gives black.
        if (pixel >= l.palette_count) {
          out[x] = qRgb(0, 0, 0);
          continue;
        }
        const std::size_t at = l.palette_at + pixel * l.palette_entry_size;
        // Palette entries are stored as B, G, R.
        out[x] = qRgb(b[at + 2], b[at + 1], b[at]);
      } else {
        out[x] = qRgb(channel(pixel, l.masks[0]), channel(pixel, l.masks[1]), channel(pixel, l.masks[2]));
      }
    }
  }
  return image;
}

}  // namespace

QImage read_bmp(const ByteSet& bytes) {
  const std::optional<BmpLayout> layout = read_layout(bytes);
  if (!layout || !valid(*layout)) return {};
  return decode_rows(bytes, *layout);
}
