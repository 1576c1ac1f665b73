/*
 * Decodes picture bytes into a QImage, either at once or ahead of time on a worker thread whose
 * future travels with the bytes.
 */
#include "platform/ui/picture_decoding.h"

#include <utility>

#include "platform/ui/bmp_reader.h"

QImage decode_picture(const ByteSet& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return read_bmp(bytes);
  if (bytes.empty()) return {};
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
}

EncodedPicture decode_picture_ahead(ByteSet bytes) {
  std::shared_future<QImage> decoded =
      std::async(std::launch::async, [bytes] { return decode_picture(bytes); });
  return {std::move(bytes), std::move(decoded)};
}
