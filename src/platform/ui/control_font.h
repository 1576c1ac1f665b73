#pragma once

#include <QFont>

// The font of the window layer's own controls: "微软雅黑" at a character
// height in pixels, normal weight. The window layer maps the face to an
// installed Chinese face.
QFont control_font(int pixel_height);
