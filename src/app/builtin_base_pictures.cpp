/*
 * Reads the three built-in base pictures from the program's compiled-in resources, and decodes the
 * service page's picture once, on the first call.
 */
#include "app/builtin_base_pictures.h"

#include "platform/ui/resource_bytes.h"

ByteSet builtin_service_base_picture() {
  return resource_bytes(QStringLiteral(":/base_pictures/service_base.png"));
}
ByteSet builtin_game_base_picture() {
  return resource_bytes(QStringLiteral(":/base_pictures/game_base.png"));
}
ByteSet builtin_account_base_picture() {
  return resource_bytes(QStringLiteral(":/base_pictures/account_base.png"));
}

const EncodedPicture& builtin_service_base_picture_decoded_ahead() {
  // A function-local static: the decode starts only once, and every later call returns the same
  // picture.
  static const EncodedPicture picture = decode_picture_ahead(builtin_service_base_picture());
  return picture;
}
