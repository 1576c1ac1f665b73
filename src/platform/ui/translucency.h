#pragma once

// Whether the desktop blends translucent windows with what lies behind them.
// On X11 that takes a compositing manager; without one, the transparent parts
// of a window show black, so a soft shadow is better left out.
bool desktop_blends_translucent_windows();
