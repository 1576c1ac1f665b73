/*
 * Handles the main window's start and end: on creation it sets up the run directory, default rows
 * and base pictures, and on the exit button or destruction it ends the program at once.
 */
#include "app/main_window_events.h"

#include "app/base_picture_fetch.h"
#include "app/default_rows.h"
#include "app/main_window.h"
#include "app/program_globals.h"
#include "platform/ui/run_directory.h"
#include "platform/ui/window_layer.h"

void main_window_created(MainWindow& window) {
  program_globals().run_dir = get_run_directory();
  fill_service_grid_defaults(*window.service_grid);
  fill_game_grid_defaults(*window.game_grid);
  fill_account_grid_defaults(*window.account_grid);
  fetch_base_pictures();
}

void main_window_exit_button_clicked() { end_program(0); }

void main_window_will_be_destroyed() { end_program(0); }
