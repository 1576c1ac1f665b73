#include "platform/ui/window.h"

#include <QEvent>
#include <QMoveEvent>
#include <algorithm>

#include "platform/runtime/code_page.h"
#include "platform/ui/activation_tracker.h"
#include "platform/ui/platform_focus.h"
#include "platform/ui/screen_size.h"

namespace {

constexpr int coordinate_limit = 32627;

Qt::WindowFlags window_flags(const WindowDefinition& definition) {
  // No caption bar anywhere, so the window manager draws no decoration; a
  // window kept out of the task bar is a tool window.
  Qt::WindowFlags flags = Qt::FramelessWindowHint;
  flags |= definition.in_task_bar ? Qt::Window : Qt::Tool;
  if (definition.minimise_box) flags |= Qt::WindowMinimizeButtonHint;
  if (definition.always_on_top) flags |= Qt::WindowStaysOnTopHint;
  if (!definition.takes_input) flags |= Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
  return flags;
}

QPoint definition_place(const WindowDefinition& definition) {
  if (!definition.centred) return {definition.left, definition.top};
  return {screen_width() / 2 - definition.width / 2, screen_height() / 2 - definition.height / 2};
}

WindowEventTrace& event_trace() {
  static WindowEventTrace trace;
  return trace;
}

}  // namespace

void set_window_event_trace(WindowEventTrace trace) { event_trace() = std::move(trace); }

void raise_window_event(const Window& window, const char* event, const std::function<void()>& handler) {
  if (event_trace()) event_trace()(window, event);
  if (handler) handler();
}

int clamp_window_coordinate(int value) { return std::clamp(value, -coordinate_limit, coordinate_limit); }

Window::Window(WindowDefinition definition)
    : QWidget(nullptr, window_flags(definition)), definition_(std::move(definition)) {
  setWindowTitle(QString::fromStdString(gbk_to_utf8(definition_.caption)));
  setFixedSize(definition_.width, definition_.height);
  if (definition_.translucent) setAttribute(Qt::WA_TranslucentBackground);
  if (!definition_.on_screen) setAttribute(Qt::WA_DontShowOnScreen);
  if (!definition_.takes_input) setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);
  move(definition_place(definition_));
  reported_position_ = pos();
}

int Window::window_left() const { return pos().x(); }
int Window::window_top() const { return pos().y(); }
int Window::window_width() const { return width(); }
int Window::window_height() const { return height(); }

void Window::set_window_left(int left) { move_to({clamp_window_coordinate(left), pos().y()}); }
void Window::set_window_top(int top) { move_to({pos().x(), clamp_window_coordinate(top)}); }

void Window::set_window_width(int width) { setFixedSize(std::max(0, width), height()); }
void Window::set_window_height(int height) { setFixedSize(width(), std::max(0, height)); }

void Window::move_window(int left, int top, int width, int height) {
  setFixedSize(std::max(0, width), std::max(0, height));
  move_to({clamp_window_coordinate(left), clamp_window_coordinate(top)});
}

GbkText Window::caption() const { return utf8_to_gbk(windowTitle().toStdString()); }

void Window::move_to(QPoint place) {
  if (place == pos()) return;
  move(place);
  note_position(place);
}

void Window::report_loaded_position() {
  reported_position_ = pos();
  raise_window_event(*this, "position_changed", handlers.position_changed);
}

// Reports a place once, however many move notices the platform sends for it.
void Window::note_position(QPoint place) {
  if (place == reported_position_) return;
  reported_position_ = place;
  raise_window_event(*this, "position_changed", handlers.position_changed);
}

bool Window::event(QEvent* event) {
  // A window on no screen is drawn only by a capture, which renders it afresh;
  // painting it into a backing store for a screen would be work no one sees.
  if (event->type() == QEvent::UpdateRequest && !definition_.on_screen) return true;
  // A window that takes no input is no activation to tell, whatever a platform makes of its show.
  if (event->type() == QEvent::WindowActivate && definition_.takes_input && take_platform_activation(*this))
    raise_window_event(*this, "got_focus", handlers.got_focus);
  if (event->type() == QEvent::WindowDeactivate) note_platform_deactivation(*this, has_platform_focus(*this));
  return QWidget::event(event);
}

void Window::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  note_position(pos());
}
