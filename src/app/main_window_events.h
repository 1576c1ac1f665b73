#pragma once

class MainWindow;

// Records the run directory, fills the three grids with their default rows
// and fetches the base pictures, before the window is first shown.
void main_window_created(MainWindow& window);

// Both end the program at once with exit code 0; nothing is saved or asked.
[[noreturn]] void main_window_exit_button_clicked();
[[noreturn]] void main_window_will_be_destroyed();
