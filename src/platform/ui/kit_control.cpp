/*
 * Moves a control horizontally to the clamped left coordinate, keeping its current top.
 */
#include "platform/ui/kit_control.h"

#include "platform/ui/window.h"

void set_kit_left(QWidget& control, int left) { control.move(clamp_window_coordinate(left), control.y()); }
