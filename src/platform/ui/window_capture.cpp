/*
 * Captures a widget by rendering it into an RGB32 image at its own size, then cropping to the
 * asked rectangle. The BMP variants pass that image on to image_to_bmp_bytes.
 */
#include "platform/ui/window_capture.h"

QImage capture_window_rect(QWidget* window, const CaptureRect& rect) {
  if (window == nullptr) return {};
  // Right and bottom are exclusive: {0, 0, 100, 50} gives a 100 by 50 rectangle.
  const QRect wanted(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
  if (wanted.isEmpty()) return {};
  QImage picture(window->size(), QImage::Format_RGB32);
  // The black stays wherever rendering paints nothing.
  picture.fill(Qt::black);
  window->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // Parts of the rectangle outside the window come out black.
  if (wanted != picture.rect()) picture = picture.copy(wanted);
  return picture;
}

QImage capture_window(QWidget* window) {
  if (window == nullptr) return {};
  return capture_window_rect(window, {0, 0, window->width(), window->height()});
}

BmpBytes window_to_bmp_bytes(QWidget* window, const CaptureRect& rect) {
  return image_to_bmp_bytes(capture_window_rect(window, rect));
}

BmpBytes capture_window_picture(QWidget* window) { return image_to_bmp_bytes(capture_window(window)); }
