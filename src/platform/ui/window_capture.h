#pragma once

#include <QImage>
#include <QWidget>

#include "platform/ui/bmp_bytes.h"

// A rectangle in a window's own outer coordinates, (0, 0) at its top-left corner.
struct CaptureRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Draws the window with all its controls off screen, wherever it stands, and
// gives the part inside the rectangle as an opaque picture (Format_RGB32). A
// window that is not there (null) or an empty rectangle gives the null image.
QImage capture_window_rect(QWidget* window, const CaptureRect& rect);

// The whole window, at its outer size.
QImage capture_window(QWidget* window);

// The same captures as BmpBytes; the empty byte set for the null image.
BmpBytes window_to_bmp_bytes(QWidget* window, const CaptureRect& rect);
BmpBytes capture_window_picture(QWidget* window);
