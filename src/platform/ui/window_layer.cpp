#include "platform/ui/window_layer.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFont>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/runtime/code_page.h"
#include "platform/ui/activation_tracker.h"
#include "platform/ui/chinese_fonts.h"
#include "platform/ui/font_system_warmup.h"
#include "platform/ui/picture_memory.h"
#include "platform/ui/standard_dialog_texts.h"
#include "platform/ui/window_placement.h"

// g++ tells an address-sanitized build by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECK_AT_END 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAK_CHECK_AT_END 1
#endif
#endif
#if defined(LEAK_CHECK_AT_END)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// _Exit skips the leak check a sanitizer build makes at exit; it is made here
// instead, and a leak ends the process with the sanitizer's failure code.
void check_for_leaks() {
#if defined(LEAK_CHECK_AT_END)
  __lsan_do_leak_check();
#endif
}

struct LoadedWindow {
  std::unique_ptr<Window> window;
  Window* owner = nullptr;
};

struct LayerState {
  // Windows still loaded when the process ends go with it: by then the
  // application object may be gone, and a widget cannot be destroyed without it.
  ~LayerState() {
    for (auto& entry : windows) (void)entry.window.release();
  }

  std::vector<LoadedWindow> windows;
  std::vector<Window*> dying;
  std::vector<void (*)()> exit_routines;
  bool ending = false;
  bool loop_running = false;
};

LayerState& layer() {
  static LayerState state;
  return state;
}

bool contains(const std::vector<Window*>& list, const Window* window) {
  return std::find(list.begin(), list.end(), window) != list.end();
}

std::vector<Window*> windows_owned_by(const Window& owner) {
  std::vector<Window*> owned;
  for (const auto& entry : layer().windows) {
    if (entry.owner == &owner) owned.push_back(entry.window.get());
  }
  return owned;
}

std::unique_ptr<Window> take_from_layer(Window& window) {
  auto& windows = layer().windows;
  const auto found = std::find_if(windows.begin(), windows.end(),
                                  [&](const LoadedWindow& entry) { return entry.window.get() == &window; });
  if (found == windows.end()) return nullptr;
  auto taken = std::move(found->window);
  windows.erase(found);
  return taken;
}

void destroy_now(Window& window) {
  auto& dying = layer().dying;
  if (contains(dying, &window)) return;
  dying.push_back(&window);
  for (Window* owned : windows_owned_by(window)) destroy_now(*owned);
  if (!layer().ending) raise_window_event(window, "will_be_destroyed", window.handlers.will_be_destroyed);
  forget_window_activation(window);
  auto doomed = take_from_layer(window);
  doomed.reset();
  dying.erase(std::find(dying.begin(), dying.end(), &window));
  if (layer().windows.empty() && layer().loop_running) QCoreApplication::quit();
}

Window* layer_window(QWidget* widget) {
  for (const auto& entry : layer().windows) {
    if (entry.window.get() == widget) return entry.window.get();
  }
  return nullptr;
}

// A modal window ends; its owner, or whichever window was active before it,
// becomes active again and hears of it as any activation.
void run_modal_loop(Window& window, const QPointer<Window>& previous) {
  QEventLoop loop;
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  if (previous && previous->isVisible()) activate_window(*previous);
}

// A modal window stands over the window it blocks, the one active before it:
// window managers and Wayland compositors keep a transient above its parent,
// and a compositor, where no client places its own window, may place it by
// its parent (weston does not).
void block_others(Window& window, const Window* blocked) {
  window.setWindowModality(Qt::ApplicationModal);
  if (blocked == nullptr) return;
  window.winId();  // makes the platform window that takes the parent
  window.windowHandle()->setTransientParent(blocked->windowHandle());
}

// The controls' face "微软雅黑" is not on Linux; an installed Chinese sans
// face stands in. "宋体" is the display set-up's.
void substitute_system_faces() {
  const QString family = first_installed_family(chinese_sans_families());
  if (family.isEmpty()) return;
  for (const char* system_face : {"微软雅黑", "Microsoft YaHei"}) {
    QFont::insertSubstitution(QString::fromUtf8(system_face), family);
  }
}

// A close asked from outside (the task bar, the window manager) destroys a
// loaded window the layer's way, so will_be_destroyed is raised.
class CloseAsDestroy : public QObject {
 public:
  explicit CloseAsDestroy(Window& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    event->ignore();
    destroy_window(window_);
    return true;
  }

 private:
  Window& window_;
};

class DragFilter : public QObject {
 public:
  DragFilter(QWidget& handle, Window& window) : QObject(&handle), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) press(*static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::MouseMove) drag(*static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
    return QObject::eventFilter(watched, event);
  }

 private:
  // Where the program cannot move its window (Wayland), the platform moves it,
  // asked at the press as it requires. On X11 the program moves it itself: a
  // window manager asked at the press may hear of it only after a quick
  // click's release and then moves the window with the mouse until the next
  // click; asked later, it starts from the mouse's place then and the window
  // falls behind by the first step.
  void press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    QWindow* platform_window = window_.windowHandle();
    dragging_ = program_places_windows() || platform_window == nullptr || !platform_window->startSystemMove();
    grab_offset_ = event.globalPosition().toPoint() - QPoint(window_.window_left(), window_.window_top());
  }

  void drag(const QMouseEvent& event) {
    if (!dragging_ || !(event.buttons() & Qt::LeftButton)) return;
    const QPoint place = event.globalPosition().toPoint() - grab_offset_;
    window_.move_window(place.x(), place.y(), window_.window_width(), window_.window_height());
  }

  Window& window_;
  bool dragging_ = false;
  QPoint grab_offset_;
};

// Input to a window that the layer does not hold as active. A click activates
// it the layer's way, raising got_focus: the platform may already count that
// window as active and report nothing, when the layer last activated a window
// that is on no screen. The activation runs after the press has reached its
// control, so a handler that processes events cannot take the release ahead
// of its press, and at the next mouse event of the click, before that is
// delivered, so it comes before what the click does (a button acts on its
// release). Run any earlier, a composition it starts could take the release
// in and open the click's modal box inside itself.
// Keys reach only the window held as active: right after start that is the
// start-up window, so no key acts on the main window before its first activation.
class InactiveWindowInput : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    Window* window =
        watched->isWidgetType() ? layer_window(static_cast<QWidget*>(watched)->window()) : nullptr;
    if (window == nullptr) return QObject::eventFilter(watched, event);
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (!held_active(*window)) clicked_ = window;
        break;
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        activate_clicked_window();
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        return !held_active(*window);
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Should the press itself have opened a modal window, its closing activates
  // the window instead.
  void activate_clicked_window() {
    Window* window = clicked_.data();
    clicked_ = nullptr;
    if (window == nullptr || held_active(*window) || QApplication::activeModalWidget() != nullptr) return;
    activate_window(*window);
  }

  QPointer<Window> clicked_;
};

}  // namespace

void start_window_layer() {
  keep_freed_picture_memory();
  QApplication::setQuitOnLastWindowClosed(false);
  static InactiveWindowInput inactive_window_input;
  QCoreApplication::instance()->installEventFilter(&inactive_window_input);
  await_font_system_warmup();
  substitute_system_faces();
  use_chinese_standard_dialog_texts();
  QDir::setCurrent(QCoreApplication::applicationDirPath());
}

Window* load_window_owned(std::unique_ptr<Window> window, Window* parent, bool modal) {
  if (!window) return nullptr;
  QPointer<Window> loaded(window.get());
  QPointer<Window> previous(layer_window(QApplication::activeWindow()));
  // The owner is the layer's to know: a platform parent would make the window
  // a transient of it, which window managers stack above it.
  if (modal) block_others(*window, previous);
  window->installEventFilter(new CloseAsDestroy(*window));
  layer().windows.push_back({std::move(window), parent});

  raise_window_event(*loaded, "created", loaded->handlers.created);
  if (loaded) loaded->report_loaded_position();
  if (loaded && loaded->definition().visible) {
    // The first paint waits until the handlers of the showing have run (the
    // main window composes its page then), so the window is painted once,
    // finished, rather than half-prepared from inside a handler and again.
    // It is painted at once then: a request left pending while updates were
    // off would not be asked for again.
    loaded->setUpdatesEnabled(false);
    loaded->show();
    raise_window_event(*loaded, "shown", {});
    if (loaded->definition().takes_input) activate_window(*loaded);
    if (loaded) {
      loaded->setUpdatesEnabled(true);
      loaded->repaint();
    }
  }
  if (loaded && modal) run_modal_loop(*loaded, previous);
  return loaded.data();
}

void activate_window(Window& window) {
  window.raise();
  const bool platform_pending = !window.isActiveWindow();
  window.activateWindow();
  if (take_layer_activation(window, platform_pending))
    raise_window_event(window, "got_focus", window.handlers.got_focus);
}

void destroy_window(Window& window, bool at_once) {
  if (at_once) {
    destroy_now(window);
    return;
  }
  QMetaObject::invokeMethod(
      &window, [&window] { destroy_now(window); }, Qt::QueuedConnection);
}

void run_message_loop() {
  if (layer().windows.empty()) return;
  layer().loop_running = true;
  QApplication::exec();
  layer().loop_running = false;
}

void process_events() { QCoreApplication::processEvents(); }

void register_exit_routine(void (*routine)()) {
  auto& routines = layer().exit_routines;
  if (std::find(routines.begin(), routines.end(), routine) == routines.end()) routines.push_back(routine);
}

void run_exit_routines() {
  const auto routines = std::move(layer().exit_routines);
  layer().exit_routines.clear();
  for (auto* routine : routines) routine();
}

void end_program(int exit_code) {
  layer().ending = true;
  while (!layer().windows.empty()) {
    Window& last = *layer().windows.back().window;
    last.handlers = {};
    if (contains(layer().dying, &last)) {
      // Its own will_be_destroyed ended the program; let it go with the process.
      (void)layer().windows.back().window.release();
      layer().windows.pop_back();
      continue;
    }
    destroy_now(last);
  }
  run_exit_routines();
  std::fflush(nullptr);
  check_for_leaks();
  std::_Exit(exit_code);
}

GbkText fatal_error_text(OptionalArg<std::int32_t> error_number, const GbkText& message) {
  GbkText text = utf8_to_gbk("运行时出错!") + "\n\n";
  if (error_number.given) text += utf8_to_gbk("错误代码：") + std::to_string(error_number.value) + "\n\n";
  if (!message.empty()) text += utf8_to_gbk("错误信息：") + message + "\n";
  return text;
}

void show_fatal_error(OptionalArg<std::int32_t> error_number, const GbkText& message) {
  const std::string text = gbk_to_utf8(fatal_error_text(error_number, message));
  std::fputs(text.c_str(), stderr);
  // Nobody could close a box on the offscreen platform; the text above tells it.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
      QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8("错误"), QString::fromStdString(text));
    box.exec();
  }
  layer().exit_routines.clear();
  std::fflush(nullptr);
  std::_Exit(-1);
}

void make_drag_handle(QWidget& handle, Window& window) {
  handle.installEventFilter(new DragFilter(handle, window));
}
