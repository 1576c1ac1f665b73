#pragma once

class MainWindow;

// Puts the current page's base picture into its template, then composes the
// page. A current tab outside 0..2 does nothing.
void main_window_tab_changed(MainWindow& window);
// Every activation of the main window does the same as a tab change.
void main_window_got_focus(MainWindow& window);
// The end of a cell edit recomposes the service-opening and the account page;
// the template already holds the page's base picture.
void main_window_service_grid_edit_finished(MainWindow& window);
void main_window_account_grid_edit_finished(MainWindow& window);
