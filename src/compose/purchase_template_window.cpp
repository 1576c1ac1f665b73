#include "compose/purchase_template_window.h"

#include "compose/template_parking.h"

WindowDefinition purchase_template_window_definition() { return template_window_definition(916); }

PurchaseTemplateWindow::PurchaseTemplateWindow() : Window(purchase_template_window_definition()) {
  handlers.created = [this] { purchase_template_window_created(*this); };
}

void PurchaseTemplateWindow::set_base_picture(const ByteSet& picture) { base_picture_ = picture; }

void purchase_template_window_created(PurchaseTemplateWindow& window) { park_template_window(window); }
