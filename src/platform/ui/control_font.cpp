/*
 * Builds the controls' font at a pixel height, not a point size.
 */
#include "platform/ui/control_font.h"

QFont control_font(int pixel_height) {
  QFont font(QString::fromUtf8("微软雅黑"));
  font.setPixelSize(pixel_height);
  font.setWeight(QFont::Normal);
  return font;
}
