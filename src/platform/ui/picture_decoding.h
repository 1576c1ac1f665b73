#pragma once

#include <QImage>
#include <future>

#include "platform/runtime/byte_set.h"

// Decodes encoded picture bytes for the picture boxes: "BM" data through our
// own BMP reader (the captures carry a 44-byte info block that Qt refuses),
// anything else through Qt's image readers. Empty or undecodable bytes give a
// null image, which the boxes show as nothing.
QImage decode_picture(const ByteSet& bytes);

// Encoded picture bytes, with their decoded form when it is already at hand
// or being made on a worker thread; without it, whoever shows the bytes
// decodes them when first needed.
struct EncodedPicture {
  ByteSet bytes;
  std::shared_future<QImage> decoded;  // decode_picture(bytes), when valid
};

// Starts decoding the bytes on a worker thread, so that a picture known long
// before it is first shown costs the GUI thread no decode.
EncodedPicture decode_picture_ahead(ByteSet bytes);
