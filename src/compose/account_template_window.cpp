#include "compose/account_template_window.h"

#include "compose/template_parking.h"

WindowDefinition account_template_window_definition() { return template_window_definition(737); }

AccountTemplateWindow::AccountTemplateWindow() : Window(account_template_window_definition()) {
  handlers.position_changed = [this] { account_template_window_position_changed(*this); };
}

void AccountTemplateWindow::set_base_picture(const ByteSet& picture) { base_picture_ = picture; }

void account_template_window_position_changed(AccountTemplateWindow& window) { park_template_window(window); }
