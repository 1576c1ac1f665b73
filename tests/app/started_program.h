#pragma once

#include <string>
#include <vector>

class MainWindow;

// The program started once per test executable, as program_entry starts it,
// with every window event it raised on the way, as "Class:event".
struct StartedProgram {
  std::vector<std::string> start_up_events;
  // Rows of the service grid when the main window was first shown.
  int service_rows_when_shown = -1;
  // Whether the window layer held the start-up window as the active window
  // once the start-up had ended.
  bool start_up_window_active = false;
  MainWindow* main_window = nullptr;
};

const StartedProgram& started_program();
