/*
 * Percent-escapes line-breaking bytes so that caller text cannot split a header line or request
 * line.
 */
#include "web/http/wire_escape.h"

namespace {

GbkText escaped(std::string_view text, bool space_too) {
  static constexpr char hex_digits[] = "0123456789ABCDEF";
  GbkText result;
  result.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (space_too && byte == ' ')) {
      result += '%';
      // The high nibble comes first, so CR (0x0D) becomes "%0D".
      result += hex_digits[byte >> 4];
      result += hex_digits[byte & 0x0F];
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

GbkText escaped_controls(std::string_view text) { return escaped(text, false); }

GbkText escaped_for_request_target(std::string_view text) { return escaped(text, true); }
