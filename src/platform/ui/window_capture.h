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

// A capture both ways: the BmpBytes, and the picture they hold, so that a
// picture box can show the capture without decoding the bytes again.
struct WindowCapture {
  BmpBytes bytes;
  QImage image;  // what decoding the bytes gives; null when the bytes are empty
};

// Draws the window with all its controls off screen, wherever it stands, and
// gives the part inside the rectangle. A window that is not there (null) or an
// empty rectangle gives the empty capture.
WindowCapture capture_window_rect(QWidget* window, const CaptureRect& rect);

// The whole window, at its outer size.
WindowCapture capture_window(QWidget* window);

// The bytes alone, of the rectangle or of the whole window.
BmpBytes window_to_bmp_bytes(QWidget* window, const CaptureRect& rect);
BmpBytes capture_window_picture(QWidget* window);
