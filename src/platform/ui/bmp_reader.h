#pragma once

#include <QImage>

#include "platform/runtime/byte_set.h"

// Decodes a "BM" file image. Unlike common readers it takes the info block's
// size from its own field (the system writes 44-byte blocks) and finds the
// pixels at the file's pixel data offset. Handles 1, 4, 8, 16, 24 and 32 bits per
// pixel, uncompressed or with bit-field masks, bottom-up or top-down rows.
// Anything it cannot read, including a truncated file, gives a null image.
QImage read_bmp(const ByteSet& bytes);
