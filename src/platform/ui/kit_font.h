#pragma once

#include <QFont>

// How a kit text's glyphs are smoothed: anti-aliased and fitted to the pixel
// grid by hinting (the usual look), or plain anti-aliasing without hinting.
enum class KitTextRendering { grid_fit, plain_anti_alias };

// The kit's label font: "微软雅黑", regular, at a pixel size. The face is not on
// Linux; the CJK face stands in for it when the program has not mapped it.
QFont kit_font(int pixel_size, KitTextRendering rendering = KitTextRendering::grid_fit);
