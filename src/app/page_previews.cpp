#include "app/page_previews.h"

#include "app/main_window.h"

void main_window_service_preview_button_clicked(MainWindow& /*window*/) {}

void main_window_game_preview_button_clicked(MainWindow& /*window*/) {}

void main_window_account_preview_button_clicked(MainWindow& /*window*/) {}
