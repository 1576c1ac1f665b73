#include "platform/ui/window_capture.h"

#include <QImage>

BmpBytes window_to_bmp_bytes(QWidget* window, const CaptureRect& rect) {
  if (window == nullptr) return {};
  const QRect wanted(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
  if (wanted.isEmpty()) return {};
  QImage picture(window->size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  window->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // Parts of the rectangle outside the window come out black.
  return image_to_bmp_bytes(wanted == picture.rect() ? picture : picture.copy(wanted));
}

BmpBytes capture_window_picture(QWidget* window) {
  if (window == nullptr) return {};
  return window_to_bmp_bytes(window, {0, 0, window->width(), window->height()});
}
