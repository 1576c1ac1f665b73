/*
 * Keeps the single run-long ProgramGlobals, made on first use. Init replaces it with a
 * default-made value. Free empties the path, texts, colour list and pictures but leaves the two
 * message sizes as they are.
 */
#include "app/program_globals.h"

ProgramGlobals& program_globals() {
  static ProgramGlobals globals;
  return globals;
}

void init_program_globals() { program_globals() = ProgramGlobals{}; }

void free_program_globals() {
  ProgramGlobals& globals = program_globals();
  globals.run_dir = std::filesystem::path{};
  globals.message_text = GbkText{};
  globals.message_button_caption = GbkText{};
  globals.message_colours = {};
  globals.service_web_base_picture = EncodedPicture{};
  globals.account_web_base_picture = EncodedPicture{};
  globals.game_web_base_picture = EncodedPicture{};
}
