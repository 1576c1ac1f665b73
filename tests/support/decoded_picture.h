#pragma once

#include <QImage>
#include <future>
#include <utility>

#include "platform/runtime/byte_set.h"
#include "platform/ui/picture_decoding.h"

// Bytes together with a decoded picture the test has already made, as the
// base-picture fetch hands them over once its check has decoded them.
inline EncodedPicture with_decoded_picture(ByteSet bytes, QImage decoded) {
  std::promise<QImage> made;
  made.set_value(std::move(decoded));
  return {std::move(bytes), made.get_future().share()};
}
