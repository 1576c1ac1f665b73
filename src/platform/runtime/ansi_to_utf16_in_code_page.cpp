/*
 * Converts zero-terminated text from a code page (936 when none is given) into UTF-16LE bytes that
 * include the terminator, mapping the code page number to a charset name for convert_charset.
 */
#include "platform/runtime/ansi_to_utf16_in_code_page.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "platform/runtime/code_page.h"

std::string iconv_name_for_code_page(std::int32_t code_page) {
  // 0 maps to CP936 and 65001 to UTF-8; any other number becomes CP followed by that number.
  if (code_page == 0) return "CP936";
  if (code_page == 65001) return "UTF-8";
  return "CP" + std::to_string(code_page);
}

ByteSet ansi_to_utf16_in_code_page(const GbkText& text, OptionalArg<std::int32_t> code_page) {
  // The terminator is converted with the text.
  const std::string_view terminated(text.c_str(), std::strlen(text.c_str()) + 1);
  const std::optional<std::string> wide =
      convert_charset(terminated, iconv_name_for_code_page(code_page.value_or(936)), "UTF-16LE");
  // A failed conversion, or a result too short for one UTF-16 unit, yields two zero bytes.
  if (!wide || wide->size() < 2) return ByteSet(2, 0);  // an empty wide string
  return to_byte_set(*wide);
}
