#include "web/http/header_value.h"

#include "platform/runtime/text_commands.h"

GbkText header_value_after_colon(std::string_view text) {
  // ":" lies below every trail byte, so its first byte is its first character.
  const std::size_t colon = text.find(':');
  return colon == std::string_view::npos ? GbkText() : trim_text(text.substr(colon + 1));
}
