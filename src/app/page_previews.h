#pragma once

class MainWindow;

// The three page compositions: each fills its page's template from the page's
// grid, captures it and shows the capture in the preview box.
void main_window_service_preview_button_clicked(MainWindow& window);
void main_window_game_preview_button_clicked(MainWindow& window);
void main_window_account_preview_button_clicked(MainWindow& window);
