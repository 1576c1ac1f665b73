#include "platform/ui/picture_decoding.h"

#include "platform/ui/bmp_reader.h"

QImage decode_picture(const ByteSet& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return read_bmp(bytes);
  if (bytes.empty()) return {};
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
}
