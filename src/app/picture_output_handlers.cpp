#include "app/picture_output_handlers.h"

#include "app/main_window.h"

void main_window_save_to_desktop_button_clicked(MainWindow& /*window*/) {}

void main_window_copy_button_clicked(MainWindow& /*window*/) {}
