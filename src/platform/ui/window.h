#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/runtime/gbk_text.h"

class QEvent;

// How a window is drawn around its client area. None of our windows has a
// caption bar; a thin fixed frame is painted by the window's own skin, so on
// this platform both kinds are undecorated windows.
enum class WindowFrame { none, thin_fixed };

// Everything a window is made from: size, place, look and where it shows up.
struct WindowDefinition {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  // Placed in the middle of the primary screen; left and top are then not used.
  bool centred = false;
  WindowFrame frame = WindowFrame::none;
  GbkText caption;
  bool in_task_bar = false;
  // Shown and activated once loaded.
  bool visible = true;
  bool minimise_box = false;
  bool always_on_top = false;
  // The window paints its own per-pixel alpha (a shadow, for example).
  bool translucent = false;
  // False: the window takes neither the mouse nor the keyboard focus; clicks
  // go to what lies under it, and loading it activates nothing.
  bool takes_input = true;
  // False: the window is shown, placed, activated and drawn into for the
  // program, but never mapped on any screen, so no window manager or
  // compositor can move it into view.
  bool on_screen = true;
};

// The events of a window that the program may handle. Each runs on the user
// interface thread, at the moment given by load_window and the window moves.
struct WindowHandlers {
  std::function<void()> created;
  // Whenever the window's position really changes, and once while it is loaded.
  std::function<void()> position_changed;
  // On every activation of the window.
  std::function<void()> got_focus;
  // While the window is being destroyed, whatever destroys it.
  std::function<void()> will_be_destroyed;
};

// A top-level window made from its definition. Subclasses lay out their
// controls in their constructors; load_window (window_layer.h) then raises the
// events in their fixed order. Window edges are screen pixels.
class Window : public QWidget {
  Q_OBJECT

 public:
  explicit Window(WindowDefinition definition);

  const WindowDefinition& definition() const { return definition_; }

  WindowHandlers handlers;

  // Outer left and top edges. A write moves the window at once, keeps the
  // value within -32627..32627 and raises position_changed, unless the edge
  // already has that value.
  int window_left() const;
  int window_top() const;
  void set_window_left(int left);
  void set_window_top(int top);

  int window_width() const;
  int window_height() const;
  void set_window_width(int width);
  void set_window_height(int height);

  // One move and resize; position_changed follows when the place changed.
  void move_window(int left, int top, int width, int height);

  // The caption as the system's text; shown in the task bar when the
  // definition puts the window there.
  GbkText caption() const;

  // For the window layer: the one position_changed of a load, raised whether
  // or not the window has moved.
  void report_loaded_position();

 protected:
  bool event(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void move_to(QPoint place);
  void note_position(QPoint place);

  WindowDefinition definition_;
  QPoint reported_position_;
};

// Watches every event that a window raises, just before its handler runs, and
// each show of a window ("shown"): for tests and diagnostics.
using WindowEventTrace = std::function<void(const Window& window, const char* event)>;
void set_window_event_trace(WindowEventTrace trace);

// Raises one event of a window: the trace hears of it, then the handler runs.
void raise_window_event(const Window& window, const char* event, const std::function<void()>& handler);

// The limit that every written window or control edge is kept within.
int clamp_window_coordinate(int value);
