// The BMP reader against arbitrary bytes: the preview decodes downloaded base
// pictures and item pictures through it. It must never read past the end nor
// allocate beyond the image limit, and an image it gives is within the sides
// a BMP may have.
#include <cstdint>
#include <cstdlib>

#include "platform/ui/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QImage image = read_bmp(ByteSet(data, data + size));
  if (image.isNull()) return 0;
  constexpr int max_side = 32767;
  if (image.width() < 1 || image.height() < 1 || image.width() > max_side || image.height() > max_side)
    std::abort();
  return 0;
}
