#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

bool put_image_on_clipboard(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr || image.isNull()) return false;
  clipboard->setImage(image);
  // Where the platform has clipboard owners (X11), taking ownership is what
  // makes the image reachable for others.
  return !clipboard->supportsSelection() || clipboard->ownsClipboard();
}
