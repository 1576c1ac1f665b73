#pragma once

class MainWindow;

// Save the preview's picture to the desktop, or copy it to the clipboard.
void main_window_save_to_desktop_button_clicked(MainWindow& window);
void main_window_copy_button_clicked(MainWindow& window);
