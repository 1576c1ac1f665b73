#pragma once

class MainWindow;

// The three page compositions: each fills its page's template from the page's
// grid, captures it and shows the capture in the preview box.
void main_window_service_preview_button_clicked(MainWindow& window);
void main_window_game_preview_button_clicked(MainWindow& window);
void main_window_account_preview_button_clicked(MainWindow& window);

// The last step of a composition: the template's capture becomes the preview
// box's picture (no picture when the template is gone).
void capture_purchase_template_to_preview(MainWindow& window);
void capture_account_template_to_preview(MainWindow& window);
