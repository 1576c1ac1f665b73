#include "app/builtin_base_pictures.h"

#include <QFile>

namespace {

ByteSet resource_bytes(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return ByteSet(data.begin(), data.end());
}

}  // namespace

ByteSet builtin_service_base_picture() { return resource_bytes(":/base_pictures/service_base.png"); }
ByteSet builtin_game_base_picture() { return resource_bytes(":/base_pictures/game_base.png"); }
ByteSet builtin_account_base_picture() { return resource_bytes(":/base_pictures/account_base.png"); }
