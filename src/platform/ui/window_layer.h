#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"
#include "platform/ui/screen_size.h"  // the layer offers the screen's size as well
#include "platform/ui/window.h"

// The window layer: loading and destroying windows, the message loop, the
// exit routines and the end of the program. Everything here runs on the user
// interface thread, after start_window_layer and with a QApplication alive.

// The layer's own start-up, run first by the program entry: once the font
// system's warm-up has ended, an installed Chinese face for the controls'
// "微软雅黑", Qt's standard dialogs in Chinese, the program's folder as the
// current directory, windows that end the program only through it, and freed
// picture memory kept for the next composition.
void start_window_layer();

// Loads a window made by the caller, who hands it over; the layer owns it
// until it is destroyed. In this order: placed (centred when its definition
// says so), owned by parent when one is given (the parent's destruction takes
// it along; nothing else ties the two), created raised, then position_changed
// once, then - for a visible definition - shown and, when it takes input,
// activated, which raises got_focus. Each step after
// created runs only if the window still exists. A modal load blocks input to
// every other window, makes the window a transient of the one active before
// it (kept above it, and placed by it where a Wayland compositor does so) and
// returns only after the window has been destroyed.
// Gives the window while it still exists after the load, else nullptr.
Window* load_window_owned(std::unique_ptr<Window> window, Window* parent = nullptr, bool modal = false);

template <typename W>
W* load_window(std::unique_ptr<W> window, Window* parent = nullptr, bool modal = false) {
  W* loaded = window.get();
  return load_window_owned(std::move(window), parent, modal) != nullptr ? loaded : nullptr;
}

// The start-up window: loaded as load_window does, without parent, not modal.
template <typename W>
W* load_start_window(std::unique_ptr<W> window) {
  return load_window(std::move(window));
}

// Activates a loaded window the way a return to it does, raising got_focus,
// unless the window is the active one already (the platform has reported the
// return first). Used when a window should become active again, as after a
// dialog closes.
void activate_window(Window& window);

// Destroys a window and the windows it owns, raising will_be_destroyed for
// each. Not at once: after the current handler has returned.
void destroy_window(Window& window, bool at_once = false);

// Delivers events until no loaded window is left.
void run_message_loop();

// Handles every waiting window event, then returns.
void process_events();

// Adds a routine to the exit routines unless it is there already. They run in
// order, once, at every orderly end, never after a fatal error.
void register_exit_routine(void (*routine)());

// Runs the exit routines now (once); later calls run nothing. The orderly end
// after the message loop calls it.
void run_exit_routines();

// Destroys the windows (raising no more events), runs the exit routines once
// and ends the process with the code. Never returns.
[[noreturn]] void end_program(int exit_code);

// The text of the fatal error box: "运行时出错!", two line breaks, then the
// number and the message each when present.
GbkText fatal_error_text(OptionalArg<std::int32_t> error_number, const GbkText& message);

// Shows the fatal error box captioned "错误" and ends the process with exit
// code -1 without running the exit routines. Without a display the text goes
// to the standard error stream instead.
[[noreturn]] void show_fatal_error(OptionalArg<std::int32_t> error_number, const GbkText& message);

// Lets the user drag window by pressing the left mouse button on handle (the
// window itself or one of its controls) and moving the mouse. Where the
// program cannot move its windows (Wayland), the platform moves it.
void make_drag_handle(QWidget& handle, Window& window);
