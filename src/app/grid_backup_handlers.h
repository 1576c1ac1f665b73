#pragma once

class MainWindow;

// "保存" backs the page's grid up to a file under the run directory; "导入"
// loads a file the user picks into the page's grid.
void main_window_service_save_button_clicked(MainWindow& window);
void main_window_service_import_button_clicked(MainWindow& window);
void main_window_game_save_button_clicked(MainWindow& window);
void main_window_game_import_button_clicked(MainWindow& window);
void main_window_account_save_button_clicked(MainWindow& window);
void main_window_account_import_button_clicked(MainWindow& window);
