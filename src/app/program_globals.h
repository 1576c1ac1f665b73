#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "platform/ui/picture_decoding.h"

// What the program keeps for the whole run. Each text or byte set holds its
// own copy; assigning a new value lets the old one go.
struct ProgramGlobals {
  std::filesystem::path run_dir;  // the program's folder, no trailing separator
  GbkText message_text;
  GbkText message_button_caption;
  std::int32_t message_width = 0;
  std::int32_t message_height = 0;
  std::vector<std::int32_t> message_colours;  // 0x00BBGGRR each
  // The downloaded base pictures, each with the decoded form its check made.
  EncodedPicture service_web_base_picture;
  EncodedPicture account_web_base_picture;
  EncodedPicture game_web_base_picture;
};

ProgramGlobals& program_globals();

// Starts every global empty or 0, with an empty colour list.
void init_program_globals();

// The end routine: lets every text, list and byte set go.
void free_program_globals();
