#pragma once

class AccountTemplateWindow;

// Runs the start-up in its fixed order, then the message loop; gives 0 when
// the loop ends by itself (in practice the program ends inside it).
int program_entry();

// Everything program_entry does before the message loop: the window layer,
// the globals and their end routine, the fourteen initialiser slots, and the
// start-up window, whose load prepares and shows every other window.
void start_program();

// The start-up window's created handler: loads the purchase template, parks
// its own window, then loads the main window.
void account_template_window_created(AccountTemplateWindow& window);
