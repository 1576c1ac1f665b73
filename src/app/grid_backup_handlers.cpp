/*
 * Sends each page's save and import buttons to the shared backup and import routines, passing the
 * grid that belongs to that page. The six handlers differ only in which grid they pass.
 */
#include "app/grid_backup_handlers.h"

#include "app/backup_grid_to_file.h"
#include "app/import_grid_from_file.h"
#include "app/main_window.h"

void main_window_service_save_button_clicked(MainWindow& window) {
  // The grid pointers are filled in by the MainWindow constructor before any handler is bound.
  backup_grid_to_file(window, *window.service_grid);
}
void main_window_service_import_button_clicked(MainWindow& window) {
  import_grid_from_file(window, *window.service_grid);
}
void main_window_game_save_button_clicked(MainWindow& window) {
  backup_grid_to_file(window, *window.game_grid);
}
void main_window_game_import_button_clicked(MainWindow& window) {
  import_grid_from_file(window, *window.game_grid);
}
void main_window_account_save_button_clicked(MainWindow& window) {
  backup_grid_to_file(window, *window.account_grid);
}
void main_window_account_import_button_clicked(MainWindow& window) {
  import_grid_from_file(window, *window.account_grid);
}
