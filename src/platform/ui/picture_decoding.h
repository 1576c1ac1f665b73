#pragma once

#include <QImage>

#include "platform/runtime/byte_set.h"

// Decodes encoded picture bytes for the picture boxes: "BM" data through our
// own BMP reader (the captures carry a 44-byte info block that Qt refuses),
// anything else through Qt's image readers. Empty or undecodable bytes give a
// null image, which the boxes show as nothing.
QImage decode_picture(const ByteSet& bytes);
