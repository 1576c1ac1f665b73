/*
 * Keeps the preview in step with the current page. A tab change or a window activation puts that
 * page's base picture into its template and then recomposes the page; a finished grid edit only
 * recomposes. A downloaded picture kept in the program globals is used when it has bytes, and a
 * built-in one otherwise.
 */
#include "app/page_switching.h"

#include "app/builtin_base_pictures.h"
#include "app/main_window.h"
#include "app/page_previews.h"
#include "app/program_globals.h"
#include "platform/ui/tab_control.h"

namespace {

// The downloaded picture when the download gave any bytes, whatever they
// hold, else the built-in one.
template <typename Template, typename BuiltIn>
void put_base_picture(Template* page_template, const EncodedPicture& downloaded, BuiltIn builtin) {
  // A template window that has been destroyed gives null through QPointer::data, and is skipped.
  if (page_template == nullptr) return;
  if (downloaded.bytes.empty()) {
    // The built-in picture is made only when needed, by calling the function passed in.
    page_template->set_base_picture(builtin());
  } else {
    page_template->set_base_picture(downloaded);
  }
}

}  // namespace

void main_window_tab_changed(MainWindow& window) {
  const ProgramGlobals& globals = program_globals();
  switch (window.page_tabs->current_tab()) {
    case 0:
      // Tabs 0 and 1 share the purchase template, so switching between them must replace its base
      // picture before composing.
      put_base_picture(window.purchase_template.data(), globals.service_web_base_picture,
                       builtin_service_base_picture_decoded_ahead);
      main_window_service_preview_button_clicked(window);
      break;
    case 1:
      put_base_picture(window.purchase_template.data(), globals.game_web_base_picture,
                       builtin_game_base_picture);
      main_window_game_preview_button_clicked(window);
      break;
    case 2:
      put_base_picture(window.account_template.data(), globals.account_web_base_picture,
                       builtin_account_base_picture);
      main_window_account_preview_button_clicked(window);
      break;
    default:
      break;
  }
}

void main_window_got_focus(MainWindow& window) { main_window_tab_changed(window); }

void main_window_service_grid_edit_finished(MainWindow& window) {
  main_window_service_preview_button_clicked(window);
}

void main_window_account_grid_edit_finished(MainWindow& window) {
  main_window_account_preview_button_clicked(window);
}
