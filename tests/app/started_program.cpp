/*
 * Starts the program once per test executable and keeps what the start did. A trace hook records
 * each window event as "Class:event" and counts the service grid's rows when the main window is
 * first "shown". After start_program returns, the hook is removed, the main window is found among
 * the top-level widgets, and the program notes whether the account template is held active.
 * Because of the function-local static, every caller shares this one start.
 */
#include "started_program.h"

#include <QApplication>

#include "app/main_window.h"
#include "app/program_entry.h"
#include "platform/ui/activation_tracker.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/window_layer.h"
#include "support/qt_test_application.h"

namespace {

StartedProgram start() {
  ensure_test_application();
  StartedProgram program;
  set_window_event_trace([&program](const Window& window, const char* event) {
    program.start_up_events.push_back(std::string(window.metaObject()->className()) + ":" + event);
    const auto* main = qobject_cast<const MainWindow*>(&window);
    if (main != nullptr && std::string(event) == "shown")
      program.service_rows_when_shown = grid_row_count(*main->service_grid);
  });
  start_program();
  // The hook holds a reference to the local program, so it is cleared before that object is
  // returned and the reference goes out of scope.
  set_window_event_trace({});
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(widget)) program.main_window = main;
  }
  if (program.main_window != nullptr)
    program.start_up_window_active = held_active(*program.main_window->account_template);
  return program;
}

}  // namespace

const StartedProgram& started_program() {
  static const StartedProgram program = start();
  return program;
}
