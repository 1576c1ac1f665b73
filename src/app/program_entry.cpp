/*
 * Starts the program in a fixed order. Decoding of the built-in base picture begins first so that
 * it overlaps the set-up. The window layer starts before the globals, and the globals' end routine
 * is registered right after they are initialised. The initialiser slots run before any window
 * exists. The start-up account template is loaded last; its created handler loads the purchase
 * template and then the main window, which receives both templates.
 */
#include "app/program_entry.h"

#include <array>

#include "app/builtin_base_pictures.h"
#include "app/display_setup.h"
#include "app/main_window.h"
#include "app/program_globals.h"
#include "compose/account_template_window.h"
#include "compose/purchase_template_window.h"
#include "compose/template_parking.h"
#include "platform/ui/window_layer.h"

namespace {

// Holds an empty place in the slot table and does nothing but give 0.
int empty_initialiser_slot() { return 0; }

// The start-up initialisers, in their order; nothing looks at their results.
constexpr std::array<int (*)(), 14> initialiser_slots = {
    empty_initialiser_slot, load_alpha_blend,       init_display_module,    empty_initialiser_slot,
    empty_initialiser_slot, empty_initialiser_slot, empty_initialiser_slot, empty_initialiser_slot,
    empty_initialiser_slot, empty_initialiser_slot, empty_initialiser_slot, empty_initialiser_slot,
    empty_initialiser_slot, empty_initialiser_slot,
};

}  // namespace

void account_template_window_created(AccountTemplateWindow& window) {
  auto* purchase_template = load_window(std::make_unique<PurchaseTemplateWindow>());
  // The account template is parked before the main window that uses it is loaded.
  park_template_window(window);
  load_window(std::make_unique<MainWindow>(purchase_template, &window));
}

void start_program() {
  builtin_service_base_picture_decoded_ahead();  // decodes on a worker beside the set-up below

  start_window_layer();
  init_program_globals();
  register_exit_routine(free_program_globals);
  // Each slot runs once, in array order, and its result is dropped.
  for (auto* slot : initialiser_slots) slot();
  auto start_window = std::make_unique<AccountTemplateWindow>();
  // The raw pointer is taken before the move below; the moved unique_ptr still owns the same
  // object.
  start_window->handlers.created = [window = start_window.get()] {
    account_template_window_created(*window);
  };
  load_start_window(std::move(start_window));
}

int program_entry() {
  start_program();
  // Blocks until the message loop returns.
  run_message_loop();
  return 0;
}
