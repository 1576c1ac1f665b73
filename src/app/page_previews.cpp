/*
 * Composes a page into its template window and shows a capture of it in the main window's preview
 * box. The service and game pages share the purchase template and differ only in which grid fills
 * it; the account page has its own template. Composition is skipped when the template window is
 * gone, but the capture still runs.
 */
#include "app/page_previews.h"

#include "app/main_window.h"
#include "compose/page_composition.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/window_capture.h"
#include "platform/ui/window_layer.h"
#include "web/http/http_read_file.h"

namespace {

// The event pump and the HTTP file reader handed to every composition as its services.
CompositionServices composition_services() { return {process_events, http_read_file}; }

// The box shows the captured picture; its bytes are made only if read.
void show_capture(MainWindow& window, QWidget* page_template) {
  // Reads the template through its QPointer, which gives null once the window is destroyed.
  window.preview_picture_box->set_capture(capture_window(page_template));
}

void compose_purchase_preview(MainWindow& window, const AdvancedGrid& grid) {
  if (window.purchase_template)
    compose_purchase_page(*window.purchase_template, grid, composition_services());
  capture_purchase_template_to_preview(window);
}

}  // namespace

void capture_purchase_template_to_preview(MainWindow& window) {
  show_capture(window, window.purchase_template.data());
}

void capture_account_template_to_preview(MainWindow& window) {
  show_capture(window, window.account_template.data());
}

void main_window_service_preview_button_clicked(MainWindow& window) {
  compose_purchase_preview(window, *window.service_grid);
}

void main_window_game_preview_button_clicked(MainWindow& window) {
  compose_purchase_preview(window, *window.game_grid);
}

void main_window_account_preview_button_clicked(MainWindow& window) {
  if (window.account_template)
    compose_account_page(*window.account_template, *window.account_grid, composition_services());
  capture_account_template_to_preview(window);
}
