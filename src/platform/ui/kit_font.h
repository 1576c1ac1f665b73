#pragma once

#include <QFont>

// The kit's label font: "微软雅黑", regular, at a pixel size. The face is not on
// Linux; the CJK face stands in for it when the program has not mapped it.
// grid_fit chooses anti-aliasing with hinting (the usual look) or plain
// anti-aliasing.
QFont kit_font(int pixel_size, bool grid_fit = true);
