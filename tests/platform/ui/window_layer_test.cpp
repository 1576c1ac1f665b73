/*
 * Tests the window layer through real Qt widgets. A load raises its handlers in a fixed order, and
 * the layer clamps edge writes and runs modal loads. It also covers windows kept off every screen
 * but still painted by a capture, how clicks and keys relate to the window the layer holds active,
 * input-less and owned windows, the fatal-error text, exit routines and end_program. The
 * WindowLayer fixture makes the one QApplication and starts the layer once per suite. It tracks
 * each loaded window through a QPointer, which turns null when the window is destroyed during a
 * test. Tests often run process_events five times so that queued platform events arrive before the
 * checks.
 */
#include "platform/ui/window_layer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/code_page.h"
#include "platform/ui/activation_tracker.h"
#include "platform/ui/bmp_reader.h"
#include "platform/ui/window.h"
#include "platform/ui/window_capture.h"
#include "support/colour_printer.h"
#include "support/mouse_click.h"
#include "support/qt_test_application.h"

namespace {

// Size 200 by 100 at (50, 60); the centring test relies on the half-size of 100 by 50.
WindowDefinition small_definition(bool visible = true) {
  WindowDefinition definition;
  definition.width = 200;
  definition.height = 100;
  definition.left = 50;
  definition.top = 60;
  definition.visible = visible;
  return definition;
}

WindowDefinition on_no_screen(WindowDefinition definition) {
  definition.on_screen = false;
  return definition;
}

// Counts the got_focus entries, so a test can ignore other events logged around the activations.
long got_focus_count(const std::vector<std::string>& log) {
  return std::count(log.begin(), log.end(), "got_focus");
}

// A window that writes down every event it hears.
class RecordingWindow : public Window {
 public:
  // The handlers hold a reference to log, so log must outlive the window or the handlers must be
  // cleared first, which TearDown does.
  explicit RecordingWindow(std::vector<std::string>& log, WindowDefinition definition = small_definition())
      : Window(std::move(definition)) {
    handlers.created = [&log] { log.push_back("created"); };
    handlers.position_changed = [&log] { log.push_back("position_changed"); };
    handlers.got_focus = [&log] { log.push_back("got_focus"); };
    handlers.will_be_destroyed = [&log] { log.push_back("will_be_destroyed"); };
  }
};

// A window that counts its paints, and those that came while its got_focus
// handler ran (which processes events, as a composition does).
class PaintCountingWindow : public Window {
 public:
  explicit PaintCountingWindow(WindowDefinition definition) : Window(std::move(definition)) {
    // Processes events five times inside got_focus, so any paint the showing queued would land
    // while in_handler_ is set and be counted in paints_in_got_focus.
    handlers.got_focus = [this] {
      in_handler_ = true;
      for (int i = 0; i < 5; ++i) process_events();
      in_handler_ = false;
    };
  }
  int paints = 0;
  int paints_in_got_focus = 0;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    ++paints;
    if (in_handler_) ++paints_in_got_focus;
  }

 private:
  bool in_handler_ = false;
};

class WindowLayer : public testing::Test {
 protected:
  // The application must exist before the layer starts; both persist across the suite's tests.
  static void SetUpTestSuite() {
    ensure_test_application();
    start_window_layer();
  }
  void TearDown() override {
    // The logs of a test are gone by now.
    for (Window* window : loaded) {
      // The pointer is null for a window already destroyed during the test, or for a load that
      // returned nullptr.
      if (window == nullptr) continue;
      window->handlers = {};
      destroy_window(*window, true);
    }
    // Lets the events queued by the destroys run before the next test starts.
    process_events();
  }
  template <typename W>
  W* load(std::unique_ptr<W> window) {
    // load_window returns nullptr when the window was destroyed during its load; the null is still
    // recorded and is skipped at teardown.
    W* result = load_window(std::move(window));
    loaded.emplace_back(result);
    return result;
  }
  std::vector<QPointer<Window>> loaded;
  std::vector<std::string> log;
};

// A load raises created, then position_changed, then got_focus, and places the window at the
// definition's left and top.
TEST_F(WindowLayer, LoadRaisesCreatedThenPositionThenGotFocusAndShowsTheWindow) {
  auto* window = load(std::make_unique<RecordingWindow>(log));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "position_changed", "got_focus"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->window_left(), 50);
  EXPECT_EQ(window->window_top(), 60);
}

// Without visibility, the load stops after position_changed: no got_focus.
TEST_F(WindowLayer, AnInvisibleDefinitionIsNeitherShownNorActivated) {
  auto* window = load(std::make_unique<RecordingWindow>(log, small_definition(false)));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "position_changed"}));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowLayer, AWindowDestroyedInItsCreatedHandlerGoesNoFurther) {
  auto window = std::make_unique<RecordingWindow>(log);
  // raw is taken before the unique_ptr is moved into load, which then owns the window.
  window->handlers.created = [this, raw = window.get()] {
    log.push_back("created");
    destroy_window(*raw, true);
  };
  EXPECT_EQ(load(std::move(window)), nullptr);
  // Neither position_changed nor got_focus follows a destroy during created, and load returns
  // nullptr.
  EXPECT_EQ(log, (std::vector<std::string>{"created", "will_be_destroyed"}));
}

TEST_F(WindowLayer, ACentredWindowStandsInTheMiddleOfThePrimaryScreen) {
  auto definition = small_definition();
  definition.centred = true;
  auto* window = load(std::make_unique<RecordingWindow>(log, definition));
  // The screen's centre minus half the window: on a 1920 by 1080 screen that is 960 - 100 = 860
  // and 540 - 50 = 490.
  EXPECT_EQ(window->window_left(), screen_width() / 2 - 100);
  EXPECT_EQ(window->window_top(), screen_height() / 2 - 50);
}

TEST_F(WindowLayer, EdgeWritesAreKeptWithinTheLimitsAndSameValueWritesRaiseNothing) {
  auto* window = load(std::make_unique<RecordingWindow>(log));
  log.clear();
  struct Case {
    int written;
    int expected;
    bool raises;
  };
  // The cases run in order, and each second write repeats the value the first one left. For
  // example, 40000 clamps to 32627 and raises once, and writing 32627 again raises nothing; the
  // same holds for 7.
  const Case cases[] = {{40000, 32627, true},    {32627, 32627, false}, {-40000, -32627, true},
                        {-32627, -32627, false}, {7, 7, true},          {7, 7, false}};
  for (const Case& c : cases) {
    log.clear();
    window->set_window_left(c.written);
    EXPECT_EQ(window->window_left(), c.expected) << c.written;
    EXPECT_EQ(log.size(), c.raises ? 1u : 0u) << c.written;
    log.clear();
    window->set_window_top(c.written);
    EXPECT_EQ(window->window_top(), c.expected) << c.written;
    EXPECT_EQ(log.size(), c.raises ? 1u : 0u) << c.written;
  }
}

// The handler's writes change the position once, and then write the same values again, which raise
// nothing, so the calls stop growing between the two rounds of events.
TEST_F(WindowLayer, AHandlerThatMovesTheWindowBackOnEveryMoveSettles) {
  auto* window = load(std::make_unique<RecordingWindow>(log));
  int calls = 0;
  window->handlers.position_changed = [&] {
    ++calls;
    window->set_window_left(300);
    window->set_window_top(400);
  };
  window->set_window_left(10);
  for (int i = 0; i < 5; ++i) process_events();
  const int settled_calls = calls;
  for (int i = 0; i < 5; ++i) process_events();
  EXPECT_EQ(calls, settled_calls);
  EXPECT_EQ(window->window_left(), 300);
  EXPECT_EQ(window->window_top(), 400);
}

// Each load raises got_focus once, even though the platform's activations of both windows arrive
// later.
TEST_F(WindowLayer, ThePlatformsLateActivationsDoNotRaiseGotFocusTwice) {
  std::vector<std::string> first_log;
  auto* first = load(std::make_unique<RecordingWindow>(first_log));
  auto* second = load(std::make_unique<RecordingWindow>(log));
  for (int i = 0; i < 5; ++i) process_events();
  EXPECT_EQ(std::count(first_log.begin(), first_log.end(), "got_focus"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "got_focus"), 1);

  // A later activation by anyone else is a return to the window.
  first->activateWindow();
  for (int i = 0; i < 5; ++i) process_events();
  EXPECT_EQ(std::count(first_log.begin(), first_log.end(), "got_focus"), 2);
  ASSERT_NE(second, nullptr);
}

// The box is a transient of the window it blocks, which window managers and
// Wayland compositors keep it above and may place it by.
TEST_F(WindowLayer, AModalLoadStandsOverThePreviousWindowReturnsOnceDestroyedAndReactivatesIt) {
  // Five rounds of events let main's activation settle, so main_log afterwards holds only the
  // return after the box.
  std::vector<std::string> main_log;
  auto* main = load(std::make_unique<RecordingWindow>(main_log));
  for (int i = 0; i < 5; ++i) process_events();
  main_log.clear();

  auto box = std::make_unique<RecordingWindow>(log);
  QPointer<Window> box_pointer(box.get());
  box->handlers.got_focus = [&, raw = box.get()] {
    log.push_back("got_focus");
    // Either form of blocking is accepted: main disabled, or a Qt modal widget active.
    EXPECT_FALSE(main->isEnabled() && QApplication::activeModalWidget() == nullptr);
    EXPECT_EQ(raw->windowHandle()->transientParent(), main->windowHandle());
    destroy_window(*raw);
  };
  // A modal load returns only once the box has been destroyed, here from its own got_focus, and
  // then yields nullptr.
  EXPECT_EQ(load_window(std::move(box), nullptr, true), nullptr);
  EXPECT_TRUE(box_pointer.isNull());
  EXPECT_EQ(log, (std::vector<std::string>{"created", "position_changed", "got_focus", "will_be_destroyed"}));
  // Main hears exactly one got_focus, for the return after the box.
  EXPECT_EQ(main_log, (std::vector<std::string>{"got_focus"}));
}

// Position writes on a window kept off every screen are recorded and raise position_changed. The
// widget counts as visible, but its platform window is absent or hidden. Qt's active window stays
// elsewhere, while the layer still holds it active. A capture still yields the palette colour at
// the window's size.
TEST_F(WindowLayer, AWindowOnNoScreenIsLoadedPlacedAndCapturedButTheScreenNeverHasIt) {
  auto* window = load(std::make_unique<RecordingWindow>(log, on_no_screen(small_definition())));
  ASSERT_NE(window, nullptr);
  window->setAutoFillBackground(true);
  window->setPalette(QPalette(QColor(10, 200, 30)));
  window->set_window_left(2000);
  window->set_window_top(2000);
  for (int i = 0; i < 5; ++i) process_events();

  // The two position_changed entries after got_focus come from the left and the top writes, one
  // each.
  EXPECT_EQ(log, (std::vector<std::string>{"created", "position_changed", "got_focus", "position_changed",
                                           "position_changed"}));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowHandle() == nullptr || !window->windowHandle()->isVisible());
  EXPECT_NE(QApplication::activeWindow(), window);
  EXPECT_TRUE(held_active(*window));
  EXPECT_EQ(QPoint(window->window_left(), window->window_top()), QPoint(2000, 2000));
  const QImage captured = read_bmp(capture_window_picture(window));
  ASSERT_EQ(captured.size(), QSize(200, 100));
  EXPECT_EQ(captured.pixelColor(100, 50), QColor(10, 200, 30));
}

// For the on-screen case, the only paint up to the load's return comes after got_focus, and idling
// adds none. update adds one, and a capture adds one more. The off-screen window paints only for a
// capture, so after update it stays at 0 * 2 = 0.
TEST_F(WindowLayer, AWindowIsPaintedOnlyOnceItsShowingHandlersHaveRunAndOneOnNoScreenOnlyByACapture) {
  struct Case {
    const char* name;
    WindowDefinition definition;
    int paints_after_load;
  };
  const Case cases[] = {
      {"on a screen", small_definition(), 1},
      {"on no screen", on_no_screen(small_definition()), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* window = load(std::make_unique<PaintCountingWindow>(c.definition));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->paints_in_got_focus, 0);
    EXPECT_EQ(window->paints, c.paints_after_load);  // by the time the load returns
    for (int i = 0; i < 5; ++i) process_events();
    EXPECT_EQ(window->paints, c.paints_after_load);
    window->update();
    for (int i = 0; i < 5; ++i) process_events();
    EXPECT_EQ(window->paints, c.paints_after_load * 2);
    const int before_capture = window->paints;
    EXPECT_FALSE(capture_window_picture(window).empty());
    EXPECT_EQ(window->paints, before_capture + 1);
  }
}

// The platform keeps the other window active when the layer activates one on
// no screen; the layer still counts the first click on it as its activation.
TEST_F(WindowLayer, AfterAWindowOnNoScreenIsActivatedTheFirstClickOnAnotherActivatesThatOne) {
  // Loading the off-screen window afterwards moves the layer's activation to it, while Qt keeps
  // main active. The next click on main is therefore a first click.
  std::vector<std::string> main_log;
  auto* main = load(std::make_unique<RecordingWindow>(main_log));
  auto* control = new QWidget(main);
  control->setGeometry(10, 10, 50, 20);
  control->show();
  load(std::make_unique<RecordingWindow>(log, on_no_screen(small_definition())));
  for (int i = 0; i < 5; ++i) process_events();
  ASSERT_EQ(QApplication::activeWindow(), main);
  ASSERT_EQ(got_focus_count(main_log), 1);

  // The two cases run in order. The click on the control raises main's second got_focus, and the
  // following click on main, by then held active, adds none.
  struct Case {
    QWidget* clicked;
    long got_focus_after;
  };
  // A click on a control is a click on its window; a click on the window
  // that is active already activates nothing.
  for (const Case& c : {Case{control, 2}, Case{main, 2}}) {
    click_widget(*c.clicked);
    for (int i = 0; i < 5; ++i) process_events();
    EXPECT_EQ(got_focus_count(main_log), c.got_focus_after);
    EXPECT_TRUE(held_active(*main));
  }
  // The off-screen window heard got_focus only at its load; the clicks on main took nothing from
  // it.
  EXPECT_EQ(got_focus_count(log), 1);
}

// The click that activates a window comes before what the click does: the
// window's got_focus, then the modal box that its button opens, then the
// return to the window as the box closes, raised once.
TEST_F(WindowLayer, AFirstClickThatOpensAModalWindowActivatesBeforeTheBoxAndOnceAfterIt) {
  std::vector<std::string> order;
  std::vector<std::string> box_log;
  auto* main = load(std::make_unique<RecordingWindow>(order));
  auto* button = new QPushButton(main);
  button->setGeometry(10, 10, 50, 20);
  button->show();
  // The box loads modally inside the button's clicked slot, so load_window blocks there until the
  // box's got_focus destroys it.
  QObject::connect(button, &QPushButton::clicked, [&order] {
    auto box = std::make_unique<RecordingWindow>(order);
    box->handlers.got_focus = [&order, raw = box.get()] {
      order.push_back("box got_focus");
      destroy_window(*raw);
    };
    load_window(std::move(box), nullptr, true);
  });
  // Takes the layer's activation from main, so the click on the button is a first click.
  load(std::make_unique<RecordingWindow>(log, on_no_screen(small_definition())));
  for (int i = 0; i < 5; ++i) process_events();
  order.clear();

  click_widget(*button);
  for (int i = 0; i < 5; ++i) process_events();
  EXPECT_EQ(order, (std::vector<std::string>{"got_focus", "created", "position_changed", "box got_focus",
                                             "will_be_destroyed", "got_focus"}));
  EXPECT_TRUE(held_active(*main));
}

// A window manager hands the focus back itself as a modal window closes, and
// its report can come before the layer's own return to the window: the
// return is one activation all the same.
TEST_F(WindowLayer, AReturnThatThePlatformReportedFirstRaisesGotFocusOnce) {
  auto* window = load(std::make_unique<RecordingWindow>(log));
  load(std::make_unique<RecordingWindow>(log, on_no_screen(small_definition())));
  for (int i = 0; i < 5; ++i) process_events();
  log.clear();
  // The WindowActivate arrives first, as a window manager's report would. The layer's own
  // activate_window after it must not count as a second return.
  QEvent reported(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window, &reported);
  activate_window(*window);
  for (int i = 0; i < 5; ++i) process_events();
  EXPECT_EQ(got_focus_count(log), 1);
}

// Keys go to the window that the layer holds as active; the platform's focus
// on another window, as right after start, lets none through to it.
TEST_F(WindowLayer, KeysReachAWindowsControlsOnlyOnceTheWindowHasBeenActivated) {
  auto* main = load(std::make_unique<RecordingWindow>(log));
  auto* button = new QPushButton(main);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  button->show();
  button->setFocus();
  // Loaded after main, so the layer holds this window active while the button keeps Qt's focus.
  load(std::make_unique<RecordingWindow>(log, on_no_screen(small_definition())));
  for (int i = 0; i < 5; ++i) process_events();
  ASSERT_FALSE(held_active(*main));

  // Press and release are both sent, since a push button clicks on the release of the space key.
  const auto press_space = [button] {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QCoreApplication::sendEvent(button, &key);
    }
  };
  press_space();
  EXPECT_EQ(clicks, 0);
  activate_window(*main);
  press_space();
  EXPECT_EQ(clicks, 1);
}

// A shadow and the like: shown with its owner, but the mouse, the keyboard
// and the window manager's stacking pass it by.
TEST_F(WindowLayer, AWindowThatTakesNoInputIsShownButNeverActivatedNorTiedToItsOwner) {
  auto* owner = load(std::make_unique<RecordingWindow>(log));
  std::vector<std::string> shadow_log;
  WindowDefinition definition = small_definition();
  definition.takes_input = false;
  // Loaded with owner as its owner, yet it gets no parent widget, as checked below.
  auto* shadow = load_window(std::make_unique<RecordingWindow>(shadow_log, definition), owner);
  ASSERT_NE(shadow, nullptr);
  for (int i = 0; i < 5; ++i) process_events();

  // No got_focus: a window that takes no input is never activated.
  EXPECT_EQ(shadow_log, (std::vector<std::string>{"created", "position_changed"}));
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_FALSE(held_active(*shadow));
  EXPECT_TRUE(shadow->windowFlags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(shadow->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  // No platform parent, so no transient that a window manager stacks above the owner.
  EXPECT_EQ(shadow->parentWidget(), nullptr);
  // Destroyed here so that the owned shadow goes with it, before TearDown destroys them in turn.
  destroy_window(*owner, true);
}

TEST_F(WindowLayer, DestroyingAWindowTakesTheWindowsItOwnsAlong) {
  auto* owner = load(std::make_unique<RecordingWindow>(log));
  std::vector<std::string> owned_log;
  QPointer<Window> owned = load_window(std::make_unique<RecordingWindow>(owned_log), owner);
  ASSERT_FALSE(owned.isNull());
  // Without the second argument; the owned window goes only once events run, hence process_events
  // before the check.
  destroy_window(*owner);
  process_events();
  EXPECT_TRUE(owned.isNull());
  EXPECT_EQ(owned_log.back(), "will_be_destroyed");
  EXPECT_EQ(log.back(), "will_be_destroyed");
}

TEST_F(WindowLayer, AnOutsideCloseDestroysTheWindowTheLayersWay) {
  QPointer<Window> window = load(std::make_unique<RecordingWindow>(log));
  // A close from outside the layer still raises will_be_destroyed, and the widget is gone after
  // events run.
  window->close();
  process_events();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(log.back(), "will_be_destroyed");
}

TEST(FatalErrorText, HoldsNumberAndMessageEachWhenPresent) {
  const std::string head = "运行时出错!\n\n";
  struct Case {
    OptionalArg<std::int32_t> number;
    std::string message;
    std::string expected;
  };
  // The message goes in as GBK and the text comes back as GBK. A number adds its line plus a blank
  // line, and a message adds its line with a single line end. With both, the number comes first,
  // as in the -3 case.
  const Case cases[] = {
      {{}, "", head},
      {7, "", head + "错误代码：7\n\n"},
      {{}, "分配 12 字节内存失败!", head + "错误信息：分配 12 字节内存失败!\n"},
      {-3, "载入启动窗口失败", head + "错误代码：-3\n\n错误信息：载入启动窗口失败\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gbk_to_utf8(fatal_error_text(c.number, utf8_to_gbk(c.message))), c.expected);
  }
}

int exit_routine_calls = 0;
void count_exit_routine() { ++exit_routine_calls; }
// Writes to stderr, where EXPECT_EXIT matches its pattern in the child's output.
void announce_exit_routine() { std::fputs("exit routine ran\n", stderr); }
const std::string exit_marker = testing::TempDir() + "window_layer_exit_marker";
// Leaves a file that the parent process can look for after the child has exited.
void mark_exit_routine() {
  if (std::FILE* file = std::fopen(exit_marker.c_str(), "w")) std::fclose(file);
}

// One call after two registrations and two runs: neither the repeated registration nor the
// repeated run calls the routine again.
TEST(ExitRoutines, RunOnceEachInOrderAndOnlyOnce) {
  exit_routine_calls = 0;
  register_exit_routine(count_exit_routine);
  register_exit_routine(count_exit_routine);
  run_exit_routines();
  run_exit_routines();
  EXPECT_EQ(exit_routine_calls, 1);
}

TEST(EndProgramDeathTest, EndsWithTheCodeAfterTheExitRoutines) {
  // The threadsafe style runs the child from a fresh start of the test executable, so the child
  // makes its own application and starts the layer itself.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        ensure_test_application();
        start_window_layer();
        register_exit_routine(announce_exit_routine);
        load_window(std::make_unique<Window>(small_definition()));
        end_program(0);
      },
      testing::ExitedWithCode(0), "exit routine ran");
  // Without the layer started or any window loaded, end_program still runs the routines and exits
  // with the given code.
  EXPECT_EXIT(
      {
        ensure_test_application();
        register_exit_routine(announce_exit_routine);
        end_program(3);
      },
      testing::ExitedWithCode(3), "exit routine ran");
}

TEST(EndProgramDeathTest, AFatalErrorEndsWithMinusOneWithoutTheExitRoutines) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  // Removes a marker left from an earlier run, so the check after the exit sees only what this
  // child did.
  std::remove(exit_marker.c_str());
  // show_fatal_error ends the process with -1, which the exit status shows as 255. Its text
  // reaches stderr, and the marker check below shows that the exit routine never ran.
  EXPECT_EXIT(
      {
        ensure_test_application();
        register_exit_routine(mark_exit_routine);
        show_fatal_error({}, utf8_to_gbk("载入启动窗口失败"));
      },
      testing::ExitedWithCode(255), "运行时出错!\n\n错误信息：载入启动窗口失败\n");
  EXPECT_EQ(std::fopen(exit_marker.c_str(), "r"), nullptr);
}

}  // namespace
