#pragma once

class QWidget;

// Whether the display server gives the keyboard focus to the top-level window
// now, asked of the X server itself (one round trip). Qt's word on it can be
// stale: it reports a loss of focus once a grace period has passed without the
// focus coming back, and after a busy stretch of the user-interface thread
// that period has passed even when the focus came straight back, as when a
// window manager passes it through a window of its own while a box closes.
// False where the display server cannot be asked (not X11), or when the
// window has no native window.
bool has_platform_focus(const QWidget& window);
