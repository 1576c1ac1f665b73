#pragma once

#include <QWidget>

// Moves a kit control's left edge (in its window's coordinates), kept within
// the window layer's coordinate limit; the compositions read the kept value back.
void set_kit_left(QWidget& control, int left);
