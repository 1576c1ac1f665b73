/*
 * Converts HZ-encoded bytes to GBK in one pass, tracking one- or two-byte mode.
 */
#include "web/http/hz_text.h"

namespace {

// GB2312 rows 0xA1..0xF7 and cells 0xA1..0xFE, with the high bit cleared.
bool is_hz_pair(char lead, char trail) {
  return lead >= 0x21 && lead <= 0x77 && trail >= 0x21 && trail <= 0x7E;
}

}  // namespace

GbkText hz_to_gbk(std::string_view bytes) {
  GbkText out;
  out.reserve(bytes.size());
  bool two_byte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const char byte = bytes[i];
    // At the last byte next is '\0', so a trailing "~" or lone lead byte falls through to the
    // single-byte branch.
    const char next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
    if (byte == '~' && (next == '{' || next == '}')) {
      two_byte = next == '{';
      i += 2;
    } else if (byte == '~' && !two_byte && (next == '~' || next == '\n')) {
      if (next == '~') out += '~';
      i += 2;
    } else if (two_byte && is_hz_pair(byte, next)) {
      // Sets the high bit of each byte; for example 0x30 0x21 becomes 0xB0 0xA1.
      out += static_cast<char>(byte | 0x80);
      out += static_cast<char>(next | 0x80);
      i += 2;
    } else {
      // In two-byte mode only bytes below 0x21 pass; in one-byte mode every byte below 0x80
      // passes; anything else becomes "?".
      const char passes =
          two_byte ? 0x21 : static_cast<char>(0x80);  // controls in both, all ASCII in one-byte mode
      out += static_cast<unsigned char>(byte) < static_cast<unsigned char>(passes) ? byte : '?';
      ++i;
    }
  }
  return out;
}
