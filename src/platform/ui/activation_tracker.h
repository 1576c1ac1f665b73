#pragma once

class Window;

// Keeps got_focus to one per activation. The layer raises got_focus itself the
// moment it activates a window, as the activation is synchronous for the
// program; the platform's own activation events for those requests come later
// and must not raise it a second time. Any other activation is the user's.
// Whether the layer's activation of window is a new one to report; platform_pending
// says the platform has yet to report it. The platform may have reported it
// first: a window manager hands the focus back as a modal window closes.
bool take_layer_activation(Window& window, bool platform_pending);
// Whether the platform's activation of window is a new one to report.
bool take_platform_activation(Window& window);
// The platform's deactivation of window; an activation of it that the layer
// requested is over by then, reported or not. refocused: the window has the
// focus again already, so the loss was over before it was told (a stale report
// ends nothing, and the activation that the platform reports next is no new one).
void note_platform_deactivation(Window& window, bool refocused);
// Whether window is the active one as the layer holds it. The layer holds the
// window it activated last, also one that the platform cannot activate because
// it is on no screen, until another window is activated or this one loses the
// platform's activation.
bool held_active(const Window& window);
void forget_window_activation(Window& window);
