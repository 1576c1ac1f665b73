#include "app/grid_backup_handlers.h"

#include "app/main_window.h"

void main_window_service_save_button_clicked(MainWindow& /*window*/) {}
void main_window_service_import_button_clicked(MainWindow& /*window*/) {}
void main_window_game_save_button_clicked(MainWindow& /*window*/) {}
void main_window_game_import_button_clicked(MainWindow& /*window*/) {}
void main_window_account_save_button_clicked(MainWindow& /*window*/) {}
void main_window_account_import_button_clicked(MainWindow& /*window*/) {}
