#pragma once

#include <QImage>

#include "platform/runtime/byte_set.h"

// A captured page as the bytes of a BMP file: a 14-byte file header, a 44-byte
// info block (a 40-byte header whose size field says 44, then one zero colour
// entry) and 32-bit B-G-R-0 pixel rows, bottom row first. Peers that read these
// bytes take the header size from its field, so the 44 is kept as it is.
using BmpBytes = ByteSet;

inline constexpr std::uint32_t bmp_info_block_size = 44;
inline constexpr std::uint32_t bmp_file_header_size = 14;
inline constexpr std::uint32_t bmp_pixel_data_offset = bmp_file_header_size + bmp_info_block_size;

// The image's pixels as BmpBytes; a null image gives the empty byte set.
BmpBytes image_to_bmp_bytes(const QImage& image);
