/*
 * Reads a whole file through QFile into a ByteSet, or an empty one when it cannot be opened.
 */
#include "platform/ui/resource_bytes.h"

#include <QFile>

ByteSet resource_bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  return ByteSet(data.begin(), data.end());
}
